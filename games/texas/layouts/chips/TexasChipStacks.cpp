/*
 * Draws amounts of money as stacks and flights of pooled chip images, with Derived::kLayout
 * choosing sizes, offsets and fades. An amount is split into chip values, and each chip is taken
 * from the pool, placed and kept in a stack per seat or pot until clearing returns it. Bets,
 * gathers and payouts are routines that start tweens, which onUpdate advances, and wait for them
 * to end. Init has to fill the dictionaries and chip values before anything can be drawn.
 */
#include "games/texas/layouts/chips/TexasChipStacks.h"

#include <algorithm>
#include <string>

#include "common/behaviours/AnchorsToCorners.h"
#include "common/format/ChipValues.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::texas {
namespace {

// The most distinct chip values one amount is split into.
constexpr std::size_t kMostValues = 3;
// A desktop stack rises per row by the chip's height divided by this: a chip 60 high steps by 6.
constexpr float kStepShare = 10;
constexpr float kThrowFlight = 0.2F;
// Two gaps make up one throw's flight, which BetOrRaiseThread relies on for its last chip.
constexpr float kThrowGap = 0.1F;
constexpr float kFadeStep = 0.1F;
constexpr float kGatherFlight = 0.3F;
constexpr int kWinWaves = 5;
constexpr float kWinGap = 0.1F;
constexpr float kWinFlight = 0.3F;
constexpr float kWorldStep = 5;
constexpr float kWorldColumn = 20;
constexpr float kWorldFront = 10;
constexpr engine::Vector3 kCentreShift{-10, 0, 0};

ui::Color transparentWhite() {
    ui::Color c = ui::Color::white();
    c.a = 0;
    return c;
}

}  // namespace

template <class Derived>
void TexasChipStacks<Derived>::onCreate() {
    // Fades and moves use the tweener without a null check, so it must exist before any stack is
    // animated.
    tweens_ = std::make_shared<tween::Tweener>();
    Init();
}

template <class Derived>
void TexasChipStacks<Derived>::onUpdate() {
    // Without a scene there is no clock, and the tweens stand still.
    if (auto* s = this->scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

// May run again: earlier chips go back to the pool before their entries are dropped, as otherwise
// they would stay on the table with no stack to clear them. Each place then gets an empty stack
// under its index, and the spot lookups refuse an index that has none.
template <class Derived>
void TexasChipStacks<Derived>::Init() {
    for (auto* dict : {&CenterChipDict, &PlayerChipDict}) {
        for (auto& [pos, stack] : *dict) {
            emptyStack(stack);
        }
        dict->clear();
    }
    for (std::size_t i = 0; i < CenterChipPots.size(); ++i) {
        CenterChipDict[static_cast<std::int32_t>(i)] = {};
    }
    // Sized by PlayerObjs, which can differ in length from PlayerChipPots, so seatSpot checks
    // both.
    for (std::size_t i = 0; i < PlayerObjs.size(); ++i) {
        PlayerChipDict[static_cast<std::int32_t>(i)] = {};
    }
    ChipSpriteDict.clear();
    for (const ui::SpritePtr& picture : ChipSprites) {
        const std::string name = picture ? picture->name : std::string();
        const std::optional<std::int64_t> value = common::ChipValues::valueOfName(name);
        if (!value) {
            log::warning(std::string(Derived::kName) + ":: chip picture '" + name +
                         "' is not chip_ and a whole number; left out");
        } else if (!ChipSpriteDict.emplace(*value, picture).second) {
            log::warning(std::string(Derived::kName) + ":: chip value " + std::to_string(*value) +
                         " given twice; '" + name + "' left out");
        }
    }
    // Copied in the dictionary's order, which must be ascending: the split below reads the list
    // from the back as largest first and takes its front as the smallest chip.
    KeyChipValueSorted.clear();
    for (const auto& [value, picture] : ChipSpriteDict) {
        KeyChipValueSorted.push_back(value);
    }
}

// Splits greedily from the largest chip down, using at most three values and most chips; what is
// left over is not drawn. With chips of 1, 10, 100 and 1000, an amount of 1234 gives one 1000, two
// 100 and three 10, and the 4 is dropped. With most at 5, one of the 10s goes too.
template <class Derived>
std::vector<std::int64_t> TexasChipStacks<Derived>::ConvertValueToChipList(std::int64_t value,
                                                                           std::size_t most) const {
    std::vector<std::int64_t> out;
    std::int64_t rest = value;
    std::size_t used = 0;
    for (auto it = KeyChipValueSorted.rbegin();
         it != KeyChipValueSorted.rend() && used < kMostValues && out.size() < most; ++it) {
        const std::int64_t chip = *it;
        if (chip > rest) {
            continue;
        }
        const std::int64_t count = rest / chip;
        const auto drawn = static_cast<std::size_t>(
            std::min<std::int64_t>(count, static_cast<std::int64_t>(most - out.size())));
        out.insert(out.end(), drawn, chip);
        rest -= count * chip;
        ++used;
    }
    // On the desktop layout an amount below the smallest chip, 0 included, still shows one chip;
    // the modern layout shows none.
    if (out.empty() && Derived::kLayout.smallestChipWhenNoneFits && most > 0 &&
        !KeyChipValueSorted.empty()) {
        out.push_back(KeyChipValueSorted.front());
    }
    return out;
}

// Hands out an active chip under ChipInUse, reusing the pool's first child before making a new
// one. The result is null when a chip has to be made but the prefab, scene or parent is absent, so
// callers check it. Sprite, colour and position are left from the last use.
template <class Derived>
ui::Image* TexasChipStacks<Derived>::GetObject() {
    ui::Image* chip = nullptr;
    if (Pool && Pool->childCount() > 0) {
        chip = Pool->child(0)->template getComponent<ui::Image>();
    }
    if (chip == nullptr) {
        if (!ChipPrefab || this->scene() == nullptr || !ChipInUse) {
            return nullptr;
        }
        engine::GameObject& made =
            this->scene()->instantiate(ChipPrefab->gameObject(), ChipInUse.get());
        ++chipsMade_;
        chip = made.getComponent<ui::Image>();
        if (chip == nullptr) {
            return nullptr;
        }
    }
    engine::GameObject& object = chip->gameObject();
    object.setParent(ChipInUse.get(), true);
    if (Derived::kLayout.sizesChipsToTemplate) {
        ui::RectTransform::of(object).setSize(chipRect());
        object.setLocalScale(engine::Vector3::one());
    }
    object.setActive(true);
    return chip;
}

// Moves are started on the game object and fades on the image, so both are killed; a tween left
// running would go on changing the chip after its next use.
template <class Derived>
void TexasChipStacks<Derived>::PoolObject(ui::Image& Obj) {
    if (tweens_.get()) {
        tweens_->kill(&Obj.gameObject());
        tweens_->kill(static_cast<const ui::Graphic*>(&Obj));
    }
    Obj.gameObject().setParent(Pool.get(), true);
    Obj.gameObject().setActive(false);
}

template <class Derived>
ui::Vec2 TexasChipStacks<Derived>::chipRect() const {
    // Without a prefab the size is zero, which puts every chip of a desktop stack on its base.
    return ChipPrefab ? ui::RectTransform::of(ChipPrefab->gameObject()).size() : ui::Vec2{};
}

template <class Derived>
void TexasChipStacks<Derived>::emptyStack(Stack& stack) {
    for (const Chip& chip : stack) {
        // A chip that no longer exists reads as null and is skipped.
        if (auto* c = chip.get()) {
            PoolObject(*c);
        }
    }
    stack.clear();
}

// One flag serves seats and pots alike, so only the first missing place of this view is logged.
template <class Derived>
void TexasChipStacks<Derived>::warnOnce(std::string_view what, std::int32_t pos) {
    if (!warned_) {
        warned_ = true;
        log::warning(std::string(Derived::kName) + ":: no place for " + std::string(what) + " " +
                     std::to_string(pos) + "; its chips are not drawn");
    }
}

// Gives a seat's pot only if the index is in range, the pot is set and a stack exists for it.
// Callers can therefore index PlayerChipDict afterwards without adding an entry.
template <class Derived>
TexasChipPotVO* TexasChipStacks<Derived>::seatSpot(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= PlayerChipPots.size() ||
        !PlayerChipPots[static_cast<std::size_t>(pos)] || !PlayerChipDict.contains(pos)) {
        warnOnce("seat", pos);
        return nullptr;
    }
    return PlayerChipPots[static_cast<std::size_t>(pos)].get();
}

template <class Derived>
TexasChipPotVO* TexasChipStacks<Derived>::centreSpot(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= CenterChipPots.size() ||
        !CenterChipPots[static_cast<std::size_t>(pos)] || !CenterChipDict.contains(pos)) {
        warnOnce("pot", pos);
        return nullptr;
    }
    return CenterChipPots[static_cast<std::size_t>(pos)].get();
}

template <class Derived>
engine::GameObject* TexasChipStacks<Derived>::seatObject(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= PlayerObjs.size()) {
        warnOnce("seat", pos);
        return nullptr;
    }
    // May still be null for an index in range, so callers test the result.
    return PlayerObjs[static_cast<std::size_t>(pos)].get();
}

template <class Derived>
engine::Vector3 TexasChipStacks<Derived>::basePoint(const TexasChipPotVO& spot,
                                                    Builder builder) const {
    if (!Derived::kLayout.stacksOnPotObjects) {
        return spot.GetPosition();
    }
    const engine::Vector3 at = spot.gameObject().position();
    // Only stacks in the middle are shifted; bet and seat stacks stand right on their pot object.
    const bool centre = builder == Builder::Center || builder == Builder::Gather;
    return centre ? at + kCentreShift : at;
}

// Chip k goes to column k / kColumn at row k % kColumn: two columns side by side, then one in
// front, halfway between them. There are three offsets, so k must stay below 3 * kColumn;
// buildStack bounds it with kMaxStack.
template <class Derived>
void TexasChipStacks<Derived>::place(ui::Image& chip, engine::Vector3 base, std::size_t k,
                                     Builder builder) const {
    const auto column = k / kColumn;
    const auto row = static_cast<float>(k % kColumn);
    engine::GameObject& object = chip.gameObject();
    if (Derived::kLayout.worldOffsets) {
        // The front column of a bet stack rises from the base; elsewhere it
        // starts three chips below it.
        const float frontRow = builder == Builder::Bet ? row : row - 3;
        const engine::Vector3 offsets[] = {{0, kWorldStep * row, 0},
                                           {kWorldColumn, kWorldStep * row, 0},
                                           {kWorldFront, kWorldStep * frontRow, 0}};
        object.setPosition(base + offsets[column]);
        return;
    }
    const ui::Vec2 rect = chipRect();
    const float step = rect.y / kStepShare;
    const engine::Vector3 offsets[] = {
        {0, step * row, 0}, {rect.x, step * row, 0}, {rect.x * 0.5F, step * (row - 3), 0}};
    // The desktop offsets come from the chip's own size, so they are added in local units after
    // the base is set in world units.
    object.setPosition(base);
    object.setLocalPosition(object.localPosition() + offsets[column]);
}

// Adds chips to the stack without emptying it, so callers clear it first. If no chip can be had,
// the stack ends early.
template <class Derived>
void TexasChipStacks<Derived>::buildStack(Stack& stack, TexasChipPotVO& spot, std::int64_t amount,
                                          Builder builder) {
    const engine::Vector3 base = basePoint(spot, builder);
    const std::vector<std::int64_t> chips = ConvertValueToChipList(amount, kMaxStack);
    const bool animated = builder == Builder::Bet || builder == Builder::Gather;
    for (std::size_t k = 0; k < chips.size(); ++k) {
        ui::Image* chip = GetObject();
        if (chip == nullptr) {
            break;
        }
        // at() finds its entry, since the split returns only values copied from this dictionary.
        chip->setSprite(ChipSpriteDict.at(chips[k]));
        place(*chip, base, k, builder);
        if (Derived::kLayout.fitsAnchors && builder != Builder::Seat) {
            if (auto* anchors =
                    chip->gameObject().template getComponent<common::AnchorsToCorners>()) {
                anchors->FitAnchors();
            }
        }
        // The bottom chip is opaque at once and each later one takes 0.1 s longer: chip 5 fades in
        // over 0.5 s. The other branch resets the colour, as a pooled chip may have been stopped
        // in mid-fade.
        if (animated && Derived::kLayout.fadesAnimatedStacks && k > 0) {
            chip->setColor(transparentWhite());
            tween::fade(*tweens_, *chip, 1, kFadeStep * static_cast<float>(k));
        } else {
            chip->setColor(ui::Color::white());
        }
        stack.emplace_back(chip);
        // Later siblings draw on top, so the higher chip covers the one below.
        chip->gameObject().setAsLastSibling();
    }
    // The full amount is stored, even where the chips show less of it.
    spot.SetValue(amount);
}

template <class Derived>
void TexasChipStacks<Derived>::SetUpChipAtPos(std::int32_t pos, std::int64_t pot) {
    if (TexasChipPotVO* spot = seatSpot(pos)) {
        Stack& stack = PlayerChipDict[pos];
        emptyStack(stack);
        buildStack(stack, *spot, pot, Builder::Seat);
    }
}

template <class Derived>
void TexasChipStacks<Derived>::SetUpChipAtCenter(const std::vector<std::int64_t>& values) {
    // All pots are emptied first, so those beyond the list end up without chips.
    for (auto& [pos, stack] : CenterChipDict) {
        emptyStack(stack);
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto pos = static_cast<std::int32_t>(k);
        if (TexasChipPotVO* spot = centreSpot(pos)) {
            buildStack(CenterChipDict[pos], *spot, values[k], Builder::Center);
        }
    }
}

template <class Derived>
engine::RoutineHandle TexasChipStacks<Derived>::BetOrRaise(std::int32_t pos, std::int64_t value,
                                                           std::int64_t pot) {
    return this->startRoutine(BetOrRaiseThread(pos, value, pot));
}

// The seat's new stack, worth pot, is built before the throw; chips worth value then fly from the
// seat onto it. The flying chips are kept in a local list, so clearing the seat meanwhile does not
// pool them.
template <class Derived>
engine::Routine TexasChipStacks<Derived>::BetOrRaiseThread(std::int32_t pos, std::int64_t value,
                                                           std::int64_t pot) {
    TexasChipPotVO* spot = seatSpot(pos);
    if (spot == nullptr) {
        co_return;
    }
    const engine::Vector3 end = basePoint(*spot, Builder::Bet);
    ClearPlayerChipAtPos(pos);
    buildStack(PlayerChipDict[pos], *spot, pot, Builder::Bet);
    const std::vector<std::int64_t> thrown =
        ConvertValueToChipList(value, Derived::kLayout.mostThrown);
    Stack flying;
    for (std::size_t i = 0; i < thrown.size(); ++i) {
        engine::GameObject* from = seatObject(pos);
        ui::Image* chip = from != nullptr ? GetObject() : nullptr;
        if (chip == nullptr) {
            // All chips leave from the same seat, so if one cannot be thrown the rest are given
            // up.
            break;
        }
        chip->setSprite(ChipSpriteDict.at(thrown[i]));
        chip->setColor(ui::Color::white());
        chip->gameObject().setPosition(from->position());
        tween::moveWorld(*tweens_, chip->gameObject(), end, kThrowFlight);
        flying.emplace_back(chip);
        co_await engine::waitSeconds(kThrowGap);
    }
    // With the gap after the last throw this makes 0.2 s, just that chip's flight. Seven desktop
    // chips take 7 * 0.1 + 0.1 = 0.8 s in all.
    co_await engine::waitSeconds(kThrowGap);
    emptyStack(flying);
    co_await engine::waitNextFrame();
}

template <class Derived>
engine::RoutineHandle TexasChipStacks<Derived>::GatherChipToCenter(
    const std::vector<std::int64_t>& values) {
    return this->startRoutine(GatherChipToCenterThread(values));
}

// Takes the list by value because the routine can outlive the caller's vector.
template <class Derived>
engine::Routine TexasChipStacks<Derived>::GatherChipToCenterThread(
    std::vector<std::int64_t> values) {
    ClearAllCenterChip();
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto pos = static_cast<std::int32_t>(k);
        if (TexasChipPotVO* spot = centreSpot(pos)) {
            buildStack(CenterChipDict[pos], *spot, values[k], Builder::Gather);
        }
    }
    // Every seat's chips fly to the first pot, however many pots were built. Without that pot
    // nothing moves, but the seats are still cleared below.
    if (TexasChipPotVO* first = centreSpot(0)) {
        const engine::Vector3 target = first->gameObject().position();
        for (auto& [pos, stack] : PlayerChipDict) {
            for (const Chip& chip : stack) {
                if (auto* c = chip.get()) {
                    tween::moveWorld(*tweens_, c->gameObject(), target, kGatherFlight);
                }
            }
        }
    }
    co_await engine::waitSeconds(kGatherFlight);
    // Cleared only after the flight, since pooling a chip kills its move.
    ClearAllPlayerChip();
    co_await engine::waitNextFrame();
}

template <class Derived>
engine::RoutineHandle TexasChipStacks<Derived>::PlayerWinChip(
    const std::vector<std::int32_t>& playerPos, std::int32_t centerChipPos) {
    return this->startRoutine(PlayerWinChipThread(playerPos, centerChipPos));
}

// Clears the pot, then sends one chip to each winner in each of five waves. Two winners get 10
// chips, and the whole run lasts 5 * 0.1 + 0.3 = 0.8 s.
template <class Derived>
engine::Routine TexasChipStacks<Derived>::PlayerWinChipThread(std::vector<std::int32_t> playerPos,
                                                              std::int32_t centerChipPos) {
    TexasChipPotVO* spot = centreSpot(centerChipPos);
    if (spot == nullptr) {
        co_return;
    }
    ClearCenterChipAtPos(centerChipPos);
    const engine::Vector3 start = spot->gameObject().position();
    Stack flying;
    for (int wave = 0; wave < kWinWaves; ++wave) {
        for (std::int32_t seat : playerPos) {
            engine::GameObject* to = seatObject(seat);
            ui::Image* chip = to != nullptr ? GetObject() : nullptr;
            if (chip == nullptr) {
                // One winner without a chip or seat object does not hold up the others.
                continue;
            }
            chip->setColor(ui::Color::white());
            chip->gameObject().setPosition(start);
            tween::moveWorld(*tweens_, chip->gameObject(), to->position(), kWinFlight);
            flying.emplace_back(chip);
        }
        co_await engine::waitSeconds(kWinGap);
    }
    // The last wave has already had 0.1 s, so this full flight time surely lets it land.
    co_await engine::waitSeconds(kWinFlight);
    emptyStack(flying);
}

template <class Derived>
void TexasChipStacks<Derived>::ClearPlayerChipAtPos(std::int32_t pos) {
    if (TexasChipPotVO* spot = seatSpot(pos)) {
        // seatSpot has confirmed the entry, so this does not create one.
        emptyStack(PlayerChipDict[pos]);
        spot->SetValue(0);
    }
}

template <class Derived>
void TexasChipStacks<Derived>::ClearCenterChipAtPos(std::int32_t pos) {
    if (TexasChipPotVO* spot = centreSpot(pos)) {
        emptyStack(CenterChipDict[pos]);
        spot->SetValue(0);
    }
}

template <class Derived>
void TexasChipStacks<Derived>::ClearAllPlayerChip() {
    for (auto& [pos, stack] : PlayerChipDict) {
        emptyStack(stack);
        // There may be more seat stacks than pots. The check is made here rather than through
        // seatSpot, which would use up the single warning.
        if (static_cast<std::size_t>(pos) < PlayerChipPots.size()) {
            if (auto* spot = PlayerChipPots[static_cast<std::size_t>(pos)].get()) {
                spot->SetValue(0);
            }
        }
    }
}

template <class Derived>
void TexasChipStacks<Derived>::ClearAllCenterChip() {
    for (auto& [pos, stack] : CenterChipDict) {
        // Looks up existing keys only, so the dictionary does not grow while it is being walked.
        ClearCenterChipAtPos(pos);
    }
}

template <class Derived>
void TexasChipStacks<Derived>::ClearAllChip() {
    ClearAllPlayerChip();
    ClearAllCenterChip();
}

template <class Derived>
engine::RoutineHandle TexasChipStacks<Derived>::TestTexasHoldemChipView() {
    return this->startRoutine(TestThread());
}

// Plays a scripted round in which the sums agree: nine bets of 2,500 gather to 22,500, and nine of
// 11,000 add 99,000 as pots of 66,000 and 33,000. The last step pays the third pot to seats 1 and
// 4.
template <class Derived>
engine::Routine TexasChipStacks<Derived>::TestThread() {
    constexpr std::int32_t kSeats = 9;
    const std::vector<std::int64_t> pots{125'000, 42'500, 9'000, 1'500};
    const auto everySeat = [this](std::int64_t bet) {
        for (std::int32_t seat = 0; seat < kSeats; ++seat) {
            // Starts a routine and returns at once, so all nine seats bet together.
            BetOrRaise(seat, bet, bet);
        }
    };
    co_await engine::waitSeconds(2);
    SetUpChipAtPos(0, 12'345);
    SetUpChipAtCenter(pots);
    co_await engine::waitSeconds(4);
    ClearAllChip();
    co_await engine::waitSeconds(2);
    BetOrRaise(0, 5'000, 5'000);
    co_await engine::waitSeconds(2);
    everySeat(2'500);
    co_await engine::waitSeconds(4);
    GatherChipToCenter({22'500});
    co_await engine::waitSeconds(4);
    everySeat(11'000);
    co_await engine::waitSeconds(4);
    GatherChipToCenter({22'500, 66'000, 33'000});
    co_await engine::waitSeconds(4);
    PlayerWinChip({1, 4}, 2);
    co_await engine::waitSeconds(4);
}

// The member templates are defined in this source file, so a further view type needs its own line
// here to link.
template class TexasChipStacks<DefaultTexasHoldemChipView>;
template class TexasChipStacks<TexasHoldemChipView>;

}  // namespace quorva::games::texas
