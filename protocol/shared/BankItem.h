/*
 * Data objects for balances, transfers, products, purchases, gifts and bonus spins, listed for the
 * JSON macro at the end. Most are plain holders, but BankItem and BankTransferItem also have
 * readable overloads that reject values below zero. The transfer overload checks its own amounts
 * first and then hands each bank it holds to the BankItem overload, so one error text travels back
 * through both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/Json.h"

// Bank, shop, gift and bonus message objects.
namespace quorva::protocol {

struct AchievementItem {
    std::int32_t Level = 0;
    json::Text Name;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    json::Text Url;
};

struct BankItem {
    json::Text Guid;
    json::Text UserName;
    json::Text UserKey;
    std::int64_t Coin = 0;
    std::int64_t WebCoin = 0;
    std::int64_t GameCoin = 0;
    // Gem is 32-bit here, while TransferItem and BankTransferItem hold gems in 64 bits, so an
    // amount above 2147483647 fits a transfer but not this balance.
    std::int32_t Gem = 0;
    std::int64_t XP = 0;
    std::int32_t Level = 0;
    json::Text BonusGameId;
    // Optional, so a missing bonus time stays distinct from a default DateTime value.
    std::optional<json::DateTime> BonusAt;
    std::optional<protocol::AchievementItem> Achievement;
};

struct TransferItem {
    json::Text SenderUserKey;
    json::Text RecipientUserKey;
    std::int64_t Coin = 0;
    std::int64_t Gem = 0;
};

struct BankTransferItem {
    std::int64_t TransferGem = 0;
    std::int64_t TransferCoin = 0;
    // Either bank may be absent, and readable accepts the transfer then; test for presence before
    // using one.
    std::optional<protocol::BankItem> SenderBank;
    std::optional<protocol::BankItem> RecipientBank;
};

// One line of the coin and gem history; the amounts are texts.
struct LogItem {
    json::Text UserName;
    json::Text LogType;
    json::Text Gem;
    json::Text Coin;
    json::Text GameCoin;
    json::Text IPAddress;
    json::Text Message1;
    json::Text Message2;
    json::Text ReadableCreatedAt;
    std::optional<json::DateTime> CreatedAt;
};

struct ProductCatItem {
    json::Text Slug;
    json::Text Name;
};

struct ProductTypeItem {
    json::Text Slug;
    json::Text Name;
};

struct CurrencyTypeItem {
    json::Text Slug;
    json::Text Name;
};

struct ProductItem {
    json::Text Key;
    json::Text Title;
    json::Text Description;
    json::Text ImageUrl;
    std::int32_t Gem = 0;
    std::int64_t Coin = 0;
    // A binary double cannot hold most decimal fractions exactly (0.1 is one), so compare prices
    // with a tolerance or round them first.
    double Price = 0;
    json::Text Message;
    // Each of these three fields has the name of its own type, which is why the type is qualified
    // with protocol::.
    std::optional<protocol::ProductCatItem> ProductCatItem;
    std::optional<protocol::ProductTypeItem> ProductTypeItem;
    std::optional<protocol::CurrencyTypeItem> CurrencyTypeItem;
};

// Store holds a StoreCode member's name.
struct PurchaseItem {
    // codeFromName matches case exactly: "Paypal" gives StoreCode::Paypal, while "PayPal" gives
    // none.
    json::Text Store;
    json::Text ProductId;
    json::Text TransactionId;
    json::Text Receipt;
};

struct PaypalPaymentItem {
    // Nested, so it is registered as PaypalPaymentItem::Link, separately from the payment that
    // lists it.
    struct Link {
        json::Text href;
        json::Text rel;
    };
    json::Text id;
    json::List<Link> links;
};

// RecipientType holds a RecipientTypeCode member's name.
struct PlayGiftItem {
    json::Text ProductKey;
    json::Text GiftId;
    json::Text SenderId;
    json::Text SenderName;
    json::Text SenderAvatar;
    json::Text RecipientId;
    json::Text RecipientName;
    json::Text RecipientAvatar;
    json::Text RecipientRoomId;
    // The text is "All" or "Private"; renaming a RecipientTypeCode member would change the text
    // that codeName gives for it.
    json::Text RecipientType;
    std::optional<json::DateTime> CreatedAt;
};

struct BonusSettingItem {
    json::Text id;
    json::Text Name;
    std::int64_t Cost = 0;
    double NextFreeSpinTimeInSec = 0;
    std::optional<protocol::CurrencyTypeItem> CurrencyTypeItem;
};

struct BonusPrizeItem {
    json::Text GameId;
    json::Text Key;
    std::int64_t Prize = 0;
    json::Text IconUrl;
    std::optional<protocol::CurrencyTypeItem> CurrencyTypeItem;
};

struct BonusConfigItem {
    std::optional<BonusSettingItem> SettingItem;
    json::List<BonusPrizeItem> PrizeItemList;
};

struct BonusSpinItem {
    json::Text WinKey;
    std::int64_t WinPrize = 0;
};

// Banks and transfers the player cannot hold (a balance or an amount below
// zero) are refused by protocol::readJson like unreadable ones: false, with the
// first such value named in `error`.
inline bool readable(const BankItem& bank, std::string* error) {
    // Gem and Level widen from 32 to 64 bits here, which keeps their sign and lets one loop test
    // the six values. The order of this table decides which field is reported: with GameCoin -3
    // and XP -1, the error is "BankItem.GameCoin is below zero: -3".
    const std::pair<const char*, std::int64_t> balances[] = {
        {"Coin", bank.Coin}, {"WebCoin", bank.WebCoin}, {"GameCoin", bank.GameCoin},
        {"Gem", bank.Gem},   {"XP", bank.XP},           {"Level", bank.Level},
    };
    for (const auto& [name, value] : balances) {
        // Zero is accepted, so a new bank with its default balances passes.
        if (value < 0) {
            // The error pointer may be null; the result is the same, just without a text.
            if (error) {
                *error =
                    std::string("BankItem.") + name + " is below zero: " + std::to_string(value);
            }
            return false;
        }
    }
    return true;
}

inline bool readable(const BankTransferItem& transfer, std::string* error) {
    // The amounts are tested before the banks, so a bad amount is reported even when a bank is bad
    // too. The text does not say which of the two amounts it was.
    if (transfer.TransferCoin < 0 || transfer.TransferGem < 0) {
        if (error) {
            *error = "BankTransferItem: an amount below zero";
        }
        return false;
    }
    // An absent bank counts as readable. The sender is checked first, and a failure there skips
    // the recipient, so the error keeps the sender's text. With no sender and a recipient whose
    // Gem is -1, the result is false and the error is "BankItem.Gem is below zero: -1".
    return (!transfer.SenderBank || readable(*transfer.SenderBank, error)) &&
           (!transfer.RecipientBank || readable(*transfer.RecipientBank, error));
}

QUORVA_JSON(AchievementItem, Level, Name, Min, Max, Url)
QUORVA_JSON(BankItem, Guid, UserName, UserKey, Coin, WebCoin, GameCoin, Gem, XP, Level, BonusGameId,
            BonusAt, Achievement)
QUORVA_JSON(TransferItem, SenderUserKey, RecipientUserKey, Coin, Gem)
QUORVA_JSON(BankTransferItem, TransferGem, TransferCoin, SenderBank, RecipientBank)
QUORVA_JSON(LogItem, UserName, LogType, Gem, Coin, GameCoin, IPAddress, Message1, Message2,
            ReadableCreatedAt, CreatedAt)
QUORVA_JSON(ProductCatItem, Slug, Name)
QUORVA_JSON(ProductTypeItem, Slug, Name)
QUORVA_JSON(CurrencyTypeItem, Slug, Name)
QUORVA_JSON(ProductItem, Key, Title, Description, ImageUrl, Gem, Coin, Price, Message,
            ProductCatItem, ProductTypeItem, CurrencyTypeItem)
QUORVA_JSON(PurchaseItem, Store, ProductId, TransactionId, Receipt)
QUORVA_JSON(PaypalPaymentItem::Link, href, rel)
QUORVA_JSON(PaypalPaymentItem, id, links)
QUORVA_JSON(PlayGiftItem, ProductKey, GiftId, SenderId, SenderName, SenderAvatar, RecipientId,
            RecipientName, RecipientAvatar, RecipientRoomId, RecipientType, CreatedAt)
QUORVA_JSON(BonusSettingItem, id, Name, Cost, NextFreeSpinTimeInSec, CurrencyTypeItem)
QUORVA_JSON(BonusPrizeItem, GameId, Key, Prize, IconUrl, CurrencyTypeItem)
QUORVA_JSON(BonusConfigItem, SettingItem, PrizeItemList)
QUORVA_JSON(BonusSpinItem, WinKey, WinPrize)

}  // namespace quorva::protocol
