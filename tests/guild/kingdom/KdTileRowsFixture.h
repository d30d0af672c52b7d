/*
 * Sets up the ground that the tile row tests share: a small map, the player's unit at (0,0), a
 * guild with food, and helpers for rank, party and structure rows. A test installs its structures,
 * creates a row and presses its button; the row then reports the chosen action by name into a list
 * kept here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/AccountManager.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdStructureListItem.h"
#include "guild/kingdom/KingdomFixture.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "support/core/Widgets.h"

/// A member of guild 7 on a 6 × 6 map of plains that yield 3 food and 1 artifact, with a full treasury.
class KdTileRows : public KingdomFixture {
protected:
    using Type = KdStructure::Type;
    using Status = KdStructure::Status;
    using RankType = GuildMember::RankType;

    static constexpr int kGuild = 7;
    static constexpr int kRival = 9;

    KdTileRows() {
        MakeMap(6, 22);
        GuildManager& guilds = *GuildManager::Instance();
        guilds.guild->id = kGuild;
        guilds.myMemberInfo->guildId = kGuild;
        SetRank(RankType::Member);
        SetGuildStock(100000);
        mine = MakeUnit(1, kGuild, 0, 0);
        // Ties the unit to the logged-in account by its player id.
        mine->playerId = static_cast<int>(AccountManager::Instance()->account->playerId);
    }

    static void SetRank(RankType rank) { GuildManager::Instance()->myMemberInfo->rank = static_cast<int>(rank); }
    // Without heroes an entry is still stored, so "no party" here means an empty list, not a
    // missing entry. Each call replaces the previous one.
    static void GiveParty(bool any) {
        auto entry = std::make_shared<Rank>();
        entry->type = RankInfo::Type::Kingdom;
        if (any) entry->heroList.push_back(GiveHero("Knight"));
        DataManager::Instance()->ranks[RankInfo::Type::Kingdom] = entry;
    }
    Handle<KdStructureListItem> StructureRow(std::shared_ptr<KdStructure> structure) {
        const auto row = Instantiate<KdStructureListItem>("Prefabs/Kingdom/KdStructureListItem");
        // The callback keeps a pointer to the fixture, so a row must not report after the fixture
        // is gone.
        row->Init(std::move(structure), *mapData, [this](const std::string& name) { actions.push_back(name); });
        return row;
    }
    /// Touches the row's button and says yes to its question, if it asks one.
    std::string PressAndAgree(KdActionButton& button) {
        // Cleared first, so an action from an earlier press cannot be returned. An empty answer
        // means that this press sent nothing.
        actions.clear();
        button.Touch();
        if (!MessageText().empty()) AnswerMessage(true);
        return actions.empty() ? "" : actions.back();
    }

    std::shared_ptr<KdUser> mine;
    std::vector<std::string> actions;
    int hides = 0;
};
