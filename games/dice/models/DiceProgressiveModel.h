/*
 * Holds the current pot record and passes each accepted replacement to listeners. The member
 * starts with a record and UpdateProgressiveItem refuses null, so the getter does not return an
 * empty pointer.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/dice/models/IDiceProgressiveModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// Starts with a new DiceProgressiveItem (its defaults).
class DiceProgressiveModel : public IDiceProgressiveModel {
  public:
    static constexpr std::string_view PROGRESSIVE_ITEM_UPDATE = "progressive_item_update";

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // The reference is to the member itself; copy the pointer to keep one record across updates.
    const std::shared_ptr<protocol::dice::DiceProgressiveItem>& DiceProgressiveItem()
        const override {
        return _DiceProgressiveItem;
    }
    void UpdateProgressiveItem(std::shared_ptr<protocol::dice::DiceProgressiveItem> item) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::shared_ptr<protocol::dice::DiceProgressiveItem> _DiceProgressiveItem =
        std::make_shared<protocol::dice::DiceProgressiveItem>();
};

}  // namespace quorva::games::dice
