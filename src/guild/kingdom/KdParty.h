#pragma once

#include <memory>
#include <string>

inline namespace Datas {
class Rank;
}

/// The heroes that the player lends to the kingdom: its entry of the kingdom league and the texts that the map's
/// buttons give when it is empty.
struct KdParty {
    /// The grey hint of a button that needs a party.
    static constexpr const char* kNeedPartyHint = "편성필요";
    /// The grey hint of a button that needs the unit on another cell.
    static constexpr const char* kNeedMoveHint = "이동필요";
    /// The grey hint of a button that needs the unit rested.
    static constexpr const char* kNeedRestHint = "휴식필요";
    /// The red warning of an action that tires the unit for a while.
    static constexpr const char* kPenaltyWarning = "(이 행동을 하면 일정 시간 동안 피로 페널티를 받게 됩니다.)";
    static constexpr const char* kGoToCastle = "길드성으로 이동한 후에 용사를 편성할 수 있습니다.";

    /// Null before the kingdom's season is known.
    static std::shared_ptr<Rank> Entry();
    static bool IsEmpty();
    /// "No party", and where to make one.
    static void ShowEmptyBox();
    /// The warning on a line of its own, in red.
    static std::string PenaltyLine();
};
