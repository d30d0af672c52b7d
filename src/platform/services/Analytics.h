#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// Usage events and install attribution. It may be called from any thread, and so from the log's hook.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t> value;
    };

    virtual ~Analytics() = default;

    virtual void StartAttribution(const std::string& attributionId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};
