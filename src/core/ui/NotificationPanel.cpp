/*
 * Takes a toast from the pool, fills and places it, and starts the task that times it. The task
 * waits out the delay, plays the toast for two seconds and gives it back to the pool. With a delay
 * of 1, it appears after one second and goes after three.
 */
#include "core/ui/NotificationPanel.h"

#include "core/framework/PoolingSystem.h"
#include "core/ui/Floater.h"
#include "core/ui/UICanvas.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(NotificationPanel);

namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void NotificationPanel::Bind(Binder& bind) {
    bind.Field("background", background);
    bind.Field("titleText", titleText);
}

Handle<NotificationPanel> NotificationPanel::Create(std::string text, Vec2 position, float delay) {
    const auto toast = PoolingSystem::Instance()->InstantiateAPS<NotificationPanel>("NotificationPanel", true,
                                                                                    &UICanvas::Instance()->node());
    toast->titleText->SetText(std::move(text));
    toast->box().SetCanvasPosition(position);
    toast->StartTask(toast->Run(delay));
    return toast;
}

void NotificationPanel::OnDeactivated() {
    // Hidden with its canvas, it would otherwise come back with it and never go.
    PoolingSystem::DestroyAPS(node());
}

Task NotificationPanel::Run(float delay) {
    // Hides the background and not the node, since deactivating the node would run `OnDeactivated`
    // and give the toast back before it was seen.
    background->SetActive(false);
    co_await Seconds{delay};
    background->SetActive(true);
    node().Get<Floater>()->Launch();
    node().Get<Animator>()->SetTrigger("Show");
    co_await Seconds{kShownSeconds};
    PoolingSystem::DestroyAPS(node());
}
