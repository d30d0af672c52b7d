/*
 * Wraps a list page's two steps into one reply handler tied to the life of `owner`.
 */
#include "core/ui/ListRequest.h"

#include "core/net/NetworkData.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Component.h"

namespace ListRequest {

std::function<void(const NetworkData&)> Replies(Component& owner, Keep keep, Show show) {
    return owner.WhileAlive([keep = std::move(keep), show = std::move(show)](const NetworkData& reply) {
        if (reply.errorCode != 0) {
            QZMsgBox::ShowNetworkError();
        } else {
            keep(reply);
        }
        // Runs after `keep` to show the new list; after an error the page shows what it had.
        show();
    });
}

}  // namespace ListRequest
