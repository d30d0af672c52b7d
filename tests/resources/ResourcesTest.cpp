// Everything that a template, a table row or a rule asks for by name is there. The figures' parts are checked in
// FiguresTest, and the sounds of skills and weapons with the creature tables.

#include <regex>

#include "core/app/ResourceManager.h"
#include "engine/animation/AnimationSet.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "model/EquipBase.h"
#include "model/Material.h"
#include "model/RuneBase.h"
#include "model/SkillBase.h"
#include "platform/files/Files.h"
#include "player/stage/BgName.h"
#include "support/core/GameFixture.h"

namespace {

// Searches the project's own sources for names in string literals, so that the tests need no
// separate list of them.
class ShippedResources : public GameFixture {
protected:
    /// Matches the pattern's one group in every source file.
    static std::set<std::string> NamesInCode(const std::string& pattern) {
        const std::regex expression(pattern);
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectFolder() / "src")) {
            if (!entry.is_regular_file()) continue;
            const std::string source = ReadWholeFile(entry.path()).value();
            // The iterator points into source, so the text must stay in a named variable for as
            // long as the loop runs. The default-made end marks that there are no more matches.
            for (std::sregex_iterator match(source.begin(), source.end(), expression), end; match != end; ++match) {
                names.insert((*match)[1]);
            }
        }
        // A pattern that no longer fits the code would find nothing, and the callers' loops would
        // then pass without checking a single name.
        EXPECT_THAT(names, testing::Not(testing::IsEmpty())) << pattern;
        return names;
    }
};

TEST_F(ShippedResources, EveryTemplateLoadsByItselfOrWithinAnother) {
    const auto paths = Resources::List("", ".xml");
    // The texts of all templates are joined so that one search tells whether any of them includes
    // a given path.
    std::string allTexts;
    for (const std::string& path : paths) allTexts += *Resources::ReadText(path + ".xml");

    for (const std::string& path : paths) {
        // The closing quote belongs to the search: without it, a template A/Box would count as
        // included as soon as another one includes A/BoxLarge.
        const bool isIncluded = allTexts.find("template=\"" + path + '"') != std::string::npos;
        if (path == "theme" || path.starts_with("Prefabs/Widgets/") || isIncluded) continue;
        EXPECT_TRUE(Log::Contain([&] { Scene::Get().Instantiate(path, nullptr, false); })) << path;
    }
    for (const std::string& path : Resources::List("", ".anim")) {
        EXPECT_TRUE(Log::Contain([&] { AnimationSet::Load(path); })) << path;
    }
}

TEST_F(ShippedResources, EveryPictureDrawsSomething) {
    // Pictures are drawn at 24 by 24 pixels, enough to tell a blank one from one that shows
    // something.
    constexpr int kSide = 24;
    for (const Picture* picture : PictureLibrary::List("Images/")) {
        const Bitmap bitmap = RasteriseSvg(picture->ToSvg(kSide, kSide));
        ASSERT_FALSE(bitmap.IsEmpty()) << picture->path;
        // A class that has no use for a part of the shared rig leaves it blank.
        if (picture->path.starts_with("Images/Hero/")) continue;
        int opacity = 0;
        // One index walks the square row by row: index 25 is column 1 of row 1. The sum of the
        // alpha values stays 0 only if no pixel is even partly opaque.
        for (int index = 0; index < kSide * kSide; ++index) opacity += bitmap.At(index % kSide, index / kSide).a;
        EXPECT_GT(opacity, 0) << picture->path;
    }
}

TEST_F(ShippedResources, EveryItemAndPlaceHasItsPicture) {
    for (const auto& [code, row] : DataManager::equipBases) EXPECT_TRUE(ResourceManager::GetEquipSprite(*row)) << code;
    for (const auto& [code, row] : DataManager::runeBases) {
        EXPECT_TRUE(ResourceManager::runes.FindSprite(code)) << code;
        // The background goes by grade, so a rune of grade 2 needs BackG2 besides the picture
        // under its own code.
        EXPECT_TRUE(ResourceManager::runes.FindSprite("BackG" + std::to_string(row->grade))) << code;
    }
    // Kinds are numbered from 1, and both loops include their upper bound.
    for (int kind = 1; kind <= Material::kKindCount; ++kind) {
        for (int grade = Material::kMinGrade; grade <= Material::kMaxGrade; ++grade) {
            const std::string code = Material::GetFullCode(Material::GetCodeFromNumber(kind), grade);
            EXPECT_TRUE(ResourceManager::GetMaterialSprite(code)) << code;
        }
    }
    for (int grade = 1; grade <= EquipBase::MaxGrade; ++grade) {
        EXPECT_TRUE(ResourceManager::gradeFrameSprites(grade) && ResourceManager::gradeStarSprites(grade) &&
                    ResourceManager::gradeBoxSprites(grade))
            << grade;
    }
    for (const auto& [type, name] : Enumerators<Jewel::Type>()) {
        // Pet pieces are the one jewel type that may lack a sprite of its own.
        EXPECT_TRUE(type == Jewel::Type::PetPiece || ResourceManager::GetJewelSprite(type)) << name;
    }
    for (const auto& [place, name] : Enumerators<BgName>()) {
        if (place == BgName::Undefined) continue;
        // A background must be at least 12.5 world units wide, which kPixelsPerUnit turns into
        // pixels. A narrower picture fails even though it exists.
        EXPECT_GE(Sprite::Find("Images/Background/" + std::string(name)).Bounds().width, 12.5f * kPixelsPerUnit)
            << name;
    }
}

// The checks read as "if, then": the left side is true for a skill that needs no such resource,
// and the lookup on the right decides for the rest. A passive skill needs two icons, one by its
// rsCode and one by its ability name.
TEST_F(ShippedResources, EverySkillHasItsIconAndEffect) {
    using enum SkillBase::Type;
    for (const auto& [code, skill] : DataManager::skillBases) {
        EXPECT_TRUE(skill->type == Normal || ResourceManager::GetSkillSprite(skill->rsCode)) << code;
        EXPECT_TRUE(skill->type != Passive || ResourceManager::GetSkillSprite(skill->abilityName)) << code;
        // A strike lands at once, and a twin is made by its cast clip.
        const bool isDelivered = (skill->type == Normal || skill->type == Active) && code != "Strike" && code != "Twin";
        // The effect is looked up by rsCode, while the two exceptions above go by the skill's
        // code.
        EXPECT_TRUE(!isDelivered || Scene::HasTemplate("Prefabs/Effects/" + skill->rsCode)) << code;
    }
}

TEST_F(ShippedResources, WhatTheCodeNamesExists) {
    // The pattern catches a name only where it is written out as the first argument of the call,
    // followed by a comma or the closing bracket.
    auto sounds = NamesInCode(R"re(PlayUISound\("(\w+)"[,)])re");
    // Names that reach the call in another way are checked only if they stand in this list.
    sounds.insert({"DropGold", "DropEquipPiece", "DropHeroScroll", "DropHeroBook", "DropWorldCoin", "DropDiamond",
                   "DropMoney", "DropUpgradeStone", "DropMaterial"});
    for (const auto& name : sounds) EXPECT_TRUE(Audio::Get().Exists("Sounds/UI/" + name)) << name;
    for (const std::string name : {"Fellowship1_MyKingdom", "Fellowship2_BattleTheme3", "Dungeon_BattleTheme1",
                                   "PvP_Epic", "Boss_ArmyOfDeath", "Win_Triumph", "Lose"}) {
        EXPECT_TRUE(Audio::Get().Exists("Music/" + name)) << name;
    }
    // The tail of the pattern leaves out a literal that is joined to something with a plus, as it
    // is only the beginning of a name and no icon bears it.
    for (const auto& name : NamesInCode(R"re("(Store_\w+)"[,): ;]+[^+ ])re")) {
        EXPECT_TRUE(ResourceManager::menuIcons.FindSprite(name)) << name;
    }
    // A path in the code may be a template or a folder of templates, so either is accepted.
    // Literals that end in a slash or contain format braces do not match.
    for (const auto& path : NamesInCode(R"re("(Prefabs/[\w/]*\w)")re")) {
        EXPECT_TRUE(Scene::HasTemplate(path) || !Resources::List(path, ".xml").empty()) << path;
    }
    // Everything but a semicolon may stand before the name, so a call may run over several lines
    // but the match cannot spill into the next statement.
    for (const auto& name : NamesInCode(R"re(AddCreatureEffect\([^;]*?, "(\w+)",)re")) {
        EXPECT_TRUE(Scene::HasTemplate("Prefabs/Effects/" + name)) << name;
    }
}

TEST_F(ShippedResources, EveryChestHasItsPictureShutAndOpen) {
    const std::string chest = *Resources::ReadText("Prefabs/Loot/TreasureBox.xml");
    // Takes the value of each attribute whose name ends in BoxSprite. The value is only a stem: X
    // stands for the two pictures XClosed and XOpen.
    const std::regex picture(R"re(\w+BoxSprite="([^"]+)")re");
    int count = 0;
    for (std::sregex_iterator match(chest.begin(), chest.end(), picture), end; match != end; ++match, ++count) {
        for (const char* lid : {"Closed", "Open"}) {
            EXPECT_TRUE(Sprite::Find((*match)[1].str() + lid)) << (*match)[1] << lid;
        }
    }
    // Fails if the template gains or loses a chest, or if its attributes are renamed and the
    // pattern finds none.
    EXPECT_EQ(count, 3);
}

}  // namespace
