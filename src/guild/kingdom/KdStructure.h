#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "guild/kingdom/KdObject.h"
#include "guild/kingdom/KdStructureBase.h"

class KdMapData;

inline namespace Datas {

/// A guild structure on a cell, from the approval of its build to its last turn of work.
class KdStructure : public KdObject {
public:
    enum class Status { None, Confirm, Build, Idle, Work };
    BOOST_DESCRIBE_NESTED_ENUM(Status, None, Confirm, Build, Idle, Work)
    using Type = KdStructureBase::Type;

    /// The border of a territory with no neighbours.
    static constexpr const char* DefaultTerritoryCode = "Territory_oooo";

    Type type = Type::Territory;
    Status status = Status::None;
    /// Member-seconds of work left while no goal is set.
    float remainTime = 0;
    int userCount = 0;
    double stacked = 0;
    /// A territory's border picture, worked out at every download.
    std::string customResourceCode = DefaultTerritoryCode;

    std::shared_ptr<KdStructureBase> GetBase() const { return KdStructureBase::GetBase(type); }
    std::string GetStatusTitle() const;
    std::string GetUserCountText() const;
    float GetTotalRemainTime() const;
    float GetTotalTime() const;
    std::string GetTimeText() const override;
    float GetProgress() const;
    /// Empty for a status that has no icon.
    std::string GetResourceIconSprite() const;
    std::string GetWorkTitle() const;
    bool IsExistStatus() const { return status > Status::Confirm; }
    /// Built and not being pulled down: idle, or at work.
    bool IsStanding() const { return status == Status::Idle || status == Status::Work; }
    /// A watch tower needs food in the player's own guild as well, whoever owns the tower.
    bool IsRunningStatus() const;

    /// The build price in the resource of the definition; a territory costs more the farther it is from the castle
    /// and the fewer territories it touches.
    double CalculatePrice(const KdMapData& mapData) const;
    bool CanBuildStructure(const KdMapData& mapData) const;
    /// "120식량"
    std::string GetPriceTitle(const KdMapData& mapData) const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
