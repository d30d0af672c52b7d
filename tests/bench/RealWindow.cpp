// The late game with the bag open, in a window and on the real clock. It needs a display.

#include <cstdlib>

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

/// Real time on the date of the save, so that no absence has to be played first.
class SaveDayClock : public Clock {
public:
    DateTime UtcNow() const override { return AddSeconds(SteppedClock::kDefaultStart, RealSeconds() - start); }

private:
    const double start = RealSeconds();
};

/// Opens the bag, measures, hides the window, measures again and quits.
class Watcher : public Component {
public:
    benchmark::UserCounters counters;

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
        const Stopwatch mainThread;
        int frames = 0;
        for (; Elapsed() < kMeasuredSeconds; ++frames) co_await NextFrame{};
        counters["framesPerSecond"] = frames / Elapsed();
        counters["corePercent"] = CorePercent();
        counters["cpuMsPerFrame"] = (CpuSeconds() - cpuStart) * 1000 / frames;
        counters["mainThreadPercent"] = mainThread.CpuMilliseconds() / mainThread.WallMilliseconds() * 100;
        Restart();
        // Xvfb has no window manager that could minimise it, and the game treats both alike.
        if (std::system("xdotool search --name '^Wendrel$' windowunmap") != 0) Engine::Get().RequestQuit();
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

    double start = 0;
    double cpuStart = 0;
    bool hasSettled = false;
};

void RealWindow(benchmark::State& state) {
    const TemporaryFolder folder;
    Window window("Wendrel");
    const SaveDayClock clock;
    Application application({.dataFolder = folder.path(), .language = "ko"}, clock);
    application.localServer()->ImportSave(Platform::Get().device.uniqueId(),
                                          ReadWholeFile(BenchGame::LateSaveFile()).value());
    Audio::Get().OpenDevice();

    const Handle<Node> node = Scene::Get().CreateNode("Watcher");
    Scene::Get().Keep(*node);
    const Handle<Watcher> watcher = node->Add<Watcher>();
    watcher->StartTask(watcher->WatchShown());
    const Subscription idling = window.Idled.Subscribe([&] {
        application.PollNetwork();
        watcher->WatchHidden();
    });
    for (auto _ : state) window.Run(application.engine());
    state.counters = watcher->counters;
    state.counters["peakMb"] = PeakResidentMegabytes();
    application.Quit();
}
BENCHMARK(RealWindow)->Apply(Once);

}  // namespace
