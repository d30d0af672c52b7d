#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/net/RecordJson.h"

/// Records as documents with type hints, and such documents in the device's preferences. An empty `encryptKey`
/// means plain text. Flushing the preferences is up to the caller.
class JsonStore {
public:
    template <class Data>
    static std::string ConvertDataToJson(const Data& data) {
        return ToJsonText(data, JsonStyle::Document);
    }

    /// Null for an empty text. Throws `RecordError` for one that is not a document of that type.
    template <class Record>
    static std::shared_ptr<Record> ConvertJsonToData(JsonBytes json) {
        return json.text.empty() ? nullptr : FromJsonText<std::shared_ptr<Record>>(json);
    }

    /// Falls back on the resource "Json/<key>.json". Null when there is nothing, or it cannot be deciphered.
    template <class Record>
    static std::shared_ptr<Record> LoadJson(const std::string& key, std::string_view encryptKey = {}) {
        return ConvertJsonToData<Record>(LoadDocument(key, encryptKey));
    }

    /// Returns the plain document. With `toFile` the caller keeps it, and nothing is stored.
    template <class Data>
    static std::string SaveJson(const std::string& key, const Data& data, std::string_view encryptKey = {},
                                bool toFile = false) {
        std::string document = ConvertDataToJson(data);
        if (!toFile) StoreDocument(key, document, encryptKey);
        return document;
    }

private:
    static std::string LoadDocument(const std::string& key, std::string_view encryptKey);
    static void StoreDocument(const std::string& key, const std::string& document, std::string_view encryptKey);
};
