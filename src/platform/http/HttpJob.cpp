/*
 * Carries one POST through a libcurl easy handle. The constructor sets the headers and options and
 * adds the handle to the client's multi; libcurl then feeds the body to AppendBody, End completes
 * the reply and Deliver hands it to the callback. Releasing the easy handle is what turns a
 * running job into an ended one. A bad header ends the job within the constructor, and its error
 * reaches the callback by the same path.
 */
#include "platform/http/HttpJob.h"

#include <utility>

#include <fmt/format.h>

#include "platform/http/Url.h"

namespace {

constexpr size_t kMaxReplyBytes = 64 << 20;

// The length is given because the NUL would otherwise end the literal. A NUL in a header would cut
// the line short at c_str().
bool IsOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

HttpJob::HttpJob(std::shared_ptr<CURLM> multi, HttpRequest request, HttpClient::Callback onDone)
    : multi(std::move(multi)), request(std::move(request)), onDone(std::move(onDone)), easy(curl_easy_init()) {
    if (!easy) throw std::bad_alloc();
    if (!SetHeaders()) {
        reply.error = "A request header holds a line break";
        ReleaseHandle();
        return;
    }
    SetOptions();
    curl_multi_add_handle(this->multi.get(), easy);
}

HttpJob::~HttpJob() {
    // The handle goes first, since libcurl uses the header list without copying it.
    ReleaseHandle();
    curl_slist_free_all(headerLines);
}

HttpJob& HttpJob::Of(CURL* handle) {
    char* job = nullptr;
    // Gives back the pointer that SetOptions stored with CURLOPT_PRIVATE.
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &job);
    return *reinterpret_cast<HttpJob*>(job);
}

bool HttpJob::SetHeaders() {
    // Without this, libcurl waits for leave before it sends a large body.
    headerLines = curl_slist_append(headerLines, "Expect:");
    // JSON is only the default: try_emplace leaves an entry that is already there alone.
    request.headers.try_emplace("Content-Type", "application/json");
    for (const auto& [name, value] : request.headers) {
        // "name:" would remove the header; "name;" is libcurl's way to send an empty one.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (!IsOneLine(line)) return false;
        headerLines = curl_slist_append(headerLines, line.c_str());
    }
    return true;
}

void HttpJob::SetOptions() {
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The "host!" prefix makes libcurl take the text as a host name or address, never as an
    // interface name.
    if (!request.localAddress.empty())
        curl_easy_setopt(easy, CURLOPT_INTERFACE, ("host!" + request.localAddress).c_str());
    // An empty proxy overrides the proxy environment variables, so loopback requests go direct.
    if (const auto url = Url::Parse(request.url); url && url->isLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    // libcurl does not copy the body, so request must stay unchanged while the handle lives. The
    // explicit size lets the body hold NUL bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpJob::AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    const long stallSeconds = request.stallLimit.count();
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, stallSeconds);
    // With the default of 60, a transfer fails after 60 seconds below one byte a second; a slow
    // one that keeps moving has no overall limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
}

size_t HttpJob::AppendBody(char* bytes, size_t, size_t count, void* job) {
    std::string& body = static_cast<HttpJob*>(job)->reply.body;
    // Taking fewer bytes than offered makes libcurl fail the transfer with a write error, so a
    // reply over 64 MiB ends as an error.
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

void HttpJob::End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    // The -1 asks for the headers of the last response. Of headers repeated under one name, the
    // last value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        // libcurl leaves the line's carriage return in an empty value.
        const std::string_view value = header->value;
        reply.headers[header->name] = value == "\r" ? "" : value;
    }
    // A transport error takes precedence over the status. Otherwise 204 / 100 is 2 and counts as
    // success, while 302 and 503 become errors.
    if (result != CURLE_OK) {
        reply.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        reply.error = fmt::format("HTTP status {}", status);
    }
    // Last, because the status and headers are read from the handle.
    ReleaseHandle();
}

void HttpJob::Deliver() {
    // The callback is let go of, since it may well hold the handle that keeps this job alive.
    if (const auto callback = std::exchange(onDone, nullptr)) callback(reply);
}

// Runs from End and again from the destructor, so a null handle is passed over. libcurl wants a
// handle out of its multi before cleanup.
void HttpJob::ReleaseHandle() {
    if (!easy) return;
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
}
