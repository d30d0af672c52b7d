/*
 * Passes requests on to the shared HTTP manager, wrapping the reply step of those that show the
 * busy sign.
 */
#include "core/net/Api.h"

#include "core/app/GameManager.h"
#include "core/ui/LoadingPanel.h"
#include "engine/base/Log.h"

namespace Api {

std::string ServerUrl() {
    return GameManager::GetServerUrl();
}

void Dispatch(std::string url, const JsonMap& body, QZHttpManager::YvHttpRequestDelegate onReply,
              const Options& options) {
    if (options.showsBusy) {
        LoadingPanel::Instance()->StartProcess();
        // The wrapper is set even when the caller gave no reply step, since `EndProcess` has to
        // match the `StartProcess` above.
        onReply = [onReply = std::move(onReply)](const NetworkData& reply) {
            if (onReply) Log::Contain([&] { onReply(reply); });
            LoadingPanel::Instance()->EndProcess();
        };
    }
    QZHttpManager::Instance()->Request(std::move(url), body, std::move(onReply), options.needRetry, options.cachePolicy,
                                       options.timeout);
}

}  // namespace Api
