#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DefinitionTables.h"

inline namespace Datas {
class Equip;
class EquipDice;
class RuneBase;
}  // namespace Datas

/// The recipes that turn items of the two top grades, and perhaps a rune, into a new item.
class Synthesis {
public:
    struct Outcome {
        std::shared_ptr<Equip> resultEquip;
        /// Set when the definition was drawn at random.
        std::shared_ptr<EquipDice> resultEquipDice = nullptr;
    };

    /// The rune that moves so many sockets onto a top item, and the one that adds a socket.
    static std::shared_ptr<RuneBase> GetRuneBaseForSocket(int socketCount);
    static std::shared_ptr<RuneBase> GetRuneBaseForSpecialSocket();
    /// Every rune that a recipe takes.
    static Rows<RuneBase> GetRecipeRunes();
    /// The recipes as formulas, with a legend.
    static std::string Describe();

    /// The rune may be null.
    Synthesis(Rows<Equip> sourceEquips, std::shared_ptr<RuneBase> rune)
        : sourceEquips(std::move(sourceEquips)), rune(std::move(rune)) {}

    /// Rolls the result and changes nothing of the player's; none when this is no recipe. With `hideRandomOption` the
    /// lines that are left to chance have no value.
    std::optional<Outcome> GetExpectedEquip(bool hideRandomOption) const;
    /// Uses up the sources and the rune and puts the result in the bag, without announcing it. Null, with nothing
    /// changed, when this is no recipe or the player no longer has all that it takes.
    std::shared_ptr<Equip> Perform() const;

private:
    std::optional<Outcome> AddSocket() const;
    std::optional<Outcome> TransferSockets(const Equip& top, const Equip& legend) const;
    std::optional<Outcome> Merge(bool hideRandomOption) const;
    void InheritLines(Equip& result, bool hideRandomOption) const;
    /// The keys of the first source's options that every source has.
    std::vector<std::string> GetAllContainsKeys() const;
    float AverageValueRate(const std::string& key) const;
    /// The first source of that grade, or null; below the top grade it must be at its highest level.
    std::shared_ptr<Equip> FindSource(int grade) const;
    bool IsOwned() const;
    void LogEvent(const Outcome& outcome) const;

    Rows<Equip> sourceEquips;
    std::shared_ptr<RuneBase> rune;
};
