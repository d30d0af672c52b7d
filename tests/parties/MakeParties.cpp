// wendrel-make-parties FOLDER: remakes the parties and names of the server's computer players, from the shipped tables
// and by the game's own rules, as parties.json in the folder, which for the server is content/world. One party for each
// step of strength, from a new game's to past a late game's, so that the arena, the world bosses and the kingdom can
// each find one near any player.

#include <cmath>
#include <fstream>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/records/Rank.h"
#include "support/core/GameFixture.h"
#include "support/core/MakerCommandLine.h"

namespace {

using Type = EquipBase::Type;

/// Parties are tried at so many stages, each with a share of its stat points, and one is kept when it is this much
/// stronger than the last kept, so that any strength has one near it: strength jumps with each grade of equipment,
/// and fewer stat points fill the gap below the jump.
constexpr int kTries = 1000;
constexpr double kStatShares[] = {1, 0.75, 0.5, 0.25, 0};
constexpr double kStrengthStep = 1.15;
/// A party's stage, from the first stages to past the late game's, in equal ratios.
constexpr double kFirstStage = 1;
/// A new game's party wears nothing.
constexpr double kFirstEquippedStage = 15;
constexpr double kLastStage = 2500;
constexpr int kPartySize = 4;
constexpr double kLevelsPerStage = 0.6;
constexpr double kStatPointsPerStage = 0.8;
constexpr int kStagesPerGrade = 300;
constexpr uint32_t kSeed = 20180101;

// Names are put together from these, so that each is of letters only and short enough for every rule.
constexpr const char* kFirstParts[] = {"Al",  "Bri", "Cor", "Dan", "El",  "Fen", "Gar", "Hal",  "Ir",
                                       "Jor", "Kel", "Lor", "Mar", "Nor", "Or",  "Per", "Quin", "Ros",
                                       "Sel", "Tor", "Ul",  "Vel", "Wyn", "Yor", "Zan"};
constexpr const char* kLastParts[] = {"a",   "an",  "en", "ic", "ia",  "or",  "us",  "wyn", "ra",
                                      "eth", "ion", "ek", "ys", "ard", "ina", "ald", "ren", "is"};

const Creature::HeroCode kClasses[] = {
    Creature::HeroCode::Knight,   Creature::HeroCode::Berserker, Creature::HeroCode::Wizard, Creature::HeroCode::Healer,
    Creature::HeroCode::Crusader, Creature::HeroCode::Hunter,    Creature::HeroCode::Thief,  Creature::HeroCode::Shaman,
    Creature::HeroCode::Seeker,   Creature::HeroCode::Bard};

/// The game writes its records indented, which the server would keep and send many times over.
std::string Compact(const std::string& json) {
    return nlohmann::ordered_json::parse(json).dump();
}

nlohmann::ordered_json Names() {
    std::vector<std::string> names;
    for (const char* first : kFirstParts) {
        for (const char* last : kLastParts) names.push_back(std::string(first) + last);
    }
    std::mt19937 random(kSeed);
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

class PartyMaker : public GameFixture {
public:
    /// The party that a player who has reached `stage` might send, as the server keeps it.
    nlohmann::ordered_json Make(int index, double stage, double statShare) {
        Player& player = Player::main();
        auto season = std::make_shared<RankInfo>();
        season->type = RankInfo::Type::Master;
        season->heroMax = kPartySize;
        data().rankInfos[season->type] = season;
        player.VerifyAction([&] {
            player.heroes.clear();
            player.equipMax = 100;
            const int grade = std::min(Creature::kMaxGrade, 1 + static_cast<int>(stage) / kStagesPerGrade);
            for (int member = 0; member < kPartySize; ++member) {
                Hire(player, kClasses[(index + member * 3) % std::size(kClasses)], grade, stage, statShare);
            }
            player.SaveEquipState();
        });
        const auto rank = Rank::CreateAndVerify(*season);
        rank->PrepareToServer();
        const double power = std::sqrt(rank->offensivePoint * rank->defencePoint);
        return {{"stage", RoundToInt(stage)},
                {"power", power},
                {"offensivePoint", rank->offensivePoint},
                {"defencePoint", rank->defencePoint},
                {"heroes", Compact(rank->heroes)},
                {"equips", Compact(rank->equips)}};
    }

    bool IsFaultless() const { return faults.empty(); }

private:
    static void Hire(Player& player, Creature::HeroCode heroClass, int grade, double stage, double statShare) {
        const std::string code = EnumName(heroClass);
        const int level = std::max(1, RoundToInt(stage * kLevelsPerStage));
        const auto hero = std::make_shared<Creature>(code, Creature::Side::Left, Creature::Type::Rest, level, grade);
        hero->AddRandomPassiveSkill(grade - 1);
        player.BuyHero(hero);
        const int points = RoundToInt(stage * kStatPointsPerStage * statShare);
        hero->UpStatAtk(points);
        hero->UpStatVit(points);
        if (stage < kFirstEquippedStage) return;
        for (const Type slot : {Type::Wpn, Type::Arm, Type::Acc}) {
            const auto base =
                EquipBase::GetRandomEquipBase(std::clamp(grade + 1, 2, EquipBase::kLegendGrade), slot, code);
            if (!base) continue;
            const int maxLevel = static_cast<int>(base->levelUpUpgradeBase()->maxLevel);
            const int equipLevel = std::min(maxLevel, RoundToInt(stage / kLastStage * maxLevel * 4));
            auto equip = std::make_shared<Equip>(*base, equipLevel, Equip::kRoll, Equip::kRoll, "", true);
            player.AddEquip(equip, true);
            hero->EquipChange(equip, slot);
        }
    }

    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    MakerCommandLine line;
    if (const auto stop =
            line.Parse(argc, argv, "wendrel-make-parties",
                       "Remakes the parties and names of the server's computer players, by the game's rules.",
                       "Where parties.json goes; the server's is in content/world")) {
        return *stop;
    }

    nlohmann::ordered_json parties = nlohmann::ordered_json::array();
    std::vector<nlohmann::ordered_json> tried;
    for (int index = 0; index < kTries; ++index) {
        const double stage = kFirstStage * std::pow(kLastStage / kFirstStage, double(index) / (kTries - 1));
        for (const double statShare : kStatShares) {
            PartyMaker maker;
            Random::Seed(kSeed + static_cast<uint32_t>(tried.size()));
            tried.push_back(maker.Make(index, stage, statShare));
            if (!maker.IsFaultless()) {
                std::cout << "Failed to make the party of stage " << stage << "\n";
                return 1;
            }
        }
    }
    std::ranges::stable_sort(tried, {}, [](const auto& party) { return party["power"].template get<double>(); });
    double lastPower = 0;
    for (auto& party : tried) {
        if (party["power"] < lastPower * kStrengthStep) continue;
        lastPower = party["power"];
        parties.push_back(std::move(party));
    }

    const auto path = line.folder / "parties.json";
    std::ofstream file(path);
    file << "{\n  \"names\": " << Names().dump() << ",\n  \"parties\": [\n";
    const char* separator = "    ";
    for (const auto& party : parties) file << std::exchange(separator, ",\n    ") << party.dump();
    file << "\n  ]\n}\n";
    std::cout << (file.flush() ? "Made " : "Failed to make ") << path.string() << "\n";
    return file ? 0 : 1;
}
