#include "games/texas/views/extras/TexasGiftInGameItem.h"

#include <string>

#include "common/format/MoneyHelper.h"

namespace quorva::games::texas {

void TexasGiftInGameItem::SetData(const protocol::texas::TexasGiftItem& itemData,
                                  std::shared_ptr<const anim::SkeletonData> skelAsset) {
    if (auto* vip = VipObj.get()) {
        vip->setActive(itemData.VipOnly);
    }
    if (auto* money = TxtMoney.get()) {
        money->setText(common::MoneyHelper::ConvertRoundMoney(itemData.Price));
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

void TexasGiftInGameItem::SetAction(std::function<void()> actionSend,
                                    std::function<void()> actionSendAll) {
    const bool toAll = static_cast<bool>(actionSendAll);
    ActionSend = std::move(actionSend);
    ActionSendAll = std::move(actionSendAll);
    if (auto* all = BtnSendAll.get()) {
        all->gameObject().setActive(toAll);
    }
}

void TexasGiftInGameItem::OnClickSend() {
    if (const std::function<void()>& send = ActionSend; send) {
        send();
    }
}

void TexasGiftInGameItem::OnClickSendAll() {
    if (const std::function<void()>& all = ActionSendAll; all) {
        all();
    }
}

}  // namespace quorva::games::texas
