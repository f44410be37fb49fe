/*
 * Draws the modern table's frame from the dealer, state and user models. Init wires the buttons
 * and paints the current situation, after which the mediator calls in with states, bets, moves,
 * wins and dealer updates. Both dealer panels follow one pattern: fetch the record again, choose
 * the border colour, then write the amounts. The dealer's portrait has its own path, which picks a
 * name and picture from the state, the dealer record and the room's user list. States, bets, moves
 * and messages share a single action line, so the latest text replaces the one before.
 */
#include "games/dice/layouts/modern/ModernDiceGameView.h"

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using common::MoneyHelper;

// Names the avatar routine for both stopping and starting; the two must agree, or an older
// download could finish late and overwrite the current dealer's picture.
constexpr std::string_view kDealerLoad = "dealer_avatar";

// An unbound text is skipped, which is what lets a template leave out TxtRoomInfo.
void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

// Server names and messages are shown as they are, never as mark-up.
void plain(const engine::Ref<ui::Text>& text) {
    if (auto* t = text.get()) {
        t->setRichText(false);
    }
}

void colour(const engine::Ref<ui::Image>& image, ui::Color c) {
    if (auto* i = image.get()) {
        i->setColor(c);
    }
}

std::string dollars(std::int64_t amount) {
    return "$" + MoneyHelper::ConvertMoneyWithComma(amount);
}

// A missing record, a missing key and an empty key all mean the same thing: no player is dealing.
bool emptyKey(const std::shared_ptr<DealerItem>& dealer) {
    return !dealer || dealer->Userkey.value_or(std::string()).empty();
}

}  // namespace

std::string ModernDiceGameView::BoxName(std::int32_t box) {
    return protocol::codeText(static_cast<DiceCode>(box));
}

std::int32_t ModernDiceGameView::state() const {
    return diceStateModel ? diceStateModel->GameState() : 0;
}

bool ModernDiceGameView::hasPlayerDealer() const {
    return !emptyKey(PlayerDealerItem);
}

void ModernDiceGameView::init() {
    if (auto* b = BtnDeal.get()) {
        // Replacing the handler instead of adding one keeps a press from being raised twice if
        // init runs again.
        b->onClick.replace([this] { OnClickDeal(); });
    }
    for (const auto* text : {&DealerName, &DealerDesc, &TxtLogAction, &TxtRoomInfo}) {
        plain(*text);
    }
    // The frame can open in the middle of a game, so the button follows the current state and not
    // the template's setting.
    ShowBtnDeal(state() == static_cast<std::int32_t>(DiceStateCode::state_wait_for_dealer));
    ShowAvaterDealer();
    if (auto* b = BtnClose.get()) {
        b->onClick.replace([this] { OnClickClose(); });
    }
    write(TxtRoomInfo, RoomItem.Name.value_or(std::string()));
    // A frame opened mid-game draws the dealers at once, not the template's texts.
    UpdatePlayerDealer();
    UpdateQuorvaDealer();
}

void ModernDiceGameView::ShowBtnDeal(bool on) {
    if (auto* b = BtnDeal.get()) {
        b->gameObject().setActive(on);
    }
}

// A null avatarUrl asks for the default picture. The name is written before the image test, so it
// appears even in a template without a portrait.
void ModernDiceGameView::showDealer(const std::string& name, const std::string* avatarUrl) {
    // Only the current dealer's picture may land.
    stopRoutines(kDealerLoad);
    write(DealerName, name);
    auto* image = DealerImage.get();
    if (image == nullptr) {
        return;
    }
    // No download is started while the object is inactive in the hierarchy; the default picture
    // stands in.
    if (avatarUrl == nullptr || !gameObject().activeInHierarchy()) {
        image->setSprite(DefaultDealer);
        return;
    }
    startRoutine(std::string(kDealerLoad),
                 common::LoadRemoteImage::RealLoadImageSprite(*avatarUrl, DealerImage, true));
}

// The waiting state is tested first, so a dealer record left from the previous round can't put a
// name on an empty seat. After that, no player key means the house, and otherwise the key is
// looked up among the room's users.
void ModernDiceGameView::ShowAvaterDealer() {
    if (state() == static_cast<std::int32_t>(DiceStateCode::state_wait_for_dealer)) {
        showDealer(std::string(WAIT_FOR_DEALER), nullptr);
        return;
    }
    if (!hasPlayerDealer()) {
        showDealer(std::string(HOUSE_DEALER), nullptr);
        return;
    }
    const std::string key = PlayerDealerItem->Userkey.value_or(std::string());
    const protocol::UserItem* user =
        roomUserListModel ? roomUserListModel->GetUserItem(key) : nullptr;
    if (user == nullptr) {
        log::info("ModernDiceGameView:: the dealer " +
                  log::playerForLog(PlayerDealerItem->UserName.value_or(std::string()), key) +
                  " is not among the room's users");
        // The dealer record still supplies a name when the user list has no entry. The description
        // is cleared, since otherwise the last dealer's message would stay beside the new name.
        showDealer(PlayerDealerItem->UserName.value_or(std::string()), nullptr);
        write(DealerDesc, "");
        return;
    }
    // No avatar record: the default picture.
    const std::string* url =
        user->AvatarItem && user->AvatarItem->AvatarUrl ? &*user->AvatarItem->AvatarUrl : nullptr;
    showDealer(user->UserName.value_or(std::string()), url);
    write(DealerDesc, user->UserMessage.value_or(std::string()));
}

void ModernDiceGameView::UpdateDisplayPlayerDealerHighLight() {
    colour(PlayerDealerInfoBoder, hasPlayerDealer() ? ui::Color::yellow() : ColorBlue);
}

// The house lights up when it carries bets or when no player deals. With a player dealer and a
// house total of 500 both borders are yellow; with a total of 0 the house border returns to
// ColorBlue.
void ModernDiceGameView::UpdateDisplayQuorvaDealerHighLight() {
    const bool lit =
        (ServerDealerItem && ServerDealerItem->TotalBetAmount > 0) || !hasPlayerDealer();
    colour(QuorvaDealerInfoBoder, lit ? ui::Color::yellow() : ColorBlue);
}

// During state_draw_done the text is dropped and not queued, so the old amount stays until a later
// call in another state. The bet total has no such hold.
void ModernDiceGameView::UpdateTxtPlayerDealerMoney(const std::string& text) {
    if (state() != static_cast<std::int32_t>(DiceStateCode::state_draw_done)) {
        write(TxtPlayerDealerMoney, text);
    }
}

void ModernDiceGameView::UpdateTxtQRDealerBetValue(std::int64_t amount) {
    write(TxtQRDealerBetValue, dollars(amount));
}

void ModernDiceGameView::UpdateTxtPlayerDealerTotalBet(std::int64_t amount) {
    write(TxtPlayerDealerTotalBet, dollars(amount));
}

// The record is fetched before anything is drawn, because the border, the credit and the total all
// depend on it. Without a dealer model the held record is used, and a null record shows amounts of
// zero.
void ModernDiceGameView::UpdatePlayerDealer() {
    if (diceDealerModel) {
        PlayerDealerItem = diceDealerModel->PlayerDealerItem();
    }
    UpdateDisplayPlayerDealerHighLight();
    UpdateTxtPlayerDealerMoney(dollars(PlayerDealerItem ? PlayerDealerItem->Credit : 0));
    UpdateTxtPlayerDealerTotalBet(PlayerDealerItem ? PlayerDealerItem->TotalBetAmount : 0);
}

void ModernDiceGameView::UpdateQuorvaDealer() {
    if (diceDealerModel) {
        ServerDealerItem = diceDealerModel->ServerDealerItem();
    }
    UpdateDisplayQuorvaDealerHighLight();
    UpdateTxtQRDealerBetValue(ServerDealerItem ? ServerDealerItem->TotalBetAmount : 0);
}

// Waiting for a dealer draws the empty table without touching the dealer
// records: the room's handlers replace them with their events.
void ModernDiceGameView::StateChange(std::int32_t s) {
    // States without a case leave the frame as the previous one drew it.
    switch (static_cast<DiceStateCode>(s)) {
        case DiceStateCode::state_wait_for_dealer:
            if (diceMessageModel) {
                diceMessageModel->RemoveAll();
            }
            // Colours are set directly because the held records may still name a player dealer,
            // and the highlight methods would then draw the wrong borders for an empty table.
            colour(PlayerDealerInfoBoder, ColorBlue);
            colour(QuorvaDealerInfoBoder, ui::Color::yellow());
            ShowBtnDeal(true);
            ShowAvaterDealer();
            UpdateLogAction("");
            UpdateTxtPlayerDealerMoney("$0");
            write(TxtQRDealerBetValue, "$0");
            write(TxtPlayerDealerTotalBet, "$0");
            break;
        case DiceStateCode::state_play:
            UpdateLogAction("Place Your Bet");
            ShowBtnDeal(false);
            ShowAvaterDealer();
            break;
        case DiceStateCode::state_stop:
            UpdateLogAction("Stop Betting");
            break;
        default:
            break;
    }
}

// The player's credit carries a dollar sign and the bet amount does not, which tells the two
// numbers apart on the line.
void ModernDiceGameView::OnBet(const BetItem& betItem) {
    UpdateLogAction(betItem.UserName.value_or(std::string()) + " " + dollars(betItem.userCredit) +
                    " bets " + MoneyHelper::ConvertMoneyWithComma(betItem.Amount) + " on " +
                    BoxName(betItem.BetOn));
}

void ModernDiceGameView::OnMove(const MoveItem& moveItem) {
    UpdateLogAction(moveItem.UserName.value_or(std::string()) + " " + dollars(moveItem.UserCredit) +
                    " move " + MoneyHelper::ConvertMoneyWithComma(moveItem.Amount) + " from " +
                    BoxName(moveItem.MoveFrom) + " to " + BoxName(moveItem.MoveTo));
}

void ModernDiceGameView::UserWin(const WinItem& winItem) {
    // A win record with a total of zero or less is silent.
    if (winItem.TotalWin > 0 && roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_ALL_IN), false, 0);
    }
}

// The press is only announced here; whether it becomes a deal or a buy-in depends on the credit
// test in the mediator.
void ModernDiceGameView::OnClickDeal() {
    viewDispatcher().dispatch(EVENT_ONCLICK_DEAL);
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void ModernDiceGameView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void ModernDiceGameView::UpdateLogAction(const std::string& text) {
    write(TxtLogAction, text);
}

}  // namespace quorva::games::dice
