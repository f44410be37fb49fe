/*
 * Answers each start and each purchase with a failure from inside the call itself, provided the
 * listener, held only weakly, is still alive.
 */
#include "platform/store/DesktopStore.h"

namespace quorva::store {

void DesktopStore::Initialize(std::vector<std::string>, std::weak_ptr<IStoreListener> listener) {
    listener_ = listener;
    if (auto l = listener.lock()) {
        l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
}

void DesktopStore::Purchase(const std::string& productId) {
    if (auto l = listener_.lock()) {
        l->OnPurchaseFailed(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
}

}  // namespace quorva::store
