/*
 * Connects the report form to the main context. Registration gives the view its sound model,
 * initialises it and listens for its two events; a report is put together from the model's target
 * and the chosen reason, dispatched, and the form removed.
 */
#include "lobby/profile/ReportMediator.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/MainScreenNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

void ReportMediator::inject(ioc::Injector& injector) {
    // The report model is required, the sound model may be missing, and the view then stays
    // silent.
    reportModel = injector.get<common::IReportModel>();
    soundModel = injector.tryGet<common::ISoundModel>();
}

void ReportMediator::onRegister() {
    // Handed over before InitView, so that the view is complete when its buttons are wired.
    view().soundModel = soundModel;
    view().InitView();
    listen(view().viewDispatcher(), ReportView::CLICK_CLOSE_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(common::MainScreenNames::ReportPrefab));
    });
    listen(view().viewDispatcher(), ReportView::CLICK_REPORT_EVENT,
           [this](const ioc::Event& e) { OnReport(std::string(e.text().value_or(""))); });
}

void ReportMediator::OnReport(const std::string& reason) {
    log::info("ReportMediator :: OnReport");
    // Without a target the name is empty and the report is still sent. For a target Anna and the
    // reason Spam the text is "Report player Anna - Spam".
    const auto target = reportModel->Target();
    const std::string name = target ? target->UserName.value_or("") : std::string();
    const std::string text = "Report player " + name + " - " + reason;
    log::info("Report player " + name + " :: " + text);
    dispatcher().dispatch(ioc::keyOf(protocol::ClientOperationCode::Report), text);
    // The form goes right after the dispatch and does not wait for a reply.
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::MainScreenNames::ReportPrefab));
}

}  // namespace quorva::lobby
