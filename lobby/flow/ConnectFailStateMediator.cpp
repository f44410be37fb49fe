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
    // Configuration and connection failures alike keep the view's plain sentence.
    std::string reason;
    if (Failure) {
        if (!Failure->reason.empty()) {
            view().ShowErrorMessage(Failure->reason);
        }
        reason = Failure->detail;
        Failure->reason.clear();
        Failure->detail.clear();
    }
    // A refused server-key pin says why: on the reason line, or under the sentence on a screen
    // without one.
    if (reason.empty() && serverService &&
        MSM->States().state() == common::MainStates::connect_fail) {
        reason = serverService->ConnectRefusal();
        if (!reason.empty() && view().ReasonText.get() == nullptr) {
            view().ShowErrorMessage(std::string(ConnectFailStateView::DEFAULT_TEXT) + "\n" +
                                    reason);
        }
    }
    view().ShowReason(reason);
}

}  // namespace quorva::lobby
