/*
 * Derives what the screens show of a guild structure from its fields: status text, member count,
 * icon, time and progress. The status picks the branch, while limits and durations come from the
 * `KdStructureBase` row of its type, which may be missing. Work is measured in member-seconds, so
 * that `GetProgress` can set the time left against the total.
 */
#include "guild/kingdom/KdStructure.h"

#include <algorithm>

#include "core/framework/CurrencyConverter.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "guild/GuildManager.h"
#include "protocol/KingdomRules.h"

static const RecordType<KdStructure> kRecordType("Datas.KdStructure");

std::string KdStructure::GetStatusTitle() const {
    switch (status) {
        case Status::None:
        case Status::Idle: return "";
        case Status::Confirm: return Localization::Format("승인요청중");
        case Status::Build: return Localization::Format("건설중");
        case Status::Work: {
            std::string doing;
            // Without a goal nobody is moving the work on, so it reads as waiting whatever the
            // type.
            if (!IsValidGoal()) {
                doing = Localization::Format("대기중");
            } else if (type == Type::Mine) {
                doing = Localization::Format("채굴중");
            } else if (type == Type::Farm) {
                doing = Localization::Format("수확중");
            } else if (type == Type::Castle) {
                doing = Localization::Format("생산중");
            } else {
                doing = Localization::Format("작업중");
            }
            return doing + " (" + Localization::Format("누적생산 {0}", CurrencyConverter::ToCurrency(stacked)) + ")";
        }
    }
    return Localization::Format("알수없음");
}

std::string KdStructure::GetUserCountText() const {
    const auto base = GetBase();
    // Without a definition there is no limit to show, so the text stays empty.
    if (!base) return "";
    switch (status) {
        case Status::Idle:
        case Status::Work: return std::to_string(userCount) + "/" + std::to_string(base->workMax);
        case Status::Build: return std::to_string(userCount) + "/" + std::to_string(base->buildMax);
        default: return "";
    }
}

float KdStructure::GetTotalRemainTime() const {
    if (!IsValidGoal()) return remainTime;
    const auto remain = static_cast<float>(GetRemainSecondsToGoal());
    // Turns clock time into member-seconds, the unit of `remainTime`: 600 seconds with 3 members
    // are 1800. A count of 0 keeps the plain seconds instead of wiping them out.
    return userCount > 0 ? remain * static_cast<float>(userCount) : remain;
}

float KdStructure::GetTotalTime() const {
    const auto base = GetBase();
    if (!base) return 0;
    switch (status) {
        // Before the build starts, progress is already measured against the build time.
        case Status::None:
        case Status::Confirm:
        case Status::Build: return static_cast<float>(base->buildTime);
        case Status::Idle:
        case Status::Work: return static_cast<float>(base->workTime);
    }
    return 0;
}

std::string KdStructure::GetTimeText() const {
    return IsValidGoal() ? ConvertSecondsToText(GetRemainSecondsToGoal()) : "";
}

float KdStructure::GetProgress() const {
    const float total = GetTotalTime();
    // With 3600 in total and 1800 left the share is 0.5. A total of 0 gives NaN when nothing is
    // left, which is caught below as the one value unequal to itself, and minus infinity when time
    // is left, which the clamp turns into 0.
    const float share = (total - GetTotalRemainTime()) / total;
    return share != share ? 0 : std::clamp(share, 0.f, 1.f);
}

std::string KdStructure::GetResourceIconSprite() const {
    switch (status) {
        case Status::None:
        case Status::Idle:
        case Status::Work: return type == Type::Farm ? "Food" : type == Type::Mine ? "Artifact" : "Work";
        case Status::Confirm: return "Confirm";
        case Status::Build: return "Build";
    }
    return "";
}

std::string KdStructure::GetWorkTitle() const {
    if (type == Type::Mine) return Localization::Format("채광");
    if (type == Type::Farm) return Localization::Format("재배");
    return "";
}

bool KdStructure::IsRunningStatus() const {
    if (type != Type::WatchT) return IsStanding();
    return IsStanding() && GuildManager::Instance()->guild->GetResourceValue(static_cast<int>(KdResourceType::Food)) >=
                               protocol::kTowerFood;
}

// `customResourceCode` is not visited, because it is worked out after the download and is no part
// of the record.
void KdStructure::Fields(FieldVisitor& visit) {
    KdObject::Fields(visit);
    visit("type", type);
    visit("status", status);
    visit("remainTime", remainTime);
    visit("userCount", userCount);
    visit("stacked", stacked);
}
