/*
 * Replaces the account being played with another one, in two requests of the same type.
 * TouchedOkButton sends "check"; if the server accepts it, RequestLoad has the player confirm by
 * typing the current nickname, and then sends "process". Success there ends the run: saving stops,
 * time is paused, and a box is left whose answer quits the game. Both requests report their errors
 * through ShowErrorMsg.
 */
#include "screens/account/LoadAccountPanel.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/StringExtension.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "protocol/RecoveryApi.h"

REGISTER_COMPONENT(LoadAccountPanel);

namespace {

// The two requests differ only in `type`, so the pair that was checked is the pair that is
// processed.
protocol::LoadAccount::Body LoadRequest(const char* type, const std::string& userName, const std::string& key) {
    return {.type = type, .userName = userName, .key = key};
}

}  // namespace

Handle<LoadAccountPanel> LoadAccountPanel::Show() {
    return Instantiate<LoadAccountPanel>("Prefabs/UI/LoadAccountPanel", UIOver::Instance()->popupContainer);
}

std::string LoadAccountPanel::KeyOf(const std::string& typed) {
    std::string key = typed;
    // Taken as unsigned char because isspace is undefined for negative values, which the bytes of
    // non-ASCII text may have. "AB12 CD34" becomes "AB12CD34", so a key can be typed in the groups
    // that SaveAccountPanel shows.
    std::erase_if(key, [](unsigned char letter) { return std::isspace(letter); });
    return key;
}

void LoadAccountPanel::Bind(Binder& bind) {
    bind.Field("userNameInputField", userNameInputField);
    bind.Field("keyInputField", keyInputField);
    bind.Field("okButton", okButton);
    bind.Handler("TouchedOkButton", &LoadAccountPanel::TouchedOkButton);
    bind.Handler("TouchedCancelButton", &LoadAccountPanel::TouchedCancelButton);
}

bool LoadAccountPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void LoadAccountPanel::OnActivated() {
    // The listeners below run only on a change, so the button is first set for what the fields
    // hold now.
    UpdateButton();
    Listen(userNameInputField->Changed, [this](const std::string&) { UpdateButton(); });
    Listen(keyInputField->Changed, [this](const std::string&) { UpdateButton(); });
}

void LoadAccountPanel::UpdateButton() {
    // Both conditions must hold: with kShortestName at 3, a name measured at 2 keeps the button
    // off whatever the key is.
    okButton->SetInteractable(StringExtension::LenghtToWide(userNameInputField->GetText()) >= kShortestName &&
                              !keyInputField->GetText().empty());
}

void LoadAccountPanel::TouchedOkButton() {
    const std::string userName = userNameInputField->GetText();
    const std::string key = KeyOf(keyInputField->GetText());
    // A load gives up the account being played, so loading that same account is turned away before
    // anything is sent.
    if (userName == Player::main().userName) {
        QZMsgBox::Show(Localization::Format("현재 플레이 중인 계정입니다"), "");
        return;
    }
    // The name and the key are captured as copies, so typing on while the check is under way does
    // not change what RequestLoad sends. The step goes on to use the panel, hence WhileAlive.
    Api::Send<protocol::LoadAccount>(LoadRequest("check", userName, key),
                                     WhileAlive([this, userName, key](const NetworkData& reply) {
                                         if (reply.errorCode != 0) return ShowErrorMsg(reply.errorCode);
                                         RequestLoad(userName, key);
                                     }),
                                     {.showsBusy = true});
}

void LoadAccountPanel::RequestLoad(const std::string& userName, const std::string& key) {
    const std::string& ownName = Player::main().userName;
    const std::string content = Localization::Format(
                                    "현재 플레이 중인 계정 {0}은 삭제되며 복구나 불러오기가 불가능하게 됩니다. 계속 "
                                    "진행하시겠습니까?",
                                    ColorExtension::ConvertColorText(ownName, "#D5C180")) +
                                "\n" + Localization::Format("확인을 위해 아래에 '{0}'를 입력해주세요.", ownName);
    // The plain nickname is passed for the comparison, not the coloured one in the question, since
    // it is what the player types.
    QZMsgBox::ShowInputConfirm(content, ownName, [userName, key](bool ok) {
        if (!ok) return;
        // The reply may come after the panel has gone, and the load must end the run all the same.
        Api::Send<protocol::LoadAccount>(LoadRequest("process", userName, key),
                                         [](const NetworkData& reply) {
                                             // On an error nothing below has happened yet, so the
                                             // current account plays on and is still saved.
                                             if (reply.errorCode != 0) return ShowErrorMsg(reply.errorCode);
                                             // The old player must not be saved over the loaded account on the way out.
                                             AccountManager::Instance()->isLogin = false;
                                             DataManager::Instance()->StopSaveServerDelay();
                                             // The game must not run on behind the box for an
                                             // account that has been replaced.
                                             GameManager::TimePause();
                                             // Either answer quits, because the next start is what
                                             // logs in to the loaded account.
                                             const auto box = QZMsgBox::Show(
                                                 Localization::Format("게임을 재시작해주세요."), "",
                                                 [](bool) { GameManager::QuitApplication(); },
                                                 Localization::Format("확인"));
                                             // The box is the way to the quit, so it has to
                                             // outlast a change of scene.
                                             box->KeepAcrossScenes();
                                         },
                                         {.showsBusy = true});
    });
}

void LoadAccountPanel::ShowErrorMsg(int errorCode) {
    // The cast drops the box's handle, which lets a void method return on the same line.
    if (errorCode == protocol::Code::UnknownAccount)
        return void(QZMsgBox::Show(Localization::Format("존재하지 않는 닉네임입니다"), ""));
    if (errorCode == protocol::Code::WrongKey)
        return void(QZMsgBox::Show(Localization::Format("암호화 키를 다시 확인해 주세요"), ""));
    // Codes without a text of their own end here.
    QZMsgBox::ShowNetworkError();
}
