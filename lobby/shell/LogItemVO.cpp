/*
 * Fills one row of the log: SetData formats date and amounts with the two static helpers and sends
 * each text through show. A missing type, address or message becomes an empty text.
 */
#include "lobby/shell/LogItemVO.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "common/format/MoneyHelper.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

// Escaping is done in this one place, so tags in server texts appear as characters instead of
// acting as markup.
void show(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(ui::escapeRichText(value));
    }
}

}  // namespace

std::string LogItemVO::DateText(const protocol::LogItem& item) {
    std::string date;
    if (item.CreatedAt) {
        // floor rounds towards the past even before 1970, where a plain cast would round up: -0.5
        // seconds becomes -1, not 0.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(item.CreatedAt->utc());
        const std::time_t when = seconds.time_since_epoch().count();
        std::tm local{};
        // If the conversion fails, the date stays empty and the readable part still follows on the
        // second line.
        if (localtime_r(&when, &local) != nullptr) {
            char text[48];
            // The hour is in 24-hour form without a leading zero and still gets its suffix, as in
            // "14:05PM". tm_year counts from 1900 and tm_mon from 0.
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %d:%02d%s", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_hour < 12 ? "AM" : "PM");
            date = text;
        }
    }
    return date + "\n(" + item.ReadableCreatedAt.value_or("") + ")";
}

std::string LogItemVO::AmountText(const json::Text& amount) {
    const std::string text = amount.value_or("");
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "12x" stops before the end and "99999999999999999999" is
    // out of range, so both are returned unchanged.
    if (text.empty() || ec != std::errc() || at != end) {
        return text;
    }
    return common::MoneyHelper::ConvertMoneyWithComma(value);
}

void LogItemVO::SetData(const protocol::LogItem& item) {
    show(TxtDate, DateText(item));
    show(TxtType, item.LogType.value_or(""));
    show(TxtIp, item.IPAddress.value_or(""));
    show(TxtMessage_1, item.Message1.value_or(""));
    show(TxtMessage_2, item.Message2.value_or(""));
    show(TxtGem, AmountText(item.Gem));
    show(TxtCoin, AmountText(item.Coin));
}

}  // namespace quorva::lobby
