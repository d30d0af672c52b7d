#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/services/Analytics.h"

/// The desktop's analytics: one JSON line an event in a local file, and nothing leaves the machine. A full file
/// replaces the one before it, so the two never hold more than twice `maxBytes`.
class AnalyticsFile : public Analytics {
public:
    AnalyticsFile(std::filesystem::path path, size_t maxBytes);

    void StartAttribution(const std::string& attributionId) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    void StartNextFile();

    const std::filesystem::path file;
    const size_t maxBytes;
    std::mutex mutex;
    std::ofstream stream;
    size_t size = 0;
};
