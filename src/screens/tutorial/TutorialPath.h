#pragma once

#include <string_view>

#include "engine/scene/Handle.h"

class Node;

/// The node that a tutorial names by path in the scene of `from`: "HeroesPage/HeroListItem/AtkButton" finds each name,
/// depth first, below the one before. Null when one of them is missing.
Handle<Node> FindTutorialPath(const Node& from, std::string_view path);
