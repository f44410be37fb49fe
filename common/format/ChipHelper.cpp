/*
 * Builds a lookup from chip value to picture out of ChipList, then answers which pictures show an
 * amount. onCreate has to run before the lookups, because it fills ChipDict and values_ side by
 * side; until then both are empty and no picture is found. A copy takes over ChipList alone and
 * builds its own lookup in its own onCreate.
 */
#include "common/format/ChipHelper.h"

#include "common/scene/FirstInstance.h"
#include "platform/log/Log.h"

namespace quorva::common {

ChipHelper::~ChipHelper() {
    FirstInstance<ChipHelper>::leave(this);
}

ChipHelper* ChipHelper::Api() {
    return FirstInstance<ChipHelper>::first();
}

void ChipHelper::onCreate() {
    FirstInstance<ChipHelper>::enter(this);
    ChipDict.clear();
    // Reset together with ChipDict, so that a second onCreate does not reject each value as a
    // repeat.
    values_ = ChipValues{};
    for (const ui::SpritePtr& sprite : ChipList) {
        if (!sprite) {
            log::warning("ChipHelper: left out an empty chip picture entry");
            continue;
        }
        std::optional<std::int64_t> value = ChipValues::valueOfName(sprite->name);
        if (!value) {
            log::warning("ChipHelper: left out the chip picture \"" + sprite->name +
                         "\": its name is not chip_ and a value above zero");
        } else if (!values_.add(*value)) {
            log::warning("ChipHelper: left out the chip picture \"" + sprite->name +
                         "\": its value is already shown by another picture");
        } else {
            ChipDict.emplace(*value, sprite);
        }
    }
    KeyChipValueSorted = values_.sorted();
}

void ChipHelper::onDestroy() {
    FirstInstance<ChipHelper>::leave(this);
}

std::vector<ui::SpritePtr> ChipHelper::ConvertMoneyToKeyChipList(std::int64_t value,
                                                                 std::int32_t chipLimit) const {
    std::vector<ui::SpritePtr> pictures;
    for (std::int64_t chip : values_.split(value, chipLimit)) {
        // ChipDict must hold an entry for each value in values_, since at() throws for a missing
        // key.
        pictures.push_back(ChipDict.at(chip));
    }
    return pictures;
}

ui::SpritePtr ChipHelper::ConvertLongToChip(std::int64_t value) const {
    auto it = ChipDict.find(value);
    return it == ChipDict.end() ? nullptr : it->second;
}

}  // namespace quorva::common
