#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::render::testing {

using Rgba = std::array<int, 4>;

// A scene with one canvas the size of an off-screen surface, drawn by the
// real renderer: build the tree, then shoot() lays it out, draws it and
// hands back the pixels.
struct RenderHarness {
    RenderHarness(int width, int height)
        : surface(OffscreenSurface::create(width, height)), fonts(FontLibrary::create()) {
        fonts->addDefaultFonts();
        renderer = std::make_unique<SceneRenderer>(*surface, *fonts);
        canvas.addComponent<ui::Canvas>().setScreenSize(
            {static_cast<float>(width), static_cast<float>(height)});
    }

    // A child placed by its lower-left corner in the parent's rectangle,
    // with an untextured image of that colour unless `color` is none.
    static engine::GameObject& box(engine::GameObject& parent, std::string name, ui::Rect r,
                                   std::optional<ui::Color> color) {
        engine::GameObject& o = parent.createChild(std::move(name));
        ui::Anchoring a;
        a.anchorMin = a.anchorMax = {0, 0};
        a.pivot = {0, 0};
        a.anchoredPosition = {r.x, r.y};
        a.sizeDelta = {r.width, r.height};
        ui::RectTransform::of(o).setAnchoring(a);
        if (color) {
            o.addComponent<ui::Image>().setColor(*color);
        }
        return o;
    }

    Pixels shoot(double dt = 1.0 / 60) {
        renderer->fitCanvases(scene);
        engine::runFrames(scene, clock, dt);
        renderer->render(scene);
        return surface->readPixels();
    }

    // Pixel at (x, y) counted from the top-left of the surface.
    static Rgba at(const Pixels& p, int x, int y) {
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                        static_cast<std::size_t>(x)) *
                       4;
        return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
    }
    static bool near(Rgba a, Rgba b, int tolerance = 3) {
        for (std::size_t c = 0; c < 4; ++c) {
            if (std::abs(a[c] - b[c]) > tolerance) {
                return false;
            }
        }
        return true;
    }
    // Pixels in [x0, x1) x [y0, y1) brighter than half grey.
    static int brightPixels(const Pixels& p, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += at(p, x, y)[0] > 128 ? 1 : 0;
            }
        }
        return count;
    }

    static std::string show(Rgba c) {
        return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
               std::to_string(c[2]) + "," + std::to_string(c[3]) + ")";
    }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneRenderer> renderer;
    engine::GameObject& canvas = scene.createObject("Canvas");
};

}  // namespace quorva::render::testing
