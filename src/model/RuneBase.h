#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "model/EquipBase.h"

inline namespace Datas {

/// The definition of a rune, which adds one line to the item that it is set in; which line depends on the item's type.
class RuneBase : public QZData {
public:
    static constexpr int MinGrade = 2;
    static constexpr int MaxGrade = 6;

    std::string code;
    std::string name;
    int grade = 0;
    /// Its rung on the crafting ladder, from 1.
    int level = 0;
    /// It drops from stage `appear` up to but not including `disappear`, for which 0 means never.
    int appear = 0;
    int disappear = 0;
    std::string wpnOp, armOp, accOp;
    float wpnV = 0, armV = 0, accV = 0;
    /// Its weight among the drops.
    float dice = 0;
    /// How many of the lowest rune it takes to craft it. Set at install, and not saved.
    int64_t Price = 0;

    static void SetBases(Rows<RuneBase> bases);
    static std::shared_ptr<RuneBase> GetBase(const std::string& code);
    static std::shared_ptr<RuneBase> GetBase(int level);
    static Rows<RuneBase> GetAllBases();
    /// Stage 0 means any stage.
    static Rows<RuneBase> GetAvailableRuneBase(int stage, int minLevel, int maxLevel);
    /// Null when the first chance fails; a negative one is worked out from the stage.
    static std::shared_ptr<RuneBase> GetRandomRuneBase(int stage, double bonusDice, float firstChance, int minLevel,
                                                       int maxLevel);

    /// How many of it make one of the next level.
    int GetUpgradeCount() const { return grade < MaxGrade ? 3 : 2; }
    std::string GetAbilityKey(EquipBase::Type type) const;
    float GetAbilityMaxValue(EquipBase::Type type) const;
    float GetAbilityMinValue(EquipBase::Type type) const;

    static std::string GetGradeTitle(int grade);
    static Color GetGradeColor(int grade);
    Color GetColor() const { return GetGradeColor(grade); }
    std::string GetColorName() const;
    std::string GetTitle() const;
    std::string GetColorTitle() const;
    std::string GetAbilityDiceDescription(EquipBase::Type type) const;
    std::string GetDescription() const;

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;
};

}  // namespace Datas
