#pragma once

#include <string>

#include "core/net/QZData.h"
#include "engine/base/EnumNames.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

/// One tip of the battle screen's strip.
class TipBase : public QZData {
public:
    enum class Type { Hero, Equip, Stage, Dungeon, PvP, Tip, Etc };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Hero, Equip, Stage, Dungeon, PvP, Tip, Etc)

    std::string tip;
    Type type = Type::Hero;

    static void SetBases(const Rows<TipBase>& bases);
    /// No tip comes twice until all have come once. Empty when there are none.
    static std::string GetRandomTip();

    void Fields(FieldVisitor& visit) override;

private:
    /// The tips not yet shown in this round.
    static inline Rows<TipBase> tipBox;
};

}  // namespace Datas
