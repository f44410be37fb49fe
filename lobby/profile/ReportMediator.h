#pragma once

#include <memory>
#include <string>

#include "common/crosscontext/IReportModel.h"
#include "lobby/profile/ReportView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Sends the report of the report model's target with the chosen reason (76)
// and closes the form; the thank-you or the refusal follows the server's
// reply, told by the report's handler.
class ReportMediator : public ioc::MediatorFor<ReportView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void OnReport(const std::string& reason);

    std::shared_ptr<common::IReportModel> reportModel;
    std::shared_ptr<common::ISoundModel> soundModel;
};

}  // namespace quorva::lobby
