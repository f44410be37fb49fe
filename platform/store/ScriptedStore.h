#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/IStore.h"

namespace quorva::store {

// The test double of a phone store. It records every call and holds each
// answer until the test gives it (finishInitialize, failInitialize,
// finishPurchase, failPurchase), or answers by itself when automatic (the
// client's --store scripted). Unconfirmed transactions are kept, by id and
// product only, in `stateFile` (none: in memory), so a new instance on the
// same file, as after a killed process, hands them over again once started;
// receipts are made again from the id, so none is ever written there.
class ScriptedStore final : public IStore {
  public:
    using Post = std::function<void(std::function<void()>)>;

    explicit ScriptedStore(std::filesystem::path stateFile = {}, bool automatic = false);

    std::string StoreName() const override { return storeName; }
    void Initialize(std::vector<std::string> productIds,
                    std::weak_ptr<IStoreListener> listener) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;
    bool Restore(std::function<void(bool)> done) override;

    // Answers of the held calls.
    void finishInitialize();
    void failInitialize(InitializationFailureReason reason);
    // Finishes the held purchase; its transaction stays open until confirmed.
    void finishPurchase();
    void failPurchase(PurchaseFailureReason reason);
    // Hands an open transaction over once more, as a store may.
    void handOverAgain(const std::string& transactionId);

    // The receipt the store gives for a transaction.
    static std::string ReceiptFor(const std::string& transactionId, const std::string& productId);
    // Open transactions: id and product, in the order they finished.
    std::vector<std::pair<std::string, std::string>> openTransactions() const { return open_; }

    std::string storeName = "GooglePlay";
    // Registered products that the store will not sell.
    std::set<std::string> unavailable;
    // How automatic answers reach the main loop; none answers at once.
    Post post;

    std::vector<std::vector<std::string>> initializeCalls;
    std::vector<std::string> purchaseCalls;
    std::vector<std::string> confirmed;
    int restoreCalls = 0;
    bool initialized = false;

  private:
    void load();
    void save() const;
    void later(std::function<void()> work);
    void handOver(const std::string& transactionId, const std::string& productId);

    std::filesystem::path file_;
    bool automatic_ = false;
    std::weak_ptr<IStoreListener> listener_;
    std::vector<std::string> products_;
    std::string heldPurchase_;
    std::vector<std::pair<std::string, std::string>> open_;
    long next_ = 1;
};

}  // namespace quorva::store
