#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

/// The device's key-value store. Keys and values may be of any length. Changes are seen at once and reach the disk
/// together, in `Save` or when the store closes. A damaged file is set aside and a fresh one takes its place.
class Preferences {
public:
    explicit Preferences(std::filesystem::path path);
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    /// The fallback also when the value is not a whole number.
    int GetInt(const std::string& key, int fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes all changes or none. A failure is logged, and the changes wait for the next call.
    bool Save();

private:
    void Open();
    void StartAfresh();
    std::optional<std::string> Find(const std::string& key) const;
    void WriteChanges();

    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> database;
    /// None stands for a deleted key.
    std::map<std::string, std::optional<std::string>> changes;
    bool isCleared = false;
};
