/*
 * Appends each event to a stream as a line of JSON and moves to a new file when the next line
 * would pass the limit. The line is built before the lock is taken, which guards the stream and
 * its size.
 */
#include "platform/services/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include "platform/codec/JsonText.h"

AnalyticsFile::AnalyticsFile(std::filesystem::path path, size_t maxBytes)
    : file(std::move(path)), maxBytes(maxBytes), stream(file, std::ios::app | std::ios::ate) {
    // Bytes from earlier runs count towards the limit.
    if (stream) size = stream.tellp();
}

void AnalyticsFile::StartAttribution(const std::string& attributionId) {
    LogEvent("Attribution", {{"Id", attributionId}});
}

// A failed write is not logged: errors in the log come back here as events.
void AnalyticsFile::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json event = {{"event", name}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event[parameter.name] = value; }, parameter.value);
    }
    const std::string line = ToCompactJson(event) + "\n";
    // Not even an empty file could hold this line, so it is dropped.
    if (line.size() > maxBytes) return;

    const std::lock_guard lock(mutex);
    if (size + line.size() > maxBytes) StartNextFile();
    stream << line << std::flush;
    size += line.size();
}

// The caller holds the mutex. Should the rename fail, opening the file still empties it, so the
// limit holds.
void AnalyticsFile::StartNextFile() {
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".old", ignored);
    stream = std::ofstream(file);
    size = 0;
}
