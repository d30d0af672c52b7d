#pragma once

// The checks that come before a reward goes into the bag. Each tells the player when there is no room.

inline constexpr int kGradeBoxSlots = 3;
inline constexpr int kRuneBoxSlots = 6;

/// For a box of that many items.
bool CheckRoomForBox(int slots);
/// For one item.
bool CheckRoomForEquip();
