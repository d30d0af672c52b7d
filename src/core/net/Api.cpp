#include "core/net/Api.h"

#include "core/app/GameManager.h"
#include "core/ui/LoadingPanel.h"

namespace Api {

std::string ServerUrl() {
    return GameManager::GetServerUrl();
}

void Dispatch(std::string url, const JsonMap& body, QZHttpManager::YvHttpRequestDelegate onReply,
              const Options& options) {
    if (options.showsBusy) {
        LoadingPanel::Instance()->StartProcess();
        onReply = [onReply = std::move(onReply)](const NetworkData& reply) {
            LoadingPanel::Instance()->EndProcess();
            if (onReply) onReply(reply);
        };
    }
    QZHttpManager::Instance()->Request(std::move(url), body, std::move(onReply), options.needRetry, options.cachePolicy,
                                       options.timeout);
}

}  // namespace Api
