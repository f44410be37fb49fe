#pragma once

#include <memory>
#include <string>

#include "common/context/ContextViewObject.h"
#include "economy/shop/IShopStateMachine.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The shop machine as one table. Entering a state dispatches
// "action_state_change" with it, then the trigger's name (with the trigger's
// item, when it carries one); shop_ready dispatches only the state change; a
// gift re-enters its state and only dispatches "SHOW_GLOBAL_GIFT". A reply
// awaited in product, purchase or internal_purchase that does not come within
// REPLY_TIMEOUT_SECONDS takes that state's error road; the timer runs on the
// context's component and stops at the next state.
class ShopStateMachine : public IShopStateMachine {
  public:
    static constexpr float REPLY_TIMEOUT_SECONDS = 20.0f;

    ShopStateMachine();
    ~ShopStateMachine() override { timeout_.stop(); }
    ShopStateMachine(const ShopStateMachine&) = delete;
    ShopStateMachine& operator=(const ShopStateMachine&) = delete;

    void inject(ioc::Injector& injector);

    ShopMachine& States() override { return *states_; }
    void States(std::shared_ptr<ShopMachine> machine) override { states_ = std::move(machine); }
    void StateFire(ShopTrigger trigger) override;
    void ProductError(const common::MessageItem& errorItem) override;
    void PurchaseInitialize(const protocol::PurchaseItem& item) override;
    void Purchase(const protocol::PurchaseItem& item) override;
    void PurchaseSuccess(const protocol::PurchaseItem& item) override;
    void PurchaseError(const common::MessageItem& errorItem) override;
    void InternalPurchase(const protocol::PurchaseItem& item) override;
    void InternalPurchaseSuccess(const protocol::PurchaseItem& item) override;
    void InternalPurchaseError(const common::MessageItem& errorItem) override;
    void PlayGift(const protocol::PlayGiftItem& item) override;
    void AwaitReply(ShopStates state, std::string message) override;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;

  private:
    using Transition = ShopMachine::TransitionType;
    template <class Arg>
    using Param = fsm::TriggerWithParameter<ShopTrigger, Arg>;

    void plainEntry(const Transition& transition);
    void readyEntry(const Transition& transition);
    void messageEntry(const common::MessageItem& item, const Transition& transition);
    void purchaseEntry(const protocol::PurchaseItem& item, const Transition& transition);
    void giftEntry(const protocol::PlayGiftItem& item, const Transition& transition);
    void changed(const Transition& transition);
    void noAnswer(ShopStates state, const std::string& message);

    std::shared_ptr<ShopMachine> states_;
    Param<common::MessageItem> productError_{ShopTrigger::state_product_error};
    Param<protocol::PurchaseItem> purchaseInitialize_{ShopTrigger::state_purchase_initialize};
    Param<protocol::PurchaseItem> purchase_{ShopTrigger::state_purchase};
    Param<protocol::PurchaseItem> purchaseSuccess_{ShopTrigger::state_purchase_success};
    Param<common::MessageItem> purchaseError_{ShopTrigger::state_purchase_error};
    Param<protocol::PurchaseItem> internalPurchase_{ShopTrigger::state_internal_purchase};
    Param<protocol::PurchaseItem> internalSuccess_{ShopTrigger::state_internal_purchase_success};
    Param<common::MessageItem> internalError_{ShopTrigger::state_internal_purchase_error};
    Param<protocol::PlayGiftItem> playGift_{ShopTrigger::action_play_gift};
    engine::RoutineHandle timeout_;
};

}  // namespace quorva::economy
