/*
 * Fetches the recovery key of the account being played and shows it with a note to keep it.
 * Generate empties both texts, saves the player to the server, then asks for the key and fills the
 * texts from the reply. Both steps that wait are bound to the panel by WhileAlive, since they
 * write to its fields.
 */
#include "screens/account/SaveAccountPanel.h"

#include "core/framework/ColorExtension.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "protocol/RecoveryApi.h"

REGISTER_COMPONENT(SaveAccountPanel);

Handle<SaveAccountPanel> SaveAccountPanel::Show() {
    return Instantiate<SaveAccountPanel>("Prefabs/UI/SaveAccountPanel", UIOver::Instance()->popupContainer);
}

// A blank goes in before the characters at 4, 8 and so on, never first or last: "ABCDEFGHIJ"
// becomes "ABCD EFGH IJ", and an empty key stays empty. LoadAccountPanel::KeyOf takes the blanks
// out again.
std::string SaveAccountPanel::Grouped(const std::string& key) {
    std::string grouped;
    for (size_t at = 0; at < key.size(); ++at) {
        if (at != 0 && at % 4 == 0) grouped += ' ';
        grouped += key[at];
    }
    return grouped;
}

void SaveAccountPanel::Bind(Binder& bind) {
    bind.Field("keyInputField", keyInputField);
    bind.Field("descriptionText", descriptionText);
    bind.Handler("TouchedRegenerateButton", &SaveAccountPanel::TouchedRegenerateButton);
    bind.Handler("TouchedCloseButton", &SaveAccountPanel::TouchedCloseButton);
}

bool SaveAccountPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void SaveAccountPanel::Generate(bool regenerate) {
    // Emptied first, so that an earlier key is not on view while another is on its way.
    keyInputField->SetText("");
    descriptionText->SetText("");
    // The key is requested only from the step after the save, so that the account it recovers
    // holds the present progress.
    DataManager::Instance()->SaveWithServerRetry(
        {}, WhileAlive([this, regenerate] {
            Api::Send<protocol::GetAccountKey>(
                {.regenerate = regenerate ? 1 : 0}, WhileAlive([this](const NetworkData& reply) {
                    if (reply.errorCode != 0) {
                        QZMsgBox::ShowNetworkError();
                        // Without a key there is nothing to show, so the panel closes and leaves
                        // the error box.
                        return Hide();
                    }
                    keyInputField->SetText(Grouped(reply.items.Get<std::string>(protocol::GetAccountKey::kKey)));
                    const std::string name = ColorExtension::ConvertColorText(Player::main().userName, "#D5C180");
                    descriptionText->SetText(Localization::Format(
                        "{0} 계정의 암호화 키가 생성되었습니다. 키를 안전한 곳에 보관해주세요.\n(계정을 "
                        "분실 했을 경우 암호화 키를 이용하여 계정을 불러올 수 있습니다)",
                        name));
                    keyInputField->Focus();
                }),
                {.showsBusy = true});
        }));
}
