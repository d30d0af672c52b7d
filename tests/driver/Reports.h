#pragma once

// What a script can ask about the running game.

#include <string>

class FrameStats;

/// The live player's save document. Unlike saving, making it changes nothing.
std::string SaveDocument();
/// Throws unless the value at a JSON pointer into the save document compares so. Against a number, a list or map
/// counts as its length.
void CheckPlayer(const std::string& pointer, const std::string& comparison, const std::string& expected);
/// Throws unless the number of nodes of that name, shown or not, compares so.
void CheckNodeCount(const std::string& name, const std::string& comparison, const std::string& expected);
/// One line for each widget in view: its path, its box (x, y, width, height) and its text.
std::string DescribeWidgets();
double ResidentMegabytes();
/// One line for each label in view that overflows its box, or is in Korean although the game is not.
std::string DescribeFaultyLabels();
/// One line of JSON.
std::string DescribeStats(const FrameStats& frames);
