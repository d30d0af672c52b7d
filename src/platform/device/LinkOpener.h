#pragma once

#include <string>
#include <vector>

/// Hands web and mail links to the desktop's browser or mail client.
class LinkOpener {
public:
    /// Unless `usesDesktop`, links are only listed in `openedLinks`, and nothing opens them.
    explicit LinkOpener(bool usesDesktop) : usesDesktop(usesDesktop) {}

    /// An http, https or mailto link without control characters; any other is refused.
    static bool IsAllowed(const std::string& link);
    /// Opens an allowed link. False when it was refused or the desktop could not open it.
    bool Open(const std::string& link);
    /// For a link that a server supplied: http and https only.
    bool OpenWebPage(const std::string& link);

    const std::vector<std::string>& openedLinks() const { return opened; }

private:
    bool usesDesktop;
    std::vector<std::string> opened;
};
