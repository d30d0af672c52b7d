#pragma once

/// How the bot spends: always on the party, and on the cheapest step first, at the prices that the screens ask.
class BotShopping {
public:
    static void SpendGold();
    /// Fills the party, then buys promotions, skills and levels; the promotions and skills wait while it saves books,
    /// for a hero of the rest bench that the kingdom wants.
    static void StrengthenHeroes(bool savesBooks);
    /// Opens what has dropped, wears what is better, and takes the rest apart. It costs nothing.
    static void SortOutBag();
    /// Promotions, runes and levels.
    static void ImproveWornGear();
};
