/*
 * Fills the guild's main page from GuildManager and turns its buttons into server requests.
 * UpdateUI copies everything from the shared guild into the widgets; edits then live in the
 * widgets alone until they are saved. ValueChangedCheck compares the two sides after each edit and
 * refresh to set the save button. Attendance and news coins go their own ways, and each ends in a
 * redraw or a request for fresh data.
 */
#include "guild/GuildMainPanel.h"

#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/StringExtension.h"
#include "core/ui/GuildMark.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/GuildMarkSelectionPanel.h"
#include "guild/GuildNews.h"
#include "guild/records/Guild.h"
#include "model/Jewel.h"
#include "player/DataManager.h"
#include "player/Player.h"

REGISTER_COMPONENT(GuildMainPanel);

void GuildMainPanel::Bind(Binder& bind) {
    bind.Field("guildMark", guildMark);
    bind.Field("nameText", nameText);
    bind.Field("subText", subText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("coinText", coinText);
    bind.Field("expText", expText);
    bind.Field("expImage", expImage);
    bind.Field("aboutInputField", aboutInputField);
    bind.Field("noticeInputField", noticeInputField);
    bind.Field("newsText", newsText);
    bind.Field("autoJoinObject", autoJoinObject);
    bind.Field("autoJoinCheck", autoJoinCheck);
    bind.Field("saveButton", saveButton);
    bind.Field("newsCoinButton", newsCoinButton);
    bind.Field("newsCoinText", newsCoinText);
    bind.Field("attendanceButton", attendanceButton);
    bind.Field("attendanceText", attendanceText);
    bind.Handler("TouchedAutoJoinButton", &GuildMainPanel::TouchedAutoJoinButton);
    bind.Handler("TouchedSaveButton", &GuildMainPanel::TouchedSaveButton);
    bind.Handler("TouchedAttendanceButton", &GuildMainPanel::TouchedAttendanceButton);
    bind.Handler("TouchedGetNewsCoinButton", &GuildMainPanel::TouchedGetNewsCoinButton);
}

void GuildMainPanel::OnCreated() {
    for (const auto& field : {aboutInputField, noticeInputField}) {
        // Connected once for the component's life, unlike the guild listener, which OnActivated
        // connects.
        ListenAlways(field->Changed, &GuildMainPanel::ValueChangedCheck);
        // The loop's handle is a copy that ends with the loop, so the check captures the field's
        // plain pointer. It is stored in that same field.
        field->accepts = [this, field = field.Get()](const std::string&, const std::string& character) {
            return ValidateInput(*field, character);
        };
    }
    guildMark->SetTouchedAction([] { GuildMarkSelectionPanel::Instance()->Show(UIOver::Instance()->popupContainer); });
}

void GuildMainPanel::OnActivated() {
    Listen(Player::UpdatedGuildInfo, &GuildMainPanel::UpdateUI);
    UpdateUI();
}

void GuildMainPanel::UpdateUI() {
    GuildManager& manager = *GuildManager::Instance();
    const Guild& guild = *manager.guild;
    // An id of 0 means the player has no guild; the page then keeps its old content.
    if (guild.id == 0) return;
    guildMark->UpdateUI("", guild.markCode, guild.level);
    nameText->SetText(guild.name);
    subText->SetText(Localization::Format("레벨 {0}", guild.level));
    expText->SetText(
        FormatText("{0}/{1} P", CurrencyConverter::ToCurrency(guild.exp), CurrencyConverter::ToCurrency(guild.expMax)));
    expImage->SetFillAmount(static_cast<float>(guild.GetProgress()));
    descriptionText->SetText(FormatText("{0}/{1} {2}\n", guild.memberCount, guild.memberMax, Guild::MembersWord()));
    coinText->SetText(ColorExtension::ConvertColorText(CurrencyConverter::ToCurrency(guild.coin),
                                                       Jewel::GetColor(Jewel::Type::WorldCoin)));
    // Each refresh puts the stored texts back into the fields, so unsaved edits do not outlast it.
    aboutInputField->SetText(guild.about);
    noticeInputField->SetText(guild.notice);
    // Read once, so the news text and the coin sum below count from the same log entry.
    const int64_t lastGuildLogId = Player::main().lastGuildLogId;
    newsText->SetText(GuildNews::Text(manager, lastGuildLogId, GuildManager::MyPlayerId()));
    autoJoinCheck->SetActive(guild.autoJoin);

    const bool isMaster = manager.IsMasterMe();
    aboutInputField->SetInteractable(isMaster);
    noticeInputField->SetInteractable(isMaster);
    // The hints ask for writing, which only the master may do; a member sees an empty field as empty.
    const auto hint = [isMaster](const char* text) { return isMaster ? Localization::Format(text) : std::string(); };
    aboutInputField->SetPlaceholder(hint("길드를 소개해 주세요"));
    noticeInputField->SetPlaceholder(hint("길드원에게 알릴 내용"));
    autoJoinObject->SetActive(isMaster);
    saveButton->SetVisible(isMaster);

    const double coin = GuildNews::UncollectedCoin(manager, lastGuildLogId, GuildManager::MyPlayerId());
    newsCoinText->SetText(CurrencyConverter::ToExtensionCurrencyString(coin));
    // With nothing to collect the button is off, so no save is started for an empty sum.
    newsCoinButton->SetInteractable(coin > 0);
    attendanceButton->SetInteractable(!manager.isAttendanced);
    attendanceText->SetText(Localization::Format(manager.isAttendanced ? "출석완료" : "출석"));
    // Comes last because it compares the fields and the check mark set above with the guild.
    ValueChangedCheck();
}

void GuildMainPanel::ValueChangedCheck() {
    const Guild& guild = *GuildManager::Instance()->guild;
    // Compares values instead of remembering that something was touched: typing a letter and
    // deleting it again turns the button back off.
    saveButton->SetInteractable(aboutInputField->GetText() != guild.about ||
                                noticeInputField->GetText() != guild.notice ||
                                autoJoinCheck->IsActiveSelf() != guild.autoJoin);
}

// Decides on one typed character at a time. A characterLimit of 0 means no limit. With a limit of
// 20, a text of width 20 still accepts one more character, and a text of width 21 accepts none.
bool GuildMainPanel::ValidateInput(const InputField& field, const std::string& character) const {
    if (character == "\n") return false;
    if (!StringExtension::IsLangOrSymbol(character)) return false;
    // The width before the new character is measured, so a text may end a little over the limit.
    return field.characterLimit == 0 || StringExtension::LenghtToWide(field.GetText()) <= field.characterLimit;
}

void GuildMainPanel::TouchedAutoJoinButton() {
    // The check mark's active state is itself the unsaved choice. The guild's own flag is left
    // alone, which lets ValueChangedCheck see the difference.
    autoJoinCheck->SetActive(!autoJoinCheck->IsActiveSelf());
    ValueChangedCheck();
}

void GuildMainPanel::TouchedSaveButton() {
    // All three values are sent together, whichever of them was changed.
    GuildManager::Instance()->SaveGuild(aboutInputField->GetText(), noticeInputField->GetText(),
                                        autoJoinCheck->IsActiveSelf(), {});
}

void GuildMainPanel::TouchedAttendanceButton() {
    GuildManager& manager = *GuildManager::Instance();
    manager.AttendanceGuild(manager.guild->id, [] {
        // Fresh guild data is requested when the message is answered, whatever the answer, so coin
        // and experience change on the page after the player has read why.
        QZMsgBox::Show(Localization::Format("금일 출석보상이 도착하였습니다. 길드 재산과 포인트가 증가하였습니다."),
                       std::nullopt, [](bool) { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
    });
}

void GuildMainPanel::TouchedGetNewsCoinButton() {
    // Collecting is passed to the save as its first step, and the redraw as the step that follows.
    // The redraw is skipped if the page is gone by then; the collecting doesn't depend on the
    // page.
    DataManager::Instance()->SaveWithServerRetry(
        [] {
            Player& player = Player::main();
            // Collect gets the old log id and returns the new one. Storing it moves the starting
            // point, so entries already collected are not counted again.
            player.lastGuildLogId =
                GuildNews::Collect(*GuildManager::Instance(), player.lastGuildLogId, GuildManager::MyPlayerId());
        },
        WhileAlive([this] { UpdateUI(); }));
}
