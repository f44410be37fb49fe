/*
 * Paints a dice table's header from its models and turns taps on it into view events. The init
 * method wires the buttons and fills the panels once; after that StateChange drives the round,
 * while the bet and move handlers write the centre log line and the activity rows. The two dealer
 * updates pull fresh records from the dealer model into PlayerDealerItem and ServerDealerItem, and
 * the avatar, the frames and the dealer rows read those held records. A player dealer counts as
 * present only when the held record has a non-empty user key. Widgets and models may be absent,
 * and the part that needs them is then skipped.
 */
#include "games/dice/views/MobileDiceGame/MobileDiceGameView.h"

#include <cstdio>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "games/dice/views/DiceHelper/DiceHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::games::dice {
namespace {

constexpr ui::Color kYellow{1, 0.92f, 0.016f, 1};

using common::MoneyHelper;

// An unset widget reference makes this a no-op, so callers need no check of their own.
void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

// Names and messages from players end up in rich text, beside the colour tags built here. Escaping
// keeps a tag typed into a name from being read as markup.
std::string escaped(const json::Text& text) {
    return ui::escapeRichText(text.value_or(std::string()));
}

// A null record, a record without a key and a record with an empty key all mean the same thing:
// nobody holds the dealer's seat.
bool emptyKey(const std::shared_ptr<DealerItem>& dealer) {
    return !dealer || dealer->Userkey.value_or(std::string()).empty();
}

}  // namespace

// Pads to five digits, so 42 gives "#00042"; longer ids are printed whole. The buffer has room for
// the sign and all ten digits of a 32-bit value.
std::string MobileDiceGameView::GameNumber(std::int32_t gameId) {
    char text[24];
    std::snprintf(text, sizeof text, "#%05d", gameId);
    return text;
}

// For game 42 this gives "-----#00042#------": the leading hash comes from GameNumber, the
// trailing one from here.
std::string MobileDiceGameView::Separator(std::int32_t gameId) {
    return "-----" + GameNumber(gameId) + "#------";
}

std::int32_t MobileDiceGameView::gameId() const {
    const auto& setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    return setting ? setting->CurrentGameId : 0;
}

std::int32_t MobileDiceGameView::state() const {
    return diceStateModel ? diceStateModel->GameState() : 0;
}

bool MobileDiceGameView::hasPlayerDealer() const {
    return !emptyKey(PlayerDealerItem);
}

// Without a user model or a user item nothing is own. StateChange relies on this: a true result
// proves that diceUserModel is set.
bool MobileDiceGameView::ownItem(const std::string& userKey) const {
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    return own && own->UserKey.value_or(std::string()) == userKey;
}

void MobileDiceGameView::play(std::string_view sound) {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(sound), false, 0);
    }
}

void MobileDiceGameView::init() {
    if (auto* b = BtnDeal.get()) {
        // Replacing the handler instead of adding one keeps a single dispatch per tap even if init
        // runs again.
        b->onClick.replace([this] { OnClickDeal(); });
        b->setNavigation(ui::NavigationMode::None);
        // With no table setting held the button names no amount.
        const auto& setting = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
        std::string label = "<b>Tap to deal!</b>";
        if (setting) {
            label += "\n(require <color=#E8ED01>" +
                     MoneyHelper::ConvertMoneyWithComma(setting->CreditRequiredToDeal) +
                     "</color>)";
        }
        if (auto* t = b->gameObject().getComponentInChildren<ui::Text>(true)) {
            t->setText(label);
        }
    }
    // A view created in the middle of a round gets no StateChange for the current state, so the
    // button's visibility is taken from the state model here.
    ShowBtnDeal(state() == static_cast<std::int32_t>(DiceStateCode::state_wait_for_dealer));
    ShowAvaterDealer();
    if (auto* b = BtnClose.get()) {
        b->onClick.replace([this] { OnClickClose(); });
        b->setNavigation(ui::NavigationMode::None);
    }
    if (auto* b = BtnPlayerDealer.get()) {
        b->setNavigation(ui::NavigationMode::None);
    }
    // The room name is escaped for the same reason as player names: the label may hold markup.
    setText(TxtRoomInfo, ui::escapeRichText(RoomItem.Name.value_or(std::string())));
    setText(DealerDesc, "");
    // A clock already spent is not started again.
    if (state() == static_cast<std::int32_t>(DiceStateCode::state_play) && countDownClockModel &&
        countDownClockModel->CurrentTime() >= 1) {
        countDownClockModel->Start();
    }
    UpdateQuorvaDealer();
    UpdatePlayerDealer();
    setText(GameIdText, GameNumber(gameId()));
    // In this room mode the label is hidden, not left blank. StateChange still writes later
    // numbers into it, but does not show it again.
    if (auto* t = GameIdText.get(); t && RoomItem.RoomMode == 1) {
        t->gameObject().setActive(false);
    }
}

void MobileDiceGameView::ShowBtnDeal(bool on) {
    if (auto* b = BtnDeal.get()) {
        b->gameObject().setActive(on);
    }
}

// Picks one of four displays: waiting, no dealer, a dealer missing from the room's user list, or a
// dealer with a full user record. It reads the held PlayerDealerItem without asking the dealer
// model, so that record must be up to date before the call.
void MobileDiceGameView::ShowAvaterDealer() {
    auto* button = BtnPlayerDealer.get();
    if (button != nullptr) {
        // Handlers are added further down, so the former dealer's must go first; otherwise one tap
        // would also ask for earlier dealers. In the waiting and no-dealer cases the button is
        // left without a handler.
        button->onClick.removeAll();
    }
    const auto showDefault = [this](const std::string& name) {
        setText(DealerName, name);
        if (auto* image = DealerImage.get()) {
            image->setSprite(DefaultDealer);
        }
        setText(DealerDesc, "");
    };
    // Tested before the dealer record because StateChange calls this method while the last
    // dealer's key is still in place. The state comes from the model, not from StateChange's
    // argument, so the model must already hold the new state.
    if (state() == static_cast<std::int32_t>(DiceStateCode::state_wait_for_dealer)) {
        showDefault("Wait for dealer...");
        return;
    }
    if (!hasPlayerDealer()) {
        showDefault("No dealer...");
        return;
    }
    // Copied into a local that the click handlers capture by value. A tap can come long after this
    // method returns, and StateChange may have emptied the record's key by then.
    const std::string key = PlayerDealerItem->Userkey.value_or(std::string());
    const protocol::UserItem* user =
        roomUserListModel ? roomUserListModel->GetUserItem(key) : nullptr;
    if (user == nullptr) {
        // Not (or no longer) among the room's users: the dealer record's name,
        // and a tap still asks for that player by the record's key.
        setText(DealerName, escaped(PlayerDealerItem->UserName));
        if (auto* image = DealerImage.get()) {
            image->setSprite(DefaultDealer);
        }
        setText(DealerDesc, "");
        if (button != nullptr) {
            button->onClick.add(
                [this, key] { viewDispatcher().dispatch(EVENT_ONCLICK_AVATAR, std::string(key)); });
        }
        return;
    }
    setText(DealerName, escaped(user->UserName));
    setText(DealerDesc, escaped(user->UserMessage));
    // The download is started only when there is an address to load from.
    if (user->AvatarItem && user->AvatarItem->AvatarUrl) {
        loadAvatar(*user);
    }
    if (auto* border = DealerBoder.get()) {
        border->ChangeGender(user->GenderTypeItem ? user->GenderTypeItem->Slug.value_or("") : "");
    }
    if (button != nullptr) {
        button->onClick.add(
            [this, key] { viewDispatcher().dispatch(EVENT_ONCLICK_AVATAR, std::string(key)); });
    }
}

// Starts the download as a routine, and only while this object is active in the hierarchy;
// otherwise the current picture stays.
void MobileDiceGameView::loadAvatar(const protocol::UserItem& user) {
    if (DealerImage && gameObject().activeInHierarchy()) {
        const std::string url = user.AvatarItem ? user.AvatarItem->AvatarUrl.value_or("") : "";
        startRoutine(common::LoadRemoteImage::RealLoadImageSprite(url, DealerImage, true));
    }
}

void MobileDiceGameView::UpdateQuorvaDealer() {
    if (diceDealerModel) {
        ServerDealerItem = diceDealerModel->ServerDealerItem();
    }
    if (auto* frame = QuorvaDealerInfoBoder.get()) {
        // The house frame lights up when the house has bets to cover or when no player holds the
        // seat. With a player dealer and a house bet total of 0 it is blue; with a total of 500 it
        // is yellow, and the player's frame is yellow too.
        const bool lit =
            (ServerDealerItem && ServerDealerItem->TotalBetAmount > 0) || !hasPlayerDealer();
        frame->setColor(lit ? kYellow : ColorBlue);
    }
    setText(TxtQRDealerMoney,
            ServerDealerItem ? MoneyHelper::ConvertMoney_3(ServerDealerItem->Credit) : "");
}

void MobileDiceGameView::UpdatePlayerDealer() {
    // Without a dealer model the record held so far is kept and shown.
    if (diceDealerModel) {
        PlayerDealerItem = diceDealerModel->PlayerDealerItem();
    }
    if (auto* frame = PlayerDealerInfoBoder.get()) {
        frame->setColor(hasPlayerDealer() ? kYellow : ColorBlue);
    }
    setText(TxtPlayerDealerMoney, hasPlayerDealer()
                                      ? MoneyHelper::ConvertMoney_3(PlayerDealerItem->Credit)
                                      : std::string());
}

// The text is written as it stands, markup included, so callers escape any player name they put
// into it.
void MobileDiceGameView::setLog(const std::string& text) {
    setText(TxtLogCenter, text);
}

void MobileDiceGameView::UpdateLogCenter(const std::string& text) {
    setLog(text);
}

// IsOnGame marks that the player's own list already has this round's separator. The first own bet
// or move sets it and adds the line; later ones find it set. StateChange clears it when the next
// round starts.
void MobileDiceGameView::addMySeparatorOnce() {
    if (diceUserModel && !diceUserModel->IsOnGame()) {
        diceUserModel->IsOnGame(true);
        if (diceMessageModel) {
            diceMessageModel->AddMy(DiceActivityItemData(gameId(), Separator(gameId())));
        }
    }
}

// The log line appears for anybody's bet, even without a message model. The row then goes to one
// list only: the player's own bets to the own list, behind the round's separator, and other bets
// to the common list.
void MobileDiceGameView::OnBet(const BetItem& bet) {
    setLog(escaped(bet.UserName) + " <color=#00FF00>bets</color> " +
           MoneyHelper::ConvertMoney_3(bet.Amount) + " on " +
           DiceHelper::GetShortDiceName(bet.BetOn));
    if (!diceMessageModel) {
        return;
    }
    if (ownItem(bet.UserKey.value_or(std::string()))) {
        addMySeparatorOnce();
        diceMessageModel->AddMy(DiceActivityItemData(gameId(), bet, false));
    } else {
        diceMessageModel->AddAll(DiceActivityItemData(gameId(), bet, true));
    }
}

void MobileDiceGameView::OnMove(const MoveItem& move) {
    setLog(escaped(move.UserName) + " <color=#FF0000>move</color> " +
           MoneyHelper::ConvertMoney_3(move.Amount) + " from " +
           DiceHelper::GetShortDiceName(move.MoveFrom) + " to " +
           DiceHelper::GetShortDiceName(move.MoveTo));
    if (!diceMessageModel) {
        return;
    }
    if (ownItem(move.UserKey.value_or(std::string()))) {
        addMySeparatorOnce();
        diceMessageModel->AddMy(DiceActivityItemData(gameId(), move, false));
    } else {
        diceMessageModel->AddAll(DiceActivityItemData(gameId(), move, true));
    }
}

// Codes other than the three handled here change nothing.
void MobileDiceGameView::StateChange(std::int32_t code) {
    switch (static_cast<DiceStateCode>(code)) {
        case DiceStateCode::state_wait_for_dealer:
            ShowAvaterDealer();
            if (PlayerDealerItem) {
                // The record is shared, so other holders see the empty key as well. From here on
                // hasPlayerDealer is false for it, which the two updates below need for their
                // frame colours.
                PlayerDealerItem->Userkey = std::string();
            }
            if (ServerDealerItem) {
                ServerDealerItem->TotalBetAmount = 0;
            }
            UpdatePlayerDealer();
            UpdateQuorvaDealer();
            // Comes after UpdatePlayerDealer, which may have written a credit from the record it
            // has just fetched again; the amount stays blank while the table waits.
            setText(TxtPlayerDealerMoney, "");
            ShowBtnDeal(true);
            setLog("");
            break;
        case DiceStateCode::state_play: {
            const std::int32_t id = gameId();
            if (diceUserModel) {
                // Must come before the dealer rows below. The flag is cleared for the new round
                // and set again only if the player is the dealer, so a later own action does not
                // add a second separator.
                diceUserModel->IsOnGame(false);
            }
            if (diceMessageModel && hasPlayerDealer() &&
                ownItem(PlayerDealerItem->Userkey.value_or(std::string()))) {
                // No null check is needed: ownItem returned true, which it cannot do without a
                // user model.
                diceUserModel->IsOnGame(true);
                diceMessageModel->AddMy(DiceActivityItemData(id, Separator(id)));
                diceMessageModel->AddMy(DiceActivityItemData(id, "Game's Dealer"));
            }
            if (diceMessageModel) {
                // The common list gets its separator and a dealer row each round, whoever deals. A
                // player dealer is listed with name and credit, and otherwise the row names the
                // house.
                diceMessageModel->AddAll(DiceActivityItemData(id, Separator(id)));
                diceMessageModel->AddAll(DiceActivityItemData(
                    id, hasPlayerDealer()
                            ? "Dealer: " + escaped(PlayerDealerItem->UserName) + "(" +
                                  MoneyHelper::ConvertMoney_3(PlayerDealerItem->Credit) + ")"
                            : std::string("Dealer: Quorva")));
            }
            ShowBtnDeal(false);
            ShowAvaterDealer();
            setText(GameIdText, GameNumber(id));
            setLog("Place Your Bet");
            break;
        }
        case DiceStateCode::state_stop:
            setLog("Stop Betting");
            break;
        default:
            break;
    }
}

void MobileDiceGameView::UserWin(const WinItem& winItem) {
    if (winItem.TotalWin > 0) {
        play(common::SoundModel::SOUND_ALL_IN);
    }
}

// Does not check whose record it gets, so the caller must pass the current dealer's user. Name and
// message are left alone.
void MobileDiceGameView::UpdateAvatarDealer(const protocol::UserItem& user) {
    loadAvatar(user);
    if (auto* border = DealerBoder.get()) {
        border->ChangeGender(user.GenderTypeItem ? user.GenderTypeItem->Slug.value_or("") : "");
    }
}

void MobileDiceGameView::OnClickDeal() {
    viewDispatcher().dispatch(EVENT_ONCLICK_DEAL);
    play(common::SoundModel::SOUND_CLICK);
}

void MobileDiceGameView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

}  // namespace quorva::games::dice
