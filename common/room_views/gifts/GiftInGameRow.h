#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// One gift row of a room's in-game gift panel: its animation, its price and
// its send button; the send-to-all button shows only when a callback is
// given. V gives `SetData(gift, skeleton)` and writes the price its way.
template <class V>
class GiftInGameRow : public ui::View<V> {
  public:
    void SetAction(std::function<void()> actionSend, std::function<void()> actionSendAll) {
        const bool toAll = static_cast<bool>(actionSendAll);
        ActionSend = std::move(actionSend);
        ActionSendAll = std::move(actionSendAll);
        if (auto* all = BtnSendAll.get()) {
            all->gameObject().setActive(toAll);
        }
    }
    void OnClickSend() {
        if (const std::function<void()>& send = ActionSend; send) {
            send();
        }
    }
    void OnClickSendAll() {
        if (const std::function<void()>& all = ActionSendAll; all) {
            all();
        }
    }

    // The references every row's template fills, declared on V.
    static ui::ClassBuilder<V>& declare(ui::ClassBuilder<V>& b) {
        using B = GiftInGameRow<V>;
        using Object = engine::Ref<engine::GameObject> V::*;
        using Btn = engine::Ref<ui::Button> V::*;
        return b.ref("VipObj", static_cast<Object>(&B::VipObj), ui::Need::Optional)
            .ref("TxtMoney", static_cast<engine::Ref<ui::Text> V::*>(&B::TxtMoney),
                 ui::Need::Required)
            .ref("BtnSend", static_cast<Btn>(&B::BtnSend), ui::Need::Required)
            .ref("BtnSendAll", static_cast<Btn>(&B::BtnSendAll), ui::Need::Optional)
            .ref("SkelGraphic",
                 static_cast<engine::Ref<anim::SkeletonGraphic> V::*>(&B::SkelGraphic),
                 ui::Need::Optional);
    }

    engine::NotCopied<std::function<void()>> ActionSend;
    engine::NotCopied<std::function<void()>> ActionSendAll;
    engine::Ref<engine::GameObject> VipObj;
    engine::Ref<ui::Text> TxtMoney;
    engine::Ref<ui::Button> BtnSend;
    engine::Ref<ui::Button> BtnSendAll;
    engine::Ref<anim::SkeletonGraphic> SkelGraphic;

  protected:
    GiftInGameRow() = default;
    GiftInGameRow(const GiftInGameRow& other) = default;

    // Shows a gift: the VIP mark, the price text, the animation, the buttons.
    void Show(bool vipOnly, const std::string& price,
              std::shared_ptr<const anim::SkeletonData> skelAsset) {
        if (auto* vip = VipObj.get()) {
            vip->setActive(vipOnly);
        }
        if (auto* money = TxtMoney.get()) {
            money->setText(price);
        }
        if (auto* graphic = SkelGraphic.get()) {
            graphic->setSkeletonData(std::move(skelAsset));
            graphic->initialize(true);
        }
        if (auto* send = BtnSend.get()) {
            send->onClick.replace([this] { OnClickSend(); });
        }
        if (auto* all = BtnSendAll.get()) {
            all->onClick.replace([this] { OnClickSendAll(); });
        }
    }
};

}  // namespace quorva::common
