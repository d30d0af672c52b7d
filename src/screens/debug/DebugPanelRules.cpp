// The rules behind the developer panel's controls, which change the player and need no screen.

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "model/EquipBase.h"
#include "model/Material.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "screens/debug/DebugPanel.h"

namespace {

// Goes with every gift of ShowMeTheMoney, so that these additions can be told from earned ones.
constexpr const char* kLog = "Debug";
constexpr double kGoldFactor = 1000;
constexpr double kCurrencyGift = 9000;
constexpr int kMaterialGift = 100;
constexpr int kMaterialKinds = 15;
constexpr int kLowestMaterialGrade = 3;
constexpr int kHighestMaterialGrade = 5;
constexpr Jewel::Type kGiftedCurrencies[] = {Jewel::Type::HeroScroll, Jewel::Type::EquipPiece, Jewel::Type::HeroBook,
                                             Jewel::Type::WpnStone,   Jewel::Type::ArmStone,   Jewel::Type::AccStone,
                                             Jewel::Type::Diamond,    Jewel::Type::SkyStone};

/// Event counters that start again at the level of the upgrade row that they follow, once that row is complete.
struct FilledCounter {
    // Looked for anywhere in a counter's key, so one entry can cover several counters that follow
    // the same row.
    const char* keyPart;
    const char* row;
};
constexpr FilledCounter kFilledCounters[] = {{"MonsterGold", "MonsterGold1"}, {"ReturnBonus", "ReturnBonus"}};
constexpr const char* kPaidPassRows[] = {"EventKingdomRank2", "kingdomrank3"};

constexpr const char* kRule = "=======================================";
constexpr const char* kThinRule = "---------------------------------------";
constexpr int kSimulatedTops[] = {1000, 2000, 3000};
// Five find bonuses, each 500 above the last and divided by 100 before use: 0, 5, 10, 15 and 20.
constexpr int kFindSteps = 5;
constexpr int kFindStep = 500;
constexpr float kFindScale = 100;
// Only every tenth stage is rolled, which keeps the run short: a top of 1000 means the 100 stages
// 10, 20 and so on to 1000.
constexpr int kStageStep = 10;
constexpr int kRollsOfMaterial = 3;
constexpr int kMaterialLimitStage = 1500;
constexpr int kSureDropEvery = 50;
constexpr float kUsualFirstChance = 0.3f;
constexpr int kEquipLimitStage = 2000;
constexpr float kEquipPow = 0.97f;
constexpr float kEquipLegendSeed = 0.00005f;
constexpr float kEquipLegendFind = 0.015f;
constexpr int kLowestEquipGrade = 2;
constexpr int kHighestEquipGrade = 6;

// Cuts blanks and tabs from both ends; text of nothing else becomes empty. For " 42 " the first
// kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2. The result points into
// the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return {};
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

// Accepts the text only as a whole. `from_chars` takes neither leading blanks nor a plus sign, so
// both are removed first. Empty text, a number out of range and leftovers, as in "12a", all give
// 0, which callers cannot tell from a typed 0.
template <class Number>
Number Read(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc{} && end == text.data() + text.size() ? value : Number{};
}

// Writes one bare number per grade, from the lowest up, also when it is 0, so a line's position
// tells its grade. Grades outside the bounds are not reported, so the lines may add up to less
// than the rolls.
void LogCounts(const std::vector<int>& grades, int lowest, int highest, const DebugPanel::LogLine& log) {
    for (int grade = lowest; grade <= highest; ++grade) log(std::to_string(std::ranges::count(grades, grade)));
}

// Collects every roll for one top stage and one find bonus, then logs the counts as one block.
// With 100 rounds and a top of 1000 that is 30,000 material grades and 10,000 equipment grades. A
// count of 0 rolls nothing and logs zeros.
void SimulateFind(const DebugPanel::Simulation& settings, int top, float find, const DebugPanel::LogLine& log) {
    std::vector<int> materialGrades;
    std::vector<int> equipGrades;
    for (int round = 0; round < settings.count; ++round) {
        for (int stage = kStageStep; stage <= top; stage += kStageStep) {
            for (int roll = 0; roll < kRollsOfMaterial; ++roll) {
                const int grade = Material::DiceRandomGrade(stage, find, kMaterialLimitStage, settings.qzPow);
                materialGrades.push_back(grade);
            }
            // Stages that divide by 50 get a first chance of 1, the others 0.3. As the loop goes
            // in tens, that is every fifth stage rolled.
            const double firstChance = stage % kSureDropEvery == 0 ? 1.0 : kUsualFirstChance;
            const int grade = EquipBase::GetRandomGrade(stage, find, firstChance, false, kEquipLimitStage, kEquipPow,
                                                        kEquipLegendSeed, kEquipLegendFind);
            equipGrades.push_back(grade);
        }
    }
    log(kThinRule);
    log("------------------MAT------------------");
    LogCounts(materialGrades, kLowestMaterialGrade, kHighestMaterialGrade, log);
    log("------------------Equip------------------");
    LogCounts(equipGrades, kLowestEquipGrade, kHighestEquipGrade, log);
    log(kThinRule);
    log(kThinRule);
}

}  // namespace

int DebugPanel::ReadWhole(std::string_view text) {
    return Read<int>(text);
}

// Parsed as a 64-bit whole number, so "3000000000" is kept where ReadWhole gives 0, and "1.5" is
// refused for its leftover ".5". Beyond 2^53 the conversion to `double` may round.
double DebugPanel::ReadAmount(std::string_view text) {
    return static_cast<double>(Read<int64_t>(text));
}

// `from_chars` also reads "inf" and "nan" as valid floats. They are turned into 0 here, because a
// NaN would pass unchanged through the clamp of the speed button.
float DebugPanel::ReadNumber(std::string_view text) {
    const float value = Read<float>(text);
    return std::isfinite(value) ? value : 0;
}

// The gold gift depends on what is held: 50 brings 50,000 more, and 0 brings nothing.
void DebugPanel::ShowMeTheMoney(Player& player) {
    player.AddJewel(kGoldFactor * player.GetJewel(Jewel::Type::Gold), Jewel::Type::Gold, "", kLog);
    for (const Jewel::Type type : kGiftedCurrencies) player.AddJewel(kCurrencyGift, type, "", kLog);
    for (int kind = 1; kind <= kMaterialKinds; ++kind) {
        for (int grade = kLowestMaterialGrade; grade <= kHighestMaterialGrade; ++grade) {
            // The code is built from a two-digit kind and a grade, as "07" and 4. Fifteen kinds in
            // three grades make 45 materials, 100 of each.
            player.AddMaterial(Material::GetFullCode(fmt::format("{:02d}", kind), grade), kMaterialGift, kLog);
        }
    }
}

void DebugPanel::ResetEvents(Player& player) {
    player.eventAdventureExprience = player.eventComeBackDaily = player.eventNewUserDaily = 0;
    player.eventGottenEventRewardList.clear();

    for (auto counter = player.eventUserEventQuestList.begin(); counter != player.eventUserEventQuestList.end();
         ++counter) {
        // Every counter goes to 0 first; one that follows a completed row is then raised to that
        // row's top level. If the row of "ReturnBonus" is complete at level 30, a counter with
        // that name in its key ends at 30, otherwise at 0.
        counter.value() = 0;
        for (const FilledCounter& filled : kFilledCounters) {
            if (counter->first.find(filled.keyPart) == std::string::npos) continue;
            const auto row = UpgradeBase::GetBase(filled.row);
            if (row && row->isMaxLevel()) counter.value() = static_cast<int>(row->maxLevel);
        }
    }
    for (const char* row : kPaidPassRows) player.SetUpgradeValue(row, 0);
    // Sent last, so that whoever listens finds the counters, claims and pass rows already reset.
    Player::UpdatedNoticePanelEvent("", 0);
}

std::shared_ptr<Stage> DebugPanel::MakeJumpStage(Player& player, std::string_view level, std::string_view monster) {
    // A level of 0, below 0 or unreadable becomes 1, so the player is never asked for a stage
    // below the first.
    const int typedLevel = ReadWhole(level);
    const int kind = ReadWhole(monster);
    std::shared_ptr<Stage> stage = player.GetStage(typedLevel > 0 ? typedLevel : 1);
    // Ordinary monsters and bosses both get a list of this one code, padded to two digits: 7 gives
    // "M07" and 12 gives "M12". With a kind of 0 or less the stage keeps its own lists.
    if (kind > 0) stage->servantCodes = stage->bossCodes = {fmt::format("M{:02d}", kind)};
    return stage;
}

// Logs the settings, then three top stages with five blocks each, 15 in all. The find bonus is not
// written, so the blocks under a "SimulStage" line are told apart by their order, from 0 up to 20.
void DebugPanel::Simulate(const Simulation& settings, const LogLine& log) {
    log(kRule);
    log(kRule);
    log(fmt::format("Count:{}", settings.count));
    log(fmt::format("LimitStage:{}", settings.limitStage));
    log(fmt::format("QzPow:{}", settings.qzPow));
    log(fmt::format("LegendSeed:{}", settings.legendSeed));
    log(fmt::format("LegendQZSeed:{}", settings.legendQZSeed));
    for (const int top : kSimulatedTops) {
        log(kRule);
        log(fmt::format("SimulStage:{}", top));
        for (int step = 0; step < kFindSteps; ++step) {
            SimulateFind(settings, top, static_cast<float>(step * kFindStep) / kFindScale, log);
        }
    }
}
