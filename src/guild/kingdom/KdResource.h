#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "guild/kingdom/KdObject.h"

inline namespace Datas {

/// A bonus resource lying on a cell until a farm or mine there has used it up.
class KdResource : public KdObject {
public:
    enum class Type { Oasis, AncientRuin, MonsterTower };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Oasis, AncientRuin, MonsterTower)
    enum class Status { Idle, Loot };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Idle, Loot)

    Type type = Type::Oasis;
    double bonus = 0;
    double remain = 0;
    double total = 0;
    Status status = Status::Idle;

    static std::string GetTitle(Type type);
    std::string GetTitle() const { return GetTitle(type); }
    std::string GetDescription() const;
    std::string GetDetailDescription() const;
    double GetRemainFood() const { return type == Type::Oasis ? remain : 0; }
    double GetRemainArtifact() const { return type == Type::AncientRuin ? remain : 0; }

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
