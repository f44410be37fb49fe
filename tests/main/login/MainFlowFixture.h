/*
 * Lets a test drive the login flow without a network connection and look at its effects
 * afterwards. A test fires a trigger or dispatches an event, the bound commands run and leave
 * their requests in the recording server, and reply hands an answer back through the same
 * dispatcher under its operation code. Watched events collect in heard and log lines in logged,
 * both for the whole life of one MainFlow. The log sink is shared by the whole process, so a
 * second MainFlow alive at the same time would take the lines away from the first.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/config/ConfigModel.h"
#include "common/context/EventNames.h"
#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/models/LobbyModels.h"
#include "common/models/MainUserModel.h"
#include "common/screens/IPrefabModel.h"
#include "common/service/IQuorvaServerService.h"
#include "common/views/ViewModel.h"
#include "main/settings/PlayerPrefsService.h"
#include "main/signin/AppleLoginService.h"
#include "main/signin/SocialLoginService.h"
#include "main/statemachine/MainStateMachine.h"
#include "main/states/LoginFlowBindings.h"
#include "platform/ioc/Context.h"
#include "platform/log/Log.h"
#include "platform/settings/MemoryCredentialStore.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/signin/ScriptedSocialSignIn.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/Request.h"
#include "protocol/shared/Response.h"
#include "tests/support/ListedModules.h"
#include "tests/support/RecordingServer.h"
#include "tests/support/ServerMessages.h"

namespace quorva::main::testing {

using Sent = ::quorva::testing::SentRequest;
using RecordingServer = ::quorva::testing::RecordingServer;
using ListedModules = ::quorva::testing::ListedModules;

// A context that is only there to be found.
class ListedContext : public common::IModuleContextView {
  public:
    std::string Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    // Only the id and the dispatcher are real here; the code is fixed at 0 and Context gives null.
    std::uint8_t Code() const override { return 0; }
    void SetCode(std::uint8_t) override {}
    ioc::EventDispatcher& Dispatcher() override { return dispatcher; }
    common::ModuleContext* Context() override { return nullptr; }
    std::string id;
    ioc::EventDispatcher dispatcher;
};

// Knows at most one context, set by the test through live, and counts how often the flow clears
// the model. Clearing leaves live as it is.
class CountedContexts : public common::IContextModel {
  public:
    std::vector<common::IModuleContextView*> Contexts() const override { return {}; }
    common::IModuleContextView* Context(const std::string& id) const override {
        return live && live->id == id ? live.get() : nullptr;
    }
    // Reports success but keeps nothing, so an added context is not there for Context to find.
    bool ADD(const std::string&, common::IModuleContextView&) override { return true; }
    void REMOVE(const std::string&) override {}
    void Print() const override {}
    void CLEAR() override { ++clears; }
    int clears = 0;
    std::shared_ptr<ListedContext> live;  // the one context Context finds
};

// Holds no prefabs: a lookup gives null even after ADD, and only the calls of CLEAR are counted.
class CountedPrefabs : public common::IPrefabModel {
  public:
    engine::GameObject* Prefab(const std::string&) const override { return nullptr; }
    void ADD(const std::string&, engine::GameObject&) override {}
    void REMOVE(const std::string&) override {}
    void CLEAR() override { ++clears; }
    int clears = 0;
};

// The main context with the login flow bound, the real state machine,
// settings in memory and the network's sign-in scripted. Every dispatch on
// the main dispatcher of the keys in `watched` is noted as "key[=text]".
class MainFlow {
  public:
    explicit MainFlow(common::MainStates initial = common::MainStates::connect)
        : machine(std::make_shared<MainStateMachine>(initial)) {
        // Set before the context starts, so that lines from the set-up are kept as well. The
        // lambda holds this, which ties the sink to the life of the object.
        log::setSink(
            [this](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
        context->start();
        auto& in = context->injector();
        // Machine, server and listeners have to share the context's dispatcher; on one of their
        // own, events would not reach the commands or heard.
        machine->dispatcher = context->sharedDispatcher();
        server->dispatcher(context->sharedDispatcher());
        in.bindValue<common::IMainStateMachine>(machine);
        in.bindValue<common::IQuorvaServerService>(server);
        // Bound as the very object in the login member, so a test can set fields before a step and
        // read afterwards what the flow wrote.
        in.bindValue(login);
        in.bindValue<settings::IKeyValueStore>(plain);
        in.bindValue<settings::ICredentialStore>(secrets);
        in.bindValue<settings::IDeviceIdentity>(
            std::make_shared<settings::FixedDeviceIdentity>("n/a"));
        in.bindValue<signin::ISocialSignIn>(sdk);
        in.bindValue<common::IModuleModel>(modules);
        in.bindValue<common::IContextModel>(contexts);
        in.bindValue<common::IPrefabModel>(prefabs);
        in.bindValue<common::IViewModel>(views);
        in.bindValue<common::IConfigModel>(config);
        // The injector makes these itself, so there is no member for them; tests get them through
        // the injector.
        in.bindSingleton<common::IMainUserModel, common::MainUserModel>();
        in.bindSingleton<common::IProfileModel, common::ProfileModel>();
        in.bindSingleton<common::IPlayerPrefsService, PlayerPrefsService>();
        in.bindSingleton<ISocialLoginService, SocialLoginService>();
        in.bindSingleton<IAppleLoginService, AppleLoginService>();
        mapLoginFlow(context->commandBinder());
        for (const auto& key : watched) {
            context->dispatcher().addListener(key, [this, key](const ioc::Event& e) {
                std::string note = key.toString();
                if (auto text = e.text()) {
                    note += "=" + std::string(*text);
                } else if (const auto* item = e.dataAs<common::MessageItem>()) {
                    note += "=" + item->Message;
                } else if (const auto* item = e.dataAs<common::LoadModuleItem>()) {
                    // any_cast on a pointer gives null for data that is not a string, and the note
                    // then ends at the colon. With a string it reads, for example,
                    // context_add=RegisterModule:forget_password.
                    const auto* first = std::any_cast<std::string>(&item->DefaultData);
                    note += "=" + item->ContextId + ":" + (first ? *first : "");
                }
                // Replies arrive under the same key as their requests. Without this check a name
                // change would be noted twice under 45, once as 45=free and once for its reply.
                if (!e.dataAs<protocol::Response>()) {
                    heard.push_back(note);
                }
            });
        }
    }
    ~MainFlow() {
        // The sink writes to logged, which is destroyed before the context, so it has to go first.
        log::setSink({});
        log::clearSecrets();
    }

    void fire(common::MainTrigger trigger) { machine->StateFire(trigger); }
    common::MainStates state() const { return machine->States().state(); }
    std::shared_ptr<PlayerPrefsService> prefs() {
        // Valid only while the constructor binds PlayerPrefsService to this interface, since a
        // static cast does not check the type.
        return std::static_pointer_cast<PlayerPrefsService>(
            context->injector().get<common::IPlayerPrefsService>());
    }
    // The server's reply to `code`, as the connection routes it.
    void reply(std::uint8_t code, std::int16_t returnCode, std::string debugMessage = {}) {
        // The code is widened to the integer type of the numeric event keys, so a reply to 30
        // arrives under the same key as the 30 in watched.
        context->dispatcher().dispatch(
            static_cast<std::int32_t>(code),
            quorva::testing::textReply(code, {}, returnCode, std::move(debugMessage)));
    }
    // The same over a table; instantiated only where a test builds one (it
    // includes platform/net/Value.h).
    template <class Table = net::ParameterTable>
    void reply(std::uint8_t code, std::int16_t returnCode, std::string debugMessage,
               std::type_identity_t<Table> parameters) {
        // type_identity_t keeps parameters out of deduction, so a caller can pass {} and Table
        // falls back to ParameterTable.
        context->dispatcher().dispatch(static_cast<std::int32_t>(code),
                                       quorva::testing::reply(code, std::move(parameters),
                                                              returnCode, std::move(debugMessage)));
    }
    std::vector<std::uint8_t> sentCodes() const {
        std::vector<std::uint8_t> codes;
        for (const auto& s : server->sent) {
            codes.push_back(s.code);
        }
        return codes;
    }

    // Declared before context, whose initialiser uses it; members are initialised in this order.
    std::shared_ptr<ioc::ContextTree> tree = std::make_shared<ioc::ContextTree>();
    std::shared_ptr<ioc::Context> context = std::make_shared<ioc::Context>(tree);
    std::shared_ptr<MainStateMachine> machine;
    std::shared_ptr<RecordingServer> server = std::make_shared<RecordingServer>();
    std::shared_ptr<protocol::LoginItem> login = std::make_shared<protocol::LoginItem>();
    // Kept apart from secrets, so a test can tell which of the two stores holds a value, such as
    // the platform id that moves from one to the other.
    std::shared_ptr<settings::MemoryKeyValueStore> plain =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<settings::MemoryCredentialStore> secrets =
        std::make_shared<settings::MemoryCredentialStore>();
    std::shared_ptr<signin::ScriptedSocialSignIn> sdk =
        std::make_shared<signin::ScriptedSocialSignIn>();
    std::shared_ptr<ListedModules> modules = std::make_shared<ListedModules>();
    std::shared_ptr<CountedContexts> contexts = std::make_shared<CountedContexts>();
    std::shared_ptr<CountedPrefabs> prefabs = std::make_shared<CountedPrefabs>();
    std::shared_ptr<common::ViewModel> views = std::make_shared<common::ViewModel>();
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();

    // Numbers are operation codes and are noted as their digits. Tests compare heard as a whole,
    // so a key added here can add notes to their lists.
    std::vector<ioc::EventKey> watched{30,
                                       31,
                                       33,
                                       43,
                                       45,
                                       "context_add",
                                       "context_load_default",
                                       "main_message",
                                       "quick_message",
                                       "user_name_update_error",
                                       "prefab_add",
                                       "prefab_remove",
                                       "show_user_info"};
    std::vector<std::string> heard;
    std::string logged;
};

}  // namespace quorva::main::testing
