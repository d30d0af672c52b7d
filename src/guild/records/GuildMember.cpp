/*
 * Registers the member record and turns its rank and last activity into translated text. The
 * activity text is measured against the server's time at each call, so it ages without the record
 * changing.
 */
#include "guild/records/GuildMember.h"

#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"

static const RecordType<GuildMember> kRecordType("Datas.GuildMember");

std::string GuildMember::GetRankTitle(RankType rank) {
    switch (rank) {
        case RankType::SubMaster: return Localization::Format("부길드마스터");
        case RankType::Master: return Localization::Format("길드마스터");
        case RankType::Officer: return Localization::Format("사령관");
        // Waiting, None and numbers outside the enum share the plain member's title.
        default: return Localization::Format("길드원");
    }
}

std::chrono::microseconds GuildMember::GetDurationActive() const {
    return QZHttpManager::ServerNow() - activeTime;
}

std::string GuildMember::GetActiveTimeString() const {
    using namespace std::chrono;
    const microseconds span = GetDurationActive();
    // The casts cut off towards zero, so 47 hours read as 1 day and 90 minutes as 1 hour.
    if (const auto days = duration_cast<std::chrono::days>(span).count(); days > 0) {
        return Localization::Format("{0}일 전", days);
    }
    if (const auto hours = duration_cast<std::chrono::hours>(span).count(); hours > 0) {
        return Localization::Format("{0}시간 전", hours);
    }
    if (const auto minutes = duration_cast<std::chrono::minutes>(span).count(); minutes > 0) {
        return Localization::Format("{0}분 전", minutes);
    }
    // An activity time ahead of the clock gives a negative span, which falls through to here and
    // shows as 0 seconds.
    return Localization::Format("{0}초 전", std::max<int64_t>(0, duration_cast<seconds>(span).count()));
}

void GuildMember::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("playerId", playerId);
    visit("guildId", guildId);
    visit("name", name);
    visit("exp", exp);
    visit("scroll", scroll);
    visit("rank", rank);
    visit("activeTime", activeTime);
}
