/*
 * Rolls a rune drop once and shows the outcome only after it is opened. `Dice` stores the rolled
 * code, and the name, grade and icon are derived from that code on demand.
 */
#include "model/RuneDice.h"

#include <limits>

#include "core/app/ResourceManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"

static const RecordType<RuneDice> kRecordType("Datas.RuneDice");

// Passes the widest level range, so that the stage and not a level narrows the choice of rune.
RuneDice::RuneDice(int stage, float firstChance, std::string log)
    : RuneDice(0, std::numeric_limits<int>::max(), firstChance, std::move(log)) {
    this->stage = stage;
}

RuneDice::RuneDice(int minLevel, int maxLevel, float firstChance, std::string log)
    : Treasure(1, std::move(log)), firstChance(firstChance), minLevel(minLevel), maxLevel(maxLevel), isDiced(false) {}

void RuneDice::Dice(double chance) {
    if (isDiced) return;
    if (const auto rune = RuneBase::GetRandomRuneBase(stage, chance, firstChance, minLevel, maxLevel))
        code = rune->code;
    // Set even when the roll gave nothing, so a failed roll is final.
    isDiced = true;
}

const std::string& RuneDice::GetRuneCode(double chance) {
    Dice(chance);
    return code;
}

int RuneDice::GetGrade() const {
    // Without a code, the rune at `minLevel` stands in for the grade; with no minimum either, it
    // is 0.
    if (code.empty() && minLevel <= 0) return 0;
    const auto rune = code.empty() ? RuneBase::GetBase(minLevel) : runeBase();
    return rune ? rune->grade : 0;
}

std::string RuneDice::GetName() const {
    if (const auto rune = IsRevealed() ? runeBase() : nullptr) return rune->GetTitle();
    return RuneBase::GetGradeTitle(0) + " " + Localization::Format("룬");
}

Sprite RuneDice::GetIconSprite() {
    return ResourceManager::runes.GetSprite(IsRevealed() ? code : "BackG" + std::to_string(GetGrade()));
}

void RuneDice::Fields(FieldVisitor& visit) {
    Treasure::Fields(visit);
    visit("code", code);
    visit("isOpen", isOpen);
}
