#pragma once

#include <string>

/// Passes a text on to another application.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// False when nothing took the text.
    virtual bool ShareText(const std::string& text) = 0;
};

/// The desktop's way to share: the text goes to the clipboard.
class ClipboardShareSheet : public ShareSheet {
public:
    bool ShareText(const std::string& text) override;
};
