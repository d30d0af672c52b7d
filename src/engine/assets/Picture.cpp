/*
 * Turns a picture into SVG text, and SVG text into a Bitmap whose colours are multiplied by their
 * alpha.
 */
#include "engine/assets/Picture.h"

#include <SDL_image.h>

#include "engine/assets/SvgWriter.h"

std::string Picture::ToSvg(int width, int height) const {
    return SvgWriter(*this).Write(width, height);
}

Bitmap RasteriseSvg(const std::string& svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so each starts at a multiple of the pitch.
        const auto* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        Pixel* to = &bitmap.At(0, y);
        for (int x = 0; x < surface->w; ++x, from += sizeof(Pixel)) {
            const auto weigh = [from](int channel) {
                // Adding 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
                // not 100.
                return static_cast<uint8_t>((from[channel] * from[3] + 127) / 255);
            };
            to[x] = {weigh(0), weigh(1), weigh(2), from[3]};
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}
