#include "core/ui/ListRequest.h"

#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Component.h"

namespace ListRequest {

void Send(Component& owner, const std::function<void(QZHttpManager::YvHttpRequestDelegate)>& send, Keep keep,
          Show show) {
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
    send(owner.WhileAlive(onReply));
}

}  // namespace ListRequest
