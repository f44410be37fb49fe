#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "games/texas/layouts/chips/ChipLayout.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::texas {

// The chips of a Texas table: a stack on each seat's bet spot and on each
// centre pot with its amount label, and the bet, gather and win flights.
// Chips are pooled and never destroyed; a stack draws at most 15. Derived
// names the layout (Derived::kLayout) and the view's name (Derived::kName).
// A seat or pot the template has no place for is drawn nowhere (logged once).
template <class Derived>
class TexasChipStacks : public common::CloneableView<Derived> {
  public:
    using Chip = engine::Ref<ui::Image>;
    using Stack = std::vector<Chip>;
    static constexpr std::size_t kMaxStack = 15;
    static constexpr std::size_t kColumn = 5;

    void onCreate() override;
    void onUpdate() override;

    // Builds the stack lists and the chip values from the pictures; a picture
    // not named "chip_" + a whole number above zero, or a value given twice,
    // is logged and left out.
    void Init();
    // Largest chips first, at most three values and at most `most` chips.
    std::vector<std::int64_t> ConvertValueToChipList(std::int64_t value,
                                                     std::size_t most = kMaxStack) const;
    // A chip from the pool (or a new copy of ChipPrefab), shown under ChipInUse.
    ui::Image* GetObject();
    void PoolObject(ui::Image& Obj);

    void SetUpChipAtPos(std::int32_t pos, std::int64_t pot);
    void SetUpChipAtCenter(const std::vector<std::int64_t>& values);
    engine::RoutineHandle BetOrRaise(std::int32_t pos, std::int64_t value, std::int64_t pot);
    engine::RoutineHandle GatherChipToCenter(const std::vector<std::int64_t>& values);
    engine::RoutineHandle PlayerWinChip(const std::vector<std::int32_t>& playerPos,
                                        std::int32_t centerChipPos);
    void ClearPlayerChipAtPos(std::int32_t pos);
    void ClearCenterChipAtPos(std::int32_t pos);
    void ClearAllPlayerChip();
    void ClearAllCenterChip();
    void ClearAllChip();
    // About 32 s of stacks, bets, gathers and a payout on this view.
    engine::RoutineHandle TestTexasHoldemChipView();

    // Chip objects made so far (shown, flying or idle in the pool).
    std::size_t ChipsMade() const { return chipsMade_; }

    std::map<std::int32_t, Stack> CenterChipDict;
    std::map<std::int32_t, Stack> PlayerChipDict;
    std::map<std::int64_t, ui::SpritePtr> ChipSpriteDict;
    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> ChipInUse;
    engine::Ref<ui::Image> ChipPrefab;
    std::vector<engine::Ref<engine::GameObject>> PlayerObjs;
    std::vector<engine::Ref<TexasChipPotVO>> CenterChipPots;
    std::vector<engine::Ref<TexasChipPotVO>> PlayerChipPots;
    std::vector<ui::SpritePtr> ChipSprites;
    std::vector<std::int64_t> KeyChipValueSorted;

  protected:
    TexasChipStacks() = default;
    TexasChipStacks(const TexasChipStacks&) = default;
    // The chip template's rectangle (width, height).
    ui::Vec2 chipRect() const;

  private:
    enum class Builder { Seat, Center, Bet, Gather };

    engine::Routine BetOrRaiseThread(std::int32_t pos, std::int64_t value, std::int64_t pot);
    engine::Routine GatherChipToCenterThread(std::vector<std::int64_t> values);
    engine::Routine PlayerWinChipThread(std::vector<std::int32_t> playerPos,
                                        std::int32_t centerChipPos);
    engine::Routine TestThread();

    void buildStack(Stack& stack, TexasChipPotVO& spot, std::int64_t amount, Builder builder);
    engine::Vector3 basePoint(const TexasChipPotVO& spot, Builder builder) const;
    void place(ui::Image& chip, engine::Vector3 base, std::size_t k, Builder builder) const;
    void emptyStack(Stack& stack);
    TexasChipPotVO* seatSpot(std::int32_t pos);
    TexasChipPotVO* centreSpot(std::int32_t pos);
    engine::GameObject* seatObject(std::int32_t pos);
    void warnOnce(std::string_view what, std::int32_t pos);

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
    std::size_t chipsMade_ = 0;
    bool warned_ = false;
};

}  // namespace quorva::games::texas
