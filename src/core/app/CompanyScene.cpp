/*
 * Waits 1.5 seconds, then loads the intro scene held back and lets it activate when progress
 * reaches `kHeldProgress`, so the loading time adds to the logo's time.
 */
#include "core/app/CompanyScene.h"

#include "core/app/SceneNames.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(CompanyScene);

namespace {

constexpr float kLogoSeconds = 1.5f;

}  // namespace

void CompanyScene::OnFirstFrame() {
    StartTask(AsynchronousLoad(kIntroScene));
}

Task CompanyScene::AsynchronousLoad(std::string scene) {
    co_await Seconds{kLogoSeconds};
    const std::shared_ptr<SceneLoad> load = Scene::Get().LoadHeld(scene);
    while (load->progress < SceneLoad::kHeldProgress) co_await NextFrame{};
    load->allowActivation = true;
}
