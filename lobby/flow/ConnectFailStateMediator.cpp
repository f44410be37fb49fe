#include "lobby/flow/ConnectFailStateMediator.h"

#include "platform/log/Log.h"

namespace quorva::lobby {

void ConnectFailStateMediator::onRegister() {
    view().Init();
    listen(view().viewDispatcher(), ConnectFailStateView::CONTINUE_CLICK, [this] {
        log::info("ConnectFailStateMediator:: continue");
        MSM->StateFire(common::MainTrigger::state_initialize);
    });
    switch (MSM->States().state()) {
        case common::MainStates::load_config_fail:
            view().ShowErrorMessage("Load Config Failed");
            break;
        case common::MainStates::connect_fail:
            view().ShowErrorMessage("Unable connect to Server.");
            break;
        default:
            break;
    }
}

}  // namespace quorva::lobby
