#pragma once

#include <functional>
#include <memory>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

// One gift row of the in-game gift panel: its animation, its price and its
// send button; the send-to-all button shows only when a callback is given.
class TexasGiftInGameItem final : public ui::View<TexasGiftInGameItem> {
  public:
    void SetData(const protocol::texas::TexasGiftItem& itemData,
                 std::shared_ptr<const anim::SkeletonData> skelAsset);
    void SetAction(std::function<void()> actionSend, std::function<void()> actionSendAll);
    void OnClickSend();
    void OnClickSendAll();

    engine::NotCopied<std::function<void()>> ActionSend;
    engine::NotCopied<std::function<void()>> ActionSendAll;
    engine::Ref<engine::GameObject> VipObj;
    engine::Ref<ui::Text> TxtMoney;
    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::Button> BtnSendAll;
    engine::Ref<anim::SkeletonGraphic> SkelGraphic;
};

}  // namespace quorva::games::texas
