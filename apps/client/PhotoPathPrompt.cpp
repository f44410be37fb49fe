/*
 * Asks for a path by dispatching an event that adds the screen, then polls for the outcome: ask()
 * stores the callback, update() waits for the screen to turn up in the prefab model and hooks its
 * buttons once, and each ending goes through finish(). The stored callback doubles as the sign
 * that a question is open.
 */
#include "apps/client/PhotoPathPrompt.h"

#include "common/context/EventNames.h"
#include "common/screens/IPrefabModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::client {
namespace {
// Frames the screen gets to appear before the prompt counts as not shown.
constexpr int kAppearFrames = 120;
}  // namespace

PhotoPathPrompt::PhotoPathPrompt(std::function<ioc::Injector*()> mainInjector)
    : mainInjector_(std::move(mainInjector)) {}

void PhotoPathPrompt::ask(Answer answer) {
    auto* in = mainInjector_();
    // A refused call drops its callback without calling it, and the question already open keeps
    // its own.
    if (answer_ || in == nullptr) {
        return;  // one question at a time
    }
    answer_ = std::move(answer);
    wired_ = false;
    waitedFrames_ = 0;
    protocol::PrefabItem item;
    item.Name = SCREEN;
    item.Url = SCREEN;
    item.ResourceBaseUrl = "Prefabs";
    item.ParentLayerName = "MessageLayer";
    in->get<ioc::EventDispatcher>()->dispatch(common::PrefabEvent::ADD_ITEM, item);
}

void PhotoPathPrompt::update() {
    if (!answer_) {
        return;
    }
    auto* in = mainInjector_();
    auto* screen = in ? in->get<common::IPrefabModel>()->Prefab(SCREEN) : nullptr;
    if (screen == nullptr) {
        // After wiring, a missing screen means it was closed, so the answer comes at once. Before
        // that each miss is counted, and the 121st gives up.
        if (wired_ || ++waitedFrames_ > kAppearFrames) {
            log::warning("PhotoPathPrompt:: the prompt is gone without an answer");
            finish(std::nullopt);
        }
        return;
    }
    if (wired_) {
        return;
    }
    auto* ok = screen->findDescendant("BtnOk");
    auto* cancel = screen->findDescendant("BtnCancel");
    auto* field = screen->findDescendant("PathField");
    auto* input = field ? field->getComponent<ui::InputField>() : nullptr;
    if (ok == nullptr || cancel == nullptr || input == nullptr ||
        ok->getComponent<ui::Button>() == nullptr ||
        cancel->getComponent<ui::Button>() == nullptr) {
        log::error("PhotoPathPrompt:: the prompt lacks its field or buttons");
        finish(std::nullopt);
        return;
    }
    wired_ = true;
    // The text is copied into finish()'s argument before the screen that holds the field is
    // removed.
    ok->getComponent<ui::Button>()->onClick.add([this, input] { finish(input->text()); });
    cancel->getComponent<ui::Button>()->onClick.add([this] { finish(std::nullopt); });
}

void PhotoPathPrompt::finish(std::optional<std::string> path) {
    // The callback is moved out and the state reset before it runs, so an answer that calls ask()
    // again finds the prompt free.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    wired_ = false;
    if (auto* in = mainInjector_()) {
        in->get<ioc::EventDispatcher>()->dispatch(common::PrefabEvent::REMOVE, std::string(SCREEN));
    }
    if (answer) {
        answer(std::move(path));
    }
}

}  // namespace quorva::client
