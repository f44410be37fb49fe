/*
 * Asks for the table and turns the reply's snapshot into model state. Execute first checks what
 * can refuse the reply, namely the snapshot, the two seat lists and the jackpot, and only then
 * calls apply, which writes seats, table, cards and jackpot in one go. The init event goes out
 * last, so its listeners read models that are already filled.
 */
#include "games/tienlen/handlers/TienLenStatusHandler.h"

#include "common/context/EventNames.h"
#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/handlers/SeatUser.h"
#include "games/tienlen/rules/CardIdReader.h"
#include "platform/ui/RichText.h"

namespace quorva::games::tienlen {
namespace {

constexpr std::string_view kName = "TienLenStatusHandler";
constexpr std::size_t kSeats = protocol::tienlen::kSeatCount;

// A missing list counts as length 0, so it fails the four-seat check in the same way as a short
// one.
template <class T>
std::size_t lengthOf(const protocol::tienlen::BySeat<T>& list) {
    return list ? list->size() : 0;
}

}  // namespace

void TienLenStatusHandler::Execute() {
    using protocol::tienlen::TienLenParameterKey;
    const auto* reply = response();
    if (reply == nullptr) {
        // Without a reply this is normally the client's own request; a pushed event can get here
        // too and must not send another one.
        if (serverEvent() == nullptr) {
            log::info("TienLenStatusHandler:: asking for the table");
            send(tienLenRequest(protocol::tienlen::TienLenOperationCode::Status, kTienLen, true)
                     .build());
        }
        return;
    }
    logReply(kName, *reply);
    const auto status = readKey<protocol::tienlen::TienLenStatus>(
        *reply, static_cast<std::uint8_t>(TienLenParameterKey::Status), kName);
    if (!status) {
        refuse(*reply, "no snapshot");
        return;
    }
    if (lengthOf(status->Players) < kSeats || lengthOf(status->HoldSSlotUserName) < kSeats) {
        refuse(*reply, "a snapshot of fewer than four seats");
        return;
    }
    // Longer lists still pass: with six entries, apply reads 0 to 3 and leaves 4 and 5 alone.
    if (lengthOf(status->Players) > kSeats || lengthOf(status->HoldSSlotUserName) > kSeats) {
        log::warning("TienLenStatusHandler:: seats beyond four ignored");
    }
    std::optional<protocol::tienlen::TienLenProgressiveItem> jackpot;
    // The raw text is looked up first to tell an absent jackpot, which still lets the snapshot
    // through, from one that is present but unreadable, which refuses the whole snapshot.
    if (protocol::readText(*reply->Parameters(),
                           static_cast<std::uint8_t>(TienLenParameterKey::ProgressiveItem))) {
        jackpot = readKey<protocol::tienlen::TienLenProgressiveItem>(
            *reply, static_cast<std::uint8_t>(TienLenParameterKey::ProgressiveItem), kName);
        if (!jackpot) {
            refuse(*reply, "an unreadable jackpot");
            return;
        }
    } else {
        log::warning("TienLenStatusHandler:: no jackpot; it stays as it was");
    }
    apply(*status, jackpot);
}

void TienLenStatusHandler::refuse(const protocol::Response& reply, std::string_view why) {
    log::error("TienLenStatusHandler:: snapshot not applied: " + std::string(why));
    const auto text = debugMessage(reply);
    if (!text.empty()) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, ui::escapeRichText(text));
    }
}

void TienLenStatusHandler::apply(
    const protocol::tienlen::TienLenStatus& status,
    const std::optional<protocol::tienlen::TienLenProgressiveItem>& jackpot) {
    for (std::size_t i = 0; i < kSeats; ++i) {
        const auto seat = static_cast<std::int32_t>(i);
        auto model = gameModel->GetPlayer(seat);
        const auto& record = (*status.Players)[i];
        const auto& held = (*status.HoldSSlotUserName)[i];
        // A seat has three cases: a record is copied; a held name without a record becomes a bare
        // item with that name as both name and key; with neither, item stays null and the seat's
        // old item is overwritten with null.
        PlayerItemPtr item;
        if (record) {
            item = std::make_shared<protocol::tienlen::PlayerItem>(*record);
        } else if (held && !held->empty()) {
            item = std::make_shared<protocol::tienlen::PlayerItem>();
            item->UserName = *held;
            item->UserKey = *held;
        }
        if (item) {
            fillFromUserList(*item, roomUserListModel.get());
        }
        model->PlayerItem(item);
        gameModel->UpdatePlayer(seat, model);
    }
    gameModel->HoldInfo(status.HoldInfo.value_or(""));
    gameModel->HoldAmount(status.HoldAmount);
    gameModel->SetLastestCards(status.LatestCards);
    gameModel->UpdateGameStatus(std::make_shared<protocol::tienlen::TienLenStatus>(status));
    gameModel->UnSitHolderCredit(status.UnSitHolderCredit);
    cardModel->ForceCardId(status.ForceCard);
    log::info("status.ForceCard: " + std::to_string(status.ForceCard));
    // An absent OwnCards leaves the hand in the card model untouched instead of emptying it.
    if (status.OwnCards) {
        cardModel->PrivateCards(CardsFromIds(status.OwnCards, "TienLenStatus"));
    }
    if (jackpot) {
        progressiveModel->UpdateProgressiveItem(*jackpot);
    }
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_INIT_GAME);
}

}  // namespace quorva::games::tienlen
