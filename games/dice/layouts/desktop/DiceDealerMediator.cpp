/*
 * Keeps one dealer panel supplied with the record of its own kind. On registering, the view's
 * dealer type picks both the record to show and the one event to follow.
 */
#include "games/dice/layouts/desktop/DiceDealerMediator.h"

#include <string>

#include "games/dice/models/DiceDealerModel.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceDealerMediator::inject(ioc::Injector& injector) {
    DiceModel = injector.tryGet<IDiceStateModel>();
    dealerModel = injector.tryGet<IDiceDealerModel>();
}

std::shared_ptr<DealerItem> DiceDealerMediator::current() const {
    // Without a model the panel gets no record and shows an empty name and zero amounts.
    if (!dealerModel) {
        return nullptr;
    }
    return view().dealerType == DealerType::Server ? dealerModel->ServerDealerItem()
                                                   : dealerModel->PlayerDealerItem();
}

void DiceDealerMediator::onRegister() {
    auto& v = view();
    log::info("DiceDealerMediator OnRegister:: " + std::string(DealerTypeName(v.dealerType)));
    const bool house = v.dealerType == DealerType::Server;
    if (house) {
        log::info("DiceDealerMediator OnRegisterserers");
    }
    // The record is set before init, because init draws the text at once.
    v.dealerItem = current();
    listen(dispatcher(),
           ioc::EventKeyView(house ? DiceDealerModel::SERVER_DEALER_UPDATE
                                   : DiceDealerModel::PLAYER_DEALER_UPDATE),
           [this] {
               // The record is fetched again on each event, since the model may hold a different
               // object by now.
               view().dealerItem = current();
               view().updateText();
           });
    v.init();
}

void DiceDealerMediator::onRemove() {
    log::info("DiceDealerMediator OnRemove");
}

}  // namespace quorva::games::dice
