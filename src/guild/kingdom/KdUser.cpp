/*
 * Derives what the map and the panels show of a unit from its downloaded fields: the cells of its
 * path, the progress of its current action, a status title and an icon name. Paths are followed
 * from the unit's own cell, one digit at a time. Where a structure matters, targetObject is cast
 * to KdStructure, and a null or different target leads to a fallback.
 */
#include "guild/kingdom/KdUser.h"

#include <algorithm>

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "guild/kingdom/KdStructure.h"

static const RecordType<KdUser> kRecordType("Datas.KdUser");

// Y grows southwards, so digit 1 lowers it. GetDirection yields the same digits and has to change
// together with this table.
Vec2 KdUser::GetVector(char digit, Vec2 position) {
    switch (digit) {
        case '1': return position + Vec2{0, -1};
        case '2': return position + Vec2{1, -1};
        case '3': return position + Vec2{1, 0};
        case '4': return position + Vec2{1, 1};
        case '5': return position + Vec2{0, 1};
        case '6': return position + Vec2{-1, 1};
        case '7': return position + Vec2{-1, 0};
        case '8': return position + Vec2{-1, -1};
        default: return position;
    }
}

int KdUser::GetDirection(Vec2 from, Vec2 to) {
    // Row is 0 for north, 1 for level and 2 for south. East then gives 2, 3, 4 and west 8, 7, 6:
    // from (5, 5) to (9, 4) the row is 0 and x is larger, so the result is 2, whatever the
    // distance.
    const int row = to.y < from.y ? 0 : to.y == from.y ? 1 : 2;
    if (to.x > from.x) return 2 + row;
    if (to.x < from.x) return 8 - row;
    return row == 0 ? 1 : row == 2 ? 5 : 0;
}

Vec2 KdUser::GetFirstPathVector() const {
    return paths.empty() ? GetVector() : GetVector(paths.front(), GetVector());
}

std::vector<Vec2> KdUser::GetAllPathVector() const {
    std::vector<Vec2> cells;
    Vec2 cell = GetVector();
    // Each step starts from the cell just reached: "113" from (5, 5) gives (5, 4), (5, 3) and (6,
    // 3).
    for (const char digit : paths) cells.push_back(cell = GetVector(digit, cell));
    return cells;
}

float KdUser::GetProgress() const {
    float share = 0;
    if (status == Status::Rest || status == Status::Move) {
        const double total = SecondsBetween(start, goal);
        // With 60 seconds in total and 15 left the share is 0.75. A goal that is not after the
        // start gives 0 and avoids the division.
        share = total <= 0 ? 0 : static_cast<float>((total - GetRemainSecondsToGoal()) / total);
    } else if (status == Status::Build || status == Status::Work) {
        if (const auto structure = std::dynamic_pointer_cast<KdStructure>(targetObject)) {
            share = (structure->GetTotalTime() - structure->GetTotalRemainTime()) / structure->GetTotalTime();
        }
    }
    // A value unequal to itself is NaN, which std::clamp would hand back unchanged; it becomes 0.
    // Other results are held between 0 and 1, for instance when the clock has passed the goal.
    return share != share ? 0 : std::clamp(share, 0.f, 1.f);
}

std::string KdUser::GetStatusTitle() const {
    switch (status) {
        case Status::Idle: return Localization::Format("대기중");
        case Status::Rest: return Localization::Format("휴식중");
        case Status::Build:
        case Status::Work: {
            // Building and working share one title, the name of the structure's type, so the text
            // does not tell the two apart.
            const auto structure = std::dynamic_pointer_cast<KdStructure>(targetObject);
            return structure ? KdStructureBase::GetTypeName(structure->type) : Localization::Format("알수없음");
        }
        case Status::Move: return Localization::Format("이동중");
        case Status::Attack: return Localization::Format("전투중");
        case Status::Respawn: return Localization::Format("부활중");
    }
    return Localization::Format("알수없음");
}

bool KdUser::IsChaotic() const {
    // The state lapses by itself as the clock moves on; the exact end moment already counts as
    // over.
    return chaotic > Clock::Get().UtcNow();
}

std::string KdUser::GetResourceIconSprite() const {
    // A structure as target decides the icon whatever the status is. Otherwise the status name
    // serves, such as "Rest", so a sprite must exist under that name.
    if (const auto structure = std::dynamic_pointer_cast<KdStructure>(targetObject)) {
        return structure->GetResourceIconSprite();
    }
    return EnumName(status);
}

void KdUser::Fields(FieldVisitor& visit) {
    KdObject::Fields(visit);
    visit("status", status);
    visit("fatigue", fatigue);
    visit("exp", exp);
    visit("paths", paths);
    visit("targetId", targetId);
    visit("attacker", attacker);
    visit("sprint", sprint);
    visit("food", food);
    visit("artifact", artifact);
    visit("memberId", memberId);
    visit("playerId", playerId);
    visit("markCode", markCode);
    visit("rank", rank);
    visit("name", name);
    visit("start", start);
    visit("chaotic", chaotic);
}
