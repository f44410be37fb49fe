/*
 * Checks context views as components in a scene: ownership of the context, removal, and which
 * context mediates a view. SceneContexts supplies a main context and modules on real game objects,
 * and frames have to be run for start hooks, updates and deferred destruction to happen.
 * Destroying a view makes its context dispatch REMOVE, and the main context's command then takes
 * it out of the registry. Commands, views and mediators report through the shared journal, which
 * the tests that use it clear before they begin.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/context/EventNames.h"
#include "common/context/MediatedView.h"
#include "platform/ioc/Mediator.h"
#include "tests/common/context/SceneFixture.h"

namespace quorva::common::testing {
namespace {

// File-wide because commands and mediators are created by the framework, which leaves no place to
// hand them a test's own list.
std::vector<std::string> journal;

// Notes the context view object it was given.
struct NoteViewObject : ioc::Command {
    std::shared_ptr<ContextViewObject> contextView;
    // The injector is the one of the context that runs the command, so each context yields its own
    // view object.
    void inject(ioc::Injector& injector) { contextView = injector.get<ContextViewObject>(); }
    void execute() override { journal.push_back(contextView->name()); }
};

class NoContextView : public ModuleContextView {
  protected:
    std::unique_ptr<ModuleContext> CreateContext(std::shared_ptr<ioc::ContextTree>) override {
        return nullptr;
    }
};

TEST(ModuleContextView, OwnsItsContextWhoseIdentityAndViewObjectItCarries) {
    journal.clear();
    SceneContexts s;
    auto& a = s.addModule("BankModule", &s.mainObject, 7);
    auto& b = s.addModule("ShopModule");
    for (auto* view : {&a, &b}) {
        view->Context()->commandBinder().bind<NoteViewObject>("note");
        view->Dispatcher().dispatch("note");
    }

    EXPECT_EQ(journal, (std::vector<std::string>{"BankModule", "ShopModule"}));
    EXPECT_EQ(a.Context()->Id(), "BankModule");
    EXPECT_EQ(a.Code(), 7);
    EXPECT_EQ(&a.Dispatcher(), &a.Context()->dispatcher());
    EXPECT_EQ(a.Context()->ViewObject()->owner.get(), &a);
    EXPECT_EQ(s.registry->Context("BankModule"), &a);
    EXPECT_NE(a.Context(), b.Context());
    EXPECT_EQ(a.Context()->injector().get<IContextModel>(),
              b.Context()->injector().get<IContextModel>());

    auto& empty = s.scene.createObject("Empty").addComponent<NoContextView>();
    EXPECT_EQ(empty.Context(), nullptr);
    // Without a context there is no id to ask for, so Id throws while Context merely returns null.
    EXPECT_THROW((void)empty.Id(), std::logic_error);
}

// DESTROY only schedules the end: within the frame the room still hears a ping and stays
// registered. When the frame ends it is removed once, although DESTROY came twice, and the second
// ping no longer reaches it, so pings stays 1.
TEST(ContextDestroy, ContextKeepsReceivingUntilTheEndOfTheFrameThenLeavesOnce) {
    int pings = 0;
    std::vector<std::string> removed;  // outlive the scene, whose end removes main
    SceneContexts s;
    s.main.Context()->bridge().bind("ping");
    auto& room = s.addModule("r42", &s.mainObject);
    room.Dispatcher().addListener("ping", [&pings] { ++pings; });
    s.main.Dispatcher().addListener(
        QRContextEvent::REMOVE, [&removed](const std::string& id) { removed.emplace_back(id); });
    LogLines log;

    room.Dispatcher().dispatch(QRContextEvent::DESTROY);
    room.Dispatcher().dispatch(QRContextEvent::DESTROY);
    s.main.Dispatcher().dispatch("ping");

    EXPECT_TRUE(log.has("ContextDestroyCommand r42"));
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(s.registry->Context("r42"), &room);
    EXPECT_TRUE(removed.empty());

    s.frame();
    EXPECT_EQ(removed, (std::vector<std::string>{"r42"}));
    EXPECT_EQ(s.registry->Context("r42"), nullptr);
    EXPECT_EQ(s.mainObject.findChild("r42"), nullptr);
    s.main.Dispatcher().dispatch("ping");
    EXPECT_EQ(pings, 1);
}

TEST(ContextModel, ClearLeavesTheMainContextAloneOnceTheFrameEnds) {
    SceneContexts s;
    s.addModule("RoomListModule", &s.mainObject);
    s.addModule("r42", &s.mainObject);

    s.registry->CLEAR();
    // CLEAR asks the contexts to go but leaves the entries; each goes with its component's
    // removal.
    EXPECT_EQ(s.registry->Contexts().size(), 3u);
    s.frame();

    ASSERT_EQ(s.registry->Contexts().size(), 1u);
    EXPECT_EQ(s.registry->Contexts()[0], &s.main);
}

TEST(ContextModel, ComponentGoneWithoutItsRemovalReadsAsNone) {
    SceneContexts s;
    auto& gone = s.addModule("Gone");
    s.scene.destroyImmediate(gone.gameObject());  // the registry's own removal is bypassed
    s.registry->REMOVE("Gone");                   // ...and then arrives anyway: harmless

    auto& stale = s.scene.createObject("Stale").addComponent<ModuleContextView>();
    stale.SetId("Stale");
    ASSERT_TRUE(s.registry->ADD("Stale", stale));
    s.main.Context()->commandBinder().unbind(QRContextEvent::REMOVE);  // its removal is lost
    s.scene.destroyImmediate(stale.gameObject());

    // The entry is still stored but its component is gone, so lookup gives null and the snapshot
    // leaves it out, with main remaining.
    EXPECT_EQ(s.registry->Context("Stale"), nullptr);
    EXPECT_EQ(s.registry->Contexts().size(), 1u);
    auto& again = s.addModule("Stale");  // a dead entry does not block a new one
    EXPECT_EQ(s.registry->Context("Stale"), &again);
}

// Notes its life as "<event> <object> <context id>".
class NotedView : public CloneableView<NotedView> {
  public:
    void onUpdate() override {
        if (!updated_) {
            journal.push_back("update " + gameObject().name());
            updated_ = true;
        }
    }

  private:
    // Set on the first update, so later frames add no more lines to the journal.
    bool updated_ = false;
};

class NotedMediator : public ioc::MediatorFor<NotedView> {
  public:
    void onRegister() override { note("register"); }
    void onRemove() override { note("remove"); }

  private:
    void note(const std::string& what) {
        // The id tells which context the mediator belongs to; the reference cast throws
        // std::bad_cast if that is no ModuleContext.
        journal.push_back(what + " " + view().gameObject().name() + " " +
                          dynamic_cast<ModuleContext&>(context()).Id());
    }
};

class MediatingContext : public ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    // Calling the base first keeps its bindings and adds the mediator on top.
    void mapBindings() override {
        ModuleContext::mapBindings();
        mediationBinder().bind<NotedView, NotedMediator>();
    }
};

class MediatingMain : public MainLike {
  public:
    using MainLike::MainLike;

  protected:
    void mapBindings() override {
        MainLike::mapBindings();
        mediationBinder().bind<NotedView, NotedMediator>();
    }
};

// FriendModule sits below AllPanel, which sits below Main. Screen and Inner lie inside
// FriendModule and are mediated by its context, while Toast lies directly under AllPanel and falls
// to MainModule.
TEST(MediatedView, NearestContextMediatesFromTheStartHookUntilDestroy) {
    journal.clear();
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& mainObject = scene.createObject("Main");
    auto& main = mainObject.addComponent<ModuleContextViewOf<MediatingMain>>();
    main.SetId("MainModule");
    auto& layer = mainObject.createChild("AllPanel");
    auto& moduleObject = scene.createObject("FriendModule", &layer);
    auto& module = moduleObject.addComponent<ModuleContextViewOf<MediatingContext>>();
    module.SetId("FriendModule");

    auto screen = engine::GameObject::makeTemplate("Screen");
    screen->addComponent<NotedView>();
    screen->createChild("Inner").addComponent<NotedView>();
    auto& placed = scene.instantiate(*screen, &moduleObject);
    scene.createObject("Toast", &layer).addComponent<NotedView>();
    EXPECT_TRUE(journal.empty());  // never inside the call that made the screen

    // One frame runs the start hooks of all three views before the first update. Inner registers
    // before Screen, but Screen updates before Inner.
    engine::runFrames(scene, clock, 0.02);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"register Inner FriendModule",
                                        "register Screen FriendModule", "register Toast MainModule",
                                        "update Screen", "update Inner", "update Toast"}));

    journal.clear();
    scene.destroy(placed);
    engine::runFrames(scene, clock, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove Inner FriendModule",
                                                 "remove Screen FriendModule"}));

    journal.clear();
    scene.instantiate(*screen, &moduleObject);
    engine::runFrames(scene, clock, 0.02);
    module.Dispatcher().addListener(QRContextEvent::REMOVE,
                                    [] { journal.push_back("context_remove"); });
    journal.clear();
    // The screen goes with its module, and its mediators are removed first, while the context
    // still has an id to report; context_remove follows.
    scene.destroy(moduleObject);
    engine::runFrames(scene, clock, 0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove Inner FriendModule",
                                                 "remove Screen FriendModule", "context_remove"}));
}

}  // namespace
}  // namespace quorva::common::testing
