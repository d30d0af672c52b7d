/*
 * Runs the game frame by frame under the driver's control. RunFrame is the one step that the rest
 * builds on: it settles the network, moves the clock, runs the application and throws if a fault
 * was logged. Waiting and input are made of such frames, and RunPatientFrame adds what a bad
 * network demands. Clock, frame times and offline mode live in the RunState, which is passed in
 * and so can serve several starts.
 */
#include "driver/Game.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "driver/Screen.h"
#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "platform/Platform.h"
#include "server/GameServer.h"

namespace {

/// Keeps the seeds of a run's starts apart from those of other runs.
constexpr int64_t kSeedsPerStart = 1'000'003;
constexpr std::chrono::seconds kLongestReply{30};
// On a bad network: when a reply is overdue, and how long each frame waits for it from then on.
constexpr std::chrono::milliseconds kPromptReply{500};
constexpr std::chrono::milliseconds kGlance{1};
constexpr int kDragFrames = 8;
constexpr double kRestSeconds = 0.3;
constexpr auto kFrameDuration =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(Time::kFrameSeconds));

// Only queues the event; a frame has to run before the game reacts.
void Post(InputEvent::Kind kind, Vec2 point) {
    Input::Get().Post({kind, point});
}

/// A dialog about the network, and the buttons that get a player past it, in the order in which they are sought.
struct NetworkDialog {
    // Matched against the text on screen, so it must stay the same as the dialog's Korean source
    // text.
    std::string_view text;
    std::array<std::string_view, 2> answers;
};

// A dialog that offers to try again is answered so; one that only tells of the loss is closed.
constexpr NetworkDialog kNetworkDialogs[] = {
    {"네트웍 오류가 발생하였습니다.", {"재시도", "닫기"}},
    {"서버와의 연결이 끊겼습니다.", {"재시도", "확인"}},
    {"서버에 접속할 수 없습니다.", {"확인", "닫기"}},
    {"로그인이 만료되었습니다.", {"확인", "확인"}},
};

/// The button that gets a player past a dialog about the network, if one is open.
std::optional<Vec2> FindNetworkAnswer() {
    const Screen screen(Screen::Scope::WithoutField);
    for (const NetworkDialog& dialog : kNetworkDialogs) {
        if (!screen.Shows(dialog.text)) continue;
        for (const std::string_view answer : dialog.answers) {
            // An answer that is missing or not usable is passed over, and the next is tried.
            if (const std::optional<Vec2> point = screen.AimAt(answer, true).point) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Game::Game(const RunOptions& options, RunState& state)
    : options(options), state(state), faultHook([this](const Log::Entry& entry) { NoteFault(entry); }) {
    // A new start takes the clock up where the last one left it, before the application exists to
    // read it.
    clock.Advance(state.clockSeconds);
    // With seed 5, the start for which `starts` is 2 gets 2 * 1000003 + 5 = 2000011.
    Random::Seed(options.seed + state.starts * kSeedsPerStart);
    application.emplace(options.application, clock);
    for (const std::string& setting : options.adminSettings) {
        const size_t equals = setting.find('=');
        if (equals == std::string::npos) throw std::invalid_argument("--setting takes NAME=VALUE: " + setting);
        LocalServer().ChangeAdminSetting(setting.substr(0, equals), setting.substr(equals + 1));
    }
    if (state.isOffline) LocalServer().SetAnswering(false);
    if (options.checksDrawing && std::getenv("DISPLAY")) window = std::make_unique<Window>("Wendrel");
}

// Needs the window, which exists only if the drawing is checked and a display is set; CheckDrawing
// asks for it first.
Bitmap Game::PhotographWindow(bool takesShortcuts) {
    return window->Photograph(application->engine(), takesShortcuts);
}

int64_t Game::WindowPackings() const {
    return window->Packings();
}

// Keeps only the first fault that no tolerated text occurs in. The lock allows for entries logged
// on other threads.
void Game::NoteFault(const Log::Entry& entry) {
    const auto isHeld = [&](const std::string& text) { return entry.message.find(text) != std::string::npos; };
    if (!entry.IsFault() || std::ranges::any_of(options.toleratedFaults, isHeld)) return;
    const std::lock_guard lock(faultMutex);
    if (!firstFault) firstFault = entry.message;
}

// The fault is not cleared, so every later call throws as well.
void Game::ThrowIfFaulted() {
    const std::lock_guard lock(faultMutex);
    if (firstFault) throw std::runtime_error("the game logged a fault: " + *firstFault);
}

void Game::AdvanceClock(double seconds) {
    clock.Advance(seconds);
    state.clockSeconds = clock.RealSeconds();
}

// On a good network, a frame waits until the requests are settled, and a server that hangs ends
// the run. On a bad one, the wait drops from 500 ms to 1 ms once a reply is overdue, so frames go
// on without it.
void Game::SettleNetwork() {
    if (options.hasBadNetwork) {
        isReplyOverdue = !Platform::Get().SettleNetwork(isReplyOverdue ? kGlance : kPromptReply);
    } else if (!Platform::Get().SettleNetwork(kLongestReply)) {
        throw std::runtime_error("the server neither answers nor fails");
    }
}

void Game::RunFrame() {
    if (Engine::Get().IsQuitRequested()) throw std::runtime_error("the game has quit; only `restart` can follow");
    SettleNetwork();
    AdvanceClock(Time::kFrameSeconds);
    const auto frameEnd = std::chrono::steady_clock::now() + kFrameDuration;
    const Stopwatch stopwatch;
    application->RunFrame();
    const int drawCalls = options.drawsEveryFrame ? standInWindow.Compose().DrawCallCount() : 0;
    state.frames.Add(Time::kFrameSeconds, stopwatch, drawCalls);
    // On a single core the pictures would otherwise wait for the end of the run.
    if (options.drawsEveryFrame) standInWindow.AwaitPictures(frameEnd);
    ThrowIfFaulted();
}

// On a bad network, runs on until no request is pending and no network dialog can be answered, so
// that a command does not meet either. Otherwise it is a single frame.
void Game::RunPatientFrame() {
    RunFrame();
    while (options.hasBadNetwork) {
        if (Platform::Get().http.isBusy()) {
            RunFrame();
        } else if (const std::optional<Vec2> answer = FindNetworkAnswer()) {
            Tap(*answer);
        } else {
            break;
        }
    }
}

// Extra frames spent on the network do not count, so on a bad network more time may pass than was
// asked for.
void Game::Wait(double seconds) {
    for (int frames = RoundToInt(seconds / Time::kFrameSeconds); frames > 0; --frames) RunPatientFrame();
}

// Tests the condition before each frame and once more after the last, so with 0 seconds it is
// still tested once. On a bad network a patient frame goes first, to clear away a dialog that is
// already open.
bool Game::WaitUntil(FunctionRef<bool()> condition, double seconds) {
    if (options.hasBadNetwork) RunPatientFrame();
    for (int frames = RoundToInt(seconds / Time::kFrameSeconds); !condition(); RunPatientFrame()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

// Requests under way are finished in the background first, or given up as overdue. Then the clock
// jumps in one step, with no frames between, and the frame after the return sees the whole absence
// at once.
void Game::GoAway(double seconds) {
    Engine::Get().SetBackground(true);
    do {
        SettleNetwork();
        application->PollNetwork();
    } while (Platform::Get().http.isBusy() && !isReplyOverdue);
    AdvanceClock(seconds);
    Engine::Get().SetBackground(false);
    RunFrame();
}

void Game::Quit() {
    application->Quit();
    ThrowIfFaulted();
}

void Game::Press(Vec2 point) {
    Post(InputEvent::Kind::PointerDown, point);
    RunFrame();
}

void Game::Release(Vec2 point) {
    Post(InputEvent::Kind::PointerUp, point);
    RunFrame();
}

void Game::Hold(Vec2 point, double seconds) {
    Press(point);
    Wait(seconds);
    Release(point);
}

// Moves in 8 equal steps, one a frame: a distance of 80 pixels goes 10 at a time. The pointer then
// rests at the end before it is lifted.
void Game::Drag(Vec2 from, Vec2 distance) {
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Post(InputEvent::Kind::PointerMove, from + distance * frame / kDragFrames);
        RunFrame();
    }
    Wait(kRestSeconds);
    Post(InputEvent::Kind::PointerUp, from + distance);
    RunFrame();
}

void Game::PressBack() {
    Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Back});
    RunFrame();
}

server::GameServer& Game::LocalServer() {
    if (!application->localServer()) throw std::runtime_error("this needs the game's own server, not --server");
    return *application->localServer();
}

// An absolute path is returned as it is, since joining it replaces the script's folder.
std::filesystem::path Game::Resolve(const std::string& path) const {
    return std::filesystem::path(options.script).parent_path() / path;
}
