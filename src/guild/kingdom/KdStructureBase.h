#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "engine/base/EnumNames.h"
#include "guild/kingdom/KdResourceType.h"

inline namespace Datas {

/// One kind of guild structure: its turn, its build time and price, and how many members may take part.
class KdStructureBase : public QZData {
public:
    enum class Type { Territory, Castle, Farm, Mine, WatchT };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Territory, Castle, Farm, Mine, WatchT)

    Type type = Type::Territory;
    /// Seconds of one turn of work or production.
    int workTime = 0;
    int buildTime = 0;
    double buildPrice = 0;
    KdResourceType priceType = KdResourceType::None;
    int workMax = 0;
    int buildMax = 0;

    /// A later row of the same type replaces the earlier one.
    static void SetBases(const std::vector<std::shared_ptr<KdStructureBase>>& bases);
    /// Null, with a line in the error log, when the type has no row.
    static std::shared_ptr<KdStructureBase> GetBase(Type type);
    static std::string GetTypeName(Type type);
    static std::string GetTypeDescription(Type type);

    /// "300 월드코인"
    std::string GetPriceTitle() const;
    /// The build menu's help: what the structure does, then its turn, price, build time and builders.
    std::string GetTypeDetailDescription() const;

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    static inline std::map<Type, std::shared_ptr<KdStructureBase>> kdStructureBase;
};

}  // namespace Datas
