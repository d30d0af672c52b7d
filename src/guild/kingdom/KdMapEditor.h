#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdTileBase.h"
#include "mapgen/KdMapGenerator.h"

class InputField;
class KdMapViewer;
class KdTileView;

/// A developer's preview of the map generator: it makes a map with the same code and seed as the server, shows it in
/// a map view and spreads bonus resources over it, one rule or a whole batch at a time. Nothing here is uploaded.
///
/// Its panel, opened from the developer panel over the kingdom's map, shows every setting of the generator in a field;
/// the operations take the fields as they are typed, and a field that cannot be read keeps its setting. Closing the
/// panel gives the kingdom its season's map back. The panel's fields are KdMapEditorFields.cpp.
class KdMapEditor : public Component, public IPressedBackKey {
public:
    Handle<KdMapViewer> mapViewer;
    /// The season whose map is made and whose objects are downloaded for the preview.
    int season = 1;
    KdMapGenerator::Terrain genResourceTarget = KdMapGenerator::Terrain::Desert;
    KdMapGenerator::Bonus genResourceType = KdMapGenerator::Bonus::Oasis;

    /// Opens the panel over the kingdom's map; a box tells when the map is not shown.
    static void Show();

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// The generator of the chosen season, its bands filled with the installed tile table.
    KdMapGenerator& generator() { return tool; }
    /// Takes the panel's settings into a generator of the season whose draws begin again, and fills its bands with
    /// the installed tile table.
    void InitTileSet();
    /// Makes the whole map and installs it in the view's map data; `generator().mapSize` is its size.
    void GenerateMap();
    /// One run of the single rule, merged into the resources on the map.
    void GenerateResources();
    /// The whole batch of rules, in place of the resources on the map.
    void GenerateResourceWithArguments();
    /// Copies the picture of one tile view to another, and the tile and height of its cell to the other's cell.
    void CopyTileView(const KdTileView& source, KdTileView& target);
    void Hide();

private:
    void Install(const std::vector<KdMapGenerator::PlacedResource>& placed);
    void TouchedGenerateMap();

    // The panel's fields. Without a panel, as in a test, the settings are the generator's own.
    /// Shows the settings in their fields.
    void ShowSettings();
    /// Takes the typed season, and the generator's settings but its bands.
    void ReadSeason();
    void ReadSettings();
    void ReadTileSets();
    /// A generator whose draws begin again from the season, with the settings as they are.
    void Reseed();

    KdMapGenerator tool{1};
    /// Whether the view shows a map of this editor's, rather than the season's.
    bool hasChangedMap = false;
    Handle<InputField> seasonField;
    std::vector<Handle<InputField>> wholeFields;
    std::vector<Handle<InputField>> numberFields;
    Handle<InputField> targetField;
    Handle<InputField> typeField;
    std::vector<Handle<InputField>> tileSetFields;
    std::vector<Handle<InputField>> ruleFields;
};
