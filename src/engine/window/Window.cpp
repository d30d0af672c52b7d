#include "engine/window/Window.h"

#include <malloc.h>

#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileCache.h"
#include "engine/text/Font.h"
#include "engine/time/Time.h"
#include "engine/window/Display.h"
#include "engine/window/InputTranslation.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::round<SteadyClock::duration>(std::chrono::duration<float>(Time::kFrameSeconds));
constexpr int kIdleMilliseconds = 250;
/// Every few seconds, in the rest after a frame, the heap gives back the pages that it no longer uses: those of the
/// tiles that the atlas let go, and those that the frames' passing work leaves free. It takes under a millisecond.
constexpr int kFramesBetweenTrims = 100;
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr float kSmallestScale = 0.25f;
constexpr int kIconSide = 128;
constexpr Vec2 kOutsideCanvas{-1, -1};

/// SDL's video, for as long as it lives.
struct Video {
    Video() {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

float ScaleToFit(Vec2 room) {
    return std::min(room.x / kCanvasSize.x, room.y / kCanvasSize.y);
}

/// The largest rectangle of whole pixels in the middle of `room` that has the canvas's proportions.
Rect Letterbox(Vec2 room) {
    const Vec2 size = kCanvasSize * ScaleToFit(room);
    const Vec2 margin = (room - size) / 2;
    return {std::floor(margin.x), std::floor(margin.y), std::round(size.x), std::round(size.y)};
}

/// What a frame is painted over: nothing when it paints every pixel of the window anyway.
std::optional<Color> Background(const DrawList& list, const Rect& viewport, Vec2 pixels) {
    if (viewport == Rect{0, 0, pixels.x, pixels.y} && list.Covers(pixels)) return std::nullopt;
    return Color::Black();
}

SDL_Window* OpenWindow(const std::string& title) {
    float scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        const Vec2 room = Vec2{static_cast<float>(screen.w), static_cast<float>(screen.h)} * kShareOfScreen;
        scale = std::clamp(ScaleToFit(room), kSmallestScale, 1.f);
    }
    const Vec2 size = kCanvasSize * scale;
    // Nothing is drawn with a depth test, so the window needs no depth buffer: without one a software renderer also
    // paints a frame in less time.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                         RoundToInt(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

std::string ReadClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

struct Window::Parts {
    explicit Parts(const std::string& title) : window(OpenWindow(title), SDL_DestroyWindow) {}

    const Font& font = Font::Current();
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Display> display = Display::Open(window.get());
    TileCache tiles{*display, TileCache::Pace::Smooth};
    DrawList list{tiles};
};

Window::Window(const std::string& title) : parts(std::make_unique<Parts>(title)) {
    const Vec2 smallest = kCanvasSize * kSmallestScale;
    SDL_SetWindowMinimumSize(parts->window.get(), ToInt(smallest.x), ToInt(smallest.y));
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(Sprite icon) {
    Bitmap bitmap = icon ? RasteriseSvg(icon.GetPicture()->ToSvg(kIconSide, kIconSide)) : Bitmap();
    if (bitmap.IsEmpty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.At(0, 0), kIconSide, kIconSide, 32,
                                                              kIconSide * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(parts->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Run(Engine& engine) {
    // Only now, so that a start which fails flashes no window.
    SDL_ShowWindow(parts->window.get());
    Input& input = Input::Get();
    input.readClipboard = ReadClipboard;
    input.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    const Subscription typing =
        input.TextInputChanged.Subscribe([this](std::optional<Rect> field) { SetTextInput(field); });

    int frames = 0;
    for (auto due = SteadyClock::now(); !engine.IsQuitRequested();) {
        SDL_Event event;
        if (engine.IsBackground()) {
            if (SDL_WaitEventTimeout(&event, kIdleMilliseconds)) Handle(event, engine);
            Idled();
            continue;
        }
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + kFrame, SteadyClock::now());
        std::this_thread::sleep_until(due);
        while (SDL_PollEvent(&event)) Handle(event, engine);
        if (engine.IsBackground()) continue;
        engine.RunFrame();
        Log::Contain([&] { DrawFrame(engine); });
        if (++frames % kFramesBetweenTrims == 0) malloc_trim(0);
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) {
        engine.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        const bool isAway = SDL_GetWindowFlags(parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        if (isAway == engine.IsBackground()) return;
        // The game plays by itself, so the screen stays awake for as long as it can be seen.
        isAway ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        // The release of a held button never reaches a hidden window, and the button would go on repeating.
        if (Input::Get().IsPointerHeld()) Input::Get().Post({InputEvent::Kind::PointerUp, kOutsideCanvas});
        // Nothing is drawn until it is back, so the layers' textures would only take memory.
        if (isAway) parts->list.ForgetLayers(*parts->display);
        engine.SetBackground(isAway);
    } else if (std::optional<InputEvent> translated = TranslateInput(event, ToCanvas())) {
        Input::Get().Post(std::move(*translated));
    }
}

void Window::DrawFrame(Engine& engine) {
    const Vec2 pixels = parts->display->PixelSize();
    const Rect viewport = Letterbox(pixels);
    if (viewport.IsEmpty()) return;
    parts->list.Begin(kCanvasRect, ScaleToFit(pixels));
    engine.Draw(parts->list);
    parts->display->BeginFrame(viewport, Background(parts->list, viewport, pixels));
    parts->list.Submit(*parts->display);
    parts->display->Present();
}

Bitmap Window::Photograph(Engine& engine, bool takesShortcuts) {
    SDL_ShowWindow(parts->window.get());
    const Vec2 pixels = parts->display->PixelSize();
    parts->list.TakeShortcuts(takesShortcuts);
    for (;;) {
        parts->list.Begin(kCanvasRect, ScaleToFit(pixels));
        engine.Draw(parts->list);
        if (!parts->tiles.IsLackingPictures()) break;
        parts->tiles.AwaitPictures(SteadyClock::now() + std::chrono::seconds(10));
    }
    parts->list.TakeShortcuts(true);
    const Rect viewport = Letterbox(pixels);
    // Where the frame takes it that it paints every pixel, a loud colour beneath shows those that it misses.
    const Color unpainted = Color::FromBytes(255, 0, 255);
    const std::optional<Color> background = Background(parts->list, viewport, pixels);
    parts->display->BeginFrame(viewport, takesShortcuts ? background.value_or(unpainted) : Color::Black());
    parts->list.Submit(*parts->display);
    return parts->display->ReadPixels();
}

int64_t Window::Packings() const {
    return parts->tiles.Packings();
}

void Window::SetTextInput(const std::optional<Rect>& field) {
    if (!field) return SDL_StopTextInput();
    const Rect place = ToCanvas().Inverse().Bounds(*field);
    const SDL_Rect area{ToInt(place.x), ToInt(place.y), ToInt(place.width), ToInt(place.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

Matrix Window::ToCanvas() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(parts->window.get(), &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Rect shown = Letterbox(size);
    const float scale = ScaleToFit(size);
    return Matrix{{scale, 0}, {0, -scale}, {shown.x, shown.Max().y}}.Inverse();
}
