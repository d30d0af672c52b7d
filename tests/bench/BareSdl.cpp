// The yardstick for `RealWindow`: what SDL's own renderer costs for a frame of the same size, a backdrop and 400
// sprites from one atlas, drawn the plainest way, on the same display and the same core.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kSprites = 400;
constexpr int kSpriteSide = 48;
constexpr int kAtlasSide = 1024;
// The first seconds, with start-up and the first uploads, stay out of the figures.
constexpr double kSettleSeconds = 3;
constexpr double kMeasuredSeconds = 15;
// About 30 frames a second; a look at the memory every 15 frames thus comes about twice a second.
constexpr Uint32 kFrameMilliseconds = 33;
constexpr int kFramesBetweenLooks = 15;

/// Straight-alpha RGBA, from a function of the pixel.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, auto pixelAt) {
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = pixelAt(x, y);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes: four a pixel, with no padding between rows.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Red goes into the lowest byte, as SDL_PIXELFORMAT_ABGR8888 expects: Rgba(1, 2, 3, 4) gives
// 0x04030201. Each part must lie within 0 to 255, or it spills into its neighbours.
Uint32 Rgba(int r, int g, int b, int a) {
    return static_cast<Uint32>(r) | static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b) << 16 |
           static_cast<Uint32>(a) << 24;
}

void BareSdl(benchmark::State& state) {
    // SDL reads this hint when it creates the renderer, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    const int width = static_cast<int>(kCanvasSize.x);
    const int height = static_cast<int>(kCanvasSize.y);
    SDL_Window* window = SDL_CreateWindow("Wendrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    // Without the vsync flag, the pace is left to the delay at the end of each frame.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!window || !renderer) throw std::runtime_error(SDL_GetError());

    SDL_Texture* backdrop = MakeTexture(
        renderer, width, height, [](int x, int y) { return Rgba(40 + x % 64, 60 + y % 96, 90 + (x ^ y) % 32, 255); });
    // Round sprites with soft edges, a different tint in each cell of the atlas.
    SDL_Texture* atlas = MakeTexture(renderer, kAtlasSide, kAtlasSide, [](int x, int y) {
        const int cx = x % kSpriteSide - kSpriteSide / 2;
        const int cy = y % kSpriteSide - kSpriteSide / 2;
        // The alpha falls with the squared distance from the centre of the cell: 576 at the middle
        // is cut to 255, 20 pixels out leaves 576 - 400 = 176, and from 24 pixels on it is 0.
        const int inside = std::clamp((kSpriteSide / 2) * (kSpriteSide / 2) - cx * cx - cy * cy, 0, 255);
        return Rgba(x / kSpriteSide * 12 % 256, y / kSpriteSide * 12 % 256, 200, inside);
    });
    // 21 whole cells fit into a row of 1024 pixels. The 400 sprites then take 20 rows, 960 pixels
    // high, so no source rectangle leaves the atlas.
    constexpr int kPerRow = kAtlasSide / kSpriteSide;
    constexpr int kColumns = 10;

    int frames = 0;
    PeakShares peak;
    double cpuStart = 0;
    Uint32 measuredFrom = 0;
    const Uint32 start = SDL_GetTicks();
    for (auto _ : state) {
        for (Uint32 now = SDL_GetTicks(); now - start < (kSettleSeconds + kMeasuredSeconds) * 1000;
             now = SDL_GetTicks()) {
            // Zero means that measuring has not begun. Once the settling time is over, the frame
            // count starts again together with the clock and the processor time, so that the three
            // cover the same stretch.
            if (!measuredFrom && now - start >= kSettleSeconds * 1000) {
                measuredFrom = now;
                cpuStart = CpuSeconds();
                frames = 0;
            }
            // The events are dropped, but they must be fetched, or the desktop may take the window
            // for hung.
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            // The opaque backdrop fills the whole frame, so nothing needs clearing first.
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            for (int sprite = 0; sprite < kSprites; ++sprite) {
                const SDL_Rect from{sprite % kPerRow * kSpriteSide, sprite / kPerRow * kSpriteSide, kSpriteSide,
                                    kSpriteSide};
                // The sprites lie in layers of 140, ten across and fourteen down, each layer
                // shifted by 7 and 9 pixels. Sprite 295 is cell 15 of layer 2: x is 20 + 5 * 68 +
                // 14 = 374 and y is 20 + 88 + 18 = 126.
                const int cell = sprite % (kColumns * 14);
                const SDL_Rect to{20 + cell % kColumns * 68 + sprite / 140 * 7,
                                  20 + cell / kColumns * 88 + sprite / 140 * 9, kSpriteSide, kSpriteSide};
                SDL_RenderCopy(renderer, atlas, &from, &to);
            }
            SDL_RenderPresent(renderer);
            if (++frames % kFramesBetweenLooks == 0) peak.Look();
            const Uint32 spent = SDL_GetTicks() - now;
            // A frame that took 20 ms sleeps for 13; one that took longer than 33 does not sleep,
            // and the lost time is not made up.
            if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
        }
    }
    const double seconds = (SDL_GetTicks() - measuredFrom) / 1000.0;
    state.counters["framesPerSecond"] = frames / seconds;
    state.counters["corePercent"] = (CpuSeconds() - cpuStart) / seconds * 100;
    state.counters["cpuMsPerFrame"] = (CpuSeconds() - cpuStart) * 1000 / frames;
    state.counters["peakMb"] = PeakResidentMegabytes();
    peak.Report(state);
    SDL_DestroyTexture(atlas);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
// A single iteration, since the loop inside it already lasts 18 seconds.
BENCHMARK(BareSdl)->Name("RealWindow/bareSdl")->Apply(Once);

}  // namespace
