#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/SpriteData.h"
#include "core/framework/SceneSingleton.h"
#include "engine/base/Color.h"
#include "model/Jewel.h"

class CreatureSprite;
inline namespace Datas {
class EquipBase;
class Stage;
}  // namespace Datas

/// Finds the pictures and colours that code chooses by name, and plays the world scene's sounds and music. Lookups work
/// in any scene and give none for a missing picture; sounds are heard only while the scene has its instance.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    struct GuildMarkResource {
        Sprite frame;
        Sprite star;
        Color color;
    };

    static constexpr SpriteData menuIcons{"Icons"};
    static constexpr SpriteData runes{"Runes"};
    static constexpr SpriteData guildMarks{"GuildMark/Marks"};
    static constexpr SpriteData kingdomTiles{"Kingdom/Tiles"};
    static constexpr SpriteData kingdomUI{"Kingdom/UI"};

    // A grade beyond the known ones takes the look of the nearest.
    static Color gradeColors(int grade);
    static Sprite gradeFrameSprites(int grade);
    static Sprite gradeStarSprites(int grade);
    static Sprite gradeBoxSprites(int grade);

    static Color GetJewelColor(Jewel::Type type);
    /// `code` names the pet of a `PetPiece`.
    static Sprite GetJewelSprite(Jewel::Type type, std::string_view code = {});
    static Sprite GetHeroSprite(std::string_view name, std::string_view subName);
    static std::vector<Sprite> GetSlashSpriteList(std::string_view code);
    static Sprite GetSkillSprite(std::string_view name, bool ignoreError = false);
    static Sprite GetMaterialSprite(std::string_view code);
    static Sprite GetPetSprite(std::string_view code);
    static Sprite GetEquipSprite(const EquipBase& equipBase);
    /// The badge of the best class that takes in the rank; the last one for no rank.
    static Sprite GetRankBadge(int rank);
    static GuildMarkResource GetGuildMarkResource(int level);

    static void PlayUISound(std::string_view name, float volume = 1);
    static void PlayTouchSound() { PlayUISound("Touch"); }
    /// False only when there is no sound of that name, so that the caller can try another.
    static bool PlayBattleSound(std::string_view name, float volume = 1);

    /// Nothing is heard in a new world scene until one of these two has been called.
    void MuteSound(bool mute);
    void MuteMusic(bool mute);
    void PlayMusic(std::string_view name, bool loop);
    /// Chooses the music for a stage that begins.
    void StartMusic(const Stage& stage);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void StartExpeditionMusic();
    Task PlayReserved(std::string name);
    void OnWakeUp(const Handle<CreatureSprite>& unit);
    void OnVictory(const Stage& stage);
    void OnDefeat(const Stage& stage);

    TaskHandle reservedMusic;
};
