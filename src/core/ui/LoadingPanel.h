#pragma once

#include <vector>

#include "core/framework/PrefabSingleton.h"

class Image;

/// The busy overlay. It takes all taps while any task has asked for it, but shows itself only when the wait drags on.
class LoadingPanel : public PrefabSingleton<LoadingPanel> {
public:
    void Bind(Binder& bind) override;

    /// Pair it with one `EndProcess` on every way out. `skipPrepare` blacks the screen out at once.
    void StartProcess(bool skipPrepare = false);
    void EndProcess();
    void EndImmediately();

private:
    Task Animate(bool skipPrepare);

    int processCount = 0;
    Handle<Image> dimImage;
    Handle<Node> animationBg;
    std::vector<Handle<Image>> loadingImages;
};
