#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "engine/base/EnumNames.h"
#include "player/stage/BgName.h"

inline namespace Datas {

/// One kind of kingdom terrain. The map grid holds its `id` in every cell.
class KdTileBase : public QZData {
public:
    enum class Type { Water, Snow, Plains, Grass, Desert, Lava, Stone };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Water, Snow, Plains, Grass, Desert, Lava, Stone)

    Type type = Type::Water;
    int id = 0;
    /// The picture's name among the kingdom tiles.
    std::string rsCode;
    double food = 0;
    double artifact = 0;
    /// Seconds to enter a cell of this terrain; a diagonal step takes √2 times as long.
    int moveTime = 0;
    /// Seconds of a rest here; 0 offers no rest.
    int restTime = 0;
    float fatigue = 0;

    static void SetBases(const std::vector<std::shared_ptr<KdTileBase>>& bases);
    /// Null, with a line in the error log, for an id that is not installed.
    static std::shared_ptr<KdTileBase> GetBase(int id);
    /// Whether the id is installed; asks without logging.
    static bool HasBase(int id);
    /// In table order.
    static std::vector<std::shared_ptr<KdTileBase>> GetBases(Type type);
    static std::string GetTypeTitle(Type type);
    /// The backdrop of a kingdom fight on this terrain.
    static BgName GetBgName(Type type);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    static inline std::vector<std::shared_ptr<KdTileBase>> tableOrder;
    static inline std::map<int, std::shared_ptr<KdTileBase>> kdTileBases;
};

}  // namespace Datas
