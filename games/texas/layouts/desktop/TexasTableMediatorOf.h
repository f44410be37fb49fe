#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/models/IMainUserModel.h"
#include "games/texas/layouts/desktop/TexasTableMediation.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// What the desktop and modern tables' mediators do alike: the models they
// take, the table mediation of the layout they start on the view, and the
// view's outlet turned into its actions.
template <class V, TexasTableMediation::Layout L>
class TexasTableMediatorOf : public ioc::MediatorFor<V> {
  public:
    void inject(ioc::Injector& injector) {
        managerPlayerModel = injector.get<IManagerPlayerModel>();
        tableModel = injector.get<ITexasHoldemTableModel>();
        userModel = injector.tryGet<common::IMainUserModel>();
    }

    void onRemove() override { this->view().MainActionView.remove(outlet_); }

    // The view's outlet.
    void MainActionView(const std::string& action, const std::any& data) {
        if (mediation_) {
            mediation_->onAction(action, data);
        }
    }
    // Subscribed to nothing: a turn clock of a PlayerTimeTurnData.
    void RunTimeTurn(const std::any& data) {
        if (mediation_) {
            mediation_->RunTimeTurn(data);
        }
    }

  protected:
    // Starts the mediation on the initialised view: its outlet and the room's
    // table events.
    void mediate() {
        auto& v = this->view();
        mediation_.emplace(TexasTableMediation{v, this->dispatcher(), managerPlayerModel,
                                               tableModel, userModel, L});
        outlet_ = v.MainActionView.add([this](const std::string& action, const std::any& data) {
            MainActionView(action, data);
        });
        mediation_->subscribe(
            [this](std::string_view event, ioc::EventDispatcher::Listener listener) {
                this->listen(this->dispatcher(), ioc::EventKeyView(event), std::move(listener));
            });
    }

    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::IMainUserModel> userModel;

  private:
    std::optional<TexasTableMediation> mediation_;
    ui::Signal<>::Id outlet_ = 0;
};

}  // namespace quorva::games::texas
