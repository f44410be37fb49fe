/*
 * Drives the visible table by turning control presses into view events and game data into seat
 * drawing, clocks, marks and card flights. Data is indexed by server seat, and SlotIndexOf maps
 * that number to a view in Slots, so a rotation redraws the seats without touching the model. Seat
 * changes update the model before a seat is drawn from it. UpdateStep compares the previous and
 * current player of a step, and flyPlayed moves the played cards out of the hand onto the table.
 * The cards on the table are remembered in _prevMoveCards, so the next play can dim them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/format/MoneyHelper.h"
#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/rules/Stack.h"
#include "platform/ioc/EventKey.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

// The seat side both further tables share: the controls and the view events
// their presses raise, the rotation, the seat drawing, a step of play, the
// result marks, the hold texts and the own balance. Reaches the table's
// cards and seats through Derived (TienLenTable); the layout's differences
// are Derived's hooks (kEmptyBalance, WinSpriteName, the step's card hooks,
// afterSeatChange). Never sends anything to the server.
template <class Derived>
class TableTurns : public common::CloneableView<Derived> {
  public:
    // The handlers wired in wireControls keep references to these keys, so they need static
    // storage; a key built on the stack would dangle by the time of the press.
    static constexpr ioc::Key<> SORT_CARDS_CLICKED{"sort_cards_clicked"};
    static constexpr ioc::Key<> SKIP_MOVE_CLICKED{"skip_move_clicked"};
    static constexpr ioc::Key<> MOVE_CARD_CLICKED{"move_card_clicked"};
    static constexpr ioc::Key<> UNSIT_CLICKED{"unsit_clicked"};
    static constexpr ioc::Key<> ADD_BALANCE_CLICKED{"add_balance_clicked"};
    static constexpr ioc::Key<> DISTRACT_BALANCE_CLICKED{"distract_balance_clicked"};
    static constexpr ioc::Key<> START_GAME_CLICKED{"start_game_clicked"};
    static constexpr ioc::Key<bool> AUTO_MOVE_CHANGED{"auto_move_changed"};
    static constexpr ioc::Key<bool> AUTO_SKIP_CHANGED{"auto_skip_changed"};
    // Carries the index in Slots, which is a view index. It can differ from the server seat index
    // that model(), draw() and SitDownInfo use.
    static constexpr ioc::Key<std::int32_t> SLOT_CLICKED{"slot_clicked"};

    // Each control raises its event on the view's own dispatcher; a seat's
    // press (its SeatButton) raises its index in Slots.
    void wireControls() {
        // Call wireControls once per view: each call adds another handler, so a second call would
        // raise every event twice per press. A control the layout lacks is simply passed over.
        const auto raiseOn = [this](const engine::Ref<ui::Button>& button, const ioc::Key<>& key) {
            if (button) {
                button->onClick.add([this, &key] { this->viewDispatcher().dispatch(key); });
            }
        };
        raiseOn(SortCardButton, SORT_CARDS_CLICKED);
        raiseOn(SkipMoveButton, SKIP_MOVE_CLICKED);
        raiseOn(MoveButton, MOVE_CARD_CLICKED);
        raiseOn(UnSitButton, UNSIT_CLICKED);
        raiseOn(AddBalanceButton, ADD_BALANCE_CLICKED);
        raiseOn(DistractBalanceButton, DISTRACT_BALANCE_CLICKED);
        raiseOn(PlayButton, START_GAME_CLICKED);
        const auto toggleOn = [this](const engine::Ref<ui::Toggle>& toggle,
                                     const ioc::Key<bool>& key) {
            if (toggle) {
                toggle->onValueChanged.add(
                    [this, &key](bool isOn) { this->viewDispatcher().dispatch(key, isOn); });
            }
        };
        toggleOn(AutoMove, AUTO_MOVE_CHANGED);
        toggleOn(AutoSkip, AUTO_SKIP_CHANGED);
        auto& slots = self().Slots;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            if (slots[s] && slots[s]->SeatButton) {
                // s is captured by value because the loop variable is gone when the press arrives.
                // The handlers also hold this, so the view must outlive the presses.
                slots[s]->SeatButton->onClick.add([this, s] {
                    this->viewDispatcher().dispatch(SLOT_CLICKED, static_cast<std::int32_t>(s));
                });
            }
        }
    }

    // Server seat index in, index in Slots out.
    std::int32_t TranslatePosition(std::int32_t index) const { return self().SlotIndexOf(index); }
    bool IsOwnerPlaying() const { return ownSeat() >= 0; }

    // Cards and result marks lie at places that belong to the old arrangement, so they are cleared
    // first. The flag is stored before Rotate, so that the redraw already runs under the new
    // arrangement.
    void SetRotate(bool isRotate) {
        self().CleanFlipCards();
        self().CleanMovedCards();
        for (const auto& seat : self().Slots) {
            if (seat && seat->PositionEffect) {
                seat->PositionEffect->gameObject().setActive(false);
            }
        }
        self()._isRotated = isRotate;
        Rotate();
    }
    void Rotate() {
        const auto count = static_cast<std::int32_t>(self().Slots.size());
        for (std::int32_t i = 0; i < count; ++i) {
            draw(i);
        }
    }

    // "$" + the money text; 0 shows the layout's empty balance.
    void SetBalance(std::int64_t amount) {
        if (BalanceText) {
            BalanceText->setText(amount != 0
                                     ? "$" + common::MoneyHelper::ConvertMoneyWithComma(amount)
                                     : std::string(Derived::kEmptyBalance));
        }
    }

    // Redraws each server seat and refreshes the own balance on the way. BuyInInfo takes
    // precedence over the credit in the player record, the same order the seat view uses; if the
    // own player isn't seated, the balance text stays as it was.
    void UpdatePlayers() {
        for (std::int32_t i = 0; i < Derived::kSeats; ++i) {
            draw(i);
            const PlayerModelPtr seat = model(i);
            if (seat && seat->PlayerItem() && isOwn(*seat->PlayerItem())) {
                SetBalance(seat->BuyInInfo() ? seat->BuyInInfo()->Credit
                                             : seat->PlayerItem()->BuyInCredit);
            }
        }
    }

    // A seat taken or left (the room's handler stored the seat model first).
    void UpdatePlayer(const protocol::tienlen::SitDownInfo& info) {
        auto& game = self().GameModel;
        if (!game) {
            return;
        }
        // Rejects an index outside 0..kSeats-1 before it reaches the model; with kSeats 4, seat 4
        // or -1 is logged and dropped, and no hook runs.
        if (info.index < 0 || info.index >= Derived::kSeats) {
            log::warning(std::string(Derived::kName) + ":: a sit-down names seat " +
                         std::to_string(info.index) + ", skipped");
            return;
        }
        if (info.isSitDown) {
            PlayerModelPtr seat = game->GetPlayer(info.index);
            // Normally the model is already stored. If it or its record is missing, a fresh one is
            // put in the game and read back, so the fields below are written to the object the
            // game really holds.
            if (!seat || !seat->PlayerItem()) {
                auto made = std::make_shared<TienLenPlayerModel>();
                made->PlayerItem(std::make_shared<protocol::tienlen::PlayerItem>());
                game->UpdatePlayer(info.index, made);
                seat = game->GetPlayer(info.index);
            }
            if (seat && seat->PlayerItem()) {
                auto& item = *seat->PlayerItem();
                item.UserKey = info.UserKey;
                item.UserName = info.UserName;
                item.HoldCredit = 0;
                item.BuyInCredit = info.BuyInCredit;
                // Outside play a newcomer is shown with a full hand. During play the count is left
                // alone, because the record may already hold the number of cards remaining.
                if (game->GameState() != play()) {
                    item.RemainCards = Derived::kHandSize;
                }
            }
            draw(info.index);
        } else {
            // Runs while the game still holds the leaving player's model, so the hook can read it;
            // the next line removes it.
            self().beforeStandUp(info.index);
            game->UpdatePlayer(info.index, nullptr);
            auto& hands = self()._cardsInHands;
            // The operator[] creates an empty entry for a player who had no hand, so the code
            // below needs no separate lookup. Only cards still in the hand are destroyed; those
            // already played were taken out of it by flyPlayed.
            auto& hand = hands[info.UserKey.value_or("")];
            if (hand) {
                for (auto& [id, object] : *hand) {
                    Derived::destroy(object);
                }
            }
            hand = std::nullopt;
            self().afterStandUp();
        }
        // Runs after both sitting down and standing up, once the model is up to date.
        self().afterSeatChange();
    }

    // One step of play: the last play dimmed, the clocks, the played cards
    // flown to the table, a pass lowering the own selection, a new trick
    // clearing the table.
    void UpdateStep(const protocol::tienlen::TienLenStepInfo& step) {
        const auto& prev = step.PrevPlayer;
        // A previous player without cards, whether the list is absent or empty, counts as a pass.
        const bool played = prev && prev->PlayingCards && !prev->PlayingCards->empty();
        const bool prevIsOwn = prev && isOwn(*prev);
        if (played) {
            // Must come before flyPlayed, which appends the new cards to _prevMoveCards; dimming
            // later would dim the fresh play as well.
            for (auto& object : self()._prevMoveCards) {
                if (object) {
                    if (auto* blur = object->template getComponent<typename Derived::Blur>()) {
                        blur->SetBlur(true);
                    }
                }
            }
        } else if (prev && prevIsOwn) {
            self().ownPassBeforeClocks();
        }
        if (step.CurrentPlayer) {
            const std::string current = step.CurrentPlayer->UserKey.value_or("");
            for (const auto& seat : self().Slots) {
                // Empty seats are skipped first, since otherwise a current player without a key
                // would match every one of them.
                if (!seat || seat->PlayerKey().empty()) {
                    continue;
                }
                if (seat->PlayerKey() == current) {
                    // RemainTime sets when the turn ends and ThinkingTime is the whole turn: 10 of
                    // 20 fills the ring to 0.5.
                    seat->StartCountDown(step.CurrentPlayer->RemainTime,
                                         step.CurrentPlayer->ThinkingTime);
                } else if (!seat->PositionEffect ||
                           !seat->PositionEffect->gameObject().activeSelf()) {
                    // Refresh hides the result mark and undims the avatar, so a seat whose mark is
                    // showing is left out and keeps its result.
                    seat->Refresh();
                }
            }
        }
        // No previous player means a new trick: the table is cleared if someone is to move, and
        // there is nothing to fly.
        if (!prev) {
            if (step.CurrentPlayer) {
                self().CleanMovedCards();
            }
            return;
        }
        if (!played) {
            if (prevIsOwn) {
                // Loops over a copy, so a change to Cards made from within Select can't invalidate
                // the iteration.
                for (const auto& card : std::vector(self().Cards)) {
                    if (card && card->IsSelected) {
                        card->Select();
                    }
                }
            }
            return;
        }
        flyPlayed(*prev, prevIsOwn);
    }

    // Shows each seated player's result from the status in the model. Refresh comes first to drop
    // an earlier mark and dimming; then the mark is shown and a loser's avatar is dimmed. A status
    // without a sprite leaves the mark's picture unchanged, and a seat without a PositionEffect
    // gets neither mark nor dimming.
    void Win() {
        const auto count = static_cast<std::int32_t>(self().Slots.size());
        for (std::int32_t i = 0; i < count; ++i) {
            auto* seat = self().slot(self().SlotIndexOf(i));
            const PlayerModelPtr m = model(i);
            if (seat == nullptr || !m || !m->PlayerItem()) {
                continue;
            }
            const auto status = m->PlayerItem()->Status;
            if (Derived::kSkipsUnmarked && status == protocol::tienlen::PlayerStatusCode::None) {
                continue;
            }
            seat->Refresh();
            if (!seat->PositionEffect) {
                continue;
            }
            seat->PositionEffect->gameObject().setActive(true);
            if (ui::SpritePtr sprite = GetWinSprite(static_cast<std::int32_t>(status))) {
                seat->PositionEffect->setSprite(sprite);
            }
            if (PlayerModelExt::IsLose(m->PlayerItem().get()) && seat->PlayerAvatar) {
                if (auto* blur = seat->PlayerAvatar->gameObject()
                                     .template getComponent<typename Derived::Blur>()) {
                    blur->SetBlur(true);
                }
            }
        }
    }

    // The result sprite of a status (Derived::WinSpriteName): the packs name
    // it by its path below the game's bundle folder; none without a name.
    ui::SpritePtr GetWinSprite(std::int32_t winStatus) const {
        if constexpr (Derived::kLogsWinStatus) {
            log::warning("Win Status: " + std::to_string(winStatus));
        }
        const std::string_view name = Derived::WinSpriteName(winStatus);
        if (name.empty() || !self().sprites) {
            return nullptr;
        }
        return self().sprites->sprite(name);
    }

    // A transfer's effect picture by its name in the images folder.
    ui::SpritePtr EffectSprite(std::string_view name) const {
        return self().sprites ? self().sprites->sprite("Common/Images/" + std::string(name))
                              : nullptr;
    }

    // Only occupied seats get a text; ClearData empties it when a seat is vacated.
    void UpdateHoldInfo() {
        const auto count = static_cast<std::int32_t>(self().Slots.size());
        for (std::int32_t i = 0; i < count; ++i) {
            auto* seat = self().slot(self().SlotIndexOf(i));
            const PlayerModelPtr m = model(i);
            if (seat != nullptr && !seat->PlayerKey().empty() && m) {
                seat->UpdateHoldMoney(m->HoldCreditInfo());
            }
        }
    }

    // Accepts the message and shows nothing.
    void ShowError(const std::string&) {}

    // --- controls
    engine::Ref<ui::Button> SortCardButton;
    engine::Ref<ui::Button> SkipMoveButton;
    engine::Ref<ui::Button> MoveButton;
    engine::Ref<ui::Button> UnSitButton;
    engine::Ref<ui::Button> AddBalanceButton;
    engine::Ref<ui::Button> DistractBalanceButton;
    engine::Ref<ui::Button> PlayButton;
    engine::Ref<ui::Toggle> AutoMove;
    engine::Ref<ui::Toggle> AutoSkip;
    engine::Ref<ui::Text> BalanceText;

  protected:
    // The cast is valid only if Derived itself inherits from TableTurns<Derived>.
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    static constexpr std::int32_t play() {
        return static_cast<std::int32_t>(protocol::tienlen::StateCode::Play);
    }
    // Null when there is no game yet or the game has no model for the seat, so callers check
    // before use.
    PlayerModelPtr model(std::int32_t index) const {
        return self().GameModel ? self().GameModel->GetPlayer(index) : nullptr;
    }
    bool isOwn(const protocol::tienlen::PlayerItem& item) const {
        const std::string me = self().ownKey();
        // The empty check matters: without an own key, a record lacking its UserKey would compare
        // "" with "" and pass as the own player.
        return !me.empty() && item.UserKey.value_or("") == me;
    }
    // Returns a server seat index, or -1 when the own player is not seated.
    std::int32_t ownSeat() const {
        for (std::int32_t i = 0; i < Derived::kSeats; ++i) {
            const PlayerModelPtr m = model(i);
            if (m && m->PlayerItem() && isOwn(*m->PlayerItem())) {
                return i;
            }
        }
        return -1;
    }
    // The seat view of server seat `index` draws its model.
    void draw(std::int32_t index) {
        if (auto* seat = self().slot(self().SlotIndexOf(index))) {
            // A null model draws an empty seat. The pointer is only sure to be valid during this
            // call, because the shared pointer behind it is a temporary.
            seat->UpdatePlayer(model(index).get());
        }
    }

  private:
    // Called only with a non-empty PlayingCards. It gathers one object per card, then flies them
    // to the table.
    void flyPlayed(const protocol::tienlen::PlayerItem& prev, bool prevIsOwn) {
        Derived& v = self();
        const std::vector<std::int32_t>& ids = *prev.PlayingCards;
        const auto n = ids.size();
        const auto positions = v.GetCardInTablePosition(n);
        // Kept parallel to ids and positions, with null for a skipped card. If the second of three
        // cards is skipped, the others still fly to positions 0 and 2 and place 1 stays free.
        std::vector<engine::GameObject*> objects(n, nullptr);
        if (!prevIsOwn) {
            for (std::size_t k = 0; k < n; ++k) {
                if (Stack::getCard(ids[k]) == nullptr) {
                    log::warning(std::string(Derived::kName) + ":: a played card " +
                                 std::to_string(ids[k]) + " outside the rules, skipped");
                    continue;
                }
                // Another player's cards are made here for the flight, while the own ones already
                // exist in the hand.
                objects[k] = v.madeForOther(prev, ids[k], static_cast<std::int32_t>(k),
                                            static_cast<std::int32_t>(n));
            }
        } else {
            const auto entry = v._cardsInHands.find(prev.UserKey.value_or(""));
            // The condition ends the loop at once when the player has no hand entry or its
            // optional is empty, as it is after standing up.
            for (std::size_t k = 0; k < n && entry != v._cardsInHands.end() && entry->second; ++k) {
                auto& hand = *entry->second;
                const auto found = hand.find(ids[k]);
                if (found == hand.end() || !found->second) {
                    continue;
                }
                // Taken before the erase below, which invalidates found.
                engine::GameObject* object = found->second.get();
                // Drops the card's view from Cards, along with any null entries, so that later
                // selection loops don't meet a card that has left the hand.
                std::erase_if(v.Cards, [&](const auto& card) {
                    return !card || &card->gameObject() == object;
                });
                if (auto* card = object->template getComponent<typename Derived::CardView>()) {
                    v.dropCardView(*card);
                }
                // From here on the card belongs to the table: standing up destroys what is left in
                // the hand, and must not take a played card with it.
                hand.erase(found);
                objects[k] = object;
            }
            // Runs once after all removals, so the remaining hand is laid out a single time from
            // its final content.
            v.reArrangeAfterOwnPlay();
        }
        for (std::size_t k = 0; k < n; ++k) {
            engine::GameObject* object = objects[k];
            if (object == nullptr) {
                continue;
            }
            v._prevMoveCards.emplace_back(*object);
            object->setParent(v.CardPlaceHolder.get(), true);
            // Moving each card to the end in turn keeps the play's order, with later cards drawn
            // over earlier ones.
            object->setAsLastSibling();
            v.fly(*object, positions[k]);
        }
        // Comes last, when the hands and the table already reflect this play.
        v.CreatePlayersCard();
    }
};

}  // namespace quorva::games::tienlen
