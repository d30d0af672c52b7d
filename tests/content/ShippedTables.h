/*
 * Reads the JSON tables from the content folder and installs them for the length of one test. The
 * framework builds a new fixture for each test, so the files are read anew each time and no test
 * sees rows that another has changed.
 */
#pragma once

#include "core/net/RecordJson.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/NameBase.h"
#include "model/RuneBase.h"
#include "model/TipBase.h"
#include "model/UpgradeBase.h"
#include "platform/files/Files.h"
#include "support/engine/EngineFixture.h"

/// The tables of content/, installed. Looking up a code that they lack logs a fault, which fails the test.
class ShippedTables : public EngineFixture {
protected:
    // This body runs before the row members are destroyed, so the shared tables are emptied while
    // the rows still exist.
    ~ShippedTables() override { DefinitionTables::ClearTables(); }

    static std::string ReadContent(const std::string& path) {
        return ReadWholeFile(ProjectFolder() / "content" / path).value();
    }

    template <class Row>
    static Rows<Row> Install(const std::string& table) {
        auto rows = FromJsonText<Rows<Row>>(ReadContent("tables/" + table + ".json"));
        // Installs the rows for lookups by code; the returned list lets tests walk the whole
        // table.
        Row::SetBases(rows);
        return rows;
    }

    const Rows<UpgradeBase> upgrades = Install<UpgradeBase>("upgradeBases");
    const Rows<SkillBase> skills = Install<SkillBase>("skillBases");
    const Rows<EquipBase> equips = Install<EquipBase>("equipBases");
    const Rows<RuneBase> runes = Install<RuneBase>("runeBases");
    const Rows<CreatureBase> creatures = Install<CreatureBase>("creatureBases");
    const Rows<NameBase> names = Install<NameBase>("nameBases");
    const Rows<TipBase> tips = Install<TipBase>("tipBases");
};
