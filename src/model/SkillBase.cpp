/*
 * Installs the skill rows and turns them into what one creature uses. `CloneBaseByCreature` copies
 * a row, then sets either a buff's level and strength or an attack's reach from the creature;
 * passives are copied unchanged. The texts and the upgrade row are worked out from those fields,
 * so a copy can read differently from its installed row.
 */
#include "model/SkillBase.h"

#include <algorithm>
#include <cmath>

#include "core/framework/NumberFormat.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/Creature.h"
#include "model/Markup.h"
#include "model/RowQueries.h"
#include "model/UpgradeBase.h"

static const RecordType<SkillBase> kRecordType("Datas.SkillBase");

void SkillBase::SetBases(const Rows<SkillBase>& bases) {
    for (const auto& row : bases) {
        // The texts are translated in the shared rows themselves, so later copies carry them
        // translated. A row whose code is already installed replaces the old one.
        if (!row->name.empty()) row->name = Localization::Format(row->name);
        if (!row->description.empty()) row->description = Localization::Format(row->description);
        DefinitionTables::skillBases[row->code] = row;
    }
}

std::shared_ptr<SkillBase> SkillBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::skillBases, code, " In Datas.SkillBase");
}

std::shared_ptr<SkillBase> SkillBase::CloneBaseByCreature(const std::string& code, const Creature& target,
                                                          int plusBuffLevel) {
    const auto row = code.empty() ? nullptr : GetBase(code);
    if (!row) return std::make_shared<SkillBase>();
    // Works on a copy, because the steps below overwrite fields that belong to the installed row.
    auto skill = std::make_shared<SkillBase>(*row);
    if (skill->type == Type::Buff) {
        skill->TakeBuffLevel(target, plusBuffLevel);
    } else if (skill->type != Type::Passive) {
        skill->TakeReach(target);
    }
    return skill;
}

void SkillBase::TakeBuffLevel(const Creature& target, int plusBuffLevel) {
    level = ValueOr(target.skillLevels, code, level) + plusBuffLevel;
    // Level 1 has the row's own value and each further level adds `abilityRate`: 0.1 with a rate
    // of 0.05 is 0.2 at level 3. Below level 1 the buff is worth nothing. This overwrites
    // `buffValue`, so it must run once per copy.
    buffValue = level < 1 ? 0 : buffValue + abilityRate * static_cast<float>(level - 1);
}

void SkillBase::TakeReach(const Creature& target) {
    rangeCalcurated = range;
    effectRangeCalcurated = effectRange;
    if (const auto& weapon = target.currentWpnEquipBase; weapon && attackType == AttackType::Melee) {
        // A normal melee attack reaches as far as the weapon, whatever the row says; other melee
        // skills keep their range and take just the ratio on their effect.
        if (type == Type::Normal) rangeCalcurated = weapon->range;
        effectRangeCalcurated *= weapon->GetMeleeRangeRatio();
    }
    // Multiplies on top of the weapon's ratio; the two Mid effects are left out of it.
    if (effectType != EffectType::Mid && effectType != EffectType::DropMid) effectRangeCalcurated *= target.hugeRate;
}

std::shared_ptr<SkillBase> SkillBase::GetRandomPassiveSkillBase(const std::vector<std::string>& withoutSkillCodes,
                                                                CreatureClassType owner) {
    return PickRandom(RowsWhere(DefinitionTables::skillBases, [&](const SkillBase& row) {
        return row.type == Type::Passive && row.owner == owner && std::ranges::count(withoutSkillCodes, row.code) == 0;
    }));
}

std::shared_ptr<SkillBase> SkillBase::GetRandomMonsterActiveSkillBase() {
    return PickRandom(RowsWhere(DefinitionTables::skillBases, [](const SkillBase& row) {
        return row.type == Type::Active && row.owner == CreatureClassType::Monster;
    }));
}

std::shared_ptr<UpgradeBase> SkillBase::CloneUpgradeBase() const {
    // Uses this object's own level, so ask a creature's copy; a freshly read row has the default
    // of 1.
    return UpgradeBase::Require("HeroSkillLv")->CloneAtLevel(level);
}

std::string SkillBase::GetName() const {
    const std::string text = ConvertString(name);
    return type == Type::Buff && level > 0 ? text + " " + std::to_string(level) : text;
}

std::string SkillBase::GetTypeString() const {
    switch (type) {
        case Type::Active: return Localization::Format("스킬");
        case Type::Passive: return Localization::Format("지속효과");
        case Type::Buff: return Localization::Format("보조효과");
        default: return "";
    }
}

std::string SkillBase::ConvertString(std::string text) const {
    // The sign goes, so a heal stored as -0.5 reads as a positive share. For a passive, a rate of
    // 1.2 puts 1.2 in "[R]" and the bonus of 0.2 in "[r]", both as percentages.
    const float rate = std::abs(abilityRate);
    FillMarker(text, "[c]", std::to_string(effectCount));
    FillMarker(text, "[SR]", FormatNumber(buffValue, "0%"));
    FillMarker(text, "[R]", FormatNumber(rate, "0%"));
    FillMarker(text, "[r]", FormatNumber(rate - 1, "0%"));
    FillMarker(text, "[n]", Ability::GetDisplayName(abilityName));
    return text;
}

void SkillBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("code", code);
    visit("rsCode", rsCode);
    visit("name", name);
    visit("description", description);
    visit("coolTime", coolTime);
    visit("type", type);
    visit("owner", owner);
    visit("range", range);
    visit("attackType", attackType);
    visit("targetType", targetType);
    visit("buffType", buffType);
    visit("buffCycle", buffCycle);
    visit("buffSelf", buffSelf);
    visit("buffValue", buffValue);
    visit("buffTime", buffTime);
    visit("effectType", effectType);
    visit("effectTime", effectTime);
    visit("effectCount", effectCount);
    visit("effectRange", effectRange);
    visit("abilityName", abilityName);
    visit("abilityRate", abilityRate);
}

std::string SkillBase::GenerateKey() const {
    // Texts, level and the computed reach stay out of the key, so translating a row does not
    // change it.
    return RecordKey::Of(code, rsCode, coolTime, type, owner, range, attackType, targetType, buffType, buffCycle,
                         buffSelf, buffValue, buffTime, effectType, effectTime, effectCount, effectRange, abilityName,
                         abilityRate);
}
