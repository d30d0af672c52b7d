/*
 * Sends a request to the game server with the busy overlay around it, from just before the request
 * until its reply.
 */
#include "screens/account/AccountRequest.h"

#include "core/app/GameManager.h"
#include "core/net/JsonMap.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"

namespace AccountRequest {

void Send(const std::string& endpoint, const JsonMap& request, bool needRetry,
          std::function<void(const NetworkData&)> onReply) {
    LoadingPanel::Instance()->StartProcess();
    QZHttpManager::Instance()->Request(
        GameManager::GetServerUrl() + endpoint, request,
        [onReply = std::move(onReply)](const NetworkData& reply) {
            // Ended before onReply, so that a further Send made there starts the overlay anew.
            LoadingPanel::Instance()->EndProcess();
            onReply(reply);
        },
        needRetry);
}

}  // namespace AccountRequest
