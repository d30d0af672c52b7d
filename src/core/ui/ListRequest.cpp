#include "core/ui/ListRequest.h"

#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Component.h"

namespace ListRequest {

void Send(Component& owner, const std::string& endpoint, const JsonMap& request,
          std::function<void(const NetworkData&)> keep, std::function<void()> show) {
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [keep = std::move(keep), show = std::move(show)](const NetworkData& reply) {
        if (reply.errorCode != 0) {
            QZMsgBox::ShowNetworkError();
        } else {
            keep(reply);
        }
        show();
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + endpoint, request, owner.WhileAlive(onReply));
}

}  // namespace ListRequest
