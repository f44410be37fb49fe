/*
 * Colours the eight bet boxes as a game runs and locks the source box of a move. State changes put
 * covers on the boxes the dice hit, and bets and moves put borders on their targets. Both marks
 * add up from one event to the next until reset takes them off, which happens at init and when
 * play starts. Every box is reached through one lookup that gives null for a bad number or an
 * unset reference.
 */
#include "games/dice/layouts/desktop/DiceItemManagerView.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

// Boxes 1 to 6 stand for the die faces, so the two side boxes follow them.
constexpr std::int32_t kSmall = 7;
constexpr std::int32_t kBig = 8;

}  // namespace

DiceItemView* DiceItemManagerView::getDiceItemView(std::int32_t box) const {
    const engine::Ref<DiceItemView>* boxes[] = {&DiceItem1, &DiceItem2, &DiceItem3, &DiceItem4,
                                                &DiceItem5, &DiceItem6, &DiceItem7, &DiceItem8};
    // Box numbers start at 1 and the array at 0, so box 8 reads entry 7. The range check comes
    // first and keeps 0 or 9 from reading outside the array.
    return box >= 1 && box <= 8 ? boxes[box - 1]->get() : nullptr;
}

void DiceItemManagerView::init() {
    reset();
    StateChange();
    // Borders go on last because reset clears them, and StateChange resets once more when the room
    // is in play.
    highlighBetMoveHistory();
}

void DiceItemManagerView::reset() {
    for (std::int32_t box = 1; box <= 8; ++box) {
        if (auto* v = getDiceItemView(box)) {
            v->highlightCover(false);
            v->highlightBorder(false);
        }
    }
}

int DiceItemManagerView::face(int die) const {
    if (!diceWinModel) {
        return 0;
    }
    const auto& item = die == 1   ? diceWinModel->DiceWinItem1()
                       : die == 2 ? diceWinModel->DiceWinItem2()
                                  : diceWinModel->DiceWinItem3();
    // 0 stands for a die without a result, and StateChange skips it because it matches no face
    // box.
    return item ? item->WhichDice : 0;
}

void DiceItemManagerView::highlighCover(std::int32_t box, bool on) {
    if (auto* v = getDiceItemView(box)) {
        v->highlightCover(on);
    }
}

void DiceItemManagerView::StateChange() {
    const std::int32_t state = diceStateModel ? diceStateModel->GameState() : 0;
    // How many dice a state covers, and whether Big or Small goes with them.
    int dice = 0;
    bool side = false;
    switch (static_cast<DiceStateCode>(state)) {
        case DiceStateCode::state_wait_for_dealer:
        case DiceStateCode::state_draw_done:
            dice = 3;
            side = true;
            break;
        case DiceStateCode::state_play:
            reset();
            return;
        case DiceStateCode::state_draw1:
            dice = 1;
            break;
        case DiceStateCode::state_draw2:
            dice = 2;
            break;
        case DiceStateCode::state_draw3:
            dice = 3;
            break;
        default:
            // Other states leave the covers as they are.
            return;
    }
    // Dice that share a face colour the same box again. Faces 2, 2 and 5 at the draw's end cover
    // boxes 2 and 5, plus 8 if the model says big, or else 7.
    for (int die = 1; die <= dice; ++die) {
        const int f = face(die);
        if (f >= 1 && f <= 6) {
            highlighCover(f, true);
        }
    }
    if (side) {
        highlighCover(diceWinModel && diceWinModel->isBig() ? kBig : kSmall, true);
    }
}

void DiceItemManagerView::border(std::int32_t box) {
    if (auto* v = getDiceItemView(box)) {
        v->highlightBorder(true);
    }
}

void DiceItemManagerView::highlighBetMoveHistory() {
    if (!betMoveModel) {
        return;
    }
    for (const auto& bet : betMoveModel->BetList()) {
        if (bet) {
            border(bet->BetOn);
        }
    }
    for (const auto& move : betMoveModel->MoveList()) {
        if (move) {
            border(move->MoveTo);
        }
    }
}

bool DiceItemManagerView::own(const json::Text& userKey) const {
    const auto& me = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    // A missing key on the bet or move matches nobody, even if the player's own key is missing
    // too.
    return me && userKey && me->UserKey == userKey;
}

void DiceItemManagerView::OnBet(const BetItem& betItem) {
    log::info("OnBet from dice item should do animation");
    if (own(betItem.UserKey)) {
        border(betItem.BetOn);
    }
}

void DiceItemManagerView::OnMove(const MoveItem& moveItem) {
    log::info("OnMove from dice item should do animation");
    if (own(moveItem.UserKey)) {
        border(moveItem.MoveTo);
    }
}

void DiceItemManagerView::UpdateUserLocalItemView() {
    if (!diceUserModel) {
        return;
    }
    const auto& m = *diceUserModel;
    // A MoveFrom outside 1 to 8 means no source box, and nothing changes.
    DiceItemView* source = getDiceItemView(m.MoveFrom());
    if (source == nullptr) {
        return;
    }
    // In move mode with MoveFrom 3 and MoveTo 0, box 3 stops taking clicks. Once MoveTo is 5 it
    // takes them again, as it does in bet mode without a target. Bet mode with a target leaves the
    // box as it was.
    if (!m.IsBetMode() && m.MoveTo() < 1) {
        log::info("OnMove from dice item should do animation::: " + std::to_string(m.MoveFrom()));
        source->Interactable(false);
    } else if (!m.IsBetMode() || m.MoveTo() < 1) {
        source->Interactable(true);
    }
}

}  // namespace quorva::games::dice
