#pragma once

#include <memory>
#include <string>

#include "model/EquipDice.h"
#include "model/Unit.h"

inline namespace Datas {

class Stage;

/// A hidden dungeon that waits along the expedition.
class Dungeon : public Unit {
public:
    enum class Type { Treasure, Pet };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Treasure, Pet)

    Type type = Type::Treasure;
    int level = 0;
    /// The stage at which it is found.
    int apearLv = 0;
    int grade = 0;
    /// The pet, in a pet dungeon.
    std::string code;
    /// The reward, in a treasure dungeon.
    EquipDice::Type equipType = EquipDice::Type::Random;
    /// The dungeon list has shown it.
    bool isOpen = false;
    bool isFound = false;

    static std::shared_ptr<Dungeon> CreateTreasureDungeon(int level, int apearLv, int grade, EquipDice::Type equipType);
    static std::shared_ptr<Dungeon> CreatePetDungeon(int apearLv, std::string code);

    std::shared_ptr<Stage> CreateStage() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
