/*
 * Plays one random gesture per step on the running game, once it has checked that the game still
 * takes input and the player's record is sound. Every choice, that of the control included, comes
 * from one counter that is advanced and scrambled, so a seed fixes the sequence of draws. A step
 * that finds a quit question open declines it and draws no gesture.
 */
#include "driver/Monkey.h"

#include <algorithm>

#include "driver/Game.h"
#include "driver/Screen.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/Player.h"

namespace {

/// The questions whose OK quits the game.
constexpr const char* kQuitQuestions[] = {"게임을 종료하시겠습니까?", "언어를 '{0}'로 변경하시겠습니까?"};
constexpr float kChanceOfControl = 0.85f;
// One roll chooses the gesture; what is left over is a tap.
constexpr float kBackBelow = 0.08f;
// These bounds add up: a roll of 0.1 is a drag, being at least 0.08 but below 0.18.
constexpr float kDragBelow = 0.18f;
constexpr float kHoldBelow = 0.25f;
constexpr float kLongestHold = 1.5f;
constexpr float kLongestPause = 0.3f;
/// No dialog withstands this many random steps.
constexpr int kMostStepsHeldUp = 200;

void CheckPlayer(const Player& player) {
    if (!player.VerifyProperties()) throw std::runtime_error("the record key is broken, and with it the local copy");
    for (const auto& type : Enumerators<Jewel::Type>()) {
        // The negated comparison also fails on NaN, which a plain `< 0` would let through.
        if (!(player.GetJewel(type.value) >= 0)) throw std::runtime_error("overspent: " + EnumName(type.value));
    }
    for (const TextMap<int>* stock : {&player.materials, &player.runes, &player.petPieces}) {
        for (const auto& [code, count] : *stock) {
            if (count < 0) throw std::runtime_error("overspent: " + code);
        }
    }
}

}  // namespace

Monkey::Monkey(Game& game, uint64_t seed) : game(game), dice(Random::Scramble(seed)) {}

float Monkey::Roll() {
    return Random::ValueOf(++dice);
}

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y.
    return Vec2{Roll(), Roll()} * kCanvasSize;
}

void Monkey::CheckForHang(bool hasControls) {
    // Being offline excuses a halt and resets the count, as does one step with a live control and
    // running time. The 201st held-up step in a row throws.
    const bool isHeldUp = (!hasControls || Time::Scale() == 0) && !game.state.isOffline;
    stepsHeldUp = isHeldUp ? stepsHeldUp + 1 : 0;
    if (stepsHeldUp > kMostStepsHeldUp) throw std::runtime_error("the game stays paused or takes no input");
}

void Monkey::Step() {
    const Screen screen(Screen::Scope::WithoutField);
    const std::optional<Vec2> control = screen.AnyUsableControl([this] { return Random::Scramble(++dice); });
    CheckForHang(control.has_value());
    CheckPlayer(Player::main());
    if (std::ranges::any_of(kQuitQuestions, [&](const char* question) { return screen.Shows(question); })) {
        const Screen::Aim cancel = screen.AimAt("취소", true);
        return cancel.point ? game.Tap(*cancel.point) : game.PressBack();
    }

    const Vec2 point = control && Roll() < kChanceOfControl ? *control : AnyPoint();
    const float gesture = Roll();
    if (gesture < kBackBelow) {
        game.PressBack();
    } else if (gesture < kDragBelow) {
        game.Drag(point, AnyPoint() - point);
    } else {
        game.Hold(point, gesture < kHoldBelow ? Roll() * kLongestHold : 0);
    }
    game.Wait(Roll() * kLongestPause);
}
