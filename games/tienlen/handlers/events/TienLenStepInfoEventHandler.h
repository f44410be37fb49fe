#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ICardModel.h"

namespace quorva::games::tienlen {

// 130, payload TienLenStepInfo (key 110): a turn. A play moves the round's
// last group into the history and lays the new one (a hot group readmits
// every seated record); a new round clears the history; the current seat and
// the turn record follow; then "tienlen_step_info". A group the rules refuse
// counts as not hot: the server stays the authority on the turn.
class TienLenStepInfoEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        TienLenEventHandler::inject(injector);
        betInfoModel = injector.get<IBetInfoModel>();
        cardModel = injector.get<ICardModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
    }

    std::shared_ptr<IBetInfoModel> betInfoModel;
    std::shared_ptr<ICardModel> cardModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;

  protected:
    void Apply(const protocol::Event& pushed) override;

  private:
    // Lays the played group; whether it is hot.
    bool play(const protocol::tienlen::PlayerItem& prev);
};

}  // namespace quorva::games::tienlen
