#include "lobby/flow/ConnectFailStateMediator.h"

#include "platform/log/Log.h"

namespace quorva::lobby {

void ConnectFailStateMediator::onRegister() {
    view().Init();
    listen(view().viewDispatcher(), ConnectFailStateView::CONTINUE_CLICK, [this] {
        log::info("ConnectFailStateMediator:: continue");
        // A screen may fail in a state that does not restart: go through
        // disconnected, which does.
        auto& states = MSM->States();
        if (!states.canFire(common::MainTrigger::state_initialize)) {
            MSM->StateFire(common::MainTrigger::state_disconnected);
        }
        MSM->StateFire(common::MainTrigger::state_initialize);
    });
    if (Failure && !Failure->reason.empty()) {
        view().ShowErrorMessage(Failure->reason);
        Failure->reason.clear();
        return;
    }
    switch (MSM->States().state()) {
        case common::MainStates::load_config_fail:
            view().ShowErrorMessage("Load Config Failed");
            break;
        case common::MainStates::connect_fail: {
            const std::string refusal =
                serverService ? serverService->ConnectRefusal() : std::string();
            view().ShowErrorMessage(refusal.empty() ? std::string("Unable connect to Server.")
                                                    : "Unable connect to Server.\n" + refusal);
            break;
        }
        default:
            break;
    }
}

}  // namespace quorva::lobby
