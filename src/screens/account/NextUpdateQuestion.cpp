/*
 * Shows a survey, sends the ticked answers with the free text, pays the reward and records on the
 * player that it is done. CheckShow decides whether to open it, Update keeps the send button in
 * step with the input, and TouchedSendButton sends what AnswerText builds. A successful send and
 * the close button both end in Hide, which stores the key that CheckShow looks for. A failed send
 * leaves the panel open with its answers, so the player can try again.
 */
#include "screens/account/NextUpdateQuestion.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Jewel.h"
#include "player/Player.h"
#include "protocol/RecoveryApi.h"

REGISTER_COMPONENT(NextUpdateQuestion);

namespace {

// Goes depth first and takes a node before its children, so the answers are later listed in the
// order of the scene tree. The starting node itself is not looked at.
void CollectToggles(const Node& node, std::vector<Handle<Toggle>>& toggles) {
    for (const auto& child : node.Children()) {
        if (const auto toggle = child->Get<Toggle>()) toggles.push_back(toggle);
        CollectToggles(*child, toggles);
    }
}

}  // namespace

void NextUpdateQuestion::CheckShow() {
    const Player& player = Player::main();
    // With kFirstExpedition at 4, a count of 3 is too early; from 4 on the survey opens unless its
    // key is stored.
    if (player.fellowshipCount < kFirstExpedition || std::ranges::count(player.notiRewardedKeys, questionKey) > 0) {
        return;
    }
    Instance()->Show(UIOver::Instance()->popupContainer);
}

void NextUpdateQuestion::Bind(Binder& bind) {
    bind.Field("sendButton", sendButton);
    bind.Field("sendButtonDim", sendButtonDim);
    bind.Field("etcText", etcText);
    bind.Handler("TouchedCloseButton", &NextUpdateQuestion::TouchedCloseButton);
}

void NextUpdateQuestion::OnCreated() {
    // Found by walking the tree instead of by id, so a toggle added to the prefab is counted
    // without a change in Bind.
    CollectToggles(node(), toggles);
    ListenAlways(sendButton->Clicked, [this] { TouchedSendButton(); });
}

void NextUpdateQuestion::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    ResourceManager::PlayUISound("OpenPanel");
}

void NextUpdateQuestion::Hide() {
    // Nothing here looks for an earlier copy of the key; CheckShow only asks whether there is at
    // least one.
    Player::main().notiRewardedKeys.push_back(questionKey);
    SingleInstanceUI::Hide();
}

void NextUpdateQuestion::Update() {
    // Checked on each update, so neither the toggles nor the text need a listener. One tick or
    // some text is enough, which also means that AnswerText has something to send whenever the
    // button is on.
    const bool canSend =
        !etcText->GetText().empty() || std::ranges::any_of(toggles, [](const auto& toggle) { return toggle->IsOn(); });
    sendButton->SetInteractable(canSend);
    sendButtonDim->SetActive(!canSend);
}

std::string NextUpdateQuestion::AnswerText() const {
    std::string answers;
    for (const auto& toggle : toggles) {
        // Ticking "Heroes" and typing "Thanks" gives "A:Heroes&" and "ETC:Thanks&", each followed
        // by a line break.
        if (toggle->IsOn()) answers += "A:" + toggle->node().GetInChildren<Text>()->PlainText() + "&\n";
    }
    if (!etcText->GetText().empty()) answers += "ETC:" + etcText->GetText() + "&\n";
    return answers;
}

void NextUpdateQuestion::TouchedSendButton() {
    Api::Send<protocol::SetAnswers>({.answers = AnswerText()}, WhileAlive([this](const NetworkData& reply) {
                                        if (reply.errorCode != 0) {
                                            QZMsgBox::ShowNetworkError();
                                            return;
                                        }
                                        // The box stays after Hide below has closed the survey, so
                                        // its step captures nothing of the panel.
                                        QZMsgBox::Show(
                                            Localization::Format("의견 감사합니다!\n즐겁게 플레이하고 계신다면 게임을 "
                                                                 "평가해주세요.\n별점은 개발자에게 큰 힘이됩니다!"),
                                            "",
                                            [](bool ok) {
                                                if (ok) GameManager::LinkReview();
                                            },
                                            Localization::Format("리뷰남기기"), Localization::Format("나중에"));
                                        // Added only after the server has accepted the answers, so
                                        // neither an error nor the close button pays.
                                        Player::main().AddJewel(kReward, Jewel::Type::Diamond, "", "NextUpdate");
                                        Hide();
                                    }),
                                    {.showsBusy = true});
}
