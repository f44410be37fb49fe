/*
 * Connects the log screen to the log model and the main state machine. The view is given the
 * present list, but rows are built when LOG_LIST_UPDATE arrives.
 */
#include "lobby/shell/LogMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

void LogMediator::inject(ioc::Injector& injector) {
    logModel = injector.get<common::ILogModel>();
    MSM = injector.get<common::IMainStateMachine>();
    soundModel = injector.get<common::ISoundModel>();
}

void LogMediator::onRegister() {
    view().soundModel = soundModel;
    view().Logs = logModel->LogList();
    // Init raises the cover, so it comes before the request; run afterwards, it could cover rows
    // already delivered.
    view().Init();
    listen(view().viewDispatcher(), LogView::CLICK_CLOSE_EVENT, [this] {
        log::info("CloseClick");
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::LogPrefab));
    });
    // Listening starts before the request is fired, so an answer sent during StateFire itself is
    // not missed.
    listen(dispatcher(), common::ILogModel::LOG_LIST_UPDATE,
           [this](const std::vector<protocol::LogItem>& list) { view().UpdateLogs(list); });
    log::info("GetLogClick : " + fsm::describe(MSM->States().state()));
    MSM->StateFire(common::MainTrigger::action_user_log);
}

}  // namespace quorva::lobby
