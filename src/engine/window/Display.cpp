/*
 * Frames reach the window in one of two ways: through an accelerated SDL renderer, or through
 * `SoftwareRenderer`, whose bitmap is copied to the window's surface. `Open` chooses between them
 * once. In both, `BeginFrame` sets the `area` that the later calls rely on, so it comes before
 * drawing, reading back and `Present`. Textures and targets share one row of numbers in the
 * accelerated display, where 0 stands for no texture in `Draw` and for the window itself in
 * `DrawInto`.
 */
#include "engine/window/Display.h"

#include <map>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/SoftwareRenderer.h"

namespace {

template <class T>
T* Checked(T* made) {
    if (!made) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    return made;
}

SDL_Rect ToSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

// The source is added as it is and only what lies beneath is scaled by one minus alpha. White at
// half alpha is stored as 128 and gives 128 over black; SDL's ordinary blending would multiply by
// alpha again and give 64.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Owns the SDL renderer that it is given, hence no copies: a second one would destroy it again.
class AcceleratedDisplay final : public Display {
public:
    explicit AcceleratedDisplay(SDL_Renderer* renderer) : renderer(renderer) {}
    AcceleratedDisplay(const AcceleratedDisplay&) = delete;
    ~AcceleratedDisplay() override { SDL_DestroyRenderer(renderer); }

    int CreateTexture(int width, int height) override {
        // A target, so that its texels can be read back.
        SDL_Texture* texture = MakeTexture(width, height);
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The filter and blending noted here must match what was just set on the texture, since
        // `Draw` calls SDL only when they differ from what it wants. Counting up before use makes
        // 1 the first number and leaves 0 free.
        textures[++lastTexture] = {texture, Sampling::Linear, Cover::Blend};
        return lastTexture;
    }
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.Width(), bitmap.Height()};
        SDL_UpdateTexture(textures.at(texture).texture, &area, &bitmap.At(0, 0), area.w * sizeof(Pixel));
    }
    void DestroyTexture(int texture) override {
        // The number must be one that is still in the map, as the extracted entry is used
        // unchecked. For a plain texture the erase below finds nothing, which does no harm.
        SDL_DestroyTexture(textures.extract(texture).mapped().texture);
        targetAreas.erase(texture);
    }
    Bitmap ReadTexture(int texture, int x, int y, int width, int height) override {
        Bitmap texels(width, height);
        SDL_SetRenderTarget(renderer, textures.at(texture).texture);
        const SDL_Rect part{x, y, width, height};
        const int failed =
            SDL_RenderReadPixels(renderer, &part, SDL_PIXELFORMAT_RGBA32, &texels.At(0, 0), width * sizeof(Pixel));
        // Reading made the texture the render target, so the earlier target and its viewport are
        // put back, whether or not the read failed. A failure gives an empty bitmap here, where
        // `ReadPixels` throws.
        DrawInto(drawnInto);
        return failed ? Bitmap() : texels;
    }
    int CreateTarget(const Rect& area) override {
        const SDL_Rect place = ToSdl(area);
        SDL_Texture* texture = MakeTexture(place.w, place.h);
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        textures[++lastTexture] = {texture, Sampling::Linear, Cover::Blend};
        targetAreas[lastTexture] = place;
        return lastTexture;
    }
    void DrawInto(int target) override {
        drawnInto = target;
        if (target == 0) {
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderSetViewport(renderer, &area);
            return;
        }
        SDL_SetRenderTarget(renderer, textures.at(target).texture);
        // The frame's viewport, moved so that the target's area lands on its texels.
        const SDL_Rect& place = targetAreas.at(target);
        // For a target whose area starts at (100, 40) the viewport starts at (-100, -40), so a
        // vertex at (110, 45) lands on texel (10, 5). Callers can thus keep the frame's
        // coordinates.
        const SDL_Rect shifted{-place.x, -place.y, area.w, area.h};
        SDL_RenderSetViewport(renderer, &shifted);
    }
    void Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) override {
        const SDL_BlendMode blend = cover == Cover::Opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        SDL_Texture* drawn = nullptr;
        if (texture == 0) {
            // SDL takes the blending of untextured triangles from the renderer and that of
            // textured ones from the texture, so each branch sets its own.
            SDL_SetRenderDrawBlendMode(renderer, blend);
        } else {
            Texture& kept = textures.at(texture);
            if (kept.sampling != sampling) {
                // The triangles queued so far keep the filter that they were given.
                SDL_RenderFlush(renderer);
                SDL_SetTextureScaleMode(kept.texture,
                                        sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                kept.sampling = sampling;
            }
            // SDL notes the blending with each queued draw, so unlike the filter it can change
            // without a flush.
            if (kept.cover != cover) {
                SDL_SetTextureBlendMode(kept.texture, blend);
                kept.cover = cover;
            }
            drawn = kept.texture;
        }
        // Position, colour and uv are read out of the same array, one whole vertex apart. There is
        // no index list, so every three vertices in a row make a triangle. `vertices` must not be
        // empty, because its first element is taken.
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer, drawn, &first.position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof first,
                              drawn ? &first.uv.x : nullptr, drawn ? sizeof first : 0,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
    }

    Vec2 PixelSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    void BeginFrame(const Rect& viewport, std::optional<Color> background) override {
        area = ToSdl(viewport);
        SDL_RenderSetViewport(renderer, &area);
        // A clear costs llvmpipe about a millisecond for a tall window.
        if (!background) return;
        const Pixel color = Pixel::From(*background);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        // SDL clears the whole target regardless of the viewport, so the margins around the frame
        // get the colour too.
        SDL_RenderClear(renderer);
    }
    Bitmap ReadPixels() override {
        Bitmap frame(area.w, area.h);
        // Within the viewport.
        const SDL_Rect whole{0, 0, area.w, area.h};
        if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA32, &frame.At(0, 0), area.w * sizeof(Pixel))) {
            throw std::runtime_error(fmt::format("cannot read the window's pixels: {}", SDL_GetError()));
        }
        return frame;
    }
    void Present() override { SDL_RenderPresent(renderer); }

private:
    struct Texture {
        SDL_Texture* texture;
        Sampling sampling;
        Cover cover;
    };

    /// SDL's fixed-pipeline renderer turns texturing off as it makes a texture while it still takes it for on, so
    /// that the textured triangles after it would come out in their vertices' colours. So the triangles queued before
    /// are drawn first, and one without a texture, covering no pixel, is queued after it, so that the next textured
    /// ones turn texturing on again.
    SDL_Texture* MakeTexture(int width, int height) {
        SDL_RenderFlush(renderer);
        SDL_Texture* texture =
            Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
        const SDL_Vertex nothing[3]{};
        SDL_RenderGeometry(renderer, nullptr, nothing, 3, nullptr, 0);
        return texture;
    }

    SDL_Renderer* renderer;
    std::map<int, Texture> textures;
    std::map<int, SDL_Rect> targetAreas;
    int lastTexture = 0;
    int drawnInto = 0;
    SDL_Rect area{};
};

/// SDL's own software path neither filters triangles nor blends premultiplied colours.
class SoftwareDisplay final : public Display {
public:
    // Asking for the surface now makes a window that has none fail on opening instead of in its
    // first frame.
    explicit SoftwareDisplay(SDL_Window* window) : window(window) { Checked(SDL_GetWindowSurface(window)); }

    int CreateTexture(int width, int height) override { return renderer.CreateTexture(width, height); }
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override {
        renderer.UpdateTexture(texture, x, y, bitmap);
    }
    void DestroyTexture(int texture) override { renderer.DestroyTexture(texture); }
    Bitmap ReadTexture(int texture, int x, int y, int width, int height) override {
        return renderer.ReadTexture(texture, x, y, width, height);
    }
    int CreateTarget(const Rect& area) override { return renderer.CreateTarget(area); }
    void DrawInto(int target) override { renderer.DrawInto(target); }
    void Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) override {
        renderer.Draw(texture, vertices, sampling, cover);
    }

    Vec2 PixelSize() const override {
        // The surface is fetched afresh each time, because SDL replaces it when the window is
        // resized.
        const SDL_Surface* surface = Checked(SDL_GetWindowSurface(window));
        return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    void BeginFrame(const Rect& viewport, std::optional<Color> background) override {
        area = ToSdl(viewport);
        // Without a background the last frame's bitmap is kept if its size still fits. After a
        // resize a new one is made, black where no colour was given.
        if (!background && renderer.target.Width() == area.w && renderer.target.Height() == area.h) return;
        renderer.target = Bitmap(area.w, area.h, Pixel::From(background.value_or(Color::Black())));
    }
    Bitmap ReadPixels() override { return renderer.target; }
    void Present() override {
        SDL_Surface* surface = Checked(SDL_GetWindowSurface(window));
        // The surface borrows the bitmap's memory, so freeing it leaves the bitmap alone. Its
        // format has no alpha, so the blit copies colours without blending them.
        SDL_Surface* frame = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
            &renderer.target.At(0, 0), area.w, area.h, 32, area.w * sizeof(Pixel), SDL_PIXELFORMAT_BGR888));
        // The blit covers only `area`, so the margins are blackened first or they would keep old
        // pixels.
        SDL_FillRect(surface, nullptr, 0);
        SDL_BlitSurface(frame, nullptr, surface, &area);
        SDL_FreeSurface(frame);
        SDL_UpdateWindowSurface(window);
    }

private:
    SDL_Window* window;
    SoftwareRenderer renderer;
    SDL_Rect area{};
};

}  // namespace

std::unique_ptr<Display> Display::Open(SDL_Window* window) {
    // Without its shader programs SDL's OpenGL renderer draws the same pixels, and a software OpenGL keeps about
    // 10 MiB less for it, at about a tenth more of the processor's time a frame.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        // This doubles as a test: a driver that cannot do the custom blending returns an error.
        // Its renderer is then destroyed before the software display asks for the window's
        // surface, as SDL does not allow both on one window.
        if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {
            return std::make_unique<AcceleratedDisplay>(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    return std::make_unique<SoftwareDisplay>(window);
}
