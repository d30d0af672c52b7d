/*
 * Reads and writes a document's text in the device's preferences, encrypted when a key is given,
 * with a resource as the fallback for reading.
 */
#include "core/net/JsonStore.h"

#include "core/net/Security.h"
#include "engine/assets/Resources.h"
#include "platform/Platform.h"

std::string JsonStore::LoadDocument(const std::string& key, std::string_view encryptKey) {
    std::string text = Platform::Get().preferences.GetString(key);
    if (text.empty()) {
        text = Resources::ReadText("Json/" + key + ".json").value_or("");
        // Editors end a file with a line break, which is no part of the Base64 text.
        text.erase(text.find_last_not_of("\r\n") + 1);
    }
    // The resource takes this path too, so it must be encrypted with the same key.
    return text.empty() || encryptKey.empty() ? text : Security::AES_decrypt(text, encryptKey);
}

void JsonStore::StoreDocument(const std::string& key, const std::string& document, std::string_view encryptKey) {
    Platform::Get().preferences.SetString(key,
                                          encryptKey.empty() ? document : Security::AES_encrypt(document, encryptKey));
}
