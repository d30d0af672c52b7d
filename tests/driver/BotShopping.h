#pragma once

/// How the bot spends: always on the party, and on the cheapest step first, at the prices that the screens ask.
class BotShopping {
public:
    static void SpendGold();
    /// Fills the party, then buys promotions, skills and levels.
    static void StrengthenHeroes();
    /// Opens what has dropped, wears what is better, takes the rest apart, and levels and promotes what is worn.
    static void TendEquipment();
};
