#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "guild/kingdom/KdObject.h"
#include "protocol/KingdomRules.h"

inline namespace Datas {

/// The unit of one guild member: where it stands, what it does, and the path that it walks, one direction digit
/// a step ("1" north, then clockwise to "8").
class KdUser : public KdObject {
public:
    enum class Status { Idle, Rest, Build, Work, Move, Attack, Respawn };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Idle, Rest, Build, Work, Move, Attack, Respawn)

    Status status = Status::Idle;
    /// Once worn out the unit must rest before it moves or attacks.
    float fatigue = 0;
    /// The member's share of the season.
    double exp = 0;
    std::string paths;
    /// The structure that it builds or works on, or the unit that it attacks.
    int targetId = 0;
    /// Not 0 while it is under attack.
    int attacker = 0;
    int sprint = 0;
    int food = 0;
    int artifact = 0;
    /// The member's guild row.
    int memberId = 0;
    int playerId = 0;
    std::string markCode;
    /// A `GuildMember::RankType` value.
    int rank = 0;
    std::string name;
    /// The start of the current rest or move.
    DateTime start = kLongAgo;
    /// Enemies see the unit until then.
    DateTime chaotic = kLongAgo;
    /// A `KdStructure`, a `KdUser` or the `KdTileBase` of the next cell, resolved at every download; never saved.
    std::shared_ptr<QZData> targetObject;

    using KdObject::GetVector;
    /// The neighbour in the digit's direction; any other character stays put.
    static Vec2 GetVector(char digit, Vec2 position);
    /// By the signs of the differences: 0 for the same cell, else the digit of the nearest direction.
    static int GetDirection(Vec2 from, Vec2 to);

    /// False while it fights or waits to come back.
    bool CanActionStatus() const { return status != Status::Attack && status != Status::Respawn; }
    bool IsWornOut() const { return protocol::IsWornOut(fatigue); }
    Vec2 GetFirstPathVector() const;
    /// The cells after each step; its own cell is not among them.
    std::vector<Vec2> GetAllPathVector() const;
    float GetProgress() const;
    std::string GetStatusTitle() const;
    /// By the device's clock.
    bool IsChaotic() const;
    std::string GetResourceIconSprite() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
