/*
 * Splits an address with libcurl's URL parser and gives nothing for text that the parser rejects.
 */
#include "platform/http/Url.h"

#include <memory>

#include <curl/curl.h>

namespace {

// A part the address lacks comes back as an error code, and so as an empty string.
std::string Piece(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    if (curl_url_get(url, piece, &text, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // The flag admits schemes that libcurl itself cannot transfer.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    return Url{Piece(url.get(), CURLUPART_SCHEME), Piece(url.get(), CURLUPART_HOST), Piece(url.get(), CURLUPART_PORT),
               Piece(url.get(), CURLUPART_PATH)};
}
