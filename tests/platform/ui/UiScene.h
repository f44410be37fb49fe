#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"

namespace quorva::ui::testing {

// A 800x600 canvas "Canvas" with an event system and a driver.
struct UiScene {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    EventSystem& events = scene.createObject("EventSystem").addComponent<EventSystem>();
    engine::GameObject& canvas = makeCanvas();
    UiDriver driver{scene, events};

    engine::GameObject& makeCanvas() {
        engine::GameObject& c = scene.createObject("Canvas");
        c.addComponent<Canvas>().setScreenSize({800, 600});
        return c;
    }

    // A child with a rectangle placed by its lower-left corner in the parent (whose pivot is
    // assumed at its centre for the canvas) and an image that takes hits.
    static engine::GameObject& box(engine::GameObject& parent, std::string name, Rect r,
                                   bool image = true) {
        engine::GameObject& o = parent.createChild(std::move(name));
        RectTransform& t = RectTransform::of(o);
        Anchoring a;
        a.anchorMin = a.anchorMax = {0, 0};
        a.pivot = {0, 0};
        a.anchoredPosition = {r.x, r.y};
        a.sizeDelta = {r.width, r.height};
        t.setAnchoring(a);
        if (image) {
            o.addComponent<Image>();
        }
        return o;
    }

    void frame(int count = 1) { engine::runFrames(scene, clock, 1.0 / 60, count); }
};

}  // namespace quorva::ui::testing
