// What frames cost with the late-game save: update, layout and building the draw list.

#include <string>

#include "bench/BenchGame.h"

namespace {

using enum BenchGame::Save;
using enum BenchGame::Frames;

void SteadyFrames(benchmark::State& state, const char* way, const char* play) {
    constexpr int kRounds = 30;
    BenchGame game(Late, Drawn);
    game.Play(way);
    game.Play("wait 2");
    std::string commands;
    for (int round = 0; round < kRounds; ++round) commands.append(play).append(";");
    for (auto _ : state) {
        const FrameStats frames = game.Play(commands);
        ReportTimes(state, frames, {kMedian, kP99, kLongest});
        state.counters["drawCallsMax"] = frames.MostDrawCalls();
    }
}
BENCHMARK_CAPTURE(SteadyFrames, heroes, "", "wait 10")->Apply(Once);
BENCHMARK_CAPTURE(SteadyFrames, bag, "tap EquipmentTab; tap WpnButton", "wait 10")->Apply(Once);
BENCHMARK_CAPTURE(SteadyFrames, bagScrolling, "tap EquipmentTab; tap WpnButton",
                  "drag EquipManageList/scrollRect 0 500")
    ->Apply(Once);

/// A member of a computer guild, with its chat full: as many lines as the history keeps, each wrapping.
const std::string kFullChat = [] {
    std::string way = kJoinGuild + "; tap chatButton;";
    for (int line = 1; line <= 80; ++line) {
        way += "tap chatInputField; type \"line " + std::to_string(line) +
               " of the guild chat, long enough to wrap once or twice\"; tap sendButton;";
    }
    return way;
}();
BENCHMARK_CAPTURE(SteadyFrames, guildChatScrolling, kFullChat.c_str(), "drag chatPanel 0 -600; drag chatPanel 0 600")
    ->Apply(Once);

/// The longest frame when a screen is opened for the first time.
void Open(benchmark::State& state, const char* way, const char* opening) {
    BenchGame game(Late, Drawn);
    game.Play(way);
    game.Play("wait 1");
    for (auto _ : state) ReportTimes(state, game.Play(opening + std::string("; wait 1")), {kLongest});
}

const char* const kMember = kJoinGuild.c_str();
const std::string kMemberInKingdom = kJoinGuild + "; tap KingdomTabButton; tap 확인; expect KdUserView";

struct Opening {
    const char* name;
    const char* way;
    const char* opening;
};

const Opening kOpenings[] = {
    {"restingHeroes", "", "tap RestTab"},
    {"hiring", "", "tap HireTab"},
    {"heroDetail", "", "tap creatureIcon"},
    {"skillChange", "tap creatureIcon", "tap PassiveSkill1/changeButton"},
    {"heroName", "tap creatureIcon", "tap heroNameButton"},
    {"heroWeapons", "tap creatureIcon", "tap wpnEquipButton"},
    {"equipment", "", "tap EquipmentTab"},
    {"weapons", "tap EquipmentTab", "tap WpnButton"},
    {"pets", "tap EquipmentTab", "tap PetButton"},
    {"runes", "tap EquipmentTab", "tap RuneButton"},
    {"equipCard", "tap EquipmentTab; tap WpnButton", "tap EquipListItem/Body/EquipIcon"},
    {"equipBook", "tap EquipmentTab; tap WpnButton", "tap equipBookButton"},
    {"sets", "tap EquipmentTab", "tap SetsTab"},
    {"slotList", "tap EquipmentTab; tap SetsTab", "tap WpnEquip"},
    {"equipShop", "tap EquipmentTab", "tap ShopTab"},
    {"enchanting", "tap EquipmentTab", "tap EnchantTab"},
    {"itemChooser", "tap EquipmentTab; tap EnchantTab", "tap EmptyCard"},
    {"synthesis", "tap EquipmentTab", "tap SynthesisTab"},
    {"sockets", "tap EquipmentTab", "tap SocketsTab"},
    {"runeChooser", "tap EquipmentTab; tap SocketsTab; tap EmptyCard; tap equipButton", "tap selectRuneButton"},
    {"route", "", "tap RouteTab"},
    {"return", "tap RouteTab", "tap ReturnButton"},
    {"dungeons", "", "tap DungeonTab"},
    {"store", "", "tap StoreTab"},
    {"gradeBox", "tap StoreTab; drag StoreItemList 0 2000; tap StoreGrade3Box/buyButton", "tap 확인"},
    {"runeBox", "tap StoreTab; drag StoreItemList 0 2000; tap StoreRuneBox/buyButton; tap 확인", "tap openAllButton"},
    {"storePets", "tap StoreTab", "tap PetTab"},
    {"storeSkins", "tap StoreTab", "tap SkinTab"},
    {"quitting", "", "back"},
    {"weekdayDungeon", "tap DungeonTab", "tap WeekTab"},
    {"hiddenDungeons", "tap DungeonTab", "tap TreasureTab"},
    {"worldBoss", "tap DungeonTab; tap TreasureTab", "tap GateButton"},
    {"arena", "", "tap ArenaTab"},
    {"arenaRanking", "tap ArenaTab", "tap RankListButton"},
    {"arenaRewards", "tap ArenaTab", "tap RewardListButton"},
    {"skyTower", "tap ArenaTab", "tap SkyTab"},
    {"packs", "tap StoreTab", "tap PackTab"},
    {"events", "", "tap noticeIcon"},
    {"quests", "", "tap QuestsTab"},
    {"attendance", "tap QuestsTab", "tap AttendanceTab"},
    {"mailbox", "", "tap mailBoxButton"},
    {"settings", "", "tap settingButton"},
    {"guilds", "", "tap WorldTab"},
    {"guildSearch", "tap WorldTab", "tap SearchGuildTab"},
    {"guildMembers", kMember, "tap MemberTab"},
    {"guildItems", kMember, "tap ItemTab"},
    {"guildChat", kMember, "tap chatButton"},
    {"kingdom", kMember, "tap KingdomTabButton"},
    {"kingdomRanking", kMemberInKingdom.c_str(), "tap KdRankListButton"},
    {"kingdomRewards", kMemberInKingdom.c_str(), "tap KdRewardListButton"},
};

const bool kAreRegistered = [] {
    for (const auto& [name, way, opening] : kOpenings) {
        benchmark::RegisterBenchmark(("Open/" + std::string(name)).c_str(), Open, way, opening)->Apply(Once);
    }
    return true;
}();

}  // namespace
