#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/net/RecordJson.h"
#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "support/engine/EngineFixture.h"

/// A blank player and a few tables of round numbers, so that results can be worked out by hand.
class ModelFixture : public EngineFixture {
protected:
    struct Battle : BattleLink {
        double find = 0;
        bool isExpedition = true;
        std::vector<std::string> toasts;

        double GetBattleGoldFind() override { return find; }
        double GetBattleEquipFind() override { return find; }
        double GetBattleMaterialFind() override { return find; }
        bool IsFellowshipStage() override { return isExpedition; }
        void AddNotificationText(const std::string& text) override { toasts.push_back(text); }
    };

    ModelFixture();
    ~ModelFixture() override;

    template <class Row>
    static void Install(std::string_view json) {
        Row::SetBases(FromJsonText<Rows<Row>>(json));
    }

    static Player& player() { return Player::main(); }
    static std::shared_ptr<Creature> MakeCreature(const std::string& code, int level = 0, int grade = 1);
    /// Owned by the player, in the battle party.
    static std::shared_ptr<Creature> OwnHero(const std::string& code);
    /// In the player's bag. Each line takes the first key on offer, at quality 1.
    static std::shared_ptr<Equip> OwnItem(const std::string& code, int sockets = 0);

    BattleLink::Installed<Battle> battle;
};
