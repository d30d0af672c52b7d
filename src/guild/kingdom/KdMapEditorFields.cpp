// The map editor's panel: a field for each setting of the generator, shown as the settings are and read back before
// an operation.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/app/ResourceManager.h"
#include "core/net/ValueText.h"
#include "engine/assets/ParseValue.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdMapEditor.h"

namespace {

using Generator = KdMapGenerator;

/// A setting of the generator and the field that shows it.
template <class Value>
struct Setting {
    std::string_view field;
    // A pointer to a member: applied to a generator as tool.*setting, it reads or writes that
    // generator's own value.
    Value Generator::*setting;
};

// Bind, ShowSettings, ReadSettings and Reseed all walk this table, so a row added here is bound,
// shown, read and carried over. The index of a row is also the index of its field in wholeFields.
constexpr Setting<int> kWholeSettings[] = {
    {"mapSizeField", &Generator::mapSize},
    {"deathLimitField", &Generator::deathLimit},
    {"birthLimitField", &Generator::birthLimit},
    {"numberOfStepsField", &Generator::numberOfSteps},
    {"heightLimitField", &Generator::heightLimit},
    {"heightBirthLimitField", &Generator::heightBirthLimit},
    {"genResourceAreaSizeField", &Generator::genResourceAreaSize},
    {"genResourceMinDistanceField", &Generator::genResourceMinDistance},
};

// Works as the table above, with numberFields, for settings that may have a fraction.
constexpr Setting<float> kNumberSettings[] = {
    {"initWaterChanceField", &Generator::initWaterChance},
    {"initHeightChanceField", &Generator::initHeightChance},
};

std::optional<int> ReadWhole(const Handle<InputField>& field) {
    const auto value = ParseInteger(field->GetText());
    // The range is checked before the cast, so 3000000000 gives none and the setting stays, rather
    // than taking a wrapped number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> ReadNumber(const Handle<InputField>& field) {
    const auto value = ParseNumber(field->GetText());
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::string TerrainName(Generator::Terrain terrain) {
    return EnumName(static_cast<KdTileBase::Type>(terrain));
}

std::string BonusName(Generator::Bonus bonus) {
    return EnumName(static_cast<KdResource::Type>(bonus));
}

/// Each band shows this many of its pictures.
constexpr size_t kPreviewsPerBand = 3;

std::vector<std::string> Names(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string_view word : SplitWords(text)) names.emplace_back(word);
    return names;
}

/// The ids of the tile set of a band's terrain, as the last `InitTileSet` filled it; empty before.
std::string TileIdsOf(const Generator& tool, std::string_view band) {
    const auto words = SplitWords(band);
    Generator::Terrain terrain{};
    // Only the first word counts here, so the ids show even while the rates after it are missing
    // or half typed.
    if (words.empty() || !Generator::ParseTerrain(std::string(words[0]), terrain)) return "";
    const auto set = std::ranges::find(tool.tileSets, terrain, &Generator::TileSet::type);
    // A set without tiles returns early, since the format below would otherwise show a lone "#".
    if (set == tool.tileSets.end() || set->tileBases.empty()) return "";
    // The separator carries the sign for every id but the first: the ids 4 and 5 become "#4 #5".
    return fmt::format("#{}", fmt::join(set->tileBases, " #"));
}

void ShowPicture(Image& image, std::string_view name) {
    // An empty name, or one without a picture, gives an empty sprite, and the image is then
    // hidden.
    const Sprite sprite = name.empty() ? Sprite() : ResourceManager::kingdomTiles.FindSprite(name);
    image.SetSprite(sprite);
    image.node().SetActive(static_cast<bool>(sprite));
}

/// A band as its field writes it: its terrain, its width and the share that blends into the next.
std::optional<Generator::TileSet> ReadTileSet(std::string_view text) {
    const auto words = SplitWords(text);
    Generator::TileSet band;
    // Exactly three words are needed. "Desert 0.5 0.1" gives the terrain Desert with fillRate 0.5
    // and transRate 0.1; a missing or a fourth word gives none.
    if (words.size() != 3 || !Generator::ParseTerrain(std::string(words[0]), band.type)) return std::nullopt;
    const auto fillRate = ParseNumber(words[1]);
    const auto transRate = ParseNumber(words[2]);
    if (!fillRate || !transRate) return std::nullopt;
    band.fillRate = static_cast<float>(*fillRate);
    band.transRate = static_cast<float>(*transRate);
    return band;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a line break find gives npos, which min turns into the length of the rest. For
        // "a\nb", end is 1, "a" is taken and two characters go; then "b" is taken with end 1, and
        // the second min removes one character instead of two. Removing more than there is would
        // be undefined. A closing line break adds no empty line, but a blank line in the middle is
        // kept as an empty one.
        const size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

/// A line of the batch with blanks where the generator's text has tabs, so that a field can show and take it.
std::string JoinWords(std::string_view text, char separator) {
    std::string joined;
    for (const std::string_view word : SplitWords(text)) {
        // The separator goes in before every word but the first, so runs of blanks shrink to one
        // and none is left at either end. Blank text gives an empty string.
        if (!joined.empty()) joined += separator;
        joined += word;
    }
    return joined;
}

}  // namespace

void KdMapEditor::Bind(Binder& bind) {
    bind.Field("seasonField", seasonField);
    // The vector gets its full size before its elements are bound, because growing it later would
    // move the handles that the binder was given.
    wholeFields.resize(std::size(kWholeSettings));
    for (size_t index = 0; index < wholeFields.size(); ++index) {
        bind.Field(kWholeSettings[index].field, wholeFields[index]);
    }
    numberFields.resize(std::size(kNumberSettings));
    for (size_t index = 0; index < numberFields.size(); ++index) {
        bind.Field(kNumberSettings[index].field, numberFields[index]);
    }
    bind.Field("genResourceTargetField", targetField);
    bind.Field("genResourceTypeField", typeField);
    bind.Field("playerIdField", playerIdField);
    bind.Field("serverField", serverField);
    bind.Field("copyImageField", copyImageField);
    bind.Field("copyImagePreview", copyImagePreview);
    bind.Field("copyStatusText", copyStatusText);
    // These lists are walked by one index in ShowSettings and ShowPictures. The panel must
    // therefore hold a tile text and a picture field for each band field, and kPreviewsPerBand
    // previews.
    bind.Field("tileSetFields", tileSetFields);
    bind.Field("tileBaseTexts", tileBaseTexts);
    bind.Field("tileSpriteFields", tileSpriteFields);
    bind.Field("tileSpritePreviews", tileSpritePreviews);
    bind.Field("ruleFields", ruleFields);
    bind.Handler("Hide", &KdMapEditor::Hide);
    bind.Handler("TouchedInitTileSet", &KdMapEditor::TouchedInitTileSet);
    bind.Handler("TouchedGenerateMap", &KdMapEditor::TouchedGenerateMap);
    bind.Handler("TouchedCopyTile", &KdMapEditor::TouchedCopyTile);
    bind.Handler("GenerateResources", &KdMapEditor::GenerateResources);
    bind.Handler("GenerateResourceWithArguments", &KdMapEditor::GenerateResourceWithArguments);
}

void KdMapEditor::ShowSettings() {
    // The season's field stands for the whole panel: when it is not bound, the methods that touch
    // fields return at once.
    if (!seasonField) return;
    seasonField->SetText(std::to_string(season));
    for (size_t index = 0; index < wholeFields.size(); ++index) {
        wholeFields[index]->SetText(std::to_string(tool.*kWholeSettings[index].setting));
    }
    for (size_t index = 0; index < numberFields.size(); ++index) {
        // The plain format writes the shortest text that reads back as the same float, so showing
        // and reading a setting does not change it.
        numberFields[index]->SetText(fmt::format("{}", tool.*kNumberSettings[index].setting));
    }
    targetField->SetText(TerrainName(genResourceTarget));
    typeField->SetText(BonusName(genResourceType));
    playerIdField->SetText(std::to_string(playerId));
    serverField->SetText(server);
    copyImageField->SetText(copyImage);
    for (size_t index = 0; index < tileSetFields.size(); ++index) {
        std::string text;
        // Fields beyond the last band are emptied, and ReadTileSets skips empty ones.
        if (index < tool.tileSets.size()) {
            const Generator::TileSet& band = tool.tileSets[index];
            text = fmt::format("{} {} {}", TerrainName(band.type), band.fillRate, band.transRate);
        }
        tileSetFields[index]->SetText(text);
        tileSpriteFields[index]->SetText(
            index < tileSprites.size() ? fmt::format("{}", fmt::join(tileSprites[index], " ")) : "");
    }
    // ReadSettings builds the batch from the fields alone, so the panel needs a field for each
    // line of it.
    const auto lines = Lines(tool.genResourceArguments);
    for (size_t index = 0; index < ruleFields.size(); ++index) {
        ruleFields[index]->SetText(index < lines.size() ? JoinWords(lines[index], ' ') : "");
    }
}

void KdMapEditor::ReadSeason() {
    if (!seasonField) return;
    // A season of 0 or less is ignored like unreadable text, and the season before it stays.
    if (const auto typed = ReadWhole(seasonField); typed && *typed > 0) season = *typed;
}

void KdMapEditor::ReadSettings() {
    if (!seasonField) return;
    for (size_t index = 0; index < wholeFields.size(); ++index) {
        if (const auto typed = ReadWhole(wholeFields[index])) tool.*kWholeSettings[index].setting = *typed;
    }
    for (size_t index = 0; index < numberFields.size(); ++index) {
        if (const auto typed = ReadNumber(numberFields[index])) tool.*kNumberSettings[index].setting = *typed;
    }
    // Parsed into a local first, so that a name that cannot be read leaves genResourceTarget
    // alone.
    Generator::Terrain target{};
    if (Generator::ParseTerrain(targetField->GetText(), target)) genResourceTarget = target;
    Generator::Bonus type{};
    if (Generator::ParseBonus(typeField->GetText(), type)) genResourceType = type;
    if (const auto typed = ReadWhole(playerIdField)) playerId = *typed;
    server = serverField->GetText();
    copyImage = JoinWords(copyImageField->GetText(), ' ');
    tileSprites.clear();
    for (size_t index = 0; index < tileSetFields.size(); ++index) {
        // Blank bands are skipped here just as in ReadTileSets, which keeps the lists in step with
        // the bands. With the first and third fields filled and the second blank, the lists at 0
        // and 1 belong to the bands at 0 and 1.
        if (!SplitWords(tileSetFields[index]->GetText()).empty()) {
            tileSprites.push_back(Names(tileSpriteFields[index]->GetText()));
        }
    }
    std::string rules;
    for (const auto& field : ruleFields) {
        const std::string line = JoinWords(field->GetText(), '\t');
        // Blank fields leave no line. The words are joined by tabs again, the form that the
        // generator's text has, and each line ends with a line break.
        if (!line.empty()) rules += line + '\n';
    }
    tool.genResourceArguments = rules;
}

// The bands are gathered aside and replace the generator's only at the end. A band that cannot be
// read gives true and two bands of one terrain give false, but in both cases the earlier bands
// stay whole.
bool KdMapEditor::ReadTileSets() {
    if (!seasonField) return true;
    std::vector<Generator::TileSet> bands;
    for (const auto& field : tileSetFields) {
        if (SplitWords(field->GetText()).empty()) continue;
        const auto band = ReadTileSet(field->GetText());
        // One band that cannot be read would shift every band after it.
        if (!band) return true;
        // Tile sets are looked up by terrain, as in TileIdsOf, where a second band of the same
        // terrain would never be found.
        if (std::ranges::any_of(bands, [&](const auto& other) { return other.type == band->type; })) return false;
        bands.push_back(*band);
    }
    // A panel with all its band fields blank keeps the bands as they were.
    if (!bands.empty()) tool.tileSets = std::move(bands);
    return true;
}

void KdMapEditor::ShowPictures() {
    if (!seasonField) return;
    for (size_t index = 0; index < tileSetFields.size(); ++index) {
        // The ids follow the terrain typed in the field, not the field's place, so a band moved to
        // another row still shows its own tiles.
        tileBaseTexts[index]->SetText(TileIdsOf(tool, tileSetFields[index]->GetText()));
        const auto names = Names(tileSpriteFields[index]->GetText());
        for (size_t place = 0; place < kPreviewsPerBand; ++place) {
            // The previews of all bands lie in one list: place 1 of the band at index 2 is preview
            // 2 * 3 + 1 = 7. Names after the third are not shown, and places without a name are
            // hidden.
            ShowPicture(*tileSpritePreviews[index * kPreviewsPerBand + place],
                        place < names.size() ? names[place] : std::string());
        }
    }
    ShowPicture(*copyImagePreview, JoinWords(copyImageField->GetText(), ' '));
}

void KdMapEditor::ListenToPictures() {
    if (!seasonField) return;
    // The typed text is not used, because ShowPictures reads all the fields again.
    const auto showAgain = [this](const std::string&) { ShowPictures(); };
    for (const auto& field : tileSpriteFields) Listen(field->Changed, showAgain);
    Listen(copyImageField->Changed, showAgain);
}

void KdMapEditor::Reseed() {
    // A new generator is the way back to the first draw, so the same season and settings give the
    // same map again. What is not copied below begins with the constructor's value; a new setting
    // outside the two tables must be copied here too.
    Generator seeded(static_cast<uint64_t>(season));
    for (const auto& each : kWholeSettings) seeded.*each.setting = tool.*each.setting;
    for (const auto& each : kNumberSettings) seeded.*each.setting = tool.*each.setting;
    seeded.genResourceArguments = tool.genResourceArguments;
    seeded.tileSets = tool.tileSets;
    // Replaced only after the copies above, which still read from the old generator.
    tool = std::move(seeded);
}
