/*
 * Books a batch of money transfers, setting the current credit on the seat records of payer and
 * receiver and adding lines to the message log. Apply walks the list in order, transfer checks the
 * seats and picks the wording by reason, side writes the credit and gives the name, and amount
 * adds the coloured sum. Both events go out after the whole batch, so listeners see the credits as
 * the last transfer left them.
 */
#include "games/tienlen/handlers/events/TienLenMoneyStreamingEventHandler.h"

#include "common/format/MoneyHelper.h"
#include "games/tienlen/TienLenEvent.h"
#include "platform/ui/RichText.h"
#include "protocol/tienlen/StatusTexts.h"

namespace quorva::games::tienlen {
namespace {

using Reason = protocol::tienlen::MoneyStreamingCode;
constexpr std::string_view kName = "TienLenMoneyStreamingEventHandler";

// Fills the first {0} and then the first {1}; a mark the pattern lacks is skipped. For example,
// "{0} beats {1}" with A and B gives "A beats B".
std::string replaced(std::string_view pattern, const std::string& first,
                     const std::string& second) {
    std::string out(pattern);
    for (const auto& [mark, text] : {std::pair{std::string_view("{0}"), &first},
                                     std::pair{std::string_view("{1}"), &second}}) {
        if (const auto at = out.find(mark); at != std::string::npos) {
            out.replace(at, mark.size(), *text);
        }
    }
    return out;
}

// What a reason writes: the line built from the payer and the receiver and
// whether the payer's amount line comes first.
struct ReasonLine {
    Reason reason;
    enum class Form { Frozen, Fire, Unused } form;
};
// A reason missing from this table gets no reason line and no amount lines, though by then the
// credits are set and the server's message is logged.
constexpr ReasonLine kReasons[] = {
    {Reason::Freezy, ReasonLine::Form::Frozen},
    {Reason::DoubleStraght3, ReasonLine::Form::Fire},
    {Reason::DoubleStraght4, ReasonLine::Form::Fire},
    {Reason::FourOfAKind, ReasonLine::Form::Fire},
    {Reason::PIG, ReasonLine::Form::Unused},
    {Reason::FreezyHotCard, ReasonLine::Form::Unused},
};

}  // namespace

void TienLenMoneyStreamingEventHandler::Apply(const protocol::Event& pushed) {
    log::info(std::string(kName));
    auto info = payload<protocol::tienlen::TienLenMoneyStreamingInfo>(pushed, kName);
    if (!info) {
        return;
    }
    if (info->MoneyStreamingItems) {
        // The tables see only the transfers there are.
        info->MoneyStreamingItems = present(info->MoneyStreamingItems, kName);
        // present has taken the nulls out, so each item can be dereferenced.
        for (const auto& item : *info->MoneyStreamingItems) {
            transfer(*item);
        }
    }
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_UPDATE_PLAYERS);
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_MONEY_STREAMING, *info);
}

std::optional<std::string> TienLenMoneyStreamingEventHandler::side(std::int32_t seat,
                                                                   std::int64_t credit) {
    // The house has no seat record, so its credit is not stored anywhere.
    if (seat == protocol::tienlen::kHouseSide) {
        return std::string(DEALER);
    }
    const auto model = gameModel->GetPlayer(seat);
    const auto record = model ? model->PlayerItem() : nullptr;
    if (!record) {
        return std::nullopt;
    }
    // The credit is written through the pointer the seat model returns, so no setter call follows.
    record->HoldCredit = credit;
    return record->UserName.value_or("");
}

void TienLenMoneyStreamingEventHandler::transfer(
    const protocol::tienlen::MoneyStreamingItem& item) {
    const std::string reasonName = protocol::codeText(item.Status);
    log::info(std::string(kName) + ":: " + reasonName + " from " + std::to_string(item.From) +
              " to " + std::to_string(item.To));
    // This check comes before the first write, so a transfer naming an unknown seat adds no
    // message and changes no credit, while the rest of the batch goes on.
    const bool known = (item.From == protocol::tienlen::kHouseSide || isSeat(item.From)) &&
                       (item.To == protocol::tienlen::kHouseSide || isSeat(item.To));
    if (!known) {
        log::error(std::string(kName) + ":: dropped a transfer between unknown seats");
        return;
    }
    if (item.Message && !item.Message->empty()) {
        messageModel->Add(ui::escapeRichText(*item.Message));
    }
    const auto payer = side(item.From, item.FromCurrentCredit);
    if (!payer) {
        return;
    }
    const auto receiver = side(item.To, item.ToCurrentCredit);
    if (!receiver) {
        return;
    }
    const auto* line = [&]() -> const ReasonLine* {
        for (const auto& row : kReasons) {
            if (row.reason == item.Status) {
                return &row;
            }
        }
        return nullptr;
    }();
    if (line != nullptr) {
        const auto pattern = protocol::tienlen::statusTexts(item.Status).transfer;
        const std::string from = ui::escapeRichText(*payer);
        const std::string to = ui::escapeRichText(*receiver);
        switch (line->form) {
            case ReasonLine::Form::Frozen: {
                // The house as payer is shown as "Unsit player"; because that name differs from
                // DEALER, amount writes its minus line too, whereas a house receiver gets none.
                const std::string shown = *payer == DEALER ? "Unsit player" : *payer;
                messageModel->Add(ui::escapeRichText(shown) + std::string(pattern) + to);
                amount(shown, item.Credit, false);
                amount(*receiver, item.Credit, true);
                break;
            }
            case ReasonLine::Form::Fire:
                // The receiver fills {0} and the payer {1}, and the receiver's gain is logged
                // before the payer's loss, the reverse of the other two forms.
                messageModel->Add(replaced(pattern, to, from));
                amount(*receiver, item.Credit, true);
                amount(*payer, item.Credit, false);
                break;
            case ReasonLine::Form::Unused:
                messageModel->Add(from + std::string(pattern));
                amount(*payer, item.Credit, false);
                amount(*receiver, item.Credit, true);
                break;
        }
    }
    log::info(std::string(kName) + ":: " + reasonName + " " + std::to_string(item.From) + " -> " +
              std::to_string(item.To) + " " + std::to_string(item.Credit));
}

// Callers pass the raw name; it is escaped here, before the colour markup is joined on, so that
// only the markup added here takes effect. The sign comes from win, not from the credit.
void TienLenMoneyStreamingEventHandler::amount(const std::string& name, std::int64_t credit,
                                               bool win) {
    if (name == DEALER) {
        return;
    }
    const std::string money = common::MoneyHelper::ConvertMoney_3(credit);
    messageModel->Add(ui::escapeRichText(name) + (win ? "<color=#00FF00> +" + money + "</color>"
                                                      : "<color=red> -" + money + "</color>"));
}

}  // namespace quorva::games::tienlen
