/*
 * Turns amounts into pooled chip images that either stand at a seat or pot, or fly between two
 * world positions. Standing chips are recorded in the two holder maps by index until their stack
 * is emptied; flying chips are held by their tween, whose completion hands them back to Pool.
 * Flights advance through onUpdate with the tweener made in onCreate. Init has to run before
 * drawing, because it measures the prefab and creates the holder entries that pot() insists on.
 */
#include "games/texas/views/mobile/MobileTexasChipView.h"

#include <limits>

#include "common/format/ChipHelper.h"
#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::texas {
namespace {

constexpr engine::Vector3 kUp{0, 1, 0};
constexpr engine::Vector3 kLeft{-1, 0, 0};
constexpr engine::Vector3 kRight{1, 0, 0};
constexpr engine::Vector3 kDown{0, -1, 0};
// Neighbouring chips of a column are a tenth of the chip height apart, so they overlap.
constexpr float kStepShare = 10;

// Without a ChipHelper the list is empty: the amount label is still set, but no chips are drawn.
std::vector<ui::SpritePtr> chipsOf(std::int64_t value) {
    const common::ChipHelper* helper = common::ChipHelper::Api();
    if (helper == nullptr) {
        return {};
    }
    return helper->ConvertMoneyToKeyChipList(value, MobileTexasChipView::kChipLimit);
}

// Clamps to the end of the range that was crossed, so huge pots cannot show up as a negative
// total.
std::int64_t saturatingSum(const std::vector<std::int64_t>& values) {
    std::int64_t sum = 0;
    for (std::int64_t v : values) {
        if (__builtin_add_overflow(sum, v, &sum)) {
            sum = v > 0 ? std::numeric_limits<std::int64_t>::max()
                        : std::numeric_limits<std::int64_t>::min();
        }
    }
    return sum;
}

}  // namespace

void MobileTexasChipView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void MobileTexasChipView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileTexasChipView::Init() {
    if (auto* prefab = ChipPrefab.get()) {
        chipRect = ui::RectTransform::of(prefab->gameObject()).size();
    }
    DictPlayerChipHolder.clear();
    DictCenterChipHolder.clear();
    // The holder entries must exist before the two clear calls below, since pot() refuses an index
    // without one and the labels would keep their old values.
    for (std::int32_t i = 0; i < kSeats; ++i) {
        DictPlayerChipHolder[i] = {};
        DictCenterChipHolder[i] = {};
    }
    ClearAllPlayerChip();
    ClearAllCenterChip();
}

// Reuses the first idle chip and instantiates one only when the pool gives none. Null means there
// is no prefab, no scene or no Image on the new object, and callers then draw fewer chips. The
// caller still has to set the sprite and position.
ui::Image* MobileTexasChipView::takeChip() {
    ui::Image* chip = nullptr;
    if (Pool && Pool->childCount() > 0) {
        chip = Pool->child(0)->getComponent<ui::Image>();
    }
    if (chip == nullptr) {
        if (!ChipPrefab || scene() == nullptr) {
            return nullptr;
        }
        engine::GameObject& made = scene()->instantiate(ChipPrefab->gameObject(), ChipInUse.get());
        ++chipsMade_;
        chip = made.getComponent<ui::Image>();
        if (chip == nullptr) {
            return nullptr;
        }
    }
    engine::GameObject& object = chip->gameObject();
    // Leaving Pool is what marks the chip as taken; otherwise the next call would hand out the
    // same one. Size and scale are set again because a reused chip may have had another parent.
    object.setParent(ChipInUse.get(), true);
    ui::RectTransform::of(object).setSize(chipRect);
    object.setLocalScale(engine::Vector3::one());
    object.setActive(true);
    return chip;
}

void MobileTexasChipView::returnChip(ui::Image& chip) {
    chip.gameObject().setParent(Pool.get(), true);
    chip.gameObject().setActive(false);
}

// The references may have gone empty since the stack was built, so each is tested before it goes
// back.
void MobileTexasChipView::emptyStack(std::vector<engine::Ref<ui::Image>>& stack) {
    for (const auto& chip : stack) {
        if (auto* c = chip.get()) {
            returnChip(*c);
        }
    }
    stack.clear();
}

// Up to five chips form one centred column. Larger stacks put k 0 to 4 on the left, 5 to 9 on the
// right and the rest half a chip lower in the middle. With n = 12, chip 7 is two steps up on the
// right, and chip 11 one step up in the lower column. The scale of ChipInUse converts chip sizes
// to world units.
engine::Vector3 MobileTexasChipView::stackOffset(std::size_t k, std::size_t n) const {
    const float scale = ChipInUse ? ChipInUse->lossyScale().x : 1.0F;
    const engine::Vector3 step = kUp * (chipRect.y / kStepShare * scale);
    const float w = chipRect.x / 2 * scale;
    const float h = chipRect.y / 2 * scale;
    if (n <= kColumn) {
        return step * static_cast<float>(k);
    }
    if (k < kColumn) {
        return step * static_cast<float>(k) + kLeft * w;
    }
    if (k < 2 * kColumn) {
        return step * static_cast<float>(k - kColumn) + kRight * w;
    }
    return step * static_cast<float>(k - 2 * kColumn) + kDown * h;
}

// Seats and pots share one flag, so a view logs this once in its life, however many indices lack a
// place.
void MobileTexasChipView::warnUnplaced(std::int32_t pos, bool isCenter) {
    if (!warned_) {
        warned_ = true;
        log::warning(std::string("MobileTexasChipView:: no place for ") +
                     (isCenter ? "pot " : "seat ") + std::to_string(pos) +
                     "; such amounts are not drawn");
    }
}

// A non-null result also proves that pos is in range and has a holder entry, so callers may index
// the holder maps with it directly.
TexasChipPotVO* MobileTexasChipView::pot(std::int32_t pos, bool isCenter) {
    const auto& pots = isCenter ? CenterChipPots : PlayerChipPots;
    auto& holders = isCenter ? DictCenterChipHolder : DictPlayerChipHolder;
    if (pos < 0 || static_cast<std::size_t>(pos) >= pots.size() || !pots[pos] ||
        !holders.contains(pos)) {
        warnUnplaced(pos, isCenter);
        return nullptr;
    }
    return pots[static_cast<std::size_t>(pos)].get();
}

void MobileTexasChipView::SetUpChipAtPos(std::int32_t pos, std::int64_t value, bool isCenter) {
    TexasChipPotVO* target = pot(pos, isCenter);
    if (target == nullptr) {
        return;
    }
    auto& stack = (isCenter ? DictCenterChipHolder : DictPlayerChipHolder)[pos];
    // The old chips go back first, so a redraw replaces the stack instead of adding to it and can
    // reuse them at once.
    emptyStack(stack);
    target->SetValue(value);
    const std::vector<ui::SpritePtr> chips = chipsOf(value);
    const engine::Vector3 base = target->GetPosition();
    const std::size_t shown = std::min(chips.size(), kMaxStack);
    for (std::size_t k = 0; k < shown; ++k) {
        ui::Image* chip = takeChip();
        if (chip == nullptr) {
            return;
        }
        chip->setSprite(chips[k]);
        // The offset uses the full count, not the shown one, so the column layout follows the
        // whole amount.
        chip->gameObject().setPosition(base + stackOffset(k, chips.size()));
        chip->gameObject().setAsLastSibling();
        stack.emplace_back(chip);
    }
}

void MobileTexasChipView::SetUpChipAtCenter(const std::vector<std::int64_t>& values) {
    // Clearing first empties pots that have no entry in values. It also zeroes the total, which is
    // why the total is set last; pots without a place still count in it.
    ClearAllCenterChip();
    for (std::size_t i = 0; i < values.size(); ++i) {
        SetUpChipAtPos(static_cast<std::int32_t>(i), values[i], true);
    }
    UpdateTotalPot(saturatingSum(values));
}

void MobileTexasChipView::UpdateTotalPot(std::int64_t value) {
    if (auto* total = TotalPotObject.get()) {
        total->setActive(value != 0);
    }
    if (auto* text = TxtToTalPotValue.get()) {
        text->setText(common::MoneyHelper::ConvertMoney_3(value));
    }
}

// The seat's stack shows potValue at once, while betValue decides which chips are thrown from the
// player towards it.
void MobileTexasChipView::BetOrRaise(std::int32_t pos, std::int64_t betValue,
                                     std::int64_t potValue) {
    SetUpChipAtPos(pos, potValue, false);
    TexasChipPotVO* target = pot(pos, false);
    if (target == nullptr || pos >= static_cast<std::int32_t>(PlayerObjs.size()) ||
        !PlayerObjs[static_cast<std::size_t>(pos)]) {
        return;
    }
    startRoutine(MoveChipThread(PlayerObjs[static_cast<std::size_t>(pos)]->position(),
                                target->GetPosition(), betValue));
}

// Chips leave 0.1 s apart and fly for 0.2 s, so a full throw of seven launches its last at 0.6 s
// and lands it at 0.8 s. The points are passed by value because the routine outlives the call that
// started it.
engine::Routine MobileTexasChipView::MoveChipThread(engine::Vector3 from, engine::Vector3 to,
                                                    std::int64_t value) {
    const std::vector<ui::SpritePtr> chips = chipsOf(value);
    for (std::size_t k = 0; k < chips.size() && k < kMaxThrow; ++k) {
        if (ui::Image* chip = takeChip()) {
            chip->setSprite(chips[k]);
            chip->setColor(ui::Color::white());
            chip->gameObject().setPosition(from);
            // The completion runs later, when the chip may be gone, so it keeps a Ref rather than
            // the raw pointer.
            engine::Ref<ui::Image> flying(chip);
            tween::moveWorld(*tweens_, chip->gameObject(), to, kThrowFlight,
                             tween::Options{}.withCompletion([this, flying] {
                                 if (auto* c = flying.get()) {
                                     returnChip(*c);
                                 }
                             }));
        }
        co_await engine::waitSeconds(kThrowGap);
    }
}

// Slides a whole stack with one tween: the first chip leads and the others are attached to it as
// children. If chips run out midway, the shorter stack still slides.
void MobileTexasChipView::MoveStackChip(engine::Vector3 from, engine::Vector3 to,
                                        std::int64_t value) {
    const std::vector<ui::SpritePtr> chips = chipsOf(value);
    if (chips.empty()) {
        return;
    }
    ui::Image* leader = takeChip();
    if (leader == nullptr) {
        return;
    }
    leader->setSprite(chips[0]);
    leader->gameObject().setPosition(from);
    std::vector<engine::Ref<ui::Image>> carried;
    const std::size_t shown = std::min(chips.size(), kMaxStack);
    for (std::size_t k = 1; k < shown; ++k) {
        ui::Image* chip = takeChip();
        if (chip == nullptr) {
            break;
        }
        chip->setSprite(chips[k]);
        chip->gameObject().setPosition(from + stackOffset(k, chips.size()));
        // Attached after being placed, so each chip keeps its offset while the leader moves.
        chip->gameObject().setParent(&leader->gameObject(), true);
        carried.emplace_back(chip);
    }
    engine::Ref<ui::Image> lead(leader);
    tween::moveWorld(*tweens_, leader->gameObject(), to, kSlideFlight,
                     tween::Options{}.withCompletion([this, lead, carried] {
                         // The carried chips leave first, so the leader enters the pool without
                         // children.
                         for (const auto& chip : carried) {
                             if (auto* c = chip.get()) {
                                 returnChip(*c);
                             }
                         }
                         if (auto* c = lead.get()) {
                             returnChip(*c);
                         }
                     }));
}

// Every non-empty seat stack slides to the first pot, whatever the final split in values. If that
// pot has no place, the seat stacks stay as they are and only the middle is redrawn.
void MobileTexasChipView::GatherChipToCenter(const std::vector<std::int64_t>& values) {
    if (!CenterChipPots.empty() && CenterChipPots[0]) {
        const engine::Vector3 target = CenterChipPots[0]->GetPosition();
        for (std::size_t i = 0; i < PlayerChipPots.size(); ++i) {
            TexasChipPotVO* stack = PlayerChipPots[i].get();
            if (stack == nullptr || stack->Value == 0) {
                continue;
            }
            // The slide must start before the seat is set to 0, because that call overwrites the
            // Value it reads.
            MoveStackChip(stack->GetPosition(), target, stack->Value);
            SetUpChipAtPos(static_cast<std::int32_t>(i), 0, false);
        }
    }
    SetUpChipAtCenter(values);
}

void MobileTexasChipView::PlayerWinChip(const std::array<std::int64_t, 9>& playerPos,
                                        std::int32_t centerChipPos) {
    startRoutine(PlayerWinChipThread(playerPos, centerChipPos));
}

// Empties the pot and sends each non-zero share from its position to the player with the same
// index. The shares are copied into the routine, so the caller's array need not outlive it. The
// total label is left alone.
engine::Routine MobileTexasChipView::PlayerWinChipThread(std::array<std::int64_t, 9> playerPos,
                                                         std::int32_t centerChipPos) {
    TexasChipPotVO* from = pot(centerChipPos, true);
    if (from != nullptr) {
        ClearCenterChipAtPos(centerChipPos);
        const engine::Vector3 start = from->GetPosition();
        for (std::size_t i = 0; i < playerPos.size() && i < PlayerObjs.size(); ++i) {
            if (playerPos[i] != 0 && PlayerObjs[i]) {
                MoveStackChip(start, PlayerObjs[i]->position(), playerPos[i]);
            }
        }
    }
    co_await engine::waitNextFrame();
}

void MobileTexasChipView::ClearPlayerChipAtPos(std::int32_t pos) {
    if (TexasChipPotVO* target = pot(pos, false)) {
        emptyStack(DictPlayerChipHolder[pos]);
        target->SetValue(0);
    }
}

void MobileTexasChipView::ClearCenterChipAtPos(std::int32_t pos) {
    if (TexasChipPotVO* target = pot(pos, true)) {
        emptyStack(DictCenterChipHolder[pos]);
        target->SetValue(0);
    }
}

void MobileTexasChipView::ClearAllPlayerChip() {
    for (std::size_t i = 0; i < PlayerChipPots.size(); ++i) {
        ClearPlayerChipAtPos(static_cast<std::int32_t>(i));
    }
}

// Unlike clearing a single pot, this also resets the total, which hides its object.
void MobileTexasChipView::ClearAllCenterChip() {
    for (std::size_t i = 0; i < CenterChipPots.size(); ++i) {
        ClearCenterChipAtPos(static_cast<std::int32_t>(i));
    }
    UpdateTotalPot(0);
}

void MobileTexasChipView::ClearAllChip() {
    ClearAllPlayerChip();
    ClearAllCenterChip();
}

}  // namespace quorva::games::texas
