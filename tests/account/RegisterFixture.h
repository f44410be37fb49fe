/*
 * Builds a registration module on top of the shared Rooms fixture, with sounds that can be read
 * back, the form templates, a canvas and input. The constructor only prepares it. A test then
 * calls start() to have the screens attach, or open() to fire the machine's first trigger without
 * them, and reads the outcome from state(), shows(), `events` and `sounds`. The listeners set up
 * by the constructor write into `events`, so the destructor ends the module before the members go.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "account/Install.h"
#include "account/register/IRegisterStateMachine.h"
#include "account/register/RegisterContext.h"
#include "common/context/DataItems.h"
#include "common/models/SoundModel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/UiDriver.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/HeardSounds.h"

namespace quorva::account::testing {

using common::testing::Logged;
using common::testing::reply;
using common::testing::Rooms;
using net::ParameterTable;
using net::Value;
using S = RegisterStates;
using T = RegisterTrigger;

// Main with its shared services and a registration context opened with
// `text`, not yet started; `events` notes the module's events in order. The
// forms are the pack's own templates, laid out on a 1280 x 720 canvas.
struct Register : Rooms {
    // Set by the constructor when it adds the module. It must be set before the first listen(),
    // which attaches to its dispatcher.
    common::ModuleContextView* view = nullptr;
    // An entry is the event's name, followed by "=" and the state or text it carried, as in
    // "state_register_error=moved".
    std::vector<std::string> events;
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    // Members are built in the order they are declared, so this object must stay above `input`,
    // and `input` above `driver`.
    engine::GameObject& eventObject = s.scene.createObject("EventSystem");
    ui::EventSystem& input = eventObject.addComponent<ui::EventSystem>();
    ui::UiDriver driver{s.scene, input};

    // The text must go in as a std::string: a bare literal would make the std::any hold a const
    // char* instead.
    explicit Register(std::any text = std::string("register")) {
        account::install(*s.setup);
        s.setup->classes().exportTo(*components);
        // Bound before the module is added, so that the clicks the module plays land in `sounds`.
        s.main.Context()->injector().bindCrossContextValue<common::ISoundModel>(sounds);
        s.mainObject.addComponent<ui::RectTransform>();
        s.mainObject.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        publishForms();
        auto& v = s.addModule<RegisterContextView>("RegisterModule", &s.mainObject, 42);
        // Anchors from corner to corner with no extra size stretch the module over the whole
        // canvas.
        ui::Anchoring full;
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {0, 0};
        v.gameObject().addComponent<ui::RectTransform>().setAnchoring(full);
        view = &v;
        // The start text reaches the module through this item, which has to be bound before
        // start() or open(). `text` is moved from here and is of no use afterwards.
        auto item = std::make_shared<common::LoadModuleItem>();
        item->ModuleId = "RegisterModule";
        item->ContextId = "RegisterModule";
        item->ModuleCode = 42;
        item->DefaultData = std::move(text);
        v.Context()->injector().bindValue(item);
        auto views = get<common::IViewModel>(v);
        // The first argument of screen() is the name the tests give to shows() and Prefab(). The
        // second can differ, as RegisterFormPrefab does.
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("default");
        variant->Name = std::string("default");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("RegisterPrefab", "RegisterFormPrefab"),
            screen("ForgetPasswordPrefab", "ForgetPasswordPrefab"),
            screen("ActivationCodePrefab", "ActivationCodePrefab"),
            screen("WaitingPrefab", "Waiting"),
        };
        views->ADD(variant);
        views->SetActiveViewItem("default");
        // Every trigger name is listened to, so a new trigger is noted without a change here.
        // "view_add" is added by hand below.
        for (std::size_t i = 0; i < fsm::EnumNames<T>::value.size(); ++i) {
            listen(fsm::EnumNames<T>::value[i]);
        }
        for (const char* name : {"view_add"}) {
            listen(name);
        }
    }
    // The module ends while the notes its listeners write are alive.
    ~Register() {
        // A test that closed the form has already ended the module. Its context is then no longer
        // registered and DESTROY is not sent again.
        if (s.registry->Context("RegisterModule") != nullptr) {
            d().dispatch(common::QRContextEvent::DESTROY);
        }
        s.frame();
    }
    // The name is copied into the listener, since the view passed in may not live as long. A state
    // is tried first, then a text; an event with other data is noted by its bare name.
    void listen(std::string_view name) {
        const std::string key(name);
        view->Dispatcher().addListener(key, [this, key](const ioc::Event& e) {
            std::string entry = key;
            if (const auto* st = e.dataAs<S>()) {
                entry += "=" + std::string(fsm::enumName(*st));
            } else if (auto text = e.text()) {
                entry += "=" + std::string(*text);
            }
            events.push_back(entry);
        });
    }

    // Both calls return a list that must be empty. Comparing it with an empty vector makes a
    // failing test print the entries.
    void publishForms() {
        ui::TemplateLibrary library(s.setup->classes());
        library.setTheme(::quorva::testing::contentTheme(QUORVA_CONTENT_DIR));
        const std::string folder =
            std::string(QUORVA_CONTENT_DIR) + "/packs/register/templates/RegisterModule/Prefabs";
        EXPECT_EQ(library.addFolder(folder), std::vector<std::string>{});
        EXPECT_EQ(library.buildAll(), std::vector<std::string>{});
        library.publish(*resources, "Rooms/");
    }

    ioc::EventDispatcher& d() { return view->Dispatcher(); }
    std::shared_ptr<IRegisterStateMachine> machine() { return get<IRegisterStateMachine>(*view); }
    S state() { return machine()->States().state(); }
    // The module's assets loaded: the screen controller attaches and opens.
    void start() { d().dispatch("module_state_load_asset_success"); }
    // The base's version has to be named, because this overload hides it.
    bool shows(const std::string& name) { return Rooms::shows(*view, name); }
    // What the screen controller does once attached.
    void open() { machine()->StateFire(T::state_initialize); }
    // Matches the whole entry: "state_register_error" does not count "state_register_error=moved".
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(events.begin(), events.end(), entry));
    }
    // An item with every field filled. RegisterHandlersTest compares the JSON made from it
    // character by character, so a change here needs one there.
    static protocol::RegisterItem item() {
        protocol::RegisterItem r;
        r.UserName = std::string("newplayer");
        r.Email = std::string("new@example.org");
        r.Password = std::string("Secret123");
        r.ConfirmPassword = std::string("Secret123");
        r.DeviceUniqueIdentifier = std::string("device-1");
        return r;
    }
};

}  // namespace quorva::account::testing
