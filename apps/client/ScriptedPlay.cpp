#include "apps/client/ScriptedPlay.h"

#include "common/screens/IPrefabModel.h"
#include "main/models/MainViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiDriver.h"

namespace quorva::client {

using common::MainStates;

const std::vector<ScriptedPlay::Step>& ScriptedPlay::Road() {
    using F = main::MainViewModel;
    static const std::vector<Step> road{
        {common::MainStates::connect, F::ConnectPrefab, "ConnectButton"},
        {common::MainStates::login, F::LoginPrefab, "Form/GuestLoginButton"},
    };
    return road;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const auto* at = object.parent(); at != nullptr; at = at->parent()) {
        path = at->name() + "/" + path;
    }
    return path;
}

ScriptedPlay::ScriptedPlay(engine::Scene& scene, ui::EventSystem& events,
                           const common::IPrefabModel& screens)
    : scene_(scene), events_(events), screens_(screens) {}

void ScriptedPlay::act(common::MainStates state) {
    if (state != state_) {
        state_ = state;
        done_ = false;
    }
    pending_.clear();
    if (done_) {
        return;
    }
    for (const auto& step : Road()) {
        if (step.state != state) {
            continue;
        }
        pending_ = std::string(step.screen) + "/" + std::string(step.element);
        const auto* screen = screens_.Prefab(std::string(step.screen));
        if (screen == nullptr) {
            return;  // not up yet
        }
        ui::UiDriver driver(scene_, events_);
        if (driver.click(PathOf(*screen) + "/" + std::string(step.element))) {
            done_ = true;
            pending_.clear();
        }
        return;
    }
}

}  // namespace quorva::client
