#include "games/texas/layouts/modern/TexasHoldemMainMediator.h"

#include "platform/ioc/Injector.h"

namespace quorva::games::texas {

void TexasHoldemMainMediator::inject(ioc::Injector& injector) {
    ManagerPlayerModel = injector.get<IManagerPlayerModel>();
    TableModel = injector.get<ITexasHoldemTableModel>();
    UserModel = injector.tryGet<common::IMainUserModel>();
}

void TexasHoldemMainMediator::onRegister() {
    auto& v = view();
    v.Init();
    mediation_.emplace(TexasTableMediation{v, dispatcher(), ManagerPlayerModel, TableModel,
                                           UserModel, TexasTableMediation::Layout::Modern});
    outlet_ = v.MainActionView.add(
        [this](const std::string& action, const std::any& data) { MainActionView(action, data); });
    mediation_->subscribe([this](std::string_view event, ioc::EventDispatcher::Listener listener) {
        listen(dispatcher(), ioc::EventKeyView(event), std::move(listener));
    });
}

void TexasHoldemMainMediator::onRemove() {
    view().MainActionView.remove(outlet_);
}

void TexasHoldemMainMediator::MainActionView(const std::string& action, const std::any& data) {
    if (mediation_) {
        mediation_->onAction(action, data);
    }
}

void TexasHoldemMainMediator::RunTimeTurn(const std::any& data) {
    if (mediation_) {
        mediation_->RunTimeTurn(data);
    }
}

}  // namespace quorva::games::texas
