// An item's sockets and the runes in them.

#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/Equip.h"
#include "model/RuneBase.h"
#include "player/Player.h"

std::shared_ptr<RuneBase> Equip::RuneIn(int socketIndex) const {
    return ValueOr(DefinitionTables::runeBases, sockets.at(socketIndex));
}

std::pair<std::string, double> Equip::GetSocketKeyValue(int socketIndex) const {
    const int line = GetBaseAbilityCount() + socketIndex;
    return {abilityKeys.at(line), abilityValues.at(line)};
}

int Equip::GetBlankSocketCount() const {
    return static_cast<int>(std::ranges::count(sockets, ""));
}

int Equip::GetInsertedSocketCount() const {
    return static_cast<int>(sockets.size()) - GetBlankSocketCount();
}

bool Equip::IsInsertedSocketAbility(std::string_view key) const {
    return std::count(abilityKeys.begin() + GetBaseAbilityCount(), abilityKeys.end(), key) > 0;
}

// A rune fits only if one of the item's own options already has the key it would give. Keys from
// other runes do not count.
bool Equip::IsPossibleRune(const RuneBase& runeBase) const {
    const std::string key = runeBase.GetAbilityKey(equipBase()->type);
    return std::count(abilityKeys.begin(), abilityKeys.begin() + GetBaseAbilityCount(), key) > 0;
}

// Runes still in the sockets are dropped and not handed back, so a caller who wants to return them
// runs RemoveAllRunes first. A negative count means none.
void Equip::ResetSocket(int count) {
    VerifyAction([&] {
        const int optionCount = GetBaseAbilityCount();
        // Cutting back to the options first makes the later resize add blank lines. Without it,
        // the old rune values would survive in the new sockets.
        abilityKeys.resize(optionCount);
        abilityValues.resize(optionCount);
        sockets.assign(std::max(count, 0), "");
        abilityKeys.resize(optionCount + sockets.size());
        abilityValues.resize(optionCount + sockets.size());
    });
}

// Fills the first blank socket. UseRune comes last among the checks, so the player's runes are not
// touched when there is no blank socket, no definition or no such rune.
void Equip::InsertRune(const std::string& runeCode) {
    const auto blank = std::ranges::find(sockets, "");
    if (blank == sockets.end() || !HasDefinition()) return;
    const int line = GetBaseAbilityCount() + static_cast<int>(blank - sockets.begin());
    const auto rune = RuneBase::GetBase(runeCode);
    if (!rune || !Player::main().UseRune(true, rune->code)) return;

    const EquipBase::Type type = equipBase()->type;
    GameManager::LogEvent("InsertRune", rune->code, code, equipBase()->grade);
    // Drawn once and stored, so the rune keeps this value for as long as it stays in.
    const float value = Random::Range(rune->GetAbilityMinValue(type), rune->GetAbilityMaxValue(type));
    VerifyAction([&] {
        sockets[line - GetBaseAbilityCount()] = rune->code;
        SetLine(line, rune->GetAbilityKey(type), value);
    });
    CalculateAbility();
}

// Does not recalculate the item; RemoveAllRunes does that once, after its loop.
void Equip::RemoveRune(int index) {
    if (index < 0 || index >= std::ssize(sockets) || sockets[index].empty()) return;
    Player& player = Player::main();
    // A preview shares the item's id, and must not hand out its runes.
    if (std::ranges::none_of(player.equips, [&](const auto& owned) { return owned.get() == this; })) return;
    const std::string runeCode = sockets[index];
    // Emptying the socket waits for this to succeed, so a refusal leaves the rune in place.
    if (!player.UseRune(false, runeCode)) return;

    if (const auto rune = RuneBase::GetBase(runeCode)) BattleLink::Get().AddNotificationText(rune->GetColorTitle());
    VerifyAction([&] {
        sockets[index].clear();
        // The line is blanked and not erased, since erasing it would shift the lines of the
        // sockets behind it.
        SetLine(GetBaseAbilityCount() + index, "", 0);
    });
}

void Equip::RemoveAllRunes() {
    VerifyAction([&] {
        for (int index = 0; index < std::ssize(sockets); ++index) RemoveRune(index);
    });
    CalculateAbility();
}
