/*
 * Holds the one process-wide copy of each definition table, which lookups throughout the model
 * read directly. A table added here also needs a line in ClearTables, or its old rows outlive the
 * reset.
 */
#include "model/DefinitionTables.h"

#include "model/TipBase.h"

DefinitionTables::Table<UpgradeBase> DefinitionTables::upgradeBases;
DefinitionTables::Table<UpgradeBase> DefinitionTables::upgradeProgressBases;
DefinitionTables::Table<SkillBase> DefinitionTables::skillBases;
DefinitionTables::Table<EquipBase> DefinitionTables::equipBases;
DefinitionTables::Table<RuneBase> DefinitionTables::runeBases;
DefinitionTables::Table<CreatureBase> DefinitionTables::creatureBases;
Rows<CreatureBase> DefinitionTables::monsterBases;
DefinitionTables::Table<RewardBase> DefinitionTables::rewardBases;
DefinitionTables::Table<NoticeBase> DefinitionTables::noticeBases;
DefinitionTables::Table<NameBase, int> DefinitionTables::mailNameBases;
DefinitionTables::Table<NameBase, int> DefinitionTables::femaleNameBases;
Rows<TipBase> DefinitionTables::tipBases;

// This drops the tables' own shares only, so a creature or item that still holds a row can go on
// using it.
void DefinitionTables::ClearTables() {
    upgradeBases.clear();
    upgradeProgressBases.clear();
    skillBases.clear();
    equipBases.clear();
    runeBases.clear();
    creatureBases.clear();
    monsterBases.clear();
    rewardBases.clear();
    noticeBases.clear();
    mailNameBases.clear();
    femaleNameBases.clear();
    // The tips are emptied by installing an empty list, so they take the same path as a real
    // install.
    TipBase::SetBases({});
}
