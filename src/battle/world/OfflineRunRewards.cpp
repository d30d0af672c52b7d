// What an offline run grants, and how its log tells of it.

#include "battle/loot/EquipDrop.h"
#include "battle/world/OfflineRun.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "model/EquipDice.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

constexpr const char* kFailureColor = "#FF4444";
constexpr const char* kSuccessColor = "#DDDDDD";

/// Neighbours of one kind become one.
BattleField::Treasures Merge(const BattleField::Treasures& treasures) {
    BattleField::Treasures merged;
    for (const std::shared_ptr<Treasure>& treasure : treasures) {
        // Only the last merged entry is compared, so A, A, B, A becomes A, B, A. The order of
        // finds is kept, with the gold that Attempt put first still leading.
        if (!merged.empty() && treasure->IsAddableWith(*merged.back())) {
            // This changes the treasure object itself, which the caller's list shares. That list
            // must not be granted again afterwards.
            merged.back()->count += treasure->count;
        } else {
            merged.push_back(treasure);
        }
    }
    return merged;
}

std::string StatusWord(const Stage& stage, bool isWon) {
    if (!isWon) return ColorExtension::ConvertColorText(Localization::Format("실패"), kFailureColor);
    // With a top cleared stage of 50, a win at 50 gets the first word and a win at 51 the second.
    const bool isCleared = stage.level <= Player::main().topClearStage;
    return ColorExtension::ConvertColorText(isCleared ? Localization::Format("돌파") : Localization::Format("완료"),
                                            kSuccessColor);
}

std::string BagFullText() {
    return Localization::Format("장비가방이 가득찼습니다. 획득 실패.");
}

std::string White(int number) {
    return ColorExtension::ConvertColorText(std::to_string(number), Color::White());
}

}  // namespace

void OfflineRun::GrantAll(const BattleField::Treasures& treasures, const Stage& stage, bool isWon) {
    // Attempt has already moved the clock, so the lines carry the time at which the attempt ended.
    const DateTime localTime = Player::main().ToLocal(currentDateTime);
    const std::string status = StatusWord(stage, isWon);
    for (const std::shared_ptr<Treasure>& treasure : Merge(treasures)) {
        const std::optional<Line> found = Grant(treasure);
        // An empty result means that nothing was found, and it leaves no line. A find lost to a
        // full bag does come back as a line.
        if (!found) continue;
        lines.push_back({found->grade, FormatText("<size=20>[{0:H:mm}]</size>STAGE {1} {2} - {3}\n", localTime,
                                                  stage.level, status, found->text)});
    }
}

// Picks the handler by the treasure's actual type. A rune keeps its shared pointer because AddRune
// is handed it. Any other kind of treasure is neither granted nor logged.
std::optional<OfflineRun::Line> OfflineRun::Grant(const std::shared_ptr<Treasure>& treasure) {
    if (auto* jewel = dynamic_cast<Jewel*>(treasure.get())) return GrantJewel(*jewel);
    if (auto* material = dynamic_cast<Material*>(treasure.get())) return GrantMaterial(*material);
    if (auto* dice = dynamic_cast<EquipDice*>(treasure.get())) return GrantEquip(*dice);
    if (const auto rune = std::dynamic_pointer_cast<RuneDice>(treasure)) return GrantRune(rune);
    return std::nullopt;
}

OfflineRun::Line OfflineRun::GrantJewel(Jewel& jewel) {
    if (jewel.type == Jewel::Type::Gold) {
        // Gold is diced here, after lost attempts as well, with the rate of the copies still
        // standing. The total is taken after the dice, so the summary agrees with what is paid in.
        jewel.Dice(field.GetBattleGoldFind(&backgroundHeroes));
        totalGold += jewel.count;
    }
    Player::main().AddJewel(jewel.count, jewel.type, jewel.code, jewel.log, false);
    return {jewel.GetGrade(), jewel.GetColorTitle()};
}

OfflineRun::Line OfflineRun::GrantMaterial(Material& material) {
    // RollRewards has diced the material with this same rate already; the code obtained here
    // decides what the player receives.
    const std::string& fullCode = material.GetFullCode(field.GetBattleMaterialFind(&backgroundHeroes));
    Player::main().AddMaterial(fullCode, ToInt(material.count), material.log);
    ++totalMaterialCount;
    return {material.grade, material.GetColorTitle()};
}

std::optional<OfflineRun::Line> OfflineRun::GrantEquip(EquipDice& dice) {
    const std::shared_ptr<Equip> equip = dice.GetEquip(field.GetBattleEquipFind(&backgroundHeroes));
    // The dice may yield no equipment at all, which counts as no find.
    if (!equip) return std::nullopt;
    const int grade = equip->equipBase()->grade;
    const auto lineOf = [&](const std::string& text) {
        return Line{grade, ColorExtension::ConvertColorText(text, ResourceManager::gradeColors(grade))};
    };
    // The table is indexed by grade up to EquipBase::MaxGrade, and at() throws beyond that.
    const bool isTakenApart = isAutoDisEquips.at(grade);
    // Taking apart needs no room, so a full bag stops only what would be kept. With a full bag and
    // grade 2 set to be taken apart, a grade 2 find is still used and counted, while a grade 5
    // find is lost and just its line remains.
    if (!isTakenApart && !Player::main().IsEquipSpace(1)) return lineOf(BagFullText());
    // Counts pieces that are taken apart as well as those that go into the bag.
    ++totalEquipCount;
    if (isTakenApart) return lineOf(EquipDrop::AutoDisassemble(equip));
    Player::main().AddEquip(equip);
    return lineOf(Localization::Format("{0} 장비", EquipBase::GetGradeTitle(grade)));
}

std::optional<OfflineRun::Line> OfflineRun::GrantRune(const std::shared_ptr<RuneDice>& rune) {
    // An empty code means the roll gave no rune.
    if (rune->GetRuneCode().empty()) return std::nullopt;
    // Runes need the same bag space as equipment. It is asked once, before the rune is added, so
    // the text and the grant cannot disagree. Without room the rune is lost and not counted.
    const bool hasRoom = Player::main().IsEquipSpace(1);
    const std::string text = hasRoom ? rune->GetTitle() : BagFullText();
    if (hasRoom) {
        Player::main().AddRune(rune);
        ++totalRuneCount;
    }
    return Line{rune->GetGrade(), ColorExtension::ConvertColorText(text, rune->GetColor())};
}

void OfflineRun::Summarize() {
    // The summary grade keeps these lines visible under every filter of the log.
    const auto add = [&](const std::string& text) { lines.push_back({kSummaryGrade, text + "\n"}); };
    // True once Advance has brought the party to the stage after the top cleared one. This message
    // wins over the advice below, even if there were failures on the way.
    if (Player::main().topClearStage < currentStage) {
        add("\n" + Localization::Format("돌파 가능한 최고 스테이지에 도달하였습니다."));
    } else if (blockStageMax > 0) {
        const std::string advice = Localization::Format(
            "용사들이 스테이지 돌파를 어려워하고 있습니다.\n획득한 골드로 용사들의 스텟을 올려 주세요!");
        add("\n" + ColorExtension::ConvertColorText(advice, kFailureColor));
    }
    add(Localization::Format("{0}와 재료 {1}개, 장비 {2}개, 룬 {3}개를 획득하였습니다.",
                             Jewel(Jewel::Type::Gold, totalGold).GetColorTitle(), White(totalMaterialCount),
                             White(totalEquipCount), White(totalRuneCount)) +
        "\n");
    // Splits the absence into hours and minutes without wrapping at a day: 26 hours and 5 minutes
    // stay 26 and 5. Seconds are left out.
    const std::chrono::hh_mm_ss away(now - pauseTime);
    // This is the distance travelled, not the number of wins: a win at 10 that warps on to 12 adds
    // 2.
    add(Localization::Format("{0}시간 {1}분 동안 스테이지 {2}개를 돌파하였습니다.", away.hours().count(),
                             away.minutes().count(), White(currentStage - startStage)));
}
