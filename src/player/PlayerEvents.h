#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "model/Jewel.h"

class CreatureSprite;

inline namespace Datas {

class Creature;
class Equip;
class RuneDice;
class Stage;

/// The one way in which changes of the player reach the screens and the battle; write `Player::AddedJewelEvent`.
/// Each is raised after the change. Listeners stay attached when another player is loaded.
class PlayerEvents {
public:
    /// The currency, the pet's code for pet pieces, and the amount added.
    static inline Event<Jewel::Type, std::string, double> AddedJewelEvent;

    static inline Event<std::shared_ptr<Equip>> UpdatedEquipEvent;
    static inline Event<std::shared_ptr<Equip>> RemovedEquipEvent;
    static inline Event<std::shared_ptr<Equip>> AddedEquipEvent;

    static inline Event<std::shared_ptr<Stage>> ArrivedStageEvent;
    /// A boss stage ahead of the party has been built.
    static inline Event<std::shared_ptr<Stage>> AddedStageEvent;
    static inline Event<std::shared_ptr<Stage>> VictoryStageEvent;
    static inline Event<std::shared_ptr<Stage>> DefeatStageEvent;
    static inline Event<std::shared_ptr<Stage>> RewardedStageEvent;

    static inline Event<std::shared_ptr<Creature>> UpdatedHeroEvent;
    static inline Event<std::shared_ptr<Creature>> UpdatedHeroEquipEvent;
    static inline Event<std::shared_ptr<Creature>> UpdatedHeroLevelEvent;
    static inline Event<std::shared_ptr<Creature>> UpdatedHeroPlaceEvent;

    static inline Event<Handle<CreatureSprite>> AddedCreatureEvent;
    static inline Event<Handle<CreatureSprite>> DieOrLiveCreatureEvent;
    static inline Event<Handle<CreatureSprite>> WakeUpCreatureEvent;

    /// The full code and the amount added.
    static inline Event<std::string, double> UpdatedMaterialEvent;
    /// True for a new roll, false for one that was opened.
    static inline Event<std::shared_ptr<RuneDice>, bool> ChangedNewRuneEvent;
    static inline Event<std::string> UpdatedRuneEvent;
    /// The row's code and its new level.
    static inline Event<std::string, double> UpdatedUpgardeLevelEvent;
    static inline Event<std::string> UpdatedQuestEvent;

    static inline Event<> UpdatedDungeonEvent;
    static inline Event<> UpdatedAttenceEvent;
    static inline Event<> UpdatedRankEvent;
    static inline Event<> UpdatedMailEvent;
    static inline Event<> UpdatedWorldBossEvent;
    static inline Event<int> UpdatedLevelUpGapEvent;
    static inline Event<> UpdatedPassiveAbility;
    static inline Event<> UpdatedGuildInfo;
    static inline Event<> ReplacedGuildInfo;
    /// The sender, the command and when it was sent.
    static inline Event<std::string, std::string, DateTime> ReceivedChatCommand;
    /// The key of an event quest and the progress made.
    static inline Event<std::string, int> UpdatedNoticePanelEvent;

    /// Detaches every listener, for a logout.
    static void ResetActions();
};

}  // namespace Datas
