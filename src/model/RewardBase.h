#pragma once

#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

/// One reward of an event, a pack or the attendance board.
class RewardBase : public QZData {
public:
    std::string code;
    /// The day, stage or count that earns it.
    double condition = 0;
    /// A currency, an equipment drop kind, "GradeBox", "RuneBox", "RuneDice" or "Notice".
    std::string rewardType;
    double rewardValue = 0;
    double subValue = 0;

    static void SetBases(const Rows<RewardBase>& bases);
    static std::shared_ptr<RewardBase> GetBase(const std::string& code);
    /// The rows whose code contains the text anywhere.
    static Rows<RewardBase> GetSearchBases(std::string_view searchCode);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;
};

}  // namespace Datas
