#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// What to POST. The body goes out exactly as given.
struct HttpRequest {
    std::string url;
    /// A name or value that holds a line break fails the transfer.
    std::map<std::string, std::string> headers;
    std::string body;
    /// Real time without a connection, or without a byte moving, after which the transfer fails.
    std::chrono::seconds stallLimit{60};
    /// The address to connect from, such as one of the loopback's many; empty for the system's choice.
    std::string localAddress;
};

/// How a transfer ended. The body is the raw bytes, never decompressed.
struct HttpReply {
    /// Empty on success; else why there was no reply, or the reply's HTTP error status.
    std::string error;
    int status = 0;
    std::map<std::string, std::string> headers;
    std::string body;

    /// The name may be in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};
