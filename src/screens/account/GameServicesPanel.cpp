/*
 * Lists achievements or best scores as the game services report them, one row for each name in the
 * tables below. Show picks the table by kind, and Lookup goes from the game's own name to the id
 * in the settings, and from that id to the reported value. A name that fails at either step still
 * gets its row, as 0% or a dash.
 */
#include "screens/account/GameServicesPanel.h"

#include <utility>

#include "core/app/Settings.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/services/GameServices.h"

REGISTER_COMPONENT(GameServicesPanel);

namespace {

// By the game's own names of the ids in the build's settings.
constexpr std::pair<const char*, const char*> kAchievementNames[] = {
    {"topStage", "1000 스테이지 돌파"},   {"fellowshipCount", "원정 100회"},      {"heroLevel", "영웅 레벨 1000"},
    {"heroGrades", "최고 등급 영웅 4명"}, {"equipGrades", "최고 등급 장비 10개"},
};
constexpr std::pair<const char*, const char*> kLeaderboardNames[] = {
    {"topStage", "최고 스테이지"},
    {"stackedStages", "누적 스테이지"},
    {"pvpWinStreak", "결투장 연승"},
};

// The two maps have different keys: `ids` is searched by the game's name, `reported` by the id
// found there. An empty result does not tell which of the two searches failed.
template <class Found>
std::optional<Found> Lookup(const std::map<std::string, Found>& reported, const std::map<std::string, std::string>& ids,
                            const char* name) {
    const auto id = ids.find(name);
    if (id == ids.end()) return std::nullopt;
    const auto value = reported.find(id->second);
    return value == reported.end() ? std::nullopt : std::optional(value->second);
}

}  // namespace

Handle<GameServicesPanel> GameServicesPanel::Show(Kind kind) {
    const auto panel =
        Instantiate<GameServicesPanel>("Prefabs/UI/GameServicesPanel", UIOver::Instance()->popupContainer);
    const GameServices& services = *Platform::Get().gameServices;
    const Settings& settings = Settings::Get();
    if (kind == Kind::Achievements) {
        panel->titleText->SetText(Localization::Format("업적"));
        const auto progress = services.achievements();
        for (const auto& [name, label] : kAchievementNames) {
            const double done = Lookup(progress, settings.achievements, name).value_or(0);
            // Progress is in percent, and the cast drops the fraction: 99.9 shows as 99%, and only
            // 100 or more reads as achieved.
            panel->AddRow(label, done >= 100 ? Localization::Format("달성") : FormatText("{0}%", int(done)));
        }
    } else {
        panel->titleText->SetText(Localization::Format("순위표"));
        const auto scores = services.scores();
        for (const auto& [name, label] : kLeaderboardNames) {
            const auto best = Lookup(scores, settings.leaderboards, name);
            // Kept optional up to here so that a missing score shows a dash and can be told from a
            // real best of 0.
            panel->AddRow(label, best ? FormatText("{0:N0}", *best) : "-");
        }
    }
    return panel;
}

void GameServicesPanel::Bind(Binder& bind) {
    bind.Field("titleText", titleText);
    bind.Field("rowList", rowList);
    bind.Handler("Hide", &GameServicesPanel::Hide);
}

bool GameServicesPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void GameServicesPanel::AddRow(const char* name, const std::string& value) {
    // The row prefab must have children called "Name" and "Value", each with a Text, because they
    // are looked up by those names.
    const Handle<Node> row = Scene::Get().Instantiate("Prefabs/UI/GameServiceRow", rowList);
    // The name arrives as the untranslated text from the tables, while the value is already in its
    // final form.
    row->Find("Name")->Get<Text>()->SetText(Localization::Format(name));
    row->Find("Value")->Get<Text>()->SetText(value);
}
