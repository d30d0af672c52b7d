/*
 * Drives all transfers of a client over one libcurl multi handle, on whichever thread calls it.
 * Post keeps only a weak pointer to the job, so the caller's handle decides how long the transfer
 * lives. Advance lets libcurl move data and marks finished jobs as ended; Poll then delivers their
 * replies, while Settle only advances.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "platform/http/HttpJob.h"

namespace {

// False also for a cancelled transfer, whose pointer has expired, so Poll sweeps those out too.
bool IsRunning(const std::weak_ptr<HttpJob>& entry) {
    const auto job = entry.lock();
    return job && !job->hasEnded();
}

}  // namespace

HttpClient::HttpClient() {
    // Being static, this runs once per process, however many clients there are.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error("libcurl could not be started");
    multi.reset(curl_multi_init(), curl_multi_cleanup);
}

HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Post(HttpRequest request, Callback onDone) {
    auto job = std::make_shared<HttpJob>(multi, std::move(request), std::move(onDone));
    jobs.push_back(job);
    return job;
}

void HttpClient::Poll() {
    if (jobs.empty()) return;
    Advance();

    // Callbacks start and cancel transfers, so the ended ones are taken out first.
    const auto firstEnded = std::stable_partition(jobs.begin(), jobs.end(), IsRunning);
    const std::vector<std::weak_ptr<HttpJob>> ended(firstEnded, jobs.end());
    jobs.erase(firstEnded, jobs.end());
    for (const auto& entry : ended) {
        // Locked only now, since an earlier callback may have dropped this transfer; the lock also
        // keeps the job alive while its own callback runs.
        if (const auto job = entry.lock()) Log::Contain([&] { job->Deliver(); });
    }
}

bool HttpClient::isBusy() const {
    return std::ranges::any_of(jobs, IsRunning);
}

bool HttpClient::Settle(std::chrono::milliseconds limit) {
    if (!isBusy()) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (Advance(); isBusy(); Advance()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as no time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

void HttpClient::Advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        // End removes the handle, which invalidates the message, so the result is handed over by
        // value.
        if (message->msg == CURLMSG_DONE) HttpJob::Of(message->easy_handle).End(message->data.result);
    }
}
