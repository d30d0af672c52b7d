/*
 * Works out which recipe a set of items and an optional rune make, and rolls the resulting item.
 * `GetExpectedEquip` picks the recipe by the number, grade and line of the sources, without
 * touching the player. `Perform` runs it again for the real result, checks ownership, and only
 * then uses up the ingredients. Every call rolls afresh, so whatever is left to chance can differ
 * between a preview and the item received.
 */
#include "screens/heroes/equipment/Synthesis.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "model/Equip.h"
#include "model/EquipDice.h"
#include "model/Markup.h"
#include "model/RuneBase.h"
#include "player/Player.h"

namespace {

using Outcome = Synthesis::Outcome;

constexpr int kLegend = EquipBase::kLegendGrade;
constexpr int kTop = EquipBase::MaxGrade;
/// No recipe moves more sockets than this, or adds to more.
constexpr int kMostSockets = 3;
constexpr int kRuneLevelsPerSocket = 6;
constexpr int kSocketRuneBaseLevel = 4;
constexpr int kSpecialRuneLevel = 24;
/// A merge has this quality, and half of what each source has beyond it.
constexpr int kBaseHiddenLv = 1000;
/// So many that only a table with nothing else to give uses them all.
constexpr int kMostSwapRolls = 200;
constexpr const char* kLog = "Syn";

int SocketCount(const Equip& equip) {
    return static_cast<int>(equip.sockets.size());
}

/// The first option line with that key, or -1.
int FindOption(const Equip& equip, const std::string& key) {
    // A key that first occurs beyond the base ability lines counts as absent.
    const auto line = std::ranges::find(equip.abilityKeys, key) - equip.abilityKeys.begin();
    return line < equip.GetBaseAbilityCount() ? static_cast<int>(line) : -1;
}

Outcome WithEmptySockets(const Equip& source, int count) {
    // A deep copy, because a preview must not change the player's own item.
    const auto copy = source.DeepCopy<Equip>();
    copy->ChangeHeroId(0);
    // The abilities are recalculated after the sockets have been reset, so that they match the new
    // state.
    copy->ResetSocket(count);
    copy->CalculateAbility();
    return {copy};
}

std::optional<Outcome> RollTopItem(EquipBase::Type type, int hiddenLv, int sockets, const std::string& log) {
    const auto dice = std::make_shared<EquipDice>(EquipDice::TypeFromBase(type), kTop, 0, hiddenLv, sockets, log);
    // The dice travel with the item, which tells the panel and the event log that the definition
    // was drawn.
    if (const auto equip = dice->GetEquip()) return Outcome{equip, dice};
    return std::nullopt;
}

Outcome Reroll(const Equip& top, bool hideRandomOption) {
    const EquipBase& base = *top.equipBase();
    // The definition, level, quality and number of sockets stay; a new item is built, so its
    // options are rolled anew.
    const auto result = std::make_shared<Equip>(base, top.level, top.hiddenLv, SocketCount(top), top.log);
    if (hideRandomOption) {
        for (int line = 0; line < base.OptionCount(); ++line) {
            result->ChangeOption(line, base.GetOptionKey(line), Equip::kUnknownValue);
        }
    }
    return {result};
}

std::optional<Outcome> Swap(const Equip& top) {
    // A roll may fail or land on the definition that was put in, so it is repeated until a
    // different one comes up. After the last try there is no outcome, as when the table holds
    // nothing else.
    for (int roll = 0; roll < kMostSwapRolls; ++roll) {
        const auto outcome = RollTopItem(top.equipBase()->type, top.hiddenLv, SocketCount(top), top.log);
        if (outcome && outcome->resultEquip->equipBase() != top.equipBase()) return outcome;
    }
    return std::nullopt;
}

std::string ColorGradeTitle(int grade) {
    return ColorExtension::ConvertColorText(EquipBase::GetGradeTitle(grade), ResourceManager::gradeColors(grade));
}

}  // namespace

std::shared_ptr<RuneBase> Synthesis::GetRuneBaseForSocket(int socketCount) {
    // One socket asks for the rune of level 1 * 6 + 4 = 10, two for level 16 and three for level
    // 22.
    return RuneBase::GetBase(socketCount * kRuneLevelsPerSocket + kSocketRuneBaseLevel);
}

std::shared_ptr<RuneBase> Synthesis::GetRuneBaseForSpecialSocket() {
    return RuneBase::GetBase(kSpecialRuneLevel);
}

Rows<RuneBase> Synthesis::GetRecipeRunes() {
    Rows<RuneBase> runes;
    for (int count = 1; count <= kMostSockets; ++count) runes.push_back(GetRuneBaseForSocket(count));
    runes.push_back(GetRuneBaseForSpecialSocket());
    return runes;
}

std::string Synthesis::Describe() {
    const std::string legend = ColorGradeTitle(kLegend);
    const std::string top = ColorGradeTitle(kTop);
    std::string text = ColorExtension::ConvertColorText(Localization::Format("합성 공식"), "#FFA700") + "\n";
    text += FormatText("^A {0}(x) + ^A {1}(y) + ... = A {2}(x+y...)\n", legend, legend, top);
    text += FormatText("^A {0}(x) + ^B {1}(y) + ... = * {2}(x+y...)\n\n", legend, legend, top);
    text += FormatText("A {0}(x) + ^B {1} = * {2}(x)\n", top, legend, top);
    text += FormatText("A {0}(x) + ^A {1} =  A {2}(x)\n\n", top, legend, top);
    for (int count = 1; count <= kMostSockets; ++count) {
        if (const auto rune = GetRuneBaseForSocket(count)) {
            // Placeholder 4 stands on both sides because the legend's socket count passes to the
            // result unchanged.
            text +=
                FormatText("A {0} + ^A {1}({4}) + {2} = A {3}({4})\n", top, legend, rune->GetColorTitle(), top, count);
        }
    }
    if (const auto rune = GetRuneBaseForSpecialSocket()) {
        text += FormatText("A {0}(x) + {1} = A {2}(x+1)\n", top, rune->GetColorTitle(), top);
    }
    return text + "\n" +
           Footnote(Localization::Format(
               "A, B, C는 장비의 승급라인(장비도감의 1줄)를 의미합니다.\n^표시는 최대 강화를 의미합니다.\n*표시는 "
               "무작위를 의미합니다.\n()표시는 소켓의 수를 의미합니다.\n같은 부위(무기,방어구,장신구)끼리만 합성할 수 "
               "있습니다."));
}

std::optional<Outcome> Synthesis::GetExpectedEquip(bool hideRandomOption) const {
    if (sourceEquips.empty()) return std::nullopt;
    const EquipBase::Type type = sourceEquips.front()->equipBase()->type;
    if (std::ranges::any_of(sourceEquips, [&](const auto& each) { return each->equipBase()->type != type; })) {
        return std::nullopt;
    }
    // A lone item has only one possible recipe, so both recipes for pairs and merges below can
    // count on at least two sources.
    if (sourceEquips.size() == 1) return AddSocket();

    const auto top = FindSource(kTop);
    // Without a top item the sources can only be merged, and a merge takes no rune.
    if (!top) return rune ? std::nullopt : Merge(hideRandomOption);
    const auto legend = FindSource(kLegend);
    // A top item pairs with exactly one fully levelled legend; two top items, or a third source,
    // make no recipe.
    if (!legend || sourceEquips.size() != 2) return std::nullopt;

    const bool isSameLine = top->equipBase()->line == legend->equipBase()->line;
    if (rune) return isSameLine ? TransferSockets(*top, *legend) : std::nullopt;
    // Without a rune, the legend's line decides: the same line rerolls the top item's options,
    // another line swaps it for a different item.
    return isSameLine ? Reroll(*top, hideRandomOption) : Swap(*top);
}

std::shared_ptr<Equip> Synthesis::FindSource(int grade) const {
    const auto found = std::ranges::find_if(sourceEquips, [&](const auto& source) {
        return source->equipBase()->grade == grade && (grade == kTop || source->IsMaxLevel());
    });
    return found == sourceEquips.end() ? nullptr : *found;
}

std::optional<Outcome> Synthesis::AddSocket() const {
    const auto top = FindSource(kTop);
    // A top item with 3 sockets can still go to 4, but one with 4 is refused.
    if (!top || !rune || rune != GetRuneBaseForSpecialSocket() || SocketCount(*top) > kMostSockets) return std::nullopt;
    return WithEmptySockets(*top, SocketCount(*top) + 1);
}

// The caller has checked that `rune` is set. The legend's count replaces that of the top item
// rather than adding to it: 3 sockets on top and 1 on the legend give 1.
std::optional<Outcome> Synthesis::TransferSockets(const Equip& top, const Equip& legend) const {
    const int count = SocketCount(legend);
    // A legend without sockets has nothing to move and so needs no rune, which ends the recipe
    // here.
    const auto needed = count > 0 ? GetRuneBaseForSocket(count) : nullptr;
    if (!needed || needed->code != rune->code) return std::nullopt;
    return WithEmptySockets(top, count);
}

std::optional<Outcome> Synthesis::Merge(bool hideRandomOption) const {
    const auto definition = sourceEquips.front()->equipBase();
    int hiddenLv = kBaseHiddenLv;
    int sockets = 0;
    bool isOneDefinition = true;
    for (const auto& source : sourceEquips) {
        if (source->equipBase()->grade != kLegend || !source->IsMaxLevel()) return std::nullopt;
        // Sources of quality 1200 and 1400 give 1000 + 100 + 200 = 1300. One of 900 takes 50 away,
        // and the division drops an odd remainder.
        hiddenLv += (source->hiddenLv - kBaseHiddenLv) / 2;
        sockets += SocketCount(*source);
        isOneDefinition &= source->equipBase() == definition;
    }
    // Mixed definitions lead to a random top item of the same type; identical ones lead to their
    // fixed upgrade, if there is one.
    if (!isOneDefinition) return RollTopItem(definition->type, hiddenLv, sockets, kLog);

    const auto successor = definition->GetUpgradeEquipBase();
    if (!successor) return std::nullopt;
    const auto result = std::make_shared<Equip>(*successor, 0, hiddenLv, sockets, kLog);
    InheritLines(*result, hideRandomOption);
    return Outcome{result};
}

void Synthesis::InheritLines(Equip& result, bool hideRandomOption) const {
    std::vector<std::string> common = GetAllContainsKeys();
    for (int line = 0; line < result.GetBaseAbilityCount(); ++line) {
        const std::string designed = result.equipBase()->GetOptionKey(line);
        // A line designed as random takes the first common key still left; any other line takes
        // only its own key. With no common key left, `begin` equals `end` and the line falls
        // through to chance.
        const auto shared = designed == Ability::kRandomKey ? common.begin() : std::ranges::find(common, designed);
        if (shared != common.end()) {
            const float range = result.GetOptionRange(AverageValueRate(*shared));
            result.ChangeOption(line, *shared, result.ThrowDiceOptionValue(line, *shared, range));
            // Each common key serves one line at most. It is erased last, since `shared` is read
            // up to here.
            common.erase(shared);
        } else if (hideRandomOption) {
            result.ChangeOption(line, designed, Equip::kUnknownValue);
        } else {
            result.ThrowDiceOption(line, false, Ability::PointType::None);
            result.CalculateAbility();
        }
    }
}

std::vector<std::string> Synthesis::GetAllContainsKeys() const {
    const Equip& first = *sourceEquips.front();
    std::vector keys(first.abilityKeys.begin(), first.abilityKeys.begin() + first.GetBaseAbilityCount());
    for (const auto& source : sourceEquips) {
        // The first source is compared with itself too, which removes nothing. The order of its
        // lines is kept.
        std::erase_if(keys, [&](const std::string& key) { return FindOption(*source, key) < 0; });
    }
    return keys;
}

float Synthesis::AverageValueRate(const std::string& key) const {
    double sum = 0;
    // The key must be among the base options of every source, as `GetAllContainsKeys` ensures;
    // otherwise the index would be -1. Rates of 0.5 and 0.9 average to 0.7.
    for (const auto& source : sourceEquips) sum += source->GetOptionValueRate(FindOption(*source, key));
    return static_cast<float>(sum / static_cast<double>(sourceEquips.size()));
}

std::shared_ptr<Equip> Synthesis::Perform() const {
    const auto outcome = GetExpectedEquip(false);
    // Both checks come before the first change to the player, so a refusal leaves the bag and the
    // runes as they were.
    if (!outcome || !IsOwned()) return nullptr;
    LogEvent(*outcome);

    Player& player = Player::main();
    if (rune) player.RemoveRune(rune->code);
    for (const auto& source : sourceEquips) player.SynthesizeEquip(source);
    player.equips.push_back(outcome->resultEquip);
    return outcome->resultEquip;
}

bool Synthesis::IsOwned() const {
    const Player& player = Player::main();
    if (rune && player.GetUsableRuneCount(rune->code) <= 0) return false;
    return std::ranges::all_of(sourceEquips, [&](const auto& source) {
        // Items are compared by identity, not by content. The first count rejects one item placed
        // twice, which would otherwise pay for two sources.
        return std::ranges::count(sourceEquips, source) == 1 && std::ranges::count(player.equips, source) > 0;
    });
}

void Synthesis::LogEvent(const Outcome& outcome) const {
    // One top item among the sources is enough to log the top grade; a merge logs the legend
    // grade.
    const int grade = FindSource(kTop) ? kTop : kLegend;
    if (outcome.resultEquipDice) {
        GameManager::LogEvent("SynthesizeEquip", "Dice", EnumName(outcome.resultEquipDice->type), grade);
    } else {
        GameManager::LogEvent("SynthesizeEquip", "Target", outcome.resultEquip->equipBase()->GetCode(), grade);
    }
}
