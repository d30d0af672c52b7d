#pragma once

inline namespace Datas {
class Stage;
}

/// After a hard enough hidden dungeon, asks the server for a new world boss and opens its gate on the field.
void DiscoverWorldBoss(const Stage& wonStage);
