/*
 * Taps through a tutorial by aiming at its message box while it speaks, and otherwise at the box
 * it points to.
 */
#include "driver/TutorialReader.h"

#include "driver/Game.h"
#include "driver/Screen.h"
#include "engine/ui/Box.h"
#include "screens/tutorial/TutorialManager.h"

namespace {

/// Between two looks at a tutorial that shows nothing for the moment.
constexpr double kLookSeconds = 0.1;

}  // namespace

bool TutorialReader::Step() {
    if (!TutorialManager::IsInstanced()) return false;
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    if (!manager || !manager->node().IsActive()) return false;
    std::string target;
    if (manager->IsSpeaking()) {
        target = "messageBoxPanel";
    } else if (const Handle<Box>& pointed = manager->TargetRect()) {
        target = pointed->node().Path();
    } else {
        return false;
    }
    const Screen::Aim aim = Screen().AimAt(target, true);
    // A target that is covered or disabled counts as nothing to tap, so `ReadFor` waits and looks
    // again.
    if (!aim.point) return false;
    game.Tap(*aim.point);
    return true;
}

void TutorialReader::ReadFor(double seconds) {
    // The time is game time, and the last tap or wait may run past the end.
    for (const double end = game.state.clockSeconds + seconds; game.state.clockSeconds < end;) {
        if (!Step()) game.Wait(kLookSeconds);
    }
}
