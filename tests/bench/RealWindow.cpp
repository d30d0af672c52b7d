// The late game with the bag open, in a window and on the real clock. It needs a display.

#include <SDL.h>

#include "bench/BenchGame.h"
#include "core/app/SceneNames.h"
#include "driver/Screen.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/window/Window.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"
#include "server/GameServer.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kMeasuredSeconds = 15;

/// Opens the bag, measures, hides the window, measures again and quits.
class Watcher : public Component {
public:
    explicit Watcher(benchmark::UserCounters& counters) : counters(counters) {}

    Task WatchShown() {
        while (Scene::Get().Name() != kMainScene) co_await NextFrame{};
        for (const char* target : {"EquipmentTab", "WpnButton"}) {
            co_await RealSeconds{1};
            const Vec2 point = Screen().AimAt(target, true).point.value();
            Input::Get().Post({InputEvent::Kind::PointerDown, point});
            Input::Get().Post({InputEvent::Kind::PointerUp, point});
        }
        co_await RealSeconds{kSettleSeconds};
        Restart();
        int frames = 0;
        for (; Elapsed() < kMeasuredSeconds; ++frames) co_await NextFrame{};
        counters["framesPerSecond"] = frames / Elapsed();
        counters["corePercent"] = CorePercent();
        Restart();
        SDL_HideWindow(SDL_GetWindowFromID(windowId));
    }

    void WatchHidden() {
        if (!hasSettled && Elapsed() >= kSettleSeconds) {
            hasSettled = true;
            Restart();
        }
        if (Elapsed() < kMeasuredSeconds) return;
        counters["hiddenCorePercent"] = CorePercent();
        Engine::Get().RequestQuit();
    }

private:
    void Restart() {
        start = Clock::Get().RealSeconds();
        cpuStart = CpuSeconds();
    }
    double Elapsed() const { return Clock::Get().RealSeconds() - start; }
    double CorePercent() const { return (CpuSeconds() - cpuStart) / Elapsed() * 100; }

    benchmark::UserCounters& counters;
    double start = 0;
    double cpuStart = 0;
    bool hasSettled = false;
};

void RealWindow(benchmark::State& state) {
    const TemporaryFolder folder;
    Window window("Wendrel");
    const Clock clock;
    Application application({.dataFolder = folder.path(), .language = "ko"}, clock);
    application.localServer()->ImportSave(Platform::Get().device.uniqueId(),
                                          ReadWholeFile(BenchGame::LateSaveFile()).value());
    Audio::Get().OpenDevice();

    const Handle<Node> node = Scene::Get().CreateNode("Watcher");
    Scene::Get().Keep(*node);
    const Handle<Watcher> watcher = node->Add<Watcher>(state.counters);
    const Subscription idling = window.Idled.Subscribe([&] {
        application.PollNetwork();
        watcher->WatchHidden();
    });
    for (auto _ : state) window.Run(application.engine());
    state.counters["peakMb"] = PeakResidentMegabytes();
    application.Quit();
}
BENCHMARK(RealWindow)->Apply(Once);

}  // namespace
