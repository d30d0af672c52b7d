#pragma once

// The pieces that the descriptions of skills, upgrades, items and runes share.

#include <string>
#include <string_view>

/// The colour of footnotes, and of a stock that is too small.
constexpr std::string_view kGreyHex = "#9A96B5";

/// Replaces every `marker`, such as "[v]".
void FillMarker(std::string& text, std::string_view marker, std::string_view value);

/// A small golden line.
std::string Heading(std::string_view text);
/// What goes before an item's option line: a heading where its acquisition effects, the first `passiveCount` lines,
/// begin or end; else nothing.
std::string EffectHeading(int lineIndex, int passiveCount);
/// Grey text.
std::string Footnote(std::string_view text);
/// The star after a line whose key was rolled.
std::string RandomMark();
