#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "economy/shop/services/QuorvaIAPServiceBase.h"
#include "platform/store/IStore.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::economy {

// The phone service: money products through the phone store, the rest
// through 52. A finished store purchase is saved as pending (by transaction
// id, in protected storage) before anything else happens, and stays until the
// 52 reply that booked that very transaction. Every pending entry is resent
// at each shop start, one after another, and one that finished while the
// machine could not take it is resent when the current road ends; no store
// purchase starts while a resend runs. The store is started again on the
// first money purchase after each shop start.
class QuorvaIAPMobilService : public QuorvaIAPServiceBase {
  public:
    static constexpr std::string_view NOT_INITIALIZED = "Not initialized";

    QuorvaIAPMobilService();
    ~QuorvaIAPMobilService() override;
    QuorvaIAPMobilService(const QuorvaIAPMobilService&) = delete;
    QuorvaIAPMobilService& operator=(const QuorvaIAPMobilService&) = delete;

    void inject(ioc::Injector& injector);

    void Initialize() override;
    void PurchaseInitialize(const protocol::PurchaseItem& item) override;
    void Purchase(const protocol::PurchaseItem& item) override;
    void PurchaseSuccess(const protocol::PurchaseItem& item) override;
    void PurchaseError(const common::MessageItem& errorItem) override;
    void InternalPurchaseSuccess(const protocol::PurchaseItem& item) override;

    void BuyProductID(const std::string& productId);
    // Apple stores only; logs the store's answer.
    void RestorePurchases();
    bool IsInitialized() const { return initialized_; }

    // The store's callbacks.
    void OnInitialized();
    void OnInitializeFailed(store::InitializationFailureReason reason);
    void ProcessPurchase(const store::PurchasedProduct& purchased);
    void OnPurchaseFailed(const std::string& productId, store::PurchaseFailureReason reason);

    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IPlayerPrefsService> PlayerPrefsService;
    std::shared_ptr<store::IStore> Store;

  protected:
    void ready() override;

  private:
    class Listener;

    void InitializePurchasing();
    void queue(const protocol::PurchaseItem& item);
    // In shop_ready: the next queued resend starts.
    void continueResends();
    // The next queued entry still pending, if any.
    std::optional<protocol::PurchaseItem> nextResend();
    bool pending(const std::string& transactionId);

    std::shared_ptr<Listener> listener_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::optional<protocol::PurchaseItem> purchaseItem_;
    std::optional<bool> autoReconnectBefore_;
    std::deque<protocol::PurchaseItem> resends_;
};

}  // namespace quorva::economy
