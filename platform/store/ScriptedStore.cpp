/*
 * Simulates a phone store whose purchases stay open until confirmed. Purchase holds a product id,
 * finishPurchase turns it into a numbered transaction, saves it and hands it to the listener, and
 * Confirm removes it. Given a state file, open transactions outlive the object and are handed over
 * again by finishInitialize. In automatic mode Initialize and Purchase schedule their own
 * completion through later(); otherwise the finish and fail methods must be called from outside.
 */
#include "platform/store/ScriptedStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quorva::store {

ScriptedStore::ScriptedStore(std::filesystem::path stateFile, bool automatic)
    : file_(std::move(stateFile)), automatic_(automatic) {
    load();
}

// The file: the next transaction number on the first line, then one open
// transaction per line as "<id> <product>".
void ScriptedStore::load() {
    if (file_.empty()) {
        return;
    }
    std::ifstream in(file_);
    std::string line;
    if (!std::getline(in, line)) {
        return;
    }
    // atol gives 0 for text that is not a number, so numbering then starts at 1.
    next_ = std::max(1L, std::atol(line.c_str()));
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id;
        std::string product;
        if (fields >> id >> product) {
            open_.emplace_back(id, product);
        }
    }
}

void ScriptedStore::save() const {
    if (file_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::ofstream out(file_, std::ios::trunc);
    out << next_ << '\n';
    for (const auto& [id, product] : open_) {
        out << id << ' ' << product << '\n';
    }
}

void ScriptedStore::later(std::function<void()> work) {
    if (post) {
        post(std::move(work));
    } else {
        // Without `post` the work runs at once, so the listener may be called before Initialize or
        // Purchase returns.
        work();
    }
}

std::string ScriptedStore::ReceiptFor(const std::string& transactionId,
                                      const std::string& productId) {
    // Built from the two ids alone, so a transaction handed over again carries the same receipt.
    return "scripted-receipt:" + productId + ":" + transactionId + ":signed";
}

void ScriptedStore::Initialize(std::vector<std::string> productIds,
                               std::weak_ptr<IStoreListener> listener) {
    initializeCalls.push_back(productIds);
    products_ = std::move(productIds);
    listener_ = std::move(listener);
    // A restart hides the products from FindProduct until finishInitialize runs.
    initialized = false;
    if (automatic_) {
        // The work captures a bare `this`, so the store must outlive anything handed to `post`.
        later([this] { finishInitialize(); });
    }
}

std::optional<StoreProduct> ScriptedStore::FindProduct(const std::string& productId) const {
    if (!initialized ||
        std::find(products_.begin(), products_.end(), productId) == products_.end()) {
        return std::nullopt;
    }
    // An unavailable product is still found, only marked as not for sale; an unregistered one is
    // not found.
    return StoreProduct{productId, !unavailable.contains(productId)};
}

void ScriptedStore::Purchase(const std::string& productId) {
    purchaseCalls.push_back(productId);
    heldPurchase_ = productId;
    if (automatic_) {
        later([this] { finishPurchase(); });
    }
}

void ScriptedStore::Confirm(const std::string& transactionId) {
    confirmed.push_back(transactionId);
    std::erase_if(open_, [&](const auto& t) { return t.first == transactionId; });
    save();
}

bool ScriptedStore::Restore(std::function<void(bool)> done) {
    ++restoreCalls;
    if (storeName != "AppleAppStore") {
        return false;
    }
    later([done = std::move(done)] {
        if (done) {
            done(true);
        }
    });
    return true;
}

// Starting: the open transactions of earlier runs are handed over again,
// then the store is ready.
void ScriptedStore::finishInitialize() {
    initialized = true;
    // Iterates over a copy because a listener may call Confirm from ProcessPurchase, which erases
    // from open_.
    const auto open = open_;
    for (const auto& [id, product] : open) {
        handOver(id, product);
    }
    if (auto l = listener_.lock()) {
        l->OnInitialized();
    }
}

void ScriptedStore::failInitialize(InitializationFailureReason reason) {
    if (auto l = listener_.lock()) {
        l->OnInitializeFailed(reason);
    }
}

void ScriptedStore::finishPurchase() {
    // The slot is emptied on completion, so finishing twice creates only one transaction.
    if (heldPurchase_.empty()) {
        return;
    }
    const std::string product = std::exchange(heldPurchase_, std::string());
    const std::string id = "scripted-tx-" + std::to_string(next_++);
    open_.emplace_back(id, product);
    // Saved before the handover, so a purchase the listener leaves unconfirmed is in the file for
    // the next start. With next_ at 1 the file gets "scripted-tx-1" and the next number 2.
    save();
    handOver(id, product);
}

void ScriptedStore::failPurchase(PurchaseFailureReason reason) {
    const std::string product = std::exchange(heldPurchase_, std::string());
    if (auto l = listener_.lock()) {
        l->OnPurchaseFailed(product, reason);
    }
}

void ScriptedStore::handOverAgain(const std::string& transactionId) {
    for (const auto& [id, product] : open_) {
        if (id == transactionId) {
            handOver(id, product);
            // The loop must stop here: the listener may have confirmed the transaction, which
            // changes open_ during the iteration.
            return;
        }
    }
}

void ScriptedStore::handOver(const std::string& transactionId, const std::string& productId) {
    if (auto l = listener_.lock()) {
        l->ProcessPurchase({productId, transactionId, ReceiptFor(transactionId, productId)});
    }
}

}  // namespace quorva::store
