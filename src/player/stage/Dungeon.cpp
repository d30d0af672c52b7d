/*
 * Makes treasure and pet dungeons as saved records and later turns one into the fight that it
 * holds. Each factory fills in what its kind needs, and `type` then decides which of those fields
 * reach the Stage factory.
 */
#include "player/stage/Dungeon.h"

#include "core/net/RecordType.h"
#include "player/stage/Stage.h"

namespace {

const RecordType<Dungeon> kRecordType("Datas.Dungeon");

constexpr int kPetDungeonGrade = 6;

}  // namespace

std::shared_ptr<Dungeon> Dungeon::CreateTreasureDungeon(int level, int apearLv, int grade, EquipDice::Type equipType) {
    auto dungeon = std::make_shared<Dungeon>();
    dungeon->level = level;
    dungeon->apearLv = apearLv;
    dungeon->grade = grade;
    dungeon->equipType = equipType;
    return dungeon;
}

std::shared_ptr<Dungeon> Dungeon::CreatePetDungeon(int apearLv, std::string code) {
    auto dungeon = std::make_shared<Dungeon>();
    dungeon->type = Type::Pet;
    // A pet dungeon is as strong as the place where it is found, so one number serves both fields.
    dungeon->level = dungeon->apearLv = apearLv;
    dungeon->grade = kPetDungeonGrade;
    dungeon->code = std::move(code);
    return dungeon;
}

std::shared_ptr<Stage> Dungeon::CreateStage() const {
    // `level` is on the expedition's scale here. The stage factories divide it by four, so 400
    // becomes a stage level of 100.
    return type == Type::Pet ? Stage::CreatePetDungeonStage(level, code)
                             : Stage::CreateTreasureDungeonStage(level, grade, equipType);
}

void Dungeon::Fields(FieldVisitor& visit) {
    Unit::Fields(visit);
    visit("type", type);
    visit("level", level);
    visit("apearLv", apearLv);
    visit("grade", grade);
    visit("code", code);
    visit("equipType", equipType);
    visit("isOpen", isOpen);
    visit("isFound", isFound);
}
