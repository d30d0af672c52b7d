#pragma once

#include <map>
#include <string>
#include <string_view>

namespace server {

/// An HTTP request, free of the library that read it.
struct WebRequest {
    bool isPost = false;
    /// The path and the query.
    std::string target;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    std::string_view path() const;
    /// Both give "" for one that is absent. The query's value is not unescaped.
    std::string Header(const std::string& lowerCaseName) const;
    std::string QueryValue(std::string_view name) const;
};

/// An HTTP reply, free of the library that will write it.
struct WebReply {
    int status = 200;
    std::map<std::string, std::string> headers;
    std::string body;
};

}  // namespace server
