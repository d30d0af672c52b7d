#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/CreatureBase.h"

inline namespace Datas {

/// A given name for heroes.
class NameBase : public QZData {
public:
    /// Unique within its gender.
    int code = 0;
    CreatureBase::Gender gen = CreatureBase::Gender::M;
    std::string name;

    static void SetBases(const Rows<NameBase>& bases);
    /// The male row, else the female one.
    static std::shared_ptr<NameBase> GetBase(int code);
    /// A random name whose code is not among `outCodes`; null when none is left.
    static std::shared_ptr<NameBase> GetBase(CreatureBase::Gender gender, const std::vector<int>& outCodes);

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
