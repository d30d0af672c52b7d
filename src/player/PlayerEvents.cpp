/*
 * Detaches the listeners of the events that the player classes share as static members, so one
 * call clears them for the whole program.
 */
#include "player/PlayerEvents.h"

void PlayerEvents::ResetActions() {
    // A generic lambda, since the events differ in type. An event missing from the list below
    // would keep its listeners after a logout.
    const auto reset = [](auto&... events) { (events.RemoveAllListeners(), ...); };
    reset(AddedJewelEvent, UpdatedEquipEvent, RemovedEquipEvent, AddedEquipEvent, ArrivedStageEvent, AddedStageEvent,
          VictoryStageEvent, DefeatStageEvent, RewardedStageEvent, UpdatedHeroEvent, UpdatedHeroEquipEvent,
          UpdatedHeroLevelEvent, UpdatedHeroPlaceEvent, AddedCreatureEvent, DieOrLiveCreatureEvent, WakeUpCreatureEvent,
          UpdatedMaterialEvent, ChangedNewRuneEvent, UpdatedRuneEvent, UpdatedUpgardeLevelEvent, UpdatedQuestEvent,
          UpdatedDungeonEvent, UpdatedAttenceEvent, UpdatedRankEvent, UpdatedMailEvent, UpdatedWorldBossEvent,
          UpdatedLevelUpGapEvent, UpdatedPassiveAbility, UpdatedGuildInfo, ReplacedGuildInfo, ReceivedChatCommand,
          UpdatedNoticePanelEvent);
}
