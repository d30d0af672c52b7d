/*
 * Holds an action back until the player has a nickname. The name typed into the popup goes to the
 * server, and once it is accepted and stored locally, the waiting action runs.
 */
#include "screens/modes/Nickname.h"

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "protocol/ArenaApi.h"
#include "screens/meta/NameInputPanel.h"

namespace Nickname {
namespace {

// The ranking entries and the guild carry the name too, so each is renamed along with the player.
// The event comes last, so that its listeners redraw with the new name.
void Accept(const std::string& name) {
    Player& player = Player::main();
    player.userName = name;
    for (const auto& [league, rank] : DataManager::Instance()->ranks) rank->userName = name;
    player.isUserNameInput = 1;
    GuildLink::Get().RenameMe(name);
    Player::UpdatedRankEvent();
}

}  // namespace

void EnsureThen(std::function<void()> named) {
    if (Player::main().isUserNameInput != 0) return named();

    const auto panel = NameInputPanel::Create("게임에서 사용할 이름을 입력해주세요!", "닉네임");
    panel->Show([panel, named](const std::string& name) {
        LoadingPanel::Instance()->StartProcess();
        const auto onReply = [panel, named, name](const NetworkData& reply) {
            LoadingPanel::Instance()->EndProcess();
            // The popup closes on success alone; after a refusal it stays open for another name.
            if (reply.errorCode == 0) {
                Accept(name);
                if (panel) panel->Hide();
                named();
            } else if (reply.errorCode == protocol::Code::NicknameTaken) {
                QZMsgBox::Show(Localization::Format("다른 유저가 사용하고 있는 이름입니다.\n다른 이름을 입력해 주세요"),
                               Localization::Format("알림"));
            }
        };
        Api::Send<protocol::SetPlayerName>({.userName = name}, onReply, {.needRetry = true});
    });
}

}  // namespace Nickname
