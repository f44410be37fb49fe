#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "common/format/ChipValues.h"
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The chip pictures of a table, each named "chip_" + its value, and the
// pictures that show an amount.
class ChipHelper final : public engine::Cloneable<ChipHelper> {
  public:
    ChipHelper() = default;
    explicit ChipHelper(std::vector<ui::SpritePtr> chips) : ChipList(std::move(chips)) {}
    ChipHelper(const ChipHelper& other) : Cloneable(other), ChipList(other.ChipList) {}
    ~ChipHelper() override;

    // The first live ChipHelper; none when there is none.
    static ChipHelper* Api();

    // Largest chips first, at most `chipLimit` of each value (see ChipValues).
    std::vector<ui::SpritePtr> ConvertMoneyToKeyChipList(std::int64_t value,
                                                         std::int32_t chipLimit) const;
    // The chip of exactly that value, or none.
    ui::SpritePtr ConvertLongToChip(std::int64_t value) const;

    void onCreate() override;
    void onDestroy() override;

    // Given with the scene; names that are not "chip_" + a value above zero,
    // and repeated values, are left out.
    std::vector<ui::SpritePtr> ChipList;
    std::map<std::int64_t, ui::SpritePtr> ChipDict;
    std::vector<std::int64_t> KeyChipValueSorted;

  private:
    ChipValues values_;
};

}  // namespace quorva::common
