#pragma once

#include <string>

/// Passes a text on to another application.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void ShareText(const std::string& text) = 0;
};

/// The desktop's way to share: the text goes to the clipboard.
class ClipboardShareSheet : public ShareSheet {
public:
    void ShareText(const std::string& text) override;
};
