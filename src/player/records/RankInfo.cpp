/*
 * Answers questions about a ranking season: whether it is running, how its title and countdown
 * read, and which heroes may take part. Times are compared with the server's clock, while the
 * title uses the player's local time. For the sky tower, CanHero asks GetSkyBannedHeroes, which
 * draws a ban from season and floor on first use and keeps it, so the draw takes in no player's
 * data.
 */
#include "player/records/RankInfo.h"

#include <algorithm>

#include "core/framework/DateTimeExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/SkyDice.h"

namespace {

const RecordType<RankInfo> kRecordType("Datas.RankInfo");

using HeroCode = Creature::HeroCode;
using Ban = std::vector<HeroCode>;

constexpr int kLastFreeFloor = 10;
constexpr int kFirstDoubleBanFloor = 30;
constexpr int kFirstTripleBanFloor = 60;

/// Every choice of that many different classes, in the order of the classes.
std::vector<Ban> Combinations(int size) {
    // The one empty choice seeds the recursion; returning no choices would leave every larger size
    // empty too.
    if (size == 0) return {Ban{}};
    std::vector<Ban> bans;
    for (const Ban& start : Combinations(size - 1)) {
        for (const auto& each : Enumerators<HeroCode>()) {
            // Only a later class may follow, so each set appears once: with A, B and C, size 2
            // gives AB, AC and BC, but never BA.
            if (start.empty() || start.back() < each.value) bans.emplace_back(start).push_back(each.value);
        }
    }
    return bans;
}

std::vector<Ban> GetDoubleBannedHeroesList() {
    return Combinations(2);
}

/// The three casters are never banned together.
std::vector<Ban> GetThreeBannedHeroesList() {
    std::vector<Ban> bans = Combinations(3);
    std::erase(bans, Ban{HeroCode::Healer, HeroCode::Wizard, HeroCode::Shaman});
    return bans;
}

Ban DrawBan(int season, int floor) {
    if (floor <= kLastFreeFloor) return {};
    // Floors 11 to 29 ban one class, 30 to 59 two, and 60 and up three.
    const std::vector<Ban> bans = floor < kFirstDoubleBanFloor   ? Combinations(1)
                                  : floor < kFirstTripleBanFloor ? GetDoubleBannedHeroesList()
                                                                 : GetThreeBannedHeroesList();
    SkyDice dice(season, floor);
    dice.Skip(floor);
    return bans[dice.Index(bans.size() - 1)];
}

std::string StartText(const TimeLeft& left) {
    if (left.totalHours <= 0 && left.minutes <= 0) {
        return Localization::Format("시즌을 준비중입니다. 곧 시즌이 시작됩니다");
    }
    // Zero parts are left out: 0 hours 5 minutes shows minutes alone, and 3 hours 0 minutes shows
    // hours alone.
    if (left.totalHours <= 0) return Localization::Format("시즌을 준비중입니다. {0}분 후 시작", left.minutes);
    if (left.minutes <= 0) return Localization::Format("시즌을 준비중입니다. {0}시간 후 시작", left.totalHours);
    return Localization::Format("시즌을 준비중입니다. {0}시간 {1}분 후 시작", left.totalHours, left.minutes);
}

}  // namespace

bool RankInfo::IsEnd() const {
    const DateTime now = QZHttpManager::ServerNow();
    // The start belongs to the season and the end does not; with the default times the season
    // counts as ended.
    return now < startTime || endTime <= now;
}

std::string RankInfo::GetName(Type type) {
    switch (type) {
        case Type::Unknown: return Localization::Format("대전");
        case Type::Master: return Localization::Format("마스터대전");
        case Type::Wendrel: return Localization::Format("별빛대전");
        case Type::Beginner: return Localization::Format("루키대전");
        case Type::TwoTwo: return Localization::Format("2:2대전");
        case Type::Sky: return Localization::Format("천공의탑");
        case Type::Kingdom: return Localization::Format("왕국");
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string RankInfo::GetTitle() const {
    if (type == Type::Sky || type == Type::Kingdom) return GetName(type);
    const DateTime start = Player::main().ToLocal(startTime);
    return GetName(type) + " " +
           Localization::Format("{0}월 {1}주차", MonthOf(start), DateTimeExtension::GetWeekOfMonth(start));
}

std::string RankInfo::GetTimeText() const {
    const DateTime now = QZHttpManager::ServerNow();
    if (now < startTime) return StartText(TimeLeft(now, startTime));
    if (endTime <= now) return Localization::Format("시즌이 종료되었습니다. 순위를 집계 중입니다.");
    return TimeLeft(now, endTime).EndText("곧 시즌이 종료됩니다");
}

bool RankInfo::CanHero(const Rank& rank, const Creature& creature) const {
    if (type == Type::Sky) {
        const auto heroCode = ParseEnum<HeroCode>(creature.creatureCode);
        // A code that names no HeroCode passes this ban check.
        if (heroCode && std::ranges::count(GetSkyBannedHeroes(rank.floor), *heroCode) > 0) return false;
    }
    // Creatures of the Kingdom type may join the Kingdom league alone.
    return type == Type::Kingdom || creature.type != Creature::Type::Kingdom;
}

const std::vector<HeroCode>& RankInfo::GetSkyBannedHeroes(int floor) const {
    // The cache is keyed by floor only, so num must be set before the first call. Map nodes stay
    // put, so returned references survive later insertions.
    const auto [entry, isNew] = skyBannedHeroes.try_emplace(floor);
    if (isNew) entry->second = DrawBan(num, floor);
    return entry->second;
}

void RankInfo::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("num", num);
    visit("heroMax", heroMax);
    visit("upRate", upRate);
    visit("limitStage", limitStage);
    visit("startTime", startTime);
    visit("endTime", endTime);
}
