/*
 * Keeps the login, the device identifier and the pending purchases in protected storage, the login
 * and the purchases as JSON. inject must run first, since secure() dereferences both stores on
 * each use. The login methods copy between storage and the injected LoginItem, which is edited in
 * place. Purchases are read as a whole list, changed and written back whole through readPurchases
 * and writePurchases. Secrets are registered with the log as they are read or saved, and a failed
 * write is logged, not thrown.
 */
#include "main/settings/PlayerPrefsService.h"

#include <algorithm>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/Guid.h"

namespace quorva::main {

namespace {

// Makes an absent text and an empty one the same, both for log lines and when transaction ids are
// compared.
std::string textOf(const json::Text& text) {
    return text.value_or(std::string());
}

// Gives the enum's number, not its name, so log lines show the provider as a numeral.
std::string providerName(protocol::SocialProviderCode provider) {
    return std::to_string(static_cast<int>(provider));
}

// Keeps the item's credentials out of every later log line.
void hideSecrets(const protocol::LoginItem& item) {
    log::addSecret(textOf(item.Password));
    log::addSecret(textOf(item.AccessToken));
    log::addSecret(textOf(item.RefreshToken));
}

}  // namespace

void PlayerPrefsService::inject(ioc::Injector& injector) {
    LoginItem = injector.get<protocol::LoginItem>();
    store = injector.get<settings::IKeyValueStore>();
    credentials = injector.get<settings::ICredentialStore>();
    device = injector.get<settings::IDeviceIdentity>();
    socialSdk = injector.tryGet<signin::ISocialSignIn>();
}

void PlayerPrefsService::SaveLoginItem() {
    hideSecrets(*LoginItem);
    // When the write fails the item in memory is untouched and still serves this run; only the
    // stored copy is not renewed.
    if (!secure().write(LOGIN_ITEM_KEY, json::write(*LoginItem))) {
        log::warning("PlayerPrefsService::SaveLoginItem the login item cannot be kept");
        return;
    }
    log::info("PlayerPrefsService::SaveLoginItem saved " + textOf(LoginItem->UserName) +
              " provider " + providerName(LoginItem->Provider));
}

void PlayerPrefsService::RetrieveLoginItem() {
    const auto text = secure().read(LOGIN_ITEM_KEY);
    if (!text || text->empty()) {
        log::info("PlayerPrefsService::RetrieveLoginItem nothing stored");
        return;
    }
    // Decoded into a separate object first, so missing, empty or unreadable text leaves the
    // current LoginItem exactly as it was.
    const auto stored = json::decode<protocol::LoginItem>(*text);
    if (!stored) {
        log::warning("PlayerPrefsService::RetrieveLoginItem the stored login is unreadable");
        return;
    }
    hideSecrets(*stored);
    log::info("PlayerPrefsService::RetrieveLoginItem " + textOf(stored->UserName) + " provider " +
              providerName(stored->Provider));
    // The values are copied into the injected object instead of replacing the pointer, so other
    // holders of the same object see the restored login too.
    LoginItem->AccessToken = stored->AccessToken;
    LoginItem->Provider = stored->Provider;
    LoginItem->UserName = stored->UserName;
    LoginItem->Password = stored->Password;
    LoginItem->GameType = stored->GameType;
    LoginItem->DefaultRoom = stored->DefaultRoom;
    LoginItem->IsAutoReconnect = stored->IsAutoReconnect;
    if (stored->Provider == protocol::SocialProviderCode::Facebook) {
        const bool signedIn = socialSdk && socialSdk->isLoggedIn();
        log::info(std::string("PlayerPrefsService::RetrieveLoginItem social sign-in ") +
                  (signedIn ? "signed in" : "not signed in"));
    }
}

void PlayerPrefsService::ResetLoginItem() {
    // The name is logged before the fields are cleared; further down the line would show nothing.
    log::info("PlayerPrefsService::ResetLoginItem " + textOf(LoginItem->UserName));
    LoginItem->AccessToken = std::string();
    LoginItem->UserName = std::string();
    LoginItem->Password = std::string();
    LoginItem->GameType = std::string();
    LoginItem->DefaultRoom = std::string();
    LoginItem->DebugMessage = std::string();
    LoginItem->Provider = protocol::SocialProviderCode::Quorva;
    LoginItem->IsAutoReconnect = false;
    // Clearing the object alone would not last: the next RetrieveLoginItem would bring the stored
    // login back.
    secure().remove(LOGIN_ITEM_KEY);
}

bool PlayerPrefsService::HasKey(const std::string& key) const {
    return secure().contains(key);
}

// Tries three sources in order: the device's own identifier, the one kept earlier, then a newly
// generated one. A device identifier is returned without being stored, so storage matters only
// where the device has none to give.
std::string PlayerPrefsService::DeviceUniqueIdentifier() {
    std::string id = device->deviceUniqueIdentifier();
    if (!id.empty() && id != settings::IDeviceIdentity::kNoDeviceIdentifier) {
        log::addSecret(id);
        return id;
    }
    if (auto kept = secure().read(Device_Unique_Identifier); kept && !kept->empty()) {
        log::addSecret(*kept);
        return *kept;
    }
    // The generated value is held in the object so repeated calls agree even if storage fails. If
    // the first call makes G and cannot write it, the second finds nothing stored, returns G again
    // and retries the write.
    if (generated_.empty()) {
        generated_ = settings::newRandomGuid();
        log::addSecret(generated_);
    }
    if (!secure().write(Device_Unique_Identifier, generated_)) {
        log::error("PlayerPrefsService::DeviceUniqueIdentifier the identifier cannot be kept");
    }
    return generated_;
}

// The entries live as one JSON list under PURCHASE_ITEM_KEY; an earlier single
// object reads as a one-entry list.
std::vector<protocol::PurchaseItem> PlayerPrefsService::readPurchases() const {
    const auto text = secure().read(PURCHASE_ITEM_KEY);
    if (!text || text->empty()) {
        return {};
    }
    auto list = json::decode<std::vector<protocol::PurchaseItem>>(*text);
    // The list form is tried first and the single object only if that fails. An object for
    // transaction T1 thus comes back as a list of one, and the next save writes it in list form.
    if (!list) {
        if (auto single = json::decode<protocol::PurchaseItem>(*text)) {
            list = std::vector<protocol::PurchaseItem>{*single};
        }
    }
    if (!list) {
        log::warning(
            "PlayerPrefsService::RetrievePurchaseItems the stored purchases are unreadable");
        return {};
    }
    for (const auto& item : *list) {
        log::addSecret(textOf(item.Receipt));
    }
    return *list;
}

bool PlayerPrefsService::writePurchases(const std::vector<protocol::PurchaseItem>& list) {
    // An empty list removes the entry instead of storing an empty array, so HasKey on the purchase
    // key stops reporting it once the last purchase is deleted.
    if (list.empty()) {
        secure().remove(PURCHASE_ITEM_KEY);
        return true;
    }
    return secure().write(PURCHASE_ITEM_KEY, json::write(list));
}

void PlayerPrefsService::SavePurchaseItem(const protocol::PurchaseItem& item) {
    log::addSecret(textOf(item.Receipt));
    // Store, product and transaction only: the receipt is proof of payment.
    log::info("PlayerPrefsService::SavePurchaseItem " + textOf(item.Store) + " " +
              textOf(item.ProductId) + " " + textOf(item.TransactionId));
    auto list = readPurchases();
    // The transaction id identifies an entry, so saving twice does not duplicate it. With T1 and
    // T2 held, saving T2 replaces the second entry and keeps two; saving T3 appends and makes
    // three.
    auto held = std::find_if(list.begin(), list.end(), [&](const protocol::PurchaseItem& p) {
        return textOf(p.TransactionId) == textOf(item.TransactionId);
    });
    if (held != list.end()) {
        *held = item;
    } else {
        list.push_back(item);
    }
    if (!writePurchases(list)) {
        log::warning("PlayerPrefsService::SavePurchaseItem the purchase cannot be kept");
    }
}

std::vector<protocol::PurchaseItem> PlayerPrefsService::RetrievePurchaseItems() {
    return readPurchases();
}

// The result tells whether an entry matched, not whether the write succeeded. With T1 and T2 held,
// deleting T1 writes back T2 and returns true; deleting T9 returns false and writes nothing.
bool PlayerPrefsService::DeletePurchaseItem(const std::string& transactionId) {
    auto list = readPurchases();
    const auto before = list.size();
    std::erase_if(list, [&](const protocol::PurchaseItem& p) {
        return textOf(p.TransactionId) == transactionId;
    });
    if (list.size() == before) {
        return false;
    }
    if (!writePurchases(list)) {
        log::warning("PlayerPrefsService::DeletePurchaseItem the purchases cannot be kept");
    }
    return true;
}

}  // namespace quorva::main
