/*
 * Takes purchases through the phone store and the server's booking, and resends those not yet
 * booked. The steps mostly call the state machine, not each other: PurchaseInitialize leads to
 * Purchase, the store answers through ProcessPurchase, PurchaseSuccess asks for the booking, and
 * success or error ends in ready, which starts the next resend. The saved list of pending
 * purchases is the authority; resends_ is a work queue in memory, checked against that list before
 * use.
 */
#include "economy/shop/services/QuorvaIAPMobilService.h"

#include <algorithm>

#include "common/crosscontext/MainStates.h"
#include "platform/log/Log.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {
namespace {

std::string text(const json::Text& value) {
    return value.value_or(std::string());
}

// A purchase the phone store finished: it carries the store's transaction.
bool isStorePurchase(const protocol::PurchaseItem& item) {
    // Both tests count: an item just picked in the shop has no transaction id yet, and an item of
    // the shop's own store is not a phone store purchase even with one.
    return !text(item.TransactionId).empty() &&
           text(item.Store) != protocol::codeName(protocol::StoreCode::QuorvaStore);
}

common::MessageItem reason(std::string_view name) {
    return common::MessageItem{std::string(name)};
}

}  // namespace

// Forwards the store's callbacks for as long as the service lives.
class QuorvaIAPMobilService::Listener final : public store::IStoreListener {
  public:
    explicit Listener(QuorvaIAPMobilService& service) : service_(service) {}
    void OnInitialized() override { service_.OnInitialized(); }
    void OnInitializeFailed(store::InitializationFailureReason r) override {
        service_.OnInitializeFailed(r);
    }
    void ProcessPurchase(const store::PurchasedProduct& p) override { service_.ProcessPurchase(p); }
    void OnPurchaseFailed(const std::string& id, store::PurchaseFailureReason r) override {
        service_.OnPurchaseFailed(id, r);
    }

  private:
    QuorvaIAPMobilService& service_;
};

QuorvaIAPMobilService::QuorvaIAPMobilService() : listener_(std::make_shared<Listener>(*this)) {}

QuorvaIAPMobilService::~QuorvaIAPMobilService() = default;

void QuorvaIAPMobilService::inject(ioc::Injector& injector) {
    QuorvaIAPServiceBase::inject(injector);
    LoginItem = injector.get<protocol::LoginItem>();
    MSM = injector.tryGet<common::IMainStateMachine>();
    PlayerPrefsService = injector.get<common::IPlayerPrefsService>();
    Store = injector.get<store::IStore>();
}

bool QuorvaIAPMobilService::pending(const std::string& transactionId) {
    // Read afresh on each call, because the booking reply deletes entries from the saved list
    // without touching resends_.
    const auto list = PlayerPrefsService->RetrievePurchaseItems();
    return std::any_of(list.begin(), list.end(), [&](const protocol::PurchaseItem& p) {
        return text(p.TransactionId) == transactionId;
    });
}

void QuorvaIAPMobilService::queue(const protocol::PurchaseItem& item) {
    const auto id = text(item.TransactionId);
    // One entry per transaction id, so a purchase the store reports again while it waits is not
    // queued twice.
    const bool queued = std::any_of(resends_.begin(), resends_.end(),
                                    [&](const auto& p) { return text(p.TransactionId) == id; });
    if (!queued) {
        resends_.push_back(item);
    }
}

std::optional<protocol::PurchaseItem> QuorvaIAPMobilService::nextResend() {
    while (!resends_.empty()) {
        // The entry leaves the queue before it is checked, so a resend that fails is not repeated
        // in a loop. With A, B and C queued and A booked meanwhile, A is dropped, B is returned
        // and C stays for the next call.
        auto item = resends_.front();
        resends_.pop_front();
        if (pending(text(item.TransactionId))) {
            return item;
        }
    }
    return std::nullopt;
}

// The shop's start: every pending purchase is sent again; it is deleted only
// by the reply that booked it.
void QuorvaIAPMobilService::Initialize() {
    initialized_ = false;
    initializing_ = false;
    resends_.clear();
    for (const auto& item : PlayerPrefsService->RetrievePurchaseItems()) {
        log::addSecret(text(item.Receipt));
        queue(item);
    }
    // The first resend goes straight to the booking and shop_ready is not fired yet. The others
    // follow one at a time from ready, once this one has succeeded or failed.
    if (auto item = nextResend()) {
        log::info("QuorvaIAPMobilService::Initialize resending " + text(item->ProductId) + " " +
                  text(item->TransactionId));
        SM->InternalPurchase(*item);
        return;
    }
    SM->StateFire(ShopTrigger::state_shop_ready);
}

// After shop_ready, a queued resend goes on through the purchase states.
void QuorvaIAPMobilService::ready() {
    SM->StateFire(ShopTrigger::state_shop_ready);
    continueResends();
}

void QuorvaIAPMobilService::continueResends() {
    // While the machine is busy the queue is left alone; ready calls this again when the current
    // purchase ends.
    if (!SM->States().isInState(ShopStates::shop_ready)) {
        return;
    }
    if (auto item = nextResend()) {
        log::info("QuorvaIAPMobilService:: resending " + text(item->ProductId) + " " +
                  text(item->TransactionId));
        SM->PurchaseInitialize(*item);
    }
}

void QuorvaIAPMobilService::PurchaseInitialize(const protocol::PurchaseItem& item) {
    // Must come first: a resend is already paid for, so the guest check must not stop it, and it
    // must not overwrite purchaseItem_.
    if (isStorePurchase(item)) {
        SM->Purchase(item);  // a finished store purchase on its way to 52
        return;
    }
    const auto found = product(item);
    const bool money = found && IsMoneyProduct(*found);
    if (money && isGuest()) {
        SM->PurchaseError(reason(GUEST_NOT_ALLOWED));
        return;
    }
    purchaseItem_ = item;
    if (money) {
        // Remembered here because Purchase switches automatic reconnection on; PurchaseError puts
        // this value back.
        autoReconnectBefore_ = LoginItem->IsAutoReconnect;
        // The purchase pauses here until the store has started; OnInitialized then continues it
        // from purchaseItem_.
        if (!initialized_) {
            InitializePurchasing();
            return;
        }
    }
    SM->Purchase(item);
}

void QuorvaIAPMobilService::InitializePurchasing() {
    if (initialized_ || initializing_) {
        return;
    }
    std::vector<std::string> ids;
    for (const auto& p : ShopModel->ProductList()) {
        if (IsMoneyProduct(p)) {
            ids.push_back(text(p.Key));
        }
    }
    // Set before the call, so that a store answering within Initialize has its reset of the flag
    // kept.
    initializing_ = true;
    Store->Initialize(std::move(ids), listener_);
}

void QuorvaIAPMobilService::Purchase(const protocol::PurchaseItem& item) {
    // A finished store purchase skips the store, which would otherwise be asked to sell the
    // product a second time.
    if (isStorePurchase(item)) {
        SM->InternalPurchase(item);
        return;
    }
    const auto found = product(item);
    if (!found || !IsMoneyProduct(*found)) {
        internalRoad(item);
        return;
    }
    LoginItem->IsAutoReconnect = true;
    BuyProductID(text(found->Key));
}

void QuorvaIAPMobilService::BuyProductID(const std::string& productId) {
    if (!initialized_) {
        SM->PurchaseError(reason(NOT_INITIALIZED));
        return;
    }
    // The store may not know a product of the catalogue, or may know it without offering it; both
    // end in the same error.
    const auto p = Store->FindProduct(productId);
    if (!p || !p->availableToPurchase) {
        SM->PurchaseError(reason(NOT_AVAILABLE));
        return;
    }
    log::info("QuorvaIAPMobilService::BuyProductID " + productId);
    // The outcome arrives later through ProcessPurchase or OnPurchaseFailed.
    Store->Purchase(productId);
}

void QuorvaIAPMobilService::PurchaseSuccess(const protocol::PurchaseItem& item) {
    LoginItem->IsAutoReconnect = true;
    SM->InternalPurchase(item);
}

// The value automatic reconnection had before the purchase comes back; while
// disconnected it stays on.
void QuorvaIAPMobilService::PurchaseError(const common::MessageItem& errorItem) {
    // Without a main state machine the client counts as connected.
    const bool disconnected = MSM && MSM->States().isInState(common::MainStates::disconnected);
    if (disconnected) {
        LoginItem->IsAutoReconnect = true;
    } else if (autoReconnectBefore_) {
        LoginItem->IsAutoReconnect = *autoReconnectBefore_;
    }
    // Cleared so that a later error in a purchase without money does not bring back an outdated
    // value.
    autoReconnectBefore_.reset();
    message(errorItem.Message);
    // Comes last, since it may start the next resend at once.
    ready();
}

void QuorvaIAPMobilService::InternalPurchaseSuccess(const protocol::PurchaseItem& item) {
    autoReconnectBefore_.reset();
    if (text(item.Store) == protocol::codeName(protocol::StoreCode::QuorvaStore)) {
        notice(COMPLETED);
    } else {
        message(COMPLETED_STORE);
    }
    ready();
}

void QuorvaIAPMobilService::RestorePurchases() {
    if (!initialized_) {
        log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Two different answers: the returned value tells whether the request was accepted, the
    // callback's result how it went.
    const bool asked = Store->Restore([](bool result) {
        log::info(std::string("RestorePurchases continuing: ") + (result ? "true" : "false"));
    });
    if (!asked) {
        log::info("RestorePurchases FAIL. Not supported on this platform.");
    }
}

void QuorvaIAPMobilService::OnInitialized() {
    initializing_ = false;
    initialized_ = true;
    log::info("QuorvaIAPMobilService::OnInitialized");
    if (purchaseItem_) {
        SM->Purchase(*purchaseItem_);
    }
}

void QuorvaIAPMobilService::OnInitializeFailed(store::InitializationFailureReason r) {
    initializing_ = false;
    log::info("QuorvaIAPMobilService::OnInitializeFailed " + std::string(store::reasonName(r)));
    SM->PurchaseError(reason(store::reasonName(r)));
}

// Saved before anything else: a trigger the machine drops loses nothing.
void QuorvaIAPMobilService::ProcessPurchase(const store::PurchasedProduct& purchased) {
    log::addSecret(purchased.receipt);
    protocol::PurchaseItem item;
    // This name, together with the transaction id, is what isStorePurchase later goes by.
    item.Store = Store->StoreName();
    item.ProductId = purchased.productId;
    item.TransactionId = purchased.transactionId;
    item.Receipt = purchased.receipt;
    log::info("QuorvaIAPMobilService::ProcessPurchase " + purchased.productId + " " +
              purchased.transactionId);
    PlayerPrefsService->SavePurchaseItem(item);
    // A purchase can also arrive outside this state. During a resend's booking it is queued and
    // waits for ready; in shop_ready continueResends starts the queue at once.
    if (SM->States().isInState(ShopStates::purchase)) {
        SM->PurchaseSuccess(item);
        return;
    }
    queue(item);
    continueResends();
}

void QuorvaIAPMobilService::OnPurchaseFailed(const std::string& productId,
                                             store::PurchaseFailureReason r) {
    log::info("QuorvaIAPMobilService::OnPurchaseFailed " + productId + " " +
              std::string(store::reasonName(r)));
    SM->PurchaseError(reason(store::reasonName(r)));
}

}  // namespace quorva::economy
