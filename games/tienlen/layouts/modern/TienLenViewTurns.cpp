// The modern table's seat-side hooks, button states, result and effect
// names, and its money transfers.
#include <span>
#include <utility>

#include "common/behaviours/AnchorsToCorners.h"
#include "common/format/MoneyHelper.h"
#include "games/tienlen/layouts/modern/TienLenView.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {
namespace {

using Names = std::pair<std::int32_t, std::string_view>;
using protocol::tienlen::StateCode;

// Statuses 2 and 29 share one picture. A status without a row, such as 28, yields an empty name.
constexpr Names kWinSprites[] = {
    {2, "Common/Images/effect_binhot"},    {24, "Common/Images/effect_nhat"},
    {25, "Common/Images/effect_nhi"},      {26, "Common/Images/effect_ba"},
    {27, "Common/Images/effect_bet"},      {29, "Common/Images/effect_binhot"},
    {30, "Common/Images/effect_toitrang"},
};
constexpr std::string_view kClearWin = "Common/Images/effect_toitrang";

// Rows are keyed by the transfer's status, not the win status, so the same number can mean
// different pictures in the two tables: 30 is in both, 3 only here.
constexpr Names kEffects[] = {
    {3, "effect_text3doithong"},
    {4, "4doithong"},
    {10, "tuquy"},
    {11, "5doithong"},
    {12, "6doithong"},
    {13, "6doi"},
    {14, "4heo"},
    {15, "12ladongmau"},
    {16, "effect_texttoitrang"},
    {17, "effect_texttoitrang"},
    {18, "effect_texttoitrang"},
    {19, "sanhrong"},
    {20, "4xamco"},
    {21, "chet3binh"},
    {30, "effect_texttoitrang"},
};

// Scans in order and returns the first match. The view points at a string literal, so it stays
// valid for good; an empty view means no picture.
std::string_view lookUp(std::span<const Names> rows, std::int32_t key) {
    for (const auto& [k, name] : rows) {
        if (k == key) {
            return name;
        }
    }
    return {};
}

// Takes null so that callers can pass the result of a component lookup or an unset reference
// directly.
void setText(ui::Text* text, std::string value) {
    if (text != nullptr) {
        text->setText(std::move(value));
    }
}

std::string dollars(std::int64_t amount) {
    return "$" + common::MoneyHelper::ConvertMoneyWithComma(amount);
}

template <class C>
void interactable(const engine::Ref<C>& control, bool on) {
    if (control) {
        control->setInteractable(on);
    }
}

}  // namespace

std::string_view TienLenView::WinSpriteName(std::int32_t status) {
    // The range is tested before the table and includes both ends: 11 and 20 give the clear-win
    // picture, while 10 and 21 reach the table and find nothing. Status 30 gets the same picture
    // through its own row.
    if (status >= 11 && status <= 20) {
        return kClearWin;
    }
    return lookUp(kWinSprites, status);
}

std::string_view TienLenView::MoneyEffectName(std::int32_t status) {
    return lookUp(kEffects, status);
}

void TienLenView::SetGameModel(std::shared_ptr<ITienLenGameModel> model) {
    // The seats take copies first; the view's own member takes the pointer last by move, which
    // would leave nothing for the seats if it came earlier.
    for (std::size_t i = 0; i < Slots.size() && i < static_cast<std::size_t>(kSeats); ++i) {
        if (Slots[i]) {
            Slots[i]->gameModel = model;
        }
    }
    GameModel = std::move(model);
}

void TienLenView::SetBetInfoModel(const std::shared_ptr<IBetInfoModel>& model) {
    for (std::size_t i = 0; i < Slots.size() && i < static_cast<std::size_t>(kSeats); ++i) {
        if (Slots[i]) {
            Slots[i]->betInfoModel = model;
        }
    }
}

// The first three controls are set in every state, the turn controls only in the states listed in
// the switch. On a forced turn in Play, for example, the move button is enabled and the skip
// button is not.
void TienLenView::UpdateButtonState(std::int32_t statusCode, bool didSitDown, bool didBuyIn,
                                    bool isInGame, bool _isMyTurn, bool _isForceMove) {
    const auto state = static_cast<StateCode>(statusCode);
    interactable(UnSitButton, didSitDown);
    if (PlayButton) {
        PlayButton->gameObject().setActive(state == StateCode::StartGame && didSitDown);
    }
    interactable(AddBalanceButton, didSitDown && didBuyIn && state != StateCode::Play);
    // Also unticks the two toggles. Play only makes them pressable again, so without this a choice
    // ticked in one hand would still be ticked in the next.
    const auto offAll = [&] {
        for (const auto& b : {MoveButton, SkipMoveButton, SortCardButton}) {
            interactable(b, false);
        }
        interactable(AutoMove, false);
        interactable(AutoSkip, false);
        for (const auto& t : {AutoMove, AutoSkip}) {
            if (t) {
                t->setIsOn(false);
            }
        }
    };
    switch (state) {
        case StateCode::WaitingNewGame:
        case StateCode::StartGame:
            offAll();
            // The house label stays hidden until a transfer to the house lands and shows it again.
            if (UnsitHolder) {
                UnsitHolder->gameObject().setActive(false);
            }
            break;
        case StateCode::Play:
            interactable(SkipMoveButton, isInGame && _isMyTurn && !_isForceMove);
            interactable(MoveButton, isInGame && _isMyTurn);
            interactable(SortCardButton, isInGame);
            interactable(AutoMove, isInGame);
            interactable(AutoSkip, isInGame);
            break;
        // Unlike the two waiting states, this leaves the house label as it is, so an amount shown
        // there stays visible with the result.
        case StateCode::Done:
            offAll();
            break;
        default:
            break;
    }
}

engine::GameObject* TienLenView::madeForOther(const protocol::tienlen::PlayerItem&, std::int32_t id,
                                              std::int32_t, std::int32_t) {
    // The player, index and count are ignored, so the cards of one play all start from the same
    // point. Null from CreateCard is passed on to the caller.
    engine::GameObject* object = CreateCard(id, 0);
    if (object != nullptr) {
        auto& rect = ui::RectTransform::of(*object);
        rect.setAnchorMin({0.5F, 0.5F});
        rect.setAnchorMax({0.5F, 0.5F});
        object->setLocalPosition(GetCardInHandPosition(0, 0, 0));
    }
    return object;
}

void TienLenView::dropCardView(TienLenCardView& card) {
    if (scene() != nullptr) {
        // Destruction is immediate, so the caller must not use the reference after this call.
        scene()->destroyImmediate(card);
    }
}

void TienLenView::fly(engine::GameObject& object, engine::Vector3 to) {
    // Reuses the object's mover if it has one; nothing is called on arrival.
    object.getOrAddComponent<MovableObject>().Move(to, kFlightSeconds, nullptr);
}

void TienLenView::afterSeatChange() {
    // Hands are rebuilt only while a hand is being played; in other states a seat change just logs
    // the seats.
    if (GameModel && GameModel->GameState() == static_cast<std::int32_t>(StateCode::Play)) {
        CreatePlayersCard();
    }
    // Names only: the seat records hold keys and credits.
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const auto* item = seatItem(i);
        const auto* seat = slot(SlotIndexOf(i));
        log::info("Slot " + (seat != nullptr ? seat->gameObject().name() : std::string("-")) +
                  " has player " +
                  (item != nullptr ? item->UserName.value_or("") : std::string(" is null")));
    }
}

// The info is taken by value because the routine suspends between items: the copy lives in the
// routine, so the reference to its list stays valid after the caller's object is gone. A missing
// list ends the routine at once.
engine::Routine TienLenView::MoneyStreaming(protocol::tienlen::TienLenMoneyStreamingInfo info) {
    const auto& items = info.MoneyStreamingItems;
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        // An empty entry is skipped without using up a second.
        if (!(*items)[i]) {
            continue;
        }
        const protocol::tienlen::MoneyStreamingItem& item = *(*items)[i];
        const std::string_view effect = MoneyEffectName(static_cast<std::int32_t>(item.Status));
        if (!effect.empty() && EffectHandler) {
            EffectHandler->ApplyEffect(EffectSprite(effect));
        }
        flyChip(item);
        // The wait equals the longest flight, kHouseSeconds, so chips go one after another;
        // lengthening that flight means lengthening this too. It also follows the last item, so
        // three transfers take about three seconds.
        co_await engine::waitSeconds(1);
    }
}

engine::GameObject* TienLenView::copyOf(engine::GameObject& source, engine::GameObject* parent,
                                        ui::Vec2 size) {
    if (scene() == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = scene()->instantiate(source, source.parent());
    // The source may be hidden, as the house label often is, and the copy has to show regardless.
    copy.setActive(true);
    if (parent != nullptr) {
        copy.setParent(parent, true);
    }
    auto& rect = ui::RectTransform::of(copy);
    rect.setAnchorMin({0.5F, 0.5F});
    rect.setAnchorMax({0.5F, 0.5F});
    rect.setSizeDelta(size);
    // Removed at once, not later, so that it cannot replace the centred anchors set above.
    if (auto* fit = copy.getComponent<common::AnchorsToCorners>()) {
        scene()->destroyImmediate(*fit);
    }
    // Set after the change of parent, since keeping the place under a new parent can alter the
    // local scale.
    copy.setLocalScale(engine::Vector3::one());
    return &copy;
}

// Handles three routes in turn: seat to seat, house to seat, then seat to house. The balances
// written come from the item; none is calculated here.
void TienLenView::flyChip(const protocol::tienlen::MoneyStreamingItem& item) {
    using protocol::tienlen::kHouseSide;
    const auto seatOf = [this](std::int32_t index) -> TienLenSlotView* {
        return index >= 0 && index < kSeats ? slot(SlotIndexOf(index)) : nullptr;
    };
    // The shape is the parent of the seat's amount text. A non-null result proves that the seat,
    // its ChipInfo and its Holding exist, which is what lets the code below use them without
    // further tests.
    const auto shapeOf = [](TienLenSlotView* seat) -> engine::GameObject* {
        return seat != nullptr && seat->ChipInfo && seat->ChipInfo->Holding
                   ? seat->ChipInfo->Holding->gameObject().parent()
                   : nullptr;
    };
    TienLenSlotView* from = seatOf(item.From);
    TienLenSlotView* to = seatOf(item.To);
    const auto arriveAt = [](engine::GameObject& chip, TienLenSlotView& seat,
                             engine::GameObject& shape, float seconds, std::int64_t credit) {
        // The target is the shape's local position, so the chip must first share its frame; this
        // relies on the shape being a direct child of ChipInfo.
        chip.setParent(&seat.ChipInfo->gameObject(), true);
        const engine::Ref<ui::Text> box = seat.ChipInfo->Holding;
        const engine::Ref<engine::GameObject> flying(chip);
        // The callback holds references by value and tests them on landing, because the seat's
        // text or the chip may be gone by then. The receiver's balance changes only now.
        chip.getOrAddComponent<MovableObject>().Move(shape.localPosition(), seconds,
                                                     [box, flying, credit] {
                                                         if (box) {
                                                             box->setText(dollars(credit));
                                                         }
                                                         if (flying && flying->scene()) {
                                                             flying->scene()->destroy(*flying);
                                                         }
                                                     });
    };
    const auto label = [](engine::GameObject& chip, std::int64_t credit) {
        if (engine::GameObject* text = chip.findChild("Text")) {
            setText(text->getComponent<ui::Text>(), dollars(credit));
        }
    };
    if (item.From != kHouseSide && item.To != kHouseSide) {
        engine::GameObject* fromShape = shapeOf(from);
        engine::GameObject* toShape = shapeOf(to);
        if (fromShape == nullptr || toShape == nullptr) {
            log::warning("TienLenView:: a transfer names seats " + std::to_string(item.From) +
                         " and " + std::to_string(item.To) + ", skipped");
            return;
        }
        engine::GameObject* chip = copyOf(
            *toShape, nullptr, ui::RectTransform::of(to->ChipInfo->Holding->gameObject()).size());
        if (chip == nullptr) {
            return;
        }
        chip->setParent(&from->ChipInfo->gameObject(), true);
        chip->setLocalPosition(fromShape->localPosition());
        label(*chip, item.Credit);
        // The payer's new balance shows at take-off, the receiver's on landing. With a credit of
        // 100 and a payer left with 900, the payer reads 900 while the chip carries 100.
        setText(from->ChipInfo->Holding.get(), dollars(item.FromCurrentCredit));
        arriveAt(*chip, *to, *toShape, kChipSeconds, item.ToCurrentCredit);
        return;
    }
    // Both remaining routes start or end at the house label, so without it the transfer is dropped
    // and no balance text changes.
    if (!UnsitHolder) {
        return;
    }
    engine::GameObject& holder = UnsitHolder->gameObject();
    if (item.From == kHouseSide) {
        engine::GameObject* toShape = shapeOf(to);
        if (toShape == nullptr) {
            log::warning("TienLenView:: a transfer to seat " + std::to_string(item.To) +
                         ", skipped");
            return;
        }
        holder.setActive(false);
        engine::GameObject* chip =
            copyOf(*toShape, holder.parent(), ui::RectTransform::of(*toShape).size());
        if (chip == nullptr) {
            return;
        }
        // The chip was put under the label's parent, so the label's local position is valid for it
        // even though the label is now hidden.
        chip->setLocalPosition(holder.localPosition());
        label(*chip, item.Credit);
        arriveAt(*chip, *to, *toShape, kHouseSeconds, item.ToCurrentCredit);
        return;
    }
    engine::GameObject* fromShape = shapeOf(from);
    if (fromShape == nullptr) {
        log::warning("TienLenView:: a transfer from seat " + std::to_string(item.From) +
                     ", skipped");
        return;
    }
    engine::GameObject* copy = copyOf(holder, fromShape, ui::RectTransform::of(holder).size());
    if (copy == nullptr) {
        return;
    }
    if (auto* money = copy->getComponent<MoneyStreamingInfo>()) {
        setText(money->amount.get(), dollars(item.Credit));
    }
    // Order matters: the text's position is measured from the shape, the copy's parent at this
    // point. Only then does the copy move under the label's parent, keeping its place, so that the
    // label's local position can serve as the target.
    copy->setLocalPosition(from->ChipInfo->Holding->gameObject().localPosition());
    copy->setParent(holder.parent(), true);
    const engine::Ref<MoneyStreamingInfo> house = UnsitHolder;
    const engine::Ref<engine::GameObject> flying(*copy);
    const std::int64_t credit = item.ToCurrentCredit;
    copy->getOrAddComponent<MovableObject>().Move(
        holder.localPosition(), kHouseSeconds, [house, flying, credit] {
            if (flying && flying->scene()) {
                flying->scene()->destroy(*flying);
            }
            // Tested apart from the chip, so the label appears with the house's new total even if
            // the chip has already gone.
            if (house) {
                house->gameObject().setActive(true);
                setText(house->amount.get(), dollars(credit));
            }
        });
}

}  // namespace quorva::games::tienlen
