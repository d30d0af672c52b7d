#pragma once

#include <memory>
#include <string>

#include "model/RuneBase.h"
#include "model/Treasure.h"

inline namespace Datas {

/// A rune drop. Once rolled it waits among the player's new runes, and keeps its secret until it is opened.
class RuneDice : public Treasure {
public:
    /// Empty before the roll, and when the roll gave nothing.
    std::string code;
    bool isOpen = false;

    // Not saved.
    /// 0 for no limit.
    int stage = 0;
    /// The chance that it yields a rune at all; negative to work it out from the stage.
    float firstChance = 0;
    int minLevel = 0;
    int maxLevel = 0;

    /// For the reader: a saved rune is never rolled again.
    RuneDice() = default;
    RuneDice(int stage, float firstChance, std::string log);
    RuneDice(int minLevel, int maxLevel, float firstChance, std::string log);

    std::shared_ptr<RuneBase> runeBase() const { return RuneBase::GetBase(code); }
    /// Rolls it first.
    const std::string& GetRuneCode(double chance = kPartyFind);
    int GetGrade() const;

    std::string GetName() const override;
    Color GetColor() const override { return RuneBase::GetGradeColor(GetGrade()); }
    std::string GetTitle() const override { return GetName(); }
    Sprite GetIconSprite() override;
    /// The chance adds weight to the top grade.
    void Dice(double chance) override;

    void Fields(FieldVisitor& visit) override;

private:
    bool IsRevealed() const { return isOpen && isDiced && !code.empty(); }

    bool isDiced = true;
};

}  // namespace Datas
