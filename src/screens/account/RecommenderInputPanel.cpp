/*
 * Takes the nickname of the player who recommended the game, and shares the player's own nickname
 * as an invitation. A typed name passes FaultOf and goes to the server; the reply sets
 * `recommender` on the player, the reward is added, and UpdateUI closes the entry. That field is
 * the state the panel goes by: above 0 means that a name has been entered. Sharing does not depend
 * on it.
 */
#include "screens/account/RecommenderInputPanel.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/app/Settings.h"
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
#include "engine/ui/Text.h"
#include "model/Jewel.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "protocol/RecoveryApi.h"

REGISTER_COMPONENT(RecommenderInputPanel);

namespace {

// Translates the text itself, so callers hand over the untranslated one, such as the result of
// FaultOf.
void Tell(const char* text) {
    QZMsgBox::Show(Localization::Format(text), Localization::Format("알림"));
}

}  // namespace

Handle<RecommenderInputPanel> RecommenderInputPanel::Show() {
    const auto panel =
        Instantiate<RecommenderInputPanel>("Prefabs/UI/RecommenderInputPanel", UIOver::Instance()->popupContainer);
    panel->userNameInputField->Focus();
    panel->UpdateUI();
    return panel;
}

void RecommenderInputPanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("userNameInputField", userNameInputField);
    bind.Field("userNameText", userNameText);
    bind.Field("okButton", okButton);
    bind.Handler("TouchedStart", &RecommenderInputPanel::TouchedStart);
    bind.Handler("TouchedShareButton", &RecommenderInputPanel::TouchedShareButton);
    bind.Handler("TouchedCancelButton", &RecommenderInputPanel::TouchedCancelButton);
}

bool RecommenderInputPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void RecommenderInputPanel::UpdateUI() {
    // Read from the player on each call, so the same method serves the opening of the panel and
    // the moment after the reply.
    const bool isEntered = Player::main().recommender > 0;
    title->SetText(Localization::Format(isEntered ? "추천인 입력완료" : "추천인을 입력해주세요."));
    okButton->SetInteractable(!isEntered);
    userNameInputField->SetVisible(!isEntered);
    // The line holds a nickname, which is to be shown as it is and not read as markup.
    userNameText->SetLiteral(true);
    userNameText->SetText(Localization::Format("내 닉네임 : {0}", Player::main().userName));
}

// The first fault found is the one told, so an empty name is asked for before its characters are
// judged. Whether the nickname exists is left to the server, whose answer TouchedStart handles.
const char* RecommenderInputPanel::FaultOf(const std::string& name) {
    if (name.empty()) return "추천인을 입력해주세요.";
    if (!StringExtension::IsLangOrDigit(name)) return "특수문자나 공백은 사용할 수 없습니다";
    if (name == Player::main().userName) return "본인을 추천인으로 입력할 수 없습니다";
    return nullptr;
}

void RecommenderInputPanel::TouchedStart() {
    const std::string name = userNameInputField->GetText();
    // Tell gives back nothing, so returning its call both shows the fault and stops before the
    // request.
    if (const char* fault = FaultOf(name)) return Tell(fault);
    Api::Send<protocol::SetRecommender>(
        {.userName = name}, WhileAlive([this](const NetworkData& reply) {
            if (reply.errorCode == protocol::Code::UnknownRecommender) {
                return Tell("존재하지 않는 닉네임입니다.\n추천인의 닉네임을 다시 확인해 주세요");
            }
            // With any other error the player gets no reward and the entry stays open.
            if (reply.errorCode != 0) return;
            Player& player = Player::main();
            // Must be set before UpdateUI below, which reads it to hide the field and turn the
            // button off.
            player.recommender = reply.items.Get<int64_t>(protocol::SetRecommender::kRecommender);
            player.AddJewel(kReward, Jewel::Type::Diamond, "", "Recommender");
            GameManager::LogEvent("Setting", "SetRecommender");
            UpdateUI();
        }),
        {.needRetry = true, .showsBusy = true});
}

void RecommenderInputPanel::TouchedShareButton() {
    // This is the 50 diamonds that go to the recommender, not the 100 of kReward that the player
    // gets for entering a name.
    const std::string reward = Jewel(Jewel::Type::Diamond, kRecommenderReward).GetColorTitle();
    QZMsgBox::Show(
        Localization::Format("게임을 카톡이나 SNS로 소문내 보세요! 추천인으로 입력될 때마다\n{0}을 소식함으로 "
                             "보내드립니다.(최대 30명 제한)",
                             reward),
        "",
        [](bool ok) {
            if (!ok) return;
            GameManager::LogEvent("Setting", "ShareRecommender");
            const Settings& settings = Settings::Get();
            // Put together only after OK, with each line translated by itself; the store addresses
            // come from the settings and stay outside the translated texts.
            const std::string text = Localization::Format("[방치형RPG] 구름사다리") + "\n" +
                                     Localization::Format("추천인 : {0}", Player::main().userName) + "\n" +
                                     Localization::Format("구글플레이") + " " + settings.androidStoreUrl + "\n" +
                                     Localization::Format("iOS앱스토어") + " " + settings.iosStoreUrl;
            // Where no other application takes it, the player copies it by hand, from a field of one line.
            if (!Platform::Get().shareSheet->ShareText(text)) {
                std::string line = text;
                // Only the copy for the field loses its line breaks, each becoming a blank; the
                // text passed beside it keeps them.
                std::ranges::replace(line, '\n', ' ');
                QZMsgBox::ShowCopyable(text, line);
            }
            // Logged whether the text went to another application or to the copy box; the event
            // above marks only that OK was pressed.
            GameManager::LogEvent("Setting", "Share");
        },
        Localization::Format("확인"), Localization::Format("취소"));
}
