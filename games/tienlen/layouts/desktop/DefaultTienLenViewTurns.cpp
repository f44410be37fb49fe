// The desktop table's seat-side hooks, result and effect names, and its
// money transfers.
#include <array>
#include <utility>

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {
namespace {

using Names = std::pair<std::int32_t, std::string_view>;

// WinSpriteName tests the range 11 to 20 before it looks here, so a row with such a status would
// not be reached.
constexpr Names kWinSprites[] = {
    {2, "Common/Images/effect_binhot"}, {24, "Common/Images/effect_nhat"},
    {25, "Common/Images/effect_nhi"},   {26, "Common/Images/effect_ba"},
    {27, "Common/Images/effect_bet"},
};
constexpr std::string_view kClearWin = "Common/Images/effect_toitrang";

// A status with a row gets that row's name, and one without a row, such as 7, falls back to
// "toitrang" in MoneyEffectName.
constexpr Names kEffects[] = {
    {3, "3doithong"},  {4, "4doithong"},  {5, "thuiheo"},   {6, "thuiheo"},   {10, "tuquy"},
    {11, "5doithong"}, {12, "6doithong"}, {13, "6doi"},     {14, "4heo"},     {15, "12ladongmau"},
    {16, "toitrang"},  {17, "toitrang"},  {18, "toitrang"}, {19, "sanhrong"}, {20, "4xamco"},
    {21, "chet3binh"}, {24, ""},          {25, ""},         {26, ""},         {27, ""},
    {28, ""},
};

// Scans the rows in order and returns the first match, so a second row with the same key would
// have no effect. The result is a view, not a copy: the tables hold string literals, and a
// caller's fallback must live just as long.
std::string_view lookUp(std::span<const Names> rows, std::int32_t key, std::string_view none) {
    for (const auto& [k, name] : rows) {
        if (k == key) {
            return name;
        }
    }
    return none;
}

void setText(ui::Text* text, std::string value) {
    if (text != nullptr) {
        text->setText(std::move(value));
    }
}

}  // namespace

// The range is tested first and the table second: 15 gives kClearWin, 24 gives the "effect_nhat"
// path, and 3, which is in neither, gives an empty view.
std::string_view DefaultTienLenView::WinSpriteName(std::int32_t status) {
    if (status >= 11 && status <= 20) {
        return kClearWin;
    }
    return lookUp(kWinSprites, status, {});
}

std::string_view DefaultTienLenView::MoneyEffectName(std::int32_t status) {
    return lookUp(kEffects, status, "toitrang");
}

void DefaultTienLenView::UpdatePlayer(std::int32_t) {}

// Finds the seat view whose player key equals that of prev and creates the card there; with no
// match it uses view 0. The place is counted back from the hand size in prev: with RemainCards 10
// and k 2, the card starts at hand index 8, and n is passed on as the total. Returns null when no
// card could be created.
engine::GameObject* DefaultTienLenView::madeForOther(const protocol::tienlen::PlayerItem& prev,
                                                     std::int32_t id, std::int32_t k,
                                                     std::int32_t n) {
    std::int32_t s = 0;
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        if (Slots[i] && Slots[i]->PlayerKey() == prev.UserKey.value_or("")) {
            s = static_cast<std::int32_t>(i);
            break;
        }
    }
    engine::GameObject* object = CreateCard(id, s);
    if (object == nullptr) {
        return nullptr;
    }
    underHandler(*object, s);
    object->setLocalPosition(GetCardInHandPosition(s, prev.RemainCards - k, n));
    return object;
}

void DefaultTienLenView::dropCardView(DefaultTienLenCardView& card) {
    if (scene() != nullptr) {
        scene()->destroy(card);
    }
}

// The mover's running routines are stopped first, so two moves do not pull the object to different
// targets. An object that is inactive in the hierarchy gets no new move and stays where it is.
void DefaultTienLenView::fly(engine::GameObject& object, engine::Vector3 to) {
    auto& mover = object.getOrAddComponent<DefaultMovableObject>();
    mover.stopAllRoutines();
    if (object.activeInHierarchy()) {
        mover.startRoutine(mover.MoveTo(to, kFlightFactor, nullptr));
    }
}

// The index is a seat index of the table, so it goes through SlotIndexOf to reach the seat view
// drawn for it.
void DefaultTienLenView::beforeStandUp(std::int32_t index) {
    if (auto* seat = slot(SlotIndexOf(index))) {
        seat->UpdatePlayer(nullptr);
    }
}

// The info is taken by value because the routine suspends between items: its frame then owns the
// list, and the references taken below stay valid across the waits.
engine::Routine DefaultTienLenView::MoneyStreaming(
    protocol::tienlen::TienLenMoneyStreamingInfo info) {
    const auto& items = info.MoneyStreamingItems;
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        // A null entry is skipped before the wait, so it costs no second.
        if (!(*items)[i]) {
            continue;
        }
        const protocol::tienlen::MoneyStreamingItem& item = *(*items)[i];
        const std::string_view effect = MoneyEffectName(static_cast<std::int32_t>(item.Status));
        if (!effect.empty() && EffectHandler) {
            EffectHandler->ApplyEffect(EffectSprite(effect));
        }
        engine::Ref<engine::GameObject> chip = flyChip(item);
        // The chip's flight lasts kChipSeconds, half a second, so it lands and writes the
        // receiver's credit before the chip is destroyed here.
        co_await engine::waitSeconds(1);
        destroy(chip);
    }
}

// Clones the receiver's credit box, places it at the payer's box and moves it to the receiver's.
// The payer's credit changes at departure, the receiver's on landing. The caller owns the returned
// chip and must destroy it.
engine::Ref<engine::GameObject> DefaultTienLenView::flyChip(
    const protocol::tienlen::MoneyStreamingItem& item) {
    // The range is checked before the index is mapped, so -1 or kSeats gives null instead of
    // reaching SlotIndexOf.
    const auto seatOf = [this](std::int32_t index) -> DefaultTienLenSlotView* {
        return index >= 0 && index < kSeats ? slot(SlotIndexOf(index)) : nullptr;
    };
    const bool house =
        item.From == protocol::tienlen::kHouseSide || item.To == protocol::tienlen::kHouseSide;
    DefaultTienLenSlotView* from = seatOf(item.From);
    DefaultTienLenSlotView* to = seatOf(item.To);
    if (house) {
        // No house label on this table: the seat's box shows its new credit.
        DefaultTienLenSlotView* seat = item.From == protocol::tienlen::kHouseSide ? to : from;
        // The credit belongs to the side that is a seat: when From is the house, the receiver's
        // ToCurrentCredit is shown.
        const std::int64_t credit = item.From == protocol::tienlen::kHouseSide
                                        ? item.ToCurrentCredit
                                        : item.FromCurrentCredit;
        if (seat != nullptr && seat->ChipInfo) {
            setText(seat->ChipInfo->Holding.get(), "$" + std::to_string(credit));
        }
        log::info("DefaultTienLenView:: a transfer with the house side, no flight");
        return {};
    }
    // The code below dereferences both seats' ChipInfo and Holding without further tests and
    // relies on this check.
    if (from == nullptr || to == nullptr || !from->ChipInfo || !to->ChipInfo ||
        !from->ChipInfo->Holding || !to->ChipInfo->Holding) {
        log::warning("DefaultTienLenView:: a transfer names seats " + std::to_string(item.From) +
                     " and " + std::to_string(item.To) + ", skipped");
        return {};
    }
    engine::GameObject* fromShape = from->ChipInfo->Holding->gameObject().parent();
    engine::GameObject* toShape = to->ChipInfo->Holding->gameObject().parent();
    if (fromShape == nullptr || toShape == nullptr || scene() == nullptr) {
        return {};
    }
    engine::GameObject& chip = scene()->instantiate(*toShape, toShape->parent());
    chip.setActive(true);
    auto& rect = ui::RectTransform::of(chip);
    // With both anchors at one point the size delta is the size itself, so the chip keeps its size
    // when it changes parent below.
    rect.setAnchorMin({0.5F, 0.5F});
    rect.setAnchorMax({0.5F, 0.5F});
    rect.setSizeDelta(ui::RectTransform::of(to->ChipInfo->Holding->gameObject()).size());
    // Destroyed at once rather than later, so that it plays no part in the reparenting that
    // follows.
    if (auto* fit = chip.getComponent<common::AnchorsToCorners>()) {
        scene()->destroyImmediate(*fit);
    }
    chip.setParent(&from->ChipInfo->gameObject(), true);
    chip.setLocalPosition(fromShape->localPosition());
    if (engine::GameObject* label = chip.findChild("Text")) {
        setText(label->getComponent<ui::Text>(), "$" + std::to_string(item.Credit));
    }
    setText(from->ChipInfo->Holding.get(), "$" + std::to_string(item.FromCurrentCredit));
    // The target is a local position on the receiver's side, so the chip must be under the
    // receiver before the move starts. The true flag keeps it where it is on the table, over the
    // payer's box.
    chip.setParent(&to->ChipInfo->gameObject(), true);
    // The callback runs after this method has returned, so it captures a Ref and a plain number
    // instead of the item. The Ref is tested there because the label may be gone by then.
    const engine::Ref<ui::Text> arrived = to->ChipInfo->Holding;
    const std::int64_t credit = item.ToCurrentCredit;
    auto& mover = chip.getOrAddComponent<DefaultMovableObject>();
    mover.startRoutine(mover.MoveTo(toShape->localPosition(), kChipSeconds, [arrived, credit] {
        if (arrived) {
            arrived->setText("$" + std::to_string(credit));
        }
    }));
    return engine::Ref<engine::GameObject>(chip);
}

}  // namespace quorva::games::tienlen
