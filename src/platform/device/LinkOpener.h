#pragma once

#include <string>
#include <vector>

/// Hands web and mail links to the desktop's browser or mail client.
class LinkOpener {
public:
    /// Unless `usesDesktop`, links are only listed in `openedLinks`.
    explicit LinkOpener(bool usesDesktop) : usesDesktop(usesDesktop) {}

    /// Opens an http, https or mailto link and refuses anything else.
    bool Open(const std::string& link);
    /// For a link that a server supplied: http and https only.
    bool OpenWebPage(const std::string& link);

    const std::vector<std::string>& openedLinks() const { return opened; }

private:
    bool usesDesktop;
    std::vector<std::string> opened;
};
