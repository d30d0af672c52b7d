// Shows every widget in a real window, and prints what is done to them. With a file's name it takes a screenshot
// instead.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Photographer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/window/Window.h"
#include "platform/files/Folders.h"

namespace {

template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
    // Standard output is usually buffered in blocks when it goes to a pipe or a file, so without
    // the flush a line could appear long after the event it tells of.
    std::fflush(stdout);
}

class Narrator : public Component {
    void OnFirstFrame() override {
        for (const Handle<PointerArea>& control : node().GetAllInChildren<PointerArea>()) {
            const Vec2 centre = control->box().CanvasRect().Center();
            // Inactive controls are left out here, yet they are listened to below, so one that
            // becomes active later still reports its clicks. The height is turned over for
            // printing: on a canvas 1000 high, a centre at y 300 is printed as 700.
            if (control->IsActive())
                Say("{} at {:.0f} {:.0f}", control->node().name, centre.x, kCanvasSize.y - centre.y);
            // The handle is captured by value, because the loop's reference does not outlive this
            // method while the listener does.
            Listen(control->Clicked, [control] { Say("{} clicked", control->node().name); });
        }
        // The scene must hold an input field, since the result is used without a check.
        Listen(node().GetInChildren<InputField>()->Submitted,
               [](const std::string& text) { Say("submitted {}", text); });
        Listen(Engine::Get().BackgroundChanged, [](bool isAway) { Say("{}", isAway ? "background" : "foreground"); });
        Say("ready");
    }

    void Update() override {
        if (Input::Get().WasBackPressed()) Engine::Get().RequestQuit();
        for (const Handle<ScrollView>& view : node().GetAllInChildren<ScrollView>()) {
            const bool hasMoved = view->IsActive() && view->Offset() != Vec2();
            // The insertion succeeds once for a name, so a view is reported when it first leaves
            // offset zero and not in the frames after. Views that share a name are reported once
            // between them.
            if (hasMoved && scrolled.insert(view->node().name).second) Say("{} scrolled", view->node().name);
        }
    }

    std::set<std::string> scrolled;
};

void Build() {
    Resources::AddFolder(FindProgramFolder("tests/engine/resources"));
    Scene::Get().Instantiate("Gallery")->Add<Narrator>();
}

void Photograph(const char* file) {
    // Declared before the engine, so that it is destroyed after it.
    SteppedClock clock;
    Engine engine(FindProgramFolder("resources"), clock);
    Build();
    // The clock advances in the body and the frame runs after it, so the first frame already sees
    // one step of time.
    for (; clock.RealSeconds() < 1.2; engine.RunFrame()) clock.Advance(Time::kFrameSeconds);
    Photographer().Shoot().SavePng(file);
}

void Show() {
    Window window("Gallery");
    const Clock clock;
    Engine engine(FindProgramFolder("resources"), clock);
    Build();
    window.Run(engine);
    Say("quit after {} frames in {:.2f} s", Time::FrameCount(), Time::RealNow());
}

}  // namespace

int main(int argc, char** argv) try {
    std::string shot;
    CLI::App app("Shows every widget in a real window, and prints what is done to them.", "wendrel-gallery");
    app.add_option("shot", shot, "Takes a screenshot into this PNG file instead");
    // The macro returns from main by itself, with its own exit code, when parsing fails or help is
    // asked for.
    CLI11_PARSE(app, argc, argv);
    shot.empty() ? Show() : Photograph(shot.c_str());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
