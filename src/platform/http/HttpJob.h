/*
 * Ties a libcurl easy handle to the request it reads from and the reply it fills; libcurl holds
 * the object's address, so a job is never copied.
 */
#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/http/HttpClient.h"

/// One transfer within libcurl, from its request to its reply. Destroying it aborts the transfer.
class HttpJob {
public:
    HttpJob(std::shared_ptr<CURLM> multi, HttpRequest request, HttpClient::Callback onDone);
    ~HttpJob();
    HttpJob(const HttpJob&) = delete;
    HttpJob& operator=(const HttpJob&) = delete;

    static HttpJob& Of(CURL* handle);

    bool hasEnded() const { return easy == nullptr; }
    void End(CURLcode result);
    void Deliver();

private:
    static size_t AppendBody(char* bytes, size_t, size_t count, void* job);

    bool SetHeaders();
    void SetOptions();
    void ReleaseHandle();

    // Keeps the multi alive until the last job has removed itself from it.
    std::shared_ptr<CURLM> multi;
    HttpRequest request;
    HttpClient::Callback onDone;
    HttpReply reply;
    // Null once the transfer has ended, which is all that hasEnded tests.
    CURL* easy;
    curl_slist* headerLines = nullptr;
};
