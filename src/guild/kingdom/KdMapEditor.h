#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdTileBase.h"
#include "mapgen/KdMapGenerator.h"

class Image;
class InputField;
class KdMapViewer;
class KdTileView;
class Text;

/// A developer's preview of the map generator: it makes a map with the same code and seed as the server, shows it in
/// a map view and spreads bonus resources over it, one rule or a whole batch at a time. Nothing here is uploaded.
///
/// Its panel, opened from the developer panel over the kingdom's map, shows every setting of the generator in a field;
/// the operations take the fields as they are typed, and a field that cannot be read keeps its setting. Closing the
/// panel gives the kingdom its season's map back. The panel's fields are KdMapEditorFields.cpp.
class KdMapEditor : public Component, public IPressedBackKey {
public:
    /// Below the ids of real players, so that a test player's games send no analytics.
    static constexpr int kTestPlayerId = 100001;

    Handle<KdMapViewer> mapViewer;
    /// The season whose map is made and whose objects are downloaded for the preview.
    int season = 1;
    KdMapGenerator::Terrain genResourceTarget = KdMapGenerator::Terrain::Desert;
    KdMapGenerator::Bonus genResourceType = KdMapGenerator::Bonus::Oasis;
    // The developer's notes of whose map and which server it is for, and the pictures of the bands and of a copy: the
    // panel keeps them, and no operation reads them.
    int playerId = kTestPlayerId;
    std::string server = "test";
    /// Names of kingdom tile pictures, one list for each band in the order of the bands.
    std::vector<std::vector<std::string>> tileSprites;
    /// The name of a kingdom tile picture, or empty.
    std::string copyImage;

    /// Opens the panel over the kingdom's map; a box tells when the map is not shown.
    static void Show();

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// The generator of the chosen season, its bands filled with the installed tile table.
    KdMapGenerator& generator() { return tool; }
    /// Takes the panel's settings into a generator of the season whose draws begin again, and fills its bands with
    /// the installed tile table. False, with a box, when two bands share a terrain; the bands then stay as they were.
    bool InitTileSet();
    /// Makes the whole map and installs it in the view's map data; `generator().mapSize` is its size.
    void GenerateMap();
    /// One run of the single rule, merged into the resources on the map.
    void GenerateResources();
    /// The whole batch of rules, in place of the resources on the map.
    void GenerateResourceWithArguments();
    /// Copies the picture of one tile view to another, and the tile and height of its cell to the other's cell.
    void CopyTileView(const KdTileView& source, KdTileView& target);
    void Hide();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Install(const std::vector<KdMapGenerator::PlacedResource>& placed);
    void TouchedInitTileSet();
    void TouchedGenerateMap();
    /// The next two taps on the map choose the tile to copy and the tile that takes it.
    void TouchedCopyTile();
    void PickTile(KdTileView& tile);
    void StopPicking();

    // The panel's fields. Without a panel, as in a test, the settings are the generator's own.
    /// Shows the settings in their fields.
    void ShowSettings();
    /// Shows each band's tile ids from the tile sets by terrain, and the pictures that the fields name.
    void ShowPictures();
    /// Shows the pictures again as their names are typed.
    void ListenToPictures();
    /// Takes the typed season, and the generator's settings but its bands.
    void ReadSeason();
    void ReadSettings();
    /// False when two bands share a terrain.
    bool ReadTileSets();
    /// A generator whose draws begin again from the season, with the settings as they are.
    void Reseed();

    KdMapGenerator tool{1};
    /// Whether the view shows a map of this editor's, rather than the season's.
    bool hasChangedMap = false;
    /// The tile chosen to be copied, while the panel waits for the tile that takes it.
    Handle<KdTileView> copySource;
    Vec2 copyCell;
    Handle<InputField> seasonField;
    std::vector<Handle<InputField>> wholeFields;
    std::vector<Handle<InputField>> numberFields;
    Handle<InputField> targetField;
    Handle<InputField> typeField;
    Handle<InputField> playerIdField;
    Handle<InputField> serverField;
    Handle<InputField> copyImageField;
    Handle<Image> copyImagePreview;
    Handle<Text> copyStatusText;
    std::vector<Handle<InputField>> tileSetFields;
    std::vector<Handle<Text>> tileBaseTexts;
    std::vector<Handle<InputField>> tileSpriteFields;
    /// Three for each band.
    std::vector<Handle<Image>> tileSpritePreviews;
    std::vector<Handle<InputField>> ruleFields;
};
