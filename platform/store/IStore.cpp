/*
 * Names failure reasons by using the enum value as a table index.
 */
#include "platform/store/IStore.h"

#include <array>

namespace quorva::store {

std::string_view reasonName(InitializationFailureReason reason) {
    static constexpr std::array<std::string_view, 3> kNames{"PurchasingUnavailable",
                                                            "NoProductsAvailable", "AppNotKnown"};
    return kNames.at(static_cast<std::size_t>(reason));
}

std::string_view reasonName(PurchaseFailureReason reason) {
    // The order must match the enum: UserCancelled is 4 and picks the fifth name. A value beyond
    // the table makes at() throw std::out_of_range.
    static constexpr std::array<std::string_view, 8> kNames{
        "PurchasingUnavailable", "ExistingPurchasePending",
        "ProductUnavailable",    "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",
        "DuplicateTransaction",  "Unknown"};
    return kNames.at(static_cast<std::size_t>(reason));
}

}  // namespace quorva::store
