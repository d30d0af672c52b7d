// The two potions. The running kind is told by its speed rate.

#include "battle/world/WorldManager.h"
#include "core/app/ResourceManager.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

constexpr float kPower = 3;
constexpr float kSuperSpeed = 2;
constexpr float kNormalSpeed = 1.5f;

}  // namespace

float WorldManager::GetPotionPower(bool) {
    return kPower;
}

float WorldManager::GetPotionSpeed(bool isSuper) {
    return isSuper ? kSuperSpeed : kNormalSpeed;
}

bool WorldManager::IsActivePotion(bool isSuper) {
    const Player& player = Player::main();
    return player.superPotionRemainTime > 0 && player.speedUpRate == GetPotionSpeed(isSuper);
}

void WorldManager::AddSuperPotion(float time, bool isSuper) {
    Player& player = Player::main();
    player.VerifyAction([&] {
        player.superPotionRemainTime += time;
        player.powerUpRate = GetPotionPower(isSuper);
        player.speedUpRate = GetPotionSpeed(isSuper);
    });
    ResourceManager::PlayUISound("UsePotion");
}

/// One second for each tick, so that time away from the game uses none of it.
void WorldManager::CountDownPotion() {
    Player& player = Player::main();
    if (player.superPotionRemainTime <= 0) return;
    if (!DataManager::Instance()->isActivePotionEvent) player.superPotionRemainTime -= 1;
    if (player.superPotionRemainTime > 0) return;
    player.superPotionRemainTime = 0;
    player.speedUpRate = player.powerUpRate = 1;
}
