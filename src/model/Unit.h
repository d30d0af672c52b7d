#pragma once

#include <cstdint>

#include "core/net/QZData.h"

inline namespace Datas {

class Player;

/// A record with an id of its own. Each construction takes the next id; a copy keeps its source's.
class Unit : public QZData {
public:
    /// Saved with the player, so that ids stay unique across runs.
    static inline int64_t lastCreatedId = 0;

    int64_t id = ++lastCreatedId;

    void Fields(FieldVisitor& visit) override;
    virtual bool Equals(const Unit& other) const { return id == other.id; }
    virtual void PerformLoadEvent(Player&) {}
};

}  // namespace Datas
