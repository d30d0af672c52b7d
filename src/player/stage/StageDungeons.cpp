/*
 * Builds the dungeons that are entered for materials and those of the week. Each starts as a
 * normal stage, gets its type, backdrop and grade from MakeDungeon, and then has its price,
 * rewards and enemies put over what was there. The type has to be set first, because
 * GetDisplayLevel depends on it and the helpers take their levels from there. Hidden dungeons come
 * with a level on the expedition's scale, while a week dungeon looks its level up by grade.
 */
#include <algorithm>

#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "model/Material.h"
#include "model/RowQueries.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

using AttackType = SkillBase::AttackType;
using DiceType = EquipDice::Type;
using HeroCode = Creature::HeroCode;

constexpr int kMaterialKindsPerEntry = 3;
constexpr int kLeastTreasureMaterials = 4;

/// What a treasure dungeon costs and who lives in it. A weapon's has an elite that fights with such a weapon; the
/// others have a horde with one set of boosts.
struct TreasureTheme {
    DiceType reward;
    // The first of three numbers in a row: 7 stands for the materials 7, 8 and 9. The rows are
    // three apart so that no two themes share one.
    int firstMaterial;
    // `None` marks a theme with a horde. With any other value `hordeBoosts` is not read.
    AttackType eliteAttack;
    Stage::PassiveType hordeBoosts;
};
constexpr TreasureTheme kTreasureThemes[] = {
    {DiceType::Arm, 1, AttackType::None, Stage::PassiveType::Defence},
    {DiceType::Acc, 4, AttackType::None, Stage::PassiveType::Offence},
    {DiceType::MeleeWpn, 7, AttackType::Melee, Stage::PassiveType::None},
    {DiceType::MagicWpn, 10, AttackType::Magic, Stage::PassiveType::None},
    {DiceType::RangeWpn, 13, AttackType::Range, Stage::PassiveType::None},
};

constexpr int kPetPiecesPerVisit = 5;
/// From this level on, the dungeon of a finished pet gives one rune for a fixed price.
constexpr int kLatePetDungeonLevel = 2500;
constexpr int kLatePetDungeonMaterials = 11;
constexpr float kMostEarlyPetDungeonMaterials = 9;

constexpr int kLowestWeekGrade = 2;
constexpr int kWeekLevels[] = {6, 30, 70, 100, 200};
constexpr float kNoAdsRewardFactor = 1.2f;

std::string MaterialCode(int number, int grade) {
    return Material::GetFullCode(Material::GetCodeFromNumber(number), grade);
}

std::shared_ptr<Stage> MakeDungeon(Stage::StageType type, BgName bgName, int level, int grade) {
    // What the normal stage brings along stays unless a factory replaces it. The change of type
    // also changes the shown level, from 100 to 400 for a level of 100.
    auto stage = Stage::CreateNormalStage(level);
    stage->stageType = type;
    stage->bgName = bgName;
    stage->grade = grade;
    return stage;
}

void AddHorde(Stage& stage, Stage::PassiveType boosts) {
    // Both grow with the grade: grade 4 has 7 groups and a density of 4 / 3 + 2, about 3.33.
    stage.servantGroupCount = stage.grade + 3;
    stage.density = static_cast<float>(stage.grade) / 3 + 2;
    const auto pool = CreatureBase::FindMonsterBases(stage.GetDisplayLevel(), Stage::kMonsterPoolSize);
    stage.bossCodes = {pool.at(Random::Index(pool.size()))->code};
    // SetPassiveSKills is given the grade less one, so the boss of a horde gets no boosts at grade
    // 1 and each servant gets one.
    stage.bossGrade = 1;
    stage.servantGrade = 2;
    stage.servantPassiveType = boosts;
    stage.bossPassiveType = Stage::GetRandomPassiveType();
}

/// A player who needs no more pieces gets runes, for more kinds of material.
void OfferRunes(Stage& stage, const std::string& log) {
    const int level = stage.GetDisplayLevel();
    stage.rewardTreasures.push_back(std::make_shared<RuneDice>(level, 1.f, log));
    if (level >= kLatePetDungeonLevel) {
        stage.needMaterialCount = kLatePetDungeonMaterials;
    } else {
        // Below the late level there are two runes, and the price rises with the level: 1000 gives
        // 1000 / 2500 * 9 = 3.6, so 4 of each material. Very low levels round to 0, which the
        // caller lifts to 1.
        stage.rewardTreasures.push_back(std::make_shared<RuneDice>(level, 1.f, log));
        stage.needMaterialCount =
            RoundToInt(static_cast<float>(level) / kLatePetDungeonLevel * kMostEarlyPetDungeonMaterials);
    }
    // The seed is asked for by the shown level, so the stage's type and level must be final by
    // now.
    Player::DiceWithRandSeed(Player::main().GetRandSeed("StgB", level), [&] {
        std::vector<std::string>& codes = stage.needMaterialCodes;
        // The pet's own material may already be in the list and counts as one of the three. A code
        // that is there already is dropped and drawn again, as a repeated kind would hide part of
        // the price.
        while (codes.size() < kMaterialKindsPerEntry) {
            const std::string code = Material(Material::kMaxGrade, level, "").GetFullCode();
            if (std::ranges::count(codes, code) == 0) codes.push_back(code);
        }
    });
}

std::vector<HeroCode> WeekBosses(Jewel::Type reward) {
    using enum HeroCode;
    // The order matters, because a dungeon of grade 2 takes the first two classes and one of grade
    // 4 or more takes all four.
    switch (reward) {
        case Jewel::Type::HeroBook: return {Knight, Healer, Shaman, Hunter};
        case Jewel::Type::WpnStone: return {Thief, Hunter, Berserker, Wizard};
        case Jewel::Type::ArmStone: return {Knight, Berserker, Crusader, Thief};
        case Jewel::Type::AccStone: return {Crusader, Shaman, Wizard, Healer};
        default: return {};
    }
}

int WeekLevel(int grade) {
    // Grade 2 is the first entry, level 6, and grade 6 the last, level 200. Other grades are
    // logged and fall back to level 1.
    const int index = grade - kLowestWeekGrade;
    if (index >= 0 && index < std::ssize(kWeekLevels)) return kWeekLevels[index];
    Log::Error("Not Support Grade");
    return 1;
}

double WeekRewardAmount(int grade) {
    const auto row = UpgradeBase::GetBase("EnterWeek" + std::to_string(grade));
    const double amount = row ? row->GetValue() : 0;
    // The pack's bonus is rounded down: 12 becomes 14.4 and then 14. Without a row in the table
    // the reward is 0.
    return Player::main().HasNoAdsPack() ? std::floor(amount * kNoAdsRewardFactor) : amount;
}

}  // namespace

std::shared_ptr<Stage> Stage::CreateTreasureDungeonStage(int fellowshipLevel, int grade, DiceType rewardEquipType) {
    auto stage = MakeDungeon(StageType::TreasureDungeon, BgName::Cave, fellowshipLevel / DisplayLvMultiple, grade);
    // The level is read back from the stage, so the price, the reward and the log all use the
    // rounded value: 403 has become 400.
    const int level = stage->GetDisplayLevel();
    const float quality = Equip::GetRateOfHiddenLv(grade, static_cast<float>(level));
    // A rate of 0.5 at grade 4 adds 2 to the least price, which makes 6. A negative rate adds
    // nothing.
    stage->needMaterialCount = std::max(0, RoundToInt(quality * static_cast<float>(grade))) + kLeastTreasureMaterials;
    stage->rewardTreasures = {
        std::make_shared<EquipDice>(rewardEquipType, grade, 1.f, level, "HiddenD_" + std::to_string(level))};

    const auto theme = std::ranges::find(kTreasureThemes, rewardEquipType, &TreasureTheme::reward);
    // A reward without a row, such as `Random`, keeps the enemies of the normal stage.
    if (theme == std::end(kTreasureThemes)) return stage;
    for (int kind = 0; kind < kMaterialKindsPerEntry; ++kind) {
        stage->needMaterialCodes.push_back(MaterialCode(theme->firstMaterial + kind, grade));
    }
    if (theme->eliteAttack == AttackType::None) {
        AddHorde(*stage, theme->hordeBoosts);
    } else {
        stage->bossGrade = stage->servantGrade = grade;
        stage->servantPassiveType = GetRandomPassiveType();
        stage->bossPassiveType = GetRandomPassiveType();
        stage->DrawServants(theme->eliteAttack, level);
        // The elite is of the first kind among its servants, so DrawServants must have replaced
        // the codes before this line.
        stage->bossCodes = {stage->servantCodes.at(0)};
    }
    return stage;
}

std::shared_ptr<Stage> Stage::CreatePetDungeonStage(int fellowshipLevel, const std::string& petCode) {
    const auto pet = EquipBase::GetPetBase(petCode);
    // A save can name a pet that the tables have lost. Its pieces would be of no use, so its dungeon gives runes.
    const int grade = pet ? pet->grade : EquipBase::kLegendGrade;
    auto stage = MakeDungeon(StageType::PetDungeon, BgName::SecretForest, fellowshipLevel / DisplayLvMultiple, grade);
    const std::string log = "PetD_" + std::to_string(stage->GetDisplayLevel());
    // This goes before OfferRunes, which fills the list up around the pet's material.
    if (pet) stage->needMaterialCodes = {MaterialCode(pet->material, Material::kMaxGrade)};
    if (!pet || pet->IsFullPetPiece()) {
        OfferRunes(*stage, log);
    } else {
        stage->rewardTreasures = {std::make_shared<Jewel>(Jewel::Type::PetPiece, petCode, kPetPiecesPerVisit, log)};
        // Grade 4 costs 3, grade 5 costs 6 and grade 6 costs 9. Grade 3 comes to 0 and is lifted
        // to 1 below.
        stage->needMaterialCount = grade * 3 - 9;
    }
    stage->needMaterialCount = std::max(stage->needMaterialCount, 1);
    stage->servantGroupCount = grade + 1;
    stage->density = static_cast<float>(grade) / 6 + 2;
    stage->bossCodes = {petCode};
    stage->bossGrade = grade;
    stage->bossPassiveType = GetRandomPassiveType();
    return stage;
}

std::shared_ptr<Stage> Stage::CreateWeekDungeonStage(int grade, Jewel::Type jewelType) {
    auto stage = MakeDungeon(StageType::WeekDungeon, BgName::MountainNest, WeekLevel(grade), grade);
    stage->rewardTreasures = {
        std::make_shared<Jewel>(jewelType, WeekRewardAmount(grade), "WeekD_" + std::to_string(grade))};
    stage->servantGrade = stage->bossGrade = grade;
    stage->servantPassiveType = GetRandomPassiveType();
    for (const HeroCode boss : WeekBosses(jewelType)) {
        // There are as many bosses as the grade says, up to the length of the class list.
        if (std::ssize(stage->bossCodes) < grade) stage->bossCodes.push_back(EnumName(boss));
    }
    return stage;
}
