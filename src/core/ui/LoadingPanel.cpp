/*
 * Counts the tasks that are waiting and shows one overlay for all of them, animated by a task that
 * the first one starts.
 */
#include "core/ui/LoadingPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LoadingPanel);

namespace {

constexpr int kUnseenFrames = 15;
constexpr int kDimFrames = 15;
constexpr float kDimPerFrame = 0.02f;
constexpr int kFramesPerPicture = 8;

}  // namespace

void LoadingPanel::Bind(Binder& bind) {
    bind.Field("dimImage", dimImage);
    bind.Field("AnimationBg", animationBg);
    bind.Field("loadingImages", loadingImages);
}

void LoadingPanel::StartProcess(bool skipPrepare) {
    SetVisible(true);
    // Later callers join the running animation, so their `skipPrepare` has no effect.
    if (++processCount == 1) StartTask(Animate(skipPrepare));
}

void LoadingPanel::EndProcess() {
    // An end that arrives after `EndImmediately` takes the count to -1, and this resets it to 0 so
    // that the next start still counts as the first.
    if (--processCount <= 0) EndImmediately();
}

void LoadingPanel::EndImmediately() {
    processCount = 0;
    SetVisible(false);
}

Task LoadingPanel::Animate(bool skipPrepare) {
    dimImage->SetAlpha(skipPrepare ? 1 : 0);
    animationBg->SetActive(false);
    if (!skipPrepare) {
        for (int frame = 0; frame < kUnseenFrames; ++frame) co_await NextFrame{};
        for (int frame = 0; frame < kDimFrames; ++frame) {
            co_await NextFrame{};
            // Alpha climbs from 0 to 14 * 0.02 = 0.28.
            dimImage->SetAlpha(frame * kDimPerFrame);
        }
    }
    animationBg->SetActive(true);
    // The number of pictures is a divisor here, so at least one must be bound. The loop has no end
    // of its own.
    for (size_t shown = 0;; shown = (shown + 1) % loadingImages.size()) {
        for (size_t i = 0; i < loadingImages.size(); ++i) loadingImages[i]->SetVisible(i == shown);
        for (int frame = 0; frame < kFramesPerPicture; ++frame) co_await NextFrame{};
    }
}
