/*
 * Gives a panel test its own scene, in which a named template is instantiated and stepped frame by
 * frame. A test takes its models from model(), so that they share one dispatcher, gets the panel's
 * root from make(), fills the view's fields and starts the view itself, then moves time with
 * frame() or seconds(). The template library and the canvas are created by the first make() and
 * reused by later ones. Heard records what a view sends on a dispatcher.
 */
#pragma once

// A shipped slot panel made from its template with the client's classes and
// the built packs, on a stepped clock; its models are handed over as the
// mediators do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SlotScreen.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotProgressiveModel.h"
#include "platform/ioc/EventKey.h"

namespace quorva::games::slots::testing {

struct Panel {
    static constexpr float kDt = 1.0f / 60;

    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::vector<std::shared_ptr<assets::AssetPack>> packs{builtPack("slots"), builtPack("common"),
                                                          builtPack("main"), builtPack("builtin")};
    // The lambda reads packs through this on each call, so a Panel must stay at the address where
    // it was built.
    render::PackSprites sprites{[this] { return packs; }};
    std::shared_ptr<common::ClientSetup> setup = client::MakeClientSetup();
    std::unique_ptr<ui::TemplateLibrary> library;
    engine::ManualClock clock;
    // The scene uses the clock, so it is declared after it and destroyed before it.
    engine::Scene scene{clock};
    engine::GameObject* canvas = nullptr;

    // Works in the member initialisers of a derived struct too, because the base and its
    // dispatcher are complete by then.
    template <class M>
    std::shared_ptr<M> model() {
        auto m = std::make_shared<M>();
        m->Dispatcher = dispatcher;
        return m;
    }

    // The template's root after its first frame (the starts have run).
    engine::GameObject& make(const std::string& name) {
        if (!library) {
            library = std::make_unique<ui::TemplateLibrary>(setup->classes(), &sprites);
            library->setTheme(::quorva::testing::contentTheme(kSource / "content"));
            EXPECT_EQ(
                library->addFolder(kSource / "content/packs/slots/templates/SlotView/Prefabs"),
                std::vector<std::string>{});
            canvas = &scene.createObject("Canvas");
            canvas->addComponent<ui::Canvas>().setScreenSize({1280, 720});
        }
        std::string error;
        engine::GameObject* root = library->instantiate(scene, name, canvas, &error);
        EXPECT_NE(root, nullptr) << error;
        frame();
        return *root;
    }

    void frame(int count = 1) { engine::runFrames(scene, clock, kDt, count); }
    // Adding 0.5 makes the cast round to the nearest frame. The float kDt is slightly more than
    // 1/60, so 0.6 s gives just under 36 and would be cut to 35.
    void seconds(double s) { frame(static_cast<int>(s / kDt + 0.5)); }
    int heard(const std::string& sound) const {
        return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
    }
    static std::string text(const engine::GameObject& o) { return Machine::text(o); }
};

// Counts a view event and keeps its last data.
template <class T>
struct Heard {
    int count = 0;
    T last{};
    ioc::ListenerId id{};
    // The listener keeps a pointer to this object and stays registered, so a Heard must not be
    // moved and must outlive the last event sent.
    Heard(ioc::EventDispatcher& on, const ioc::Key<T>& key) {
        id = on.addListener(key, [this](const T& data) {
            ++count;
            last = data;
        });
    }
};

// For keys without data: the listener takes no argument, and there is no last value to keep.
template <>
struct Heard<void> {
    int count = 0;
    Heard(ioc::EventDispatcher& on, const ioc::Key<>& key) {
        on.addListener(key, [this] { ++count; });
    }
};

}  // namespace quorva::games::slots::testing
