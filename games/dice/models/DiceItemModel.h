#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/dice/models/IDiceItemModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Empty until the snapshot adds the boxes; after it, an update of a box the
// snapshot left out makes that box's record. Amounts that would leave the
// 64-bit range are held at the limit, with a log line.
class DiceItemModel : public IDiceItemModel {
  public:
    static constexpr std::string_view DICE_ITEM_1_UPDATE = "dice_item_1_update";
    static constexpr std::string_view DICE_ITEM_2_UPDATE = "dice_item_2_update";
    static constexpr std::string_view DICE_ITEM_3_UPDATE = "dice_item_3_update";
    static constexpr std::string_view DICE_ITEM_4_UPDATE = "dice_item_4_update";
    static constexpr std::string_view DICE_ITEM_5_UPDATE = "dice_item_5_update";
    static constexpr std::string_view DICE_ITEM_6_UPDATE = "dice_item_6_update";
    static constexpr std::string_view DICE_ITEM_7_UPDATE = "dice_item_7_update";
    static constexpr std::string_view DICE_ITEM_8_UPDATE = "dice_item_8_update";
    static constexpr std::string_view UPDATE_CHIP = "update_chip";

    // "dice_item_" + the number in decimal + "_update".
    static std::string BoxEvent(std::int32_t key);

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    std::shared_ptr<protocol::dice::DiceItem> DiceItem(std::int32_t key) const override;
    void Add(std::shared_ptr<protocol::dice::DiceItem> item) override;
    void Update(std::int32_t key, std::int64_t amount) override;
    void ResetAll() override;
    std::vector<std::shared_ptr<protocol::dice::DiceItem>> ListDiceItem() const override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    void announce(std::int32_t key, const std::shared_ptr<protocol::dice::DiceItem>& item);

    std::vector<std::pair<std::int32_t, std::shared_ptr<protocol::dice::DiceItem>>> dices;
};

}  // namespace quorva::games::dice
