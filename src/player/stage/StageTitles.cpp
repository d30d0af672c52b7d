/*
 * Chooses the texts that name a stage, its boss and its difficulty, switching on the stage type.
 * Dungeons that share a type are told apart by their first treasure, and world bosses by their
 * first boss code. Whatever has no text of its own yields an empty string, except in the boss
 * title, which falls back to a general one.
 */
#include "core/ui/Localization.h"
#include "model/CreatureBase.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"

namespace {

std::string FirstBossName(const Stage& stage) {
    // `front` may not be called on an empty list, so a stage without bosses takes the null path
    // and gets an empty name, as does a code without a base.
    const auto boss = stage.bossCodes.empty() ? nullptr : CreatureBase::GetBase(stage.bossCodes.front());
    return boss ? boss->name : "";
}

std::string TreasureDungeonTitle(const Stage& stage) {
    const auto reward = std::dynamic_pointer_cast<EquipDice>(stage.GetFirstTreasure());
    // The cast gives null when there is no treasure or it is no `EquipDice`; Random then stands in
    // and leads to the default case, hence no title.
    switch (reward ? reward->type : EquipDice::Type::Random) {
        case EquipDice::Type::MeleeWpn:
        case EquipDice::Type::RangeWpn:
        case EquipDice::Type::MagicWpn: return Localization::Format("보스던전");
        case EquipDice::Type::Arm: return Localization::Format("철갑의 몬스터소굴");
        case EquipDice::Type::Acc: return Localization::Format("광란의 몬스터소굴");
        default: return "";
    }
}

std::string WeekDungeonTitle(const Stage& stage) {
    const auto reward = std::dynamic_pointer_cast<Jewel>(stage.GetFirstTreasure());
    // Gold plays the same part here: it has no case below, so a missing reward or one that is no
    // `Jewel` ends in the empty title.
    switch (reward ? reward->type : Jewel::Type::Gold) {
        case Jewel::Type::HeroBook: return Localization::Format("균형의 던전");
        case Jewel::Type::WpnStone: return Localization::Format("집중의 던전");
        case Jewel::Type::ArmStone: return Localization::Format("의지의 던전");
        case Jewel::Type::AccStone: return Localization::Format("주문의 던전");
        default: return "";
    }
}

std::string WeekDungeonDifficulty(int grade) {
    switch (grade) {
        case 2: return Localization::Format("쉬움");
        case 3: return Localization::Format("보통");
        case 4: return Localization::Format("어려움");
        case 5: return Localization::Format("악몽");
        case 6: return Localization::Format("극악");
        default: return "";
    }
}

}  // namespace

std::string Stage::GetTitle() const {
    switch (stageType) {
        case StageType::Normal: return Localization::Format("일반 스테이지");
        case StageType::MiniBoss: return Localization::Format("스테이지 미니보스");
        case StageType::StageBoss: return Localization::Format("스테이지 보스");
        case StageType::WorldBoss: return Localization::Format("{0} 차원문", FirstBossName(*this));
        case StageType::PetDungeon: return Localization::Format("비밀의 숲");
        case StageType::TreasureDungeon: return TreasureDungeonTitle(*this);
        case StageType::WeekDungeon: return WeekDungeonTitle(*this);
        case StageType::PvP: return Localization::Format("PVP 대전");
        case StageType::Sky: return Localization::Format("천공의탑");
        case StageType::KingdomPvP: return Localization::Format("왕국대전");
    }
    // Reached only by a type that the switch does not list. A new stage type needs a case above,
    // or it has no title.
    return "";
}

std::string Stage::GetBossTitle() const {
    switch (stageType) {
        case StageType::MiniBoss: return Localization::Format("미니 보스");
        case StageType::StageBoss: return Localization::Format("스테이지 보스");
        case StageType::WorldBoss:
            // The grade is shown only above 0: grade 3 adds " +3" to the name, grade 0 leaves the
            // name alone.
            return FirstBossName(*this) + (bossGrade > 0 ? " +" + std::to_string(bossGrade) : "");
        case StageType::PetDungeon: return FirstBossName(*this);
        default: return Localization::Format("던전 보스");
    }
}

std::string Stage::GetDifficultString() const {
    switch (stageType) {
        case StageType::WorldBoss:
        case StageType::PetDungeon:
        case StageType::TreasureDungeon: return "LV." + std::to_string(GetDisplayLevel());
        // Reads the floor from `playerRank`, which a Sky stage must therefore have before its
        // difficulty is asked for.
        case StageType::Sky: return Localization::Format("{0} 층", playerRank->floor);
        case StageType::WeekDungeon: return WeekDungeonDifficulty(grade);
        default: return "";
    }
}

std::string Stage::GetFullTitle() const {
    // On floor 12 of the Sky the two parts join, with the texts as written here, to "천공의탑 12 층".
    return GetTitle() + " " + GetDifficultString();
}
