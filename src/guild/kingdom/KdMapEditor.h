#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdTileBase.h"
#include "mapgen/KdMapGenerator.h"

class KdMapViewer;
class KdTileView;

/// A developer's preview of the map generator: it makes a map with the same code and seed as the server, shows it in
/// a map view and spreads bonus resources over it, one rule or a whole batch at a time. Nothing here is uploaded.
class KdMapEditor : public Component {
public:
    Handle<KdMapViewer> mapViewer;
    /// The season whose map is made and whose objects are downloaded for the preview.
    int season = 1;
    KdMapGenerator::Terrain genResourceTarget = KdMapGenerator::Terrain::Desert;
    KdMapGenerator::Bonus genResourceType = KdMapGenerator::Bonus::Oasis;

    void Bind(Binder& bind) override;

    /// The generator of the chosen season, its bands filled with the installed tile table.
    KdMapGenerator& generator() { return tool; }
    void InitTileSet();
    /// Makes the whole map and installs it in the view's map data; `generator().mapSize` is its size.
    void GenerateMap();
    /// One run of the single rule, merged into the resources on the map.
    void GenerateResources();
    /// The whole batch of rules, in place of the resources on the map.
    void GenerateResourceWithArguments();
    /// Copies the picture of one tile view to another, and the tile and height of its cell to the other's cell.
    void CopyTileView(const KdTileView& source, KdTileView& target);

private:
    void Install(const std::vector<KdMapGenerator::PlacedResource>& placed);

    KdMapGenerator tool{1};
};
