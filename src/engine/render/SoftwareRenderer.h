#pragma once

#include <map>

#include "engine/render/Renderer.h"

/// Draws into a bitmap what a graphics card would, for screenshots and for machines without one.
class SoftwareRenderer : public Renderer {
public:
    Bitmap target;

    int CreateTexture(int width, int height) override;
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override;
    void DestroyTexture(int texture) override;
    Bitmap ReadTexture(int texture, int x, int y, int width, int height) override;
    int CreateTarget(const Rect& area) override;
    void DrawInto(int target) override;
    /// Samples and covers as asked, as a graphics card would, so that a triangle wrongly given the nearest texel or no
    /// blending shows.
    void Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) override;

private:
    std::map<int, Bitmap> textures;
    /// Where each target lies in the frame.
    std::map<int, Rect> areas;
    int lastTexture = 0;
    /// The frame, while a target is drawn into in its place, and the target.
    Bitmap frame;
    int drawnInto = 0;
};
