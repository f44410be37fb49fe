#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::store {

// Why a store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Why a store purchase did not finish.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view reasonName(InitializationFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);

// A product as the store knows it once started.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
};

// A finished purchase the store hands over. The receipt is proof of payment:
// callers keep it secret.
struct PurchasedProduct {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// What a store tells its caller, always on the main thread. A finished
// purchase not yet confirmed is handed over again after the next start.
class IStoreListener {
  public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void ProcessPurchase(const PurchasedProduct& product) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

// A phone store: started once with the consumable products to sell, then
// purchases by product id. A finished purchase stays open until it is
// confirmed by transaction id.
class IStore {
  public:
    virtual ~IStore() = default;

    // The StoreCode name of the store: "GooglePlay" or "AppleAppStore".
    virtual std::string StoreName() const = 0;
    // Registers the products and starts the store; the listener hears the outcome.
    virtual void Initialize(std::vector<std::string> productIds,
                            std::weak_ptr<IStoreListener> listener) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    // Opens the store's own purchase sheet; the listener hears the outcome.
    virtual void Purchase(const std::string& productId) = 0;
    // Closes a finished purchase once the caller delivered it.
    virtual void Confirm(const std::string& transactionId) = 0;
    // Apple stores only: asks for earlier transactions and answers whether
    // the request went out; false (without an answer) elsewhere.
    virtual bool Restore(std::function<void(bool)> done) = 0;
};

}  // namespace quorva::store
