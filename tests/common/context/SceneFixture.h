#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContextView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "tests/common/context/ContextFixture.h"

namespace quorva::common::testing {

using MainLikeView = ModuleContextViewOf<MainLike>;

// A scene whose first object owns a main-like context ("MainModule", code 3,
// registered); modules are added as objects that own plain module contexts.
// The client setup in the tree holds what a test installs.
struct SceneContexts {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<ClientSetup> setup = makeTestSetup();
    std::shared_ptr<ioc::ContextTree> tree = treeWith(scene, setup);
    engine::GameObject& mainObject = scene.createObject("MainContext");
    ModuleContextView& main = mainObject.addComponent<MainLikeView>();
    std::shared_ptr<IContextModel> registry;

    SceneContexts() {
        main.SetId("MainModule");
        main.SetCode(3);
        registry = main.Context()->injector().get<IContextModel>();
        registry->ADD("MainModule", main);
    }

    // A module object named after its id, registered, under parent (none: a root).
    template <class View = ModuleContextView>
    ModuleContextView& addModule(const std::string& id, engine::GameObject* parent = nullptr,
                                 std::uint8_t code = 0) {
        auto& object = scene.createObject(id, parent);
        auto& view = object.addComponent<View>();
        view.SetId(id);
        view.SetCode(code);
        registry->ADD(id, view);
        return view;
    }
    // The scene's context tree, holding the setup before any context binds.
    static std::shared_ptr<ioc::ContextTree> treeWith(const engine::Scene& scene,
                                                      std::shared_ptr<ClientSetup> setup) {
        auto tree = ModuleContextView::TreeOf(scene);
        tree->injector()->bindValue(std::move(setup));
        return tree;
    }
    void frame(int count = 1) { engine::runFrames(scene, clock, 0.02, count); }
};

}  // namespace quorva::common::testing
