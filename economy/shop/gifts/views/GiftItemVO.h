#pragma once

#include <functional>
#include <memory>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

using GiftAction = std::function<void()>;

// One gift of a gift list: its still picture or animated skeleton, its
// price with the coin or gem icon, and the buttons of the actions it was
// given. The buttons are hooked once; a tap runs the item's current action.
class GiftItemVO final : public ui::View<GiftItemVO> {
  public:
    // Still-picture form.
    void SetData(const protocol::ProductItem& item, const std::string& imageUrl);
    // Animated form; no data leaves the skeleton empty.
    void SetData(const protocol::ProductItem& item,
                 std::shared_ptr<const anim::SkeletonData> skeletonData);
    void SetAction(GiftAction actionSend, GiftAction actionSendAll, GiftAction actionRoom);
    // Buttons that can be tapped (false: shown greyed, taps do nothing).
    void SetEnabled(bool enabled);
    void OnClickSend();
    void OnClickSendAll();
    void OnClickRoom();

    // The price as shown: ConvertMoney_3 of the whole price.
    static std::string PriceText(const protocol::ProductItem& item);
    static bool IsGem(const protocol::ProductItem& item);

    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::Button> BtnSendAll;  // optional
    engine::Ref<ui::Button> BtnRoom;     // optional
    engine::Ref<anim::SkeletonGraphic> SkelGraphic;
    engine::Ref<ui::Image> ImgGift;
    engine::Ref<ui::Text> TxtMoney;
    engine::Ref<engine::GameObject> ObjCoin;
    engine::Ref<engine::GameObject> ObjGem;

    GiftAction ActionSend;
    GiftAction ActionSendAll;
    GiftAction ActionRoom;

  private:
    void common(const protocol::ProductItem& item);

    engine::RoutineHandle loadImageCoroutine;
    bool hooked_ = false;
};

}  // namespace quorva::economy
