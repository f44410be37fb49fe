/*
 * Turns application states into screen changes. A table built on first use holds an ordered list
 * of steps per state; on action_state_change, StateChange reads the current state from MSM and
 * dispatches one prefab event per step, choosing the login failure screen from LoginItem. Failures
 * take another path: OnFailure stores the reason in the shared ScreenFailure and adds the built-in
 * screen. onRegister subscribes first and then applies the current state itself.
 */
#include "lobby/flow/MainViewControllerMediator.h"

#include <array>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "lobby/flow/FlowScreens.h"
#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {
namespace {

using S = common::MainStates;
using Op = ScreenStep::Op;
using F = FlowScreens;
using M = common::MainScreenNames;

// The table size comes from the enum's name list, so a state added there has an empty row until
// one is written.
constexpr std::size_t kStateCount = fsm::EnumNames<S>::value.size();

std::array<std::vector<ScreenStep>, kStateCount> makeTable() {
    std::array<std::vector<ScreenStep>, kStateCount> t;
    auto row = [&t](S s, std::vector<ScreenStep> steps) {
        // The enum value is the index and is not checked here, so it must stay below kStateCount;
        // a second row for the same state would replace the first.
        t[static_cast<std::size_t>(s)] = std::move(steps);
    };
    row(S::load_config, {{Op::AddBuiltInWaiting, F::WaitingPrefab}});
    row(S::load_config_success, {{Op::Remove, F::WaitingPrefab}});
    row(S::load_config_fail,
        {{Op::Remove, F::WaitingPrefab}, {Op::AddBuiltInConnectFail, M::ConnectFailPrefab}});
    row(S::load_asset, {{Op::Add, M::LoadingPrefab}});
    row(S::load_asset_success, {{Op::Remove, M::LoadingPrefab}});
    row(S::connect, {{Op::Add, M::ConnectPrefab}});
    // Steps are dispatched as listed: here the overlay goes up before the connect screen comes
    // down.
    row(S::connect_waiting, {{Op::Add, F::WaitingPrefab}, {Op::Remove, M::ConnectPrefab}});
    row(S::connect_success, {{Op::Remove, F::WaitingPrefab}});
    row(S::connect_fail,
        {{Op::Remove, F::WaitingPrefab}, {Op::AddBuiltInConnectFail, M::ConnectFailPrefab}});
    row(S::login, {{Op::Add, M::LoginPrefab}});
    row(S::login_waiting, {{Op::Remove, M::LoginPrefab}, {Op::Add, F::WaitingPrefab}});
    row(S::login_success, {{Op::Remove, F::WaitingPrefab}, {Op::Remove, M::LoginPrefab}});
    // The name is left empty because StateChange picks the screen from the return code.
    row(S::login_error, {{Op::Remove, F::WaitingPrefab}, {Op::AddLoginFailure, {}}});
    row(S::update_username, {{Op::Remove, F::WaitingPrefab}, {Op::Add, M::ChangeUserNamePrefab}});
    row(S::update_username_success, {{Op::Remove, M::ChangeUserNamePrefab}});
    row(S::ready,
        {{Op::Add, M::TopBarPrefab}, {Op::Add, M::ErrorPrefab}, {Op::Add, M::MessagePrefab}});
    row(S::disconnected, {{Op::Remove, F::WaitingPrefab}, {Op::Add, M::DisconnectedPrefab}});
    return t;
}

const std::array<std::vector<ScreenStep>, kStateCount>& table() {
    // Built once; the steps hold string_views, so the names must live as long as the table.
    static const auto t = makeTable();
    return t;
}

// The login reply code that sends the player to the user-name screen.
constexpr std::int16_t kChooseUserName = 10;

}  // namespace

std::span<const ScreenStep> MainViewControllerMediator::StepsOf(common::MainStates state) {
    const auto index = static_cast<std::size_t>(state);
    // A value outside the table yields an empty span, so StateChange dispatches nothing; a
    // negative one becomes a huge index and is caught too.
    if (index >= kStateCount) {
        return {};
    }
    return table()[index];
}

void MainViewControllerMediator::inject(ioc::Injector& injector) {
    ServerService = injector.get<common::IQuorvaServerService>();
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
    // Shared with the failure screen's mediator.
    Screens = injector.tryGet<common::IPrefabModel>();
    Failure = injector.tryGet<ScreenFailure>();
    // Bound at once so that a later request to the injector gets this same object.
    if (!Failure) {
        Failure = std::make_shared<ScreenFailure>();
        injector.bindValue(Failure);
    }
}

void MainViewControllerMediator::onRegister() {
    log::info("MainViewControllerMediator OnRegister");
    view().ServerService = ServerService;
    listen(view().viewDispatcher(), MainViewControllerView::CLICK_EVENT, [this] { OnClickTest(); });
    listen(dispatcher(), fsm::enumName(common::MainTrigger::action_state_change),
           [this] { StateChange(); });
    listen(dispatcher(), common::FailureEvent::SHOW,
           [this](const std::string& reason) { OnFailure(reason); });
    view().Init();
    // The road starts with the main context, before this screen's first frame: the state it
    // is already in gets its screens now (adding a shown screen again does nothing).
    StateChange();
}

// A screen that cannot be made would leave the player on an empty screen:
// the built-in failure screen says which and offers Continue.
void MainViewControllerMediator::OnFailure(const std::string& reason) {
    log::warning("MainViewControllerMediator:: " + reason);
    // The first reason stays: later ones follow from it.
    const bool shown = Screens && Screens->Prefab(std::string(M::ConnectFailPrefab)) != nullptr;
    // Without Screens this is false each time, so a new failure overwrites the reason and adds the
    // screen again.
    if (shown) {
        return;
    }
    // Set before the dispatch, so the reason is there when the screen is created.
    Failure->reason = reason;
    dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, FlowScreens::BuiltInConnectFail());
}

void MainViewControllerMediator::OnClickTest() {
    dispatcher().dispatch(common::GlobalViewEvent::SHOW_UPLOADER_VIEW);
}

void MainViewControllerMediator::StateChange() {
    const common::MainStates state = MSM->States().state();
    log::info("MainViewControllerMediator::StateChange " + std::string(fsm::enumName(state)));
    for (const ScreenStep& step : StepsOf(state)) {
        switch (step.op) {
            case Op::Add:
                dispatcher().dispatch(common::PrefabEvent::ADD, std::string(step.name));
                break;
            case Op::Remove:
                dispatcher().dispatch(common::PrefabEvent::REMOVE, std::string(step.name));
                break;
            case Op::AddBuiltInWaiting:
                dispatcher().dispatch(common::PrefabEvent::ADD_ITEM, FlowScreens::BuiltInWaiting());
                break;
            case Op::AddBuiltInConnectFail:
                dispatcher().dispatch(common::PrefabEvent::ADD_ITEM,
                                      FlowScreens::BuiltInConnectFail());
                break;
            case Op::AddLoginFailure:
                // The code is read when the step runs, so the reply must already be in LoginItem
                // when the state changes; 10 leads to the user-name screen, 11 to the error
                // screen.
                dispatcher().dispatch(
                    common::PrefabEvent::ADD,
                    std::string(LoginItem->ReturnCode == kChooseUserName ? M::ChangeUserNamePrefab
                                                                         : M::LoginErrorPrefab));
                break;
        }
    }
}

}  // namespace quorva::lobby
