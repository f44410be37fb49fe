/*
 * Forwards the pushed jackpot to the progressive model through the same update call the status
 * snapshot uses, so both sources change it in one way.
 */
#pragma once

#include <memory>

#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "games/tienlen/models/ITienLenProgressiveModel.h"

namespace quorva::games::tienlen {

// 137, payload TienLenProgressiveItem (key 117): the jackpot, which
// announces itself ("progressive_item_update").
class TienLenProgressiveEventHandler : public TienLenEventHandler {
  public:
    void inject(ioc::Injector& injector) {
        // Left out, this call would leave gameModel null, and Execute dereferences it before Apply
        // gets a chance to run.
        TienLenEventHandler::inject(injector);
        tienLenProgressiveModel = injector.get<ITienLenProgressiveModel>();
    }

    std::shared_ptr<ITienLenProgressiveModel> tienLenProgressiveModel;

  protected:
    void Apply(const protocol::Event& pushed) override {
        const auto item = payload<protocol::tienlen::TienLenProgressiveItem>(
            pushed, "TienLenProgressiveEventHandler");
        if (item) {
            tienLenProgressiveModel->UpdateProgressiveItem(*item);
        }
    }
};

}  // namespace quorva::games::tienlen
