#pragma once

#include <functional>

#include "guild/kingdom/KdResourceType.h"

/// The player's own guild's stock of each resource, as the kingdom rules read it. Until the guild is known, none.
class KdGuildStock {
public:
    static double Get(KdResourceType type) { return source ? source(type) : 0; }
    static void SetSource(std::function<double(KdResourceType)> newSource) { source = std::move(newSource); }

private:
    static inline std::function<double(KdResourceType)> source;
};
