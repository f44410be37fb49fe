/*
 * Sets up a tree of module contexts for tests without a scene. Contexts starts a main context,
 * which binds the shared registry, and then adds further contexts, each held by a FakeContextView
 * and, through addModule, entered in that registry. A removal dispatched in one of them crosses
 * the bridge to the main context, whose command takes the entry out. Listeners write what they
 * receive to heard, and LogLines collects log output, so tests can compare both with expected
 * text.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/context/ContextModel.h"
#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/context/ModuleContext.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "tests/support/TestSetup.h"

namespace quorva::common::testing {

using ::quorva::testing::makeTestSetup;

// Owns a module context the way its component does, without an engine object.
class FakeContextView : public engine::Trackable, public IModuleContextView {
  public:
    explicit FakeContextView(std::unique_ptr<ModuleContext> context)
        : context_(std::move(context)) {}

    std::string Id() const override { return context_->Id(); }
    void SetId(std::string id) override { context_->SetId(std::move(id)); }
    std::uint8_t Code() const override { return context_->Code(); }
    void SetCode(std::uint8_t code) override { context_->SetCode(code); }
    ioc::EventDispatcher& Dispatcher() override { return context_->dispatcher(); }
    ModuleContext* Context() override { return context_.get(); }

  private:
    std::unique_ptr<ModuleContext> context_;
};

// Main takes "context_remove" out of the registry, as the main context does.
struct RemoveFromRegistry : ioc::Command {
    std::shared_ptr<IContextModel> model;
    void inject(ioc::Injector& injector) { model = injector.get<IContextModel>(); }
    // The id travels as the event's text, so REMOVE has to be dispatched with text data.
    void execute() override { model->REMOVE(std::string(*event().text())); }
};

class MainLike : public ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    // The base mapBindings is not called, so this override makes just these bindings. The
    // cross-context singleton gives the other contexts of the tree the same registry, and the
    // bridge lets a REMOVE dispatched elsewhere reach the command here.
    void mapBindings() override {
        injector().bindCrossContextSingleton<IContextModel, ContextModel>();
        bridge().bind(QRContextEvent::REMOVE);
        commandBinder().bind<RemoveFromRegistry>(QRContextEvent::REMOVE);
    }
};

// Main, a plain module and a room, all registered; every event heard is noted
// as "<id>:<event>[=<text data>]".
struct Contexts {
    std::shared_ptr<ioc::ContextTree> tree = std::make_shared<ioc::ContextTree>();
    // What a test installs for the contexts it adds.
    std::shared_ptr<ClientSetup> setup = makeTestSetup();
    // Held by pointer, so the references kept by the registry and the listeners stay valid as the
    // vector grows; the first is main.
    std::vector<std::unique_ptr<FakeContextView>> views;
    std::vector<std::string> heard;
    std::shared_ptr<IContextModel> registry;

    Contexts() {
        // The setup is bound before the first context starts, and main starts before the registry
        // is fetched, because its mapBindings binds it.
        tree->injector()->bindValue(setup);
        add(std::make_unique<MainLike>(tree), "MainModule", 3);
        registry = views[0]->Context()->injector().get<IContextModel>();
        registry->ADD("MainModule", *views[0]);
    }

    FakeContextView& add(std::unique_ptr<ModuleContext> context, const std::string& id,
                         std::uint8_t code) {
        // Bindings run here, before the view has its id and code.
        context->start();
        views.push_back(std::make_unique<FakeContextView>(std::move(context)));
        auto& view = *views.back();
        view.SetId(id);
        view.SetCode(code);
        return view;
    }
    FakeContextView& addModule(const std::string& id) {
        auto& view = add(std::make_unique<ModuleContext>(tree), id, 0);
        registry->ADD(id, view);
        return view;
    }
    void listen(FakeContextView& view, ioc::EventKeyView name) {
        view.Dispatcher().addListener(name, [this, &view, name](const ioc::Event& e) {
            std::string note = view.Id() + ":" + name.toString();
            if (auto text = e.text()) {
                note += "=" + std::string(*text);
            }
            heard.push_back(note);
        });
    }
};

// Collects log lines while alive.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setSink({}); }
    bool has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace quorva::common::testing
