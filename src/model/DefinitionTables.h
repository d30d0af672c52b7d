#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/TextMap.h"

inline namespace Datas {

class CreatureBase;
class EquipBase;
class NameBase;
class NoticeBase;
class RewardBase;
class RuneBase;
class SkillBase;
class TipBase;
class UpgradeBase;

/// Definition rows. They are shared, so whoever holds one keeps it across a new install.
template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

/// The tables that the server sends at each login, in the order of install. Each row type's `SetBases` fills its own.
struct DefinitionTables {
    template <class Row, class Key = std::string>
    using Table = tsl::ordered_map<Key, std::shared_ptr<Row>>;

    static Table<UpgradeBase> upgradeBases;
    /// The rows of `upgradeBases` that advance with time.
    static Table<UpgradeBase> upgradeProgressBases;
    static Table<SkillBase> skillBases;
    static Table<EquipBase> equipBases;
    static Table<RuneBase> runeBases;
    static Table<CreatureBase> creatureBases;
    /// The monsters of `creatureBases`, earliest to appear first.
    static Rows<CreatureBase> monsterBases;
    static Table<RewardBase> rewardBases;
    static Table<NoticeBase> noticeBases;
    /// The male names.
    static Table<NameBase, int> mailNameBases;
    static Table<NameBase, int> femaleNameBases;
    static Rows<TipBase> tipBases;

    /// Back to how a fresh process finds them.
    static void ClearTables();
};

}  // namespace Datas
