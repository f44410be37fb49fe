#include "games/texas/layouts/desktop/DefaultTexasHoldemMainMediator.h"

#include "common/context/ModuleContextView.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

void DefaultTexasHoldemMainMediator::inject(ioc::Injector& injector) {
    managerPlayerModel = injector.get<IManagerPlayerModel>();
    tableModel = injector.get<ITexasHoldemTableModel>();
    userModel = injector.tryGet<common::IMainUserModel>();
}

void DefaultTexasHoldemMainMediator::onRegister() {
    log::info("Register::DefaultTexasHoldemMainView");
    auto& v = view();
    v.Init();
    if (auto* root = v.MediatedBy()) {
        v.contextView = engine::Ref<engine::GameObject>(&root->gameObject());
    }
    v.managerPlayerModel = managerPlayerModel;
    v.tableModel = tableModel;
    v.userModel = userModel;
    mediation_.emplace(TexasTableMediation{v, dispatcher(), managerPlayerModel, tableModel,
                                           userModel, TexasTableMediation::Layout::Desktop});
    outlet_ = v.MainActionView.add(
        [this](const std::string& action, const std::any& data) { MainActionView(action, data); });
    mediation_->subscribe([this](std::string_view event, ioc::EventDispatcher::Listener listener) {
        listen(dispatcher(), ioc::EventKeyView(event), std::move(listener));
    });
    dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::Status));
}

void DefaultTexasHoldemMainMediator::onRemove() {
    view().MainActionView.remove(outlet_);
}

void DefaultTexasHoldemMainMediator::MainActionView(const std::string& action,
                                                    const std::any& data) {
    if (mediation_) {
        mediation_->onAction(action, data);
    }
}

void DefaultTexasHoldemMainMediator::RunTimeTurn(const std::any& data) {
    if (mediation_) {
        mediation_->RunTimeTurn(data);
    }
}

}  // namespace quorva::games::texas
