#include "driver/Monkey.h"

#include "driver/Game.h"
#include "driver/Screen.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"

namespace {

constexpr const char* kQuitQuestion = "게임을 종료하시겠습니까?";
constexpr float kChanceOfControl = 0.85f;
// One roll chooses the gesture; what is left over is a tap.
constexpr float kBackBelow = 0.08f;
constexpr float kDragBelow = 0.18f;
constexpr float kHoldBelow = 0.25f;
constexpr float kLongestHold = 1.5f;
constexpr float kLongestPause = 0.3f;

}  // namespace

Monkey::Monkey(Game& game, uint64_t seed) : game(game), dice(Random::Scramble(seed)) {}

float Monkey::Roll() {
    return Random::ValueOf(++dice);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{Roll(), Roll()} * kCanvasSize;
}

void Monkey::Step() {
    const Screen screen;
    if (screen.Shows(kQuitQuestion)) {
        const Screen::Aim cancel = screen.AimAt("취소", true);
        return cancel.point ? game.Tap(*cancel.point) : game.PressBack();
    }

    Vec2 point = AnyPoint();
    if (const std::vector<Vec2> controls = screen.UsableControls(); !controls.empty() && Roll() < kChanceOfControl) {
        point = controls[Random::Scramble(++dice) % controls.size()];
    }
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
