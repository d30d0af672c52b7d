#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"

inline namespace Datas {

class EquipDice;
class Treasure;

/// A mail with an optional reward, or the notice of a running event.
class MailData : public QZData {
public:
    int64_t id = 0;
    int64_t playerId = 0;
    std::string title;
    std::string description;
    /// "Notice", a currency, a kind of equipment, "GradeBox", "RuneBox", or an event's name.
    std::string rewardType;
    /// The amount, the grade or the event's strength.
    double rewardValue = 0;
    /// The hidden level of an item.
    double subValue = 0;
    std::string link;
    int isNotice = 0;
    DateTime createdTime;
    DateTime endTime;

    /// The reward, or null. It is built once, so an item that found no room is the same at the next try.
    std::shared_ptr<Treasure> treasure() const;
    bool IsLive() const;
    bool IsEvent() const;
    /// Whether the reward has been claimed.
    bool IsReward() const;
    /// Hands the reward over, unless it has been claimed or the bag lacks room for it.
    void ReceiveReward();
    /// Marks the reward as claimed.
    void CompleteReward() const;

    void Fields(FieldVisitor& visit) override;

private:
    std::shared_ptr<Treasure> MakeTreasure() const;
    void ReceiveEquip(EquipDice& dice) const;

    /// Empty until built; a reward of no known kind stays null.
    mutable std::optional<std::shared_ptr<Treasure>> reward;
};

}  // namespace Datas
