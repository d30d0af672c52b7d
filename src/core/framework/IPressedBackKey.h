#pragma once

#include <string_view>

/// A popup that answers the back key. The key goes to the frontmost node that carries `kTag`.
class IPressedBackKey {
public:
    static constexpr std::string_view kTag = "PopupStack";

    virtual ~IPressedBackKey() = default;

    /// True when the key was handled.
    virtual bool OnPressedBackKey() = 0;
};
