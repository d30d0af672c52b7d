#pragma once

#include "driver/BotHand.h"

/// The errands that a plain player runs when a red dot calls: the day's and the week's quests and the attendance board
/// on the quests tab, the mailbox's gifts, and the notice events' free rewards. They cost nothing, and each is looked
/// at only while its dot shows.
class BotErrands {
public:
    explicit BotErrands(BotHand& hand) : hand(hand) {}

    void Run();

private:
    void Quests();
    void Mail();
    void Events();

    BotHand& hand;
};
