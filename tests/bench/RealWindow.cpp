// The late game with the bag open, then on a tour of every tab, in a window and on the real clock. It needs a
// display.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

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
#include "player/DataManager.h"
#include "server/GameServer.h"

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kMeasuredSeconds = 15;
constexpr std::array<std::string_view, 8> kMainTabs{"HeroesTab", "EquipmentTab", "RouteTab",  "DungeonTab",
                                                    "ArenaTab",  "WorldTab",     "QuestsTab", "StoreTab"};
constexpr double kLongestWaitSeconds = 30;
constexpr double kTabSeconds = 1.5;
/// Between two rounds of the tour, long enough for the bag's pictures to be made and its idle tiles let go.
constexpr double kBagSeconds = 20;

/// How long the tour goes on, from `WENDREL_TOUR_SECONDS`; one round, about a minute, unless it says more.
double TourSeconds() {
    const char* seconds = std::getenv("WENDREL_TOUR_SECONDS");
    return seconds ? std::atof(seconds) : 0;
}

/// Presses what the target names; false when it is not in view.
bool Tap(std::string_view target) {
    const auto point = Screen().AimAt(target, true).point;
    if (!point) return false;
    Input::Get().Post({InputEvent::Kind::PointerDown, *point});
    Input::Get().Post({InputEvent::Kind::PointerUp, *point});
    return true;
}

/// Closes what covers the page, as the back key does.
void PressBack() {
    InputEvent back{InputEvent::Kind::Key, {}};
    back.key = InputEvent::Key::Back;
    Input::Get().Post(back);
}

/// The tabs of the page in view, besides the main ones.
std::vector<std::string> PageTabs() {
    std::vector<std::string> names;
    const Screen screen;
    for (const Screen::Widget& widget : screen.Widgets()) {
        const std::string& name = widget.node->name;
        if (!name.ends_with("Tab") || std::ranges::find(kMainTabs, name) != kMainTabs.end()) continue;
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

/// Real time on the date of the save, so that no absence has to be played first.
class SaveDayClock : public Clock {
public:
    DateTime UtcNow() const override { return AddSeconds(SteppedClock::kDefaultStart, RealSeconds() - start); }

private:
    const double start = RealSeconds();
};

/// Opens the bag, measures, tours the tabs, hides the window, measures again and quits.
class Watcher : public Component {
public:
    benchmark::UserCounters counters;
    PeakShares peak;
    /// Why the run stopped short, if it did.
    std::string problem;

    Task WatchShown() {
        while (Scene::Get().Name() != kMainScene) co_await NextFrame{};
        for (const char* target : {"EquipmentTab", "WpnButton"}) {
            // The first page may still be coming in on a busy core.
            const double asked = Clock::Get().RealSeconds();
            do {
                co_await RealSeconds{1};
                if (Clock::Get().RealSeconds() - asked > kLongestWaitSeconds) {
                    problem = std::string("No ") + target + " to press";
                    Engine::Get().RequestQuit();
                    co_return;
                }
            } while (!Tap(target));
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
        const double tourSeconds = TourSeconds();
        int tabs = 0;
        do {
            for (const std::string_view tab : kMainTabs) {
                // A dialog that a page opened covers the tabs.
                if (!Tap(tab)) {
                    PressBack();
                    co_await RealSeconds{kTabSeconds};
                    Tap(tab);
                }
                co_await RealSeconds{kTabSeconds};
                ++tabs;
                const std::vector<std::string> pages = PageTabs();
                for (const std::string& page : pages) {
                    tabs += Tap(page);
                    co_await RealSeconds{kTabSeconds};
                }
            }
            Tap("EquipmentTab");
            co_await RealSeconds{1};
            Tap("WpnButton");
            co_await RealSeconds{kBagSeconds};
        } while (Elapsed() < tourSeconds);
        counters["tourSeconds"] = Elapsed();
        counters["tabsVisited"] = tabs;
        counters["saves"] = saves;
        Restart();
        // Xvfb has no window manager that could minimise it, and the game treats both alike.
        if (std::system("xdotool search --name '^Wendrel$' windowunmap") != 0) Engine::Get().RequestQuit();
    }

    /// Counts the uploads that the server took, and follows the resident size.
    Task WatchMemory() {
        DateTime lastSave = DataManager::Instance()->serverSaveDateTime;
        for (;;) {
            co_await RealSeconds{0.5};
            peak.Look();
            if (DataManager::Instance()->serverSaveDateTime != lastSave) {
                lastSave = DataManager::Instance()->serverSaveDateTime;
                ++saves;
            }
        }
    }

    void WatchHidden() {
        peak.Look();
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
    int saves = 0;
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
    watcher->StartTask(watcher->WatchMemory());
    const Subscription idling = window.Idled.Subscribe([&] {
        application.PollNetwork();
        watcher->WatchHidden();
    });
    for (auto _ : state) window.Run(application.engine());
    if (!watcher->problem.empty()) state.SkipWithError(watcher->problem.c_str());
    state.counters = watcher->counters;
    state.counters["peakMb"] = PeakResidentMegabytes();
    state.counters["packings"] = static_cast<double>(window.Packings());
    watcher->peak.Report(state);
    application.Quit();
}
BENCHMARK(RealWindow)->Apply(Once);

}  // namespace
