/*
 * Sets up the phone table and holds the small helpers its other methods share. Init clears the
 * seat tables, wires seats, buttons, slider and toggles, then fills the room name and the rank
 * pictures. Taps reach the view's own methods, and what they ask for goes through raise to the
 * MainActionView outlet. Lookups such as me and seat give null when a model, user or seat is
 * absent, so their callers test the result before use.
 */
#include "games/texas/views/mobile/MobileTexasMainView.h"

#include <cctype>
#include <string>

#include "games/texas/views/parts/TableControls.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::TexasTableState;

}  // namespace

void MobileTexasMainView::Init() {
    show(coverAll, false);
    if (auto* note = TxtNote.get()) {
        note->gameObject().setActive(false);
    }
    // Emptied before wireSeats passes both to BindSeats, so no seat or position of an earlier Init
    // lingers.
    savePos.clear();
    PlayersDict.clear();
    wireSeats();
    ResetRole();
    HideHighLightCard();
    wireButtons();
    HideBtnStartGame();
    show(GroupBtnAction, true);
    show(GroupBtnAuto, false);
    if (auto* close = BtnClose.get()) {
        // Replaced, not added, so that running Init again does not make one tap close twice.
        close->onClick.replace([this] { OnClickClose(); });
        noNavigation(close);
    }
    if (auto* info = TxtRoomInfo.get(); info != nullptr && roomItem.get()) {
        info->setText(roomItem.get()->Name.value_or(""));
    }
    if (auto* rank = ImgRankCard.get()) {
        rank->gameObject().setActive(false);
    }
    loadRankPictures();
    HideAllCenterCard();
}

// Fills the list once: a later Init finds it filled and returns. Without a sprite source it stays
// empty, so a later call can still load it.
void MobileTexasMainView::loadRankPictures() {
    const auto* source = sprites.get();
    if (source == nullptr || !ListRankCard.empty()) {
        return;
    }
    // RankSpriteName gives null past rank 9, which ends the loop after ten names.
    for (std::int32_t rank = 0; RankSpriteName(rank) != nullptr; ++rank) {
        std::string slug = RankSpriteName(rank);
        // Turns a display name into a file name: "High Card" would become "high_card". The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        for (char& c : slug) {
            c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Pushed in rank order, so the index in the list is the rank itself.
        ListRankCard.push_back(source->sprite("rank/" + slug));
    }
}

void MobileTexasMainView::wireSeats() {
    TableControls::BindSeats<MobileTexasPlayerView>(
        ListPlayerObj, seatHandlers_, savePos, PlayersDict,
        [this](std::int32_t n) { ClickPlayer(n); },
        [this](std::int32_t n, MobileTexasPlayerView& seatView) {
            if (auto* small = seatView.BtnSmallCard.get()) {
                // The position is read from the seat at the tap, not when wiring, so a seat whose
                // PosOnClient has changed since then reports the present one.
                small->onClick.replace(
                    [this, seat = &seatView] { OnClickSmallCard(seat->PosOnClient); });
                noNavigation(small);
            }
            // The big card is wired for seat 0 alone, the own seat.
            if (n == 0) {
                if (auto* big = seatView.BtnBigCard.get()) {
                    big->onClick.replace([this] { OnClickBigCard(); });
                    noNavigation(big);
                }
            }
        });
}

void MobileTexasMainView::wireButtons() {
    // The array size is written out: raise it with each new button, and lower it when one goes, or
    // the last entry is a pair of nulls.
    const std::array<std::pair<ui::Button*, void (MobileTexasMainView::*)()>, 11> buttons{{
        {BtnStartGame.get(), &MobileTexasMainView::StartGameOnClick},
        {BtnStandUp.get(), &MobileTexasMainView::StandUpOnClick},
        {BtnFold.get(), &MobileTexasMainView::FoldOnClick},
        {BtnCheck.get(), &MobileTexasMainView::CheckOnClick},
        {BtnRaise.get(), &MobileTexasMainView::RaiseOnClick},
        {BtnMin.get(), &MobileTexasMainView::MinOnClick},
        {Btn12.get(), &MobileTexasMainView::Btn12OnClick},
        {Btn34.get(), &MobileTexasMainView::Btn34OnClick},
        {BtnPot.get(), &MobileTexasMainView::BtnPotOnClick},
        {BtnMax.get(), &MobileTexasMainView::MaxOnClick},
        {BtnPlus.get(), &MobileTexasMainView::BtnPlusOnClick},
    }};
    TableControls::WireButtons(*this, buttons);
    // Quick bets start shut; UpdateRaiseSlider opens them once there is a range to bet in.
    for (ui::Button* quick : {BtnMin.get(), Btn12.get(), Btn34.get(), BtnPot.get(), BtnMax.get()}) {
        if (quick != nullptr) {
            quick->setInteractable(false);
        }
    }
    // The slider's own fill listener stays; only the table's is replaced.
    TableControls::ListenSlider(RaiseSlider.get(), sliderListener_,
                                [this](float v) { UpdateCurrentRaiseValue(v); });
    TableControls::WireToggle(BtnCheckFold.get(), [this](bool on) { CheckFoldOnClick(on); });
    TableControls::WireToggle(BtnCallAny.get(), [this](bool on) { CallAnyOnClick(on); });
}

// Looks the player up by the user's key, and gives null while the models, the user item or its key
// are missing.
PlayerModelPtr MobileTexasMainView::me() const {
    auto* players = managerPlayerModel.get();
    auto* user = mainUserModel.get();
    const auto item = user ? user->UserItem() : nullptr;
    if (!players || !item || !item->UserKey) {
        return nullptr;
    }
    return players->GetPlayer(*item->UserKey);
}

bool MobileTexasMainView::isMe(const PlayerModelPtr& player) const {
    auto* user = mainUserModel.get();
    return player && user && user->IsMe(player->UserKey());
}

MobileTexasPlayerView* MobileTexasMainView::seat(std::int32_t posOnClient) const {
    const auto it = PlayersDict.find(posOnClient);
    return it == PlayersDict.end() ? nullptr : it->second.get();
}

void MobileTexasMainView::playSound(const std::string& name) {
    if (const auto& sound = soundModel.get()) {
        sound->Play(name, false, 0);
    }
}

void MobileTexasMainView::raise(const std::string& action, const std::any& data) {
    MainActionView(action, data);
}

void MobileTexasMainView::setButtonText(ui::Button* button, const std::string& text) {
    if (button == nullptr) {
        return;
    }
    if (auto* label = button->gameObject().getComponentInChildren<ui::Text>(true)) {
        label->setText(text);
    }
}

// A range test, so it relies on the state codes from PreFlop to River being in street order.
// Without a table the state counts as 0.
bool MobileTexasMainView::isTableOnGame() const {
    const auto state = tableModel.get() ? tableModel.get()->TableState() : 0;
    return state >= static_cast<std::int32_t>(TexasTableState::PreFlop) &&
           state <= static_cast<std::int32_t>(TexasTableState::River);
}

bool MobileTexasMainView::isTableOnGameIncludeShowDown() const {
    const auto state = tableModel.get() ? tableModel.get()->TableState() : 0;
    return state >= static_cast<std::int32_t>(TexasTableState::PreFlop) &&
           state <= static_cast<std::int32_t>(TexasTableState::ShowDown);
}

// Used for real and predicted actions alike. The sound does not depend on the seat: it plays even
// when no view is found at pos.
void MobileTexasMainView::SetPlayerAction(std::int32_t pos, std::int32_t action) {
    if (auto* s = seat(pos)) {
        s->UpdatePlayerByState(action);
    }
    using S = protocol::texas::KeyStatusPlayer;
    const auto is = [action](S status) { return action == static_cast<std::int32_t>(status); };
    // A fold sounds like a card, and putting money in sounds like chips; a check matches neither
    // branch and stays silent.
    if (is(S::Fold)) {
        playSound("card_flip");
    } else if (is(S::Bet) || is(S::Raise) || is(S::AllIn) ||
               action == protocol::texas::kStatusCall) {
        playSound("buyin");
    }
}

void MobileTexasMainView::EndTimeTurn(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        s->EndTimeTurn();
    }
}

// runTime is what is left of the turn and totalTime its full length, so a countdown can resume
// partway, as after a refused bet.
void MobileTexasMainView::RunTimeTurn(std::int32_t pos, float runTime, float totalTime) {
    if (auto* s = seat(pos)) {
        s->StartTimeCountDownThread(runTime, totalTime);
    }
}

}  // namespace quorva::games::texas
