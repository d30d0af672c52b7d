#pragma once

#include <optional>
#include <string>

/// The pieces of an absolute address.
struct Url {
    /// In lower case.
    std::string scheme;
    /// An IPv6 address keeps its brackets.
    std::string host;
    /// Empty when the address names none.
    std::string port;
    std::string path;

    static std::optional<Url> Parse(const std::string& text);

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};
