/*
 * Turns game values such as grades, ranks, levels and codes into folder and picture names, and
 * looks those up. Grades and guild levels are clamped first, so extreme values still find a
 * picture. Missing pictures are mostly logged and returned as an empty sprite. Only the sorted
 * rank badges are cached; the other lookups run afresh on each call.
 */
#include "core/app/ResourceManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/framework/StringExtension.h"
#include "core/net/ValueText.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "model/EquipBase.h"

REGISTER_COMPONENT(ResourceManager);

namespace {

constexpr int kTopGrade = 7;
constexpr int kTopGuildMarkLevel = 1799;
constexpr int kLevelsPerFrame = 10;
constexpr int kLevelsPerStar = 100;
// These are grades for gradeColors, not colours themselves.
constexpr int guildMarkGradeColors[] = {2, 3, 4, 5, 6, 7};

// Grade 9 of "Frame" gives "Frame7", and grade -1 gives "Frame0".
Sprite GradeSprite(std::string_view kind, int grade) {
    return SpriteData{"Grade"}.GetSprite(fmt::format("{}{}", kind, std::clamp(grade, 0, kTopGrade)));
}

void NoteMissing(std::string_view name) {
    Log::Info(fmt::format("[ResourceManager] Not Found Name:{}", name));
}

Sprite FindOrNote(std::string_view folder, std::string_view name) {
    const Sprite sprite = SpriteData{folder}.FindSprite(name);
    if (!sprite) NoteMissing(name);
    return sprite;
}

// Logs an error, where NoteMissing only logs information.
void ReportMissing(std::string_view name) {
    Log::Error(fmt::format("[ResourceManager] Not Found Sprite Name:{}", name));
}

/// The pictures "0", "1" and so on of a folder.
std::vector<Sprite> NumberedSprites(std::string_view folder) {
    // The list's size is the next number to look for, so the first gap ends it: with "0", "1" and
    // "3" present, two pictures are returned.
    std::vector<Sprite> sprites;
    while (const Sprite next = SpriteData{folder}.FindSprite(std::to_string(sprites.size()))) sprites.push_back(next);
    return sprites;
}

/// Listing pictures reads the disk, which is too slow for every row of a ranking.
const std::vector<Sprite>& SortedRankBadges() {
    static std::vector<Sprite> badges;
    static int revision = -1;
    // Stores the current revision and compares the previous one with it, so the list is rebuilt
    // only after a change. The returned reference stays valid across a rebuild, but its contents
    // change.
    if (std::exchange(revision, Resources::Revision()) == Resources::Revision()) return badges;
    badges.clear();
    for (const Picture* picture : PictureLibrary::List("Images/RankBadge/"))
        badges.push_back(Sprite::Find(picture->path));
    // GetRankBadge takes the first badge that fits, so it depends on this order by name.
    std::ranges::sort(badges, {}, &Sprite::Name);
    return badges;
}

// The index must not be negative, since it is converted to unsigned for the remainder. An empty
// list gives an empty sprite instead of dividing by zero.
Sprite Cycled(const std::vector<Sprite>& sprites, int index) {
    return sprites.empty() ? Sprite() : sprites[index % sprites.size()];
}

}  // namespace

Color ResourceManager::gradeColors(int grade) {
    return Theme::ColorOf(fmt::format("grade{}", std::clamp(grade, 0, kTopGrade)));
}

Sprite ResourceManager::gradeFrameSprites(int grade) {
    return GradeSprite("Frame", grade);
}

Sprite ResourceManager::gradeStarSprites(int grade) {
    return GradeSprite("Stars", grade);
}

Sprite ResourceManager::gradeBoxSprites(int grade) {
    return GradeSprite("Box", grade);
}

// Renaming a Jewel::Type value changes the theme colour looked up here and the picture name in
// GetJewelSprite.
Color ResourceManager::GetJewelColor(Jewel::Type type) {
    return Theme::ColorOf("jewel" + EnumName(type));
}

Sprite ResourceManager::GetJewelSprite(Jewel::Type type, std::string_view code) {
    if (type != Jewel::Type::PetPiece) return SpriteData{"Jewel"}.GetSprite(EnumName(type));
    const Sprite pet = SpriteData{"Pet"}.FindSprite(code);
    if (!pet) Log::Info(fmt::format("[ResourceManager] Not Found Pet Code:{}", code));
    return pet;
}

Sprite ResourceManager::GetHeroSprite(std::string_view name, std::string_view subName) {
    const std::string folder = fmt::format("Hero/{}", name);
    const SpriteData parts{folder};
    // The "Head" picture stands for the whole hero: without it the hero counts as unknown, and its
    // name is noted once instead of the part's.
    if (parts.FindSprite("Head")) return parts.GetSprite(subName);
    NoteMissing(name);
    return {};
}

std::vector<Sprite> ResourceManager::GetSlashSpriteList(std::string_view code) {
    const std::vector<Sprite> frames = NumberedSprites(fmt::format("Slash/{}", code));
    if (frames.empty()) NoteMissing(code);
    return frames;
}

Sprite ResourceManager::GetSkillSprite(std::string_view name, bool ignoreError) {
    // Pictures in this folder need lower-case names. The error message gives the name as the
    // caller wrote it.
    const Sprite icon = SpriteData{"Skill"}.FindSprite(StringExtension::ToLower(name));
    if (!icon && !ignoreError) ReportMissing(name);
    return icon;
}

Sprite ResourceManager::GetMaterialSprite(std::string_view code) {
    return FindOrNote("Material", code);
}

Sprite ResourceManager::GetPetSprite(std::string_view code) {
    return FindOrNote("Pet", code);
}

Sprite ResourceManager::GetEquipSprite(const EquipBase& equipBase) {
    // Pets and skins have pictures outside the Equip folder, so they are settled before the tests
    // on line and code. A skin is shown by its hero's head.
    if (equipBase.type == EquipBase::Type::Pet) return GetPetSprite(equipBase.GetPetCode());
    if (equipBase.type == EquipBase::Type::Skin) return GetHeroSprite(equipBase.GetSkinCode(), "Head");
    // The stand-in of an unknown item, which has been reported once already.
    if (equipBase.line.empty()) return menuIcons.GetSprite("Help");
    const Sprite icon = SpriteData{"Equip"}.FindSprite(equipBase.GetCode());
    if (!icon) ReportMissing(equipBase.GetCode());
    return icon;
}

Sprite ResourceManager::GetRankBadge(int rank) {
    const std::vector<Sprite>& badges = SortedRankBadges();
    if (badges.empty()) return {};
    // A badge is named by a letter and the worst rank that earns it.
    const auto earned =
        std::ranges::find_if(badges, [rank](Sprite badge) { return ParseInteger(badge.Name().substr(1)) >= rank; });
    // With badges A1, B10 and C100, rank 7 passes over A1 and earns B10, while rank 500 finds none
    // and gets the last, C100. Rank 0 would match A1, hence the test for a positive rank. A badge
    // whose name holds no number is never earned, since an empty optional compares less than any
    // rank.
    return rank > 0 && earned != badges.end() ? *earned : badges.back();
}

ResourceManager::GuildMarkResource ResourceManager::GetGuildMarkResource(int level) {
    level = std::clamp(level, 0, kTopGuildMarkLevel);
    const std::vector<Sprite> guildMarkFrameSprites = NumberedSprites("GuildMark/Frames");
    const std::vector<Sprite> guildMarkStarSprites = NumberedSprites("GuildMark/Stars");
    // The colour changes once all stars have been shown. With three star pictures that is every
    // 300 levels, so level 750 gets star 7 % 3 = 1 and colour entry 2, which is grade 4. The six
    // colours then last exactly to level 1799. Counting at least one star keeps the division valid
    // when the folder is empty.
    const size_t levelsPerColor = std::max<size_t>(guildMarkStarSprites.size(), 1) * kLevelsPerStar;
    return {Cycled(guildMarkFrameSprites, level / kLevelsPerFrame),
            Cycled(guildMarkStarSprites, level / kLevelsPerStar),
            gradeColors(guildMarkGradeColors[level / levelsPerColor % std::size(guildMarkGradeColors)])};
}
