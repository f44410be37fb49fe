/*
 * Builds a main context with modules under it and records what they dispatch as one ordered list
 * of text lines. Because a key is noted after its commands have run, events sent from inside a
 * command appear before the event that caused them, and the lists read from the innermost event
 * outwards. The start command writes into the same list through a global pointer, which is set
 * only while a Road exists.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigModel.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/LoadCompletedCommands.h"
#include "common/lifecycle/ModuleBindings.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "common/lifecycle/ModuleStateMachine.h"
#include "common/screens/ScreenData.h"
#include "common/views/ViewModel.h"
#include "tests/common/screens/ScreensFixture.h"

namespace quorva::common::testing {

inline std::vector<std::string>* road = nullptr;  // where the module's start command notes

// The command binder creates its commands itself and can't hand this one a list, hence the global
// pointer. With no Road alive it is null and nothing is noted.
struct NoteStart : ioc::Command {
    void execute() override {
        if (road != nullptr) {
            road->push_back("start");
        }
    }
};

// A plain module with the additions every module makes to the shared rows.
class RoadModule : public ModuleContext {
  public:
    using ModuleContext::ModuleContext;

  protected:
    void mapBindings() override {
        ModuleContext::mapBindings();
        injector().bindSingleton<IViewModel, ViewModel>();
        // A once binding is used up by its first event, so a repeated START is still heard but
        // does not begin the life cycle again.
        commandBinder().bindOnce<ModuleStartCommand>(QRContextEvent::START);
        // The commands run in the order given: the auto-load screens are added first, then "start"
        // is noted.
        commandBinder().bindOnce<ModuleLoadAssetSuccessStateCommand, NoteStart>(
            fsm::enumName(ModuleTrigger::module_state_load_asset_success));
    }
};

// The name is fixed, so items differ by code: an item with code 8 does not serve a module with
// code 9, although both are called FriendModule.
inline std::shared_ptr<ModuleConfigItem> moduleConfig(std::uint8_t code, std::int32_t viewId,
                                                      std::vector<std::string> views) {
    auto item = std::make_shared<ModuleConfigItem>();
    item->name = "FriendModule";
    item->code = code;
    item->defaultViewId = viewId;
    item->viewConfigs = std::move(views);
    return item;
}

inline protocol::PrefabItem screen(std::string name, bool autoLoad) {
    protocol::PrefabItem p;
    p.Name = name;
    p.Url = name;
    p.IsAutoLoad = autoLoad;
    return p;
}

// Screens, the module bindings and a shared configuration. Every key the
// module and main hear is noted once its commands are done, as "key[=text]"
// (main's with "main:").
struct Road : Screens {
    std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
    std::vector<std::string> heard;

    Road() {
        InstallModuleBindings(*s.setup);
        road = &heard;
        // Bound across contexts, so that the modules under main get this same object.
        s.main.Context()->injector().bindCrossContextValue<IConfigModel>(config);
        // The waiting overlay is requested from main, not from the module, so main's screen keys
        // are recorded too.
        for (auto key : {PrefabEvent::ADD.key(), PrefabEvent::REMOVE.key()}) {
            note(s.main, key, "main:");
        }
    }
    // Keeps a later NoteStart from writing into a destroyed list.
    ~Road() { road = nullptr; }

    void note(ModuleContextView& view, ioc::EventKeyView key, std::string prefix = {}) {
        // The listener holds this, so the Road must stay alive as long as the view dispatches.
        view.Dispatcher().addListener(key, [this, key, prefix](const ioc::Event& e) {
            std::string line = prefix + key.toString();
            // Text is noted as it is and a screen by its name; a screen without a name leaves
            // "key=", and other payloads leave the bare key.
            if (auto text = e.text()) {
                line += "=" + std::string(*text);
            } else if (const auto* item = prefabItemOf(e)) {
                line += "=" + item->Name.value_or("");
            }
            heard.push_back(line);
        });
    }

    // The module "FriendModule" with code 9, registered under main, its keys noted.
    ModuleContextView& friends() {
        auto& m = s.addModule<ModuleContextViewOf<RoadModule>>("FriendModule", &s.mainObject, 9);
        // The error trigger is not recorded, so tests read the error state from the machine.
        for (auto trigger :
             {ModuleTrigger::module_state_initialize, ModuleTrigger::module_state_load_asset_config,
              ModuleTrigger::module_state_load_asset_config_success,
              ModuleTrigger::module_state_load_asset,
              ModuleTrigger::module_state_load_asset_success}) {
            note(m, fsm::enumName(trigger));
        }
        for (auto key :
             {LoadingEvent::ASSET_CONFIG_COMPLETED.key(), LoadingEvent::ASSET_COMPLETED.key(),
              PrefabEvent::ADD.key(), PrefabEvent::REMOVE.key(), MessageEvent::QUICK_MESSAGE.key(),
              QRContextEvent::START.key()}) {
            note(m, key);
        }
        return m;
    }
    static IModuleStateMachine& machine(ModuleContextView& m) {
        return *m.Context()->injector().get<IModuleStateMachine>();
    }
    static IViewModel& views(ModuleContextView& m) {
        return *m.Context()->injector().get<IViewModel>();
    }
};

}  // namespace quorva::common::testing
