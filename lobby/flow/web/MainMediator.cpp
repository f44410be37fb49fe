/*
 * Opens and closes the browser build's screens as the main state changes. Each action_state_change
 * event makes StateChange read the current state, look up its steps in a fixed table and dispatch
 * one ADD or REMOVE prefab event per step. onRegister also hands the view the services it pumps
 * each frame and releases at quit.
 */
#include "lobby/flow/web/MainMediator.h"

#include <array>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/fsm/EnumNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby::web {
namespace {

using S = common::MainStates;
using Op = ScreenStep::Op;
using M = common::MainScreenNames;

// The table is indexed by the enum's value, so the states have to be numbered from 0 without gaps;
// a row for a higher value would be written past the array.
constexpr std::size_t kStateCount = fsm::EnumNames<S>::value.size();
constexpr std::string_view kTaskBarPrefab = "TaskBarPrefab";
constexpr std::string_view kBottomBarPrefab = "BottomBarPrefab";

std::array<std::vector<ScreenStep>, kStateCount> makeTable() {
    std::array<std::vector<ScreenStep>, kStateCount> t;
    // A state without a row keeps its empty vector, which gives no steps and so no events.
    auto row = [&t](S s, std::vector<ScreenStep> steps) {
        t[static_cast<std::size_t>(s)] = std::move(steps);
    };
    row(S::load_asset, {{Op::Add, M::LoadingPrefab}});
    row(S::load_asset_success, {{Op::Remove, M::LoadingPrefab}});
    row(S::connect, {{Op::Add, M::ConnectPrefab}});
    // A screen is removed by a later state's row, not by leaving its own state: ConnectPrefab,
    // added at connect, stays until connect_waiting is announced.
    row(S::connect_waiting, {{Op::Remove, M::ConnectPrefab}});
    row(S::login, {{Op::Add, M::LoginPrefab}});
    row(S::login_success, {{Op::Remove, M::LoginPrefab}});
    row(S::ready,
        {{Op::Add, M::TopBarPrefab}, {Op::Add, kTaskBarPrefab}, {Op::Add, kBottomBarPrefab}});
    return t;
}

}  // namespace

std::span<const ScreenStep> MainMediator::StepsOf(common::MainStates state) {
    // Built on the first call and kept until the program ends, so the returned spans stay valid.
    static const auto table = makeTable();
    const auto index = static_cast<std::size_t>(state);
    // A value outside the enum gives an empty span and no read past the table.
    return index < kStateCount ? std::span<const ScreenStep>(table[index])
                               : std::span<const ScreenStep>();
}

void MainMediator::inject(ioc::Injector& injector) {
    serverService = injector.get<common::IQuorvaServerService>();
    MSM = injector.get<common::IMainStateMachine>();
    assetModel = injector.get<common::IAssetBundleModel>();
    viewModel = injector.tryGet<common::IViewModel>();
}

void MainMediator::onRegister() {
    log::info("MainMediator OnRegister");
    view().serverService = serverService;
    view().assetModel = assetModel;
    listen(dispatcher(), fsm::enumName(common::MainTrigger::action_state_change),
           [this] { StateChange(); });
}

void MainMediator::StateChange() {
    // The event carries no state, so it is read here once; the loop finishes this state's steps
    // even if a listener moves the machine on meanwhile.
    const common::MainStates state = MSM->States().state();
    log::info("MainMediator::StateChange " + std::string(fsm::enumName(state)));
    for (const ScreenStep& step : StepsOf(state)) {
        const auto& key =
            step.op == Op::Add ? common::PrefabEvent::ADD : common::PrefabEvent::REMOVE;
        // Dispatched in table order: ready adds the top bar, then the task bar, then the bottom
        // bar.
        dispatcher().dispatch(key, std::string(step.name));
    }
}

}  // namespace quorva::lobby::web
