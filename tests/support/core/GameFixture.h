#pragma once

#include <memory>
#include <string>

#include "model/Equip.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "support/engine/EngineFixture.h"

/// A logged-in player at the start of a new game, with the shipped tables and no window or field. The network is
/// silent: a request is neither answered nor timed out. `OnlineFixture` adds a server.
class GameFixture : public EngineFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    static Player& player() { return Player::main(); }
    static DataManager& data() { return *DataManager::Instance(); }

    /// Puts a freshly rolled item, such as "Wpn_Axe_Axe_G3", into the bag.
    static std::shared_ptr<Equip> GiveEquip(const std::string& code, int sockets = 0);
    /// Hires a hero of a class, such as "Knight", for nothing.
    static std::shared_ptr<Creature> GiveHero(const std::string& code, int grade = 2, int level = 0);
    /// Lets real time pass in one frame, as after an absence.
    void SkipSeconds(double seconds);

    Platform platform;
};
