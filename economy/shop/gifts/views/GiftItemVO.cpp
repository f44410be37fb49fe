/*
 * Fills one gift entry of the shop with its price, currency icon, picture and buttons. Both
 * SetData overloads share common() and differ in the visual: one loads a remote image, the other
 * plays a skeleton, and each hides the other's object. SetAction decides which buttons are
 * visible, and clicks run the actions stored at that moment. Widget references may be unset, so
 * each is tested before use.
 */
#include "economy/shop/gifts/views/GiftItemVO.h"

#include <cmath>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "platform/engine/GameObject.h"
#include "protocol/shared/CodeTable.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {
namespace {

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

void showButton(ui::Button* button, bool on) {
    if (button != nullptr) {
        button->gameObject().setActive(on);
    }
}

}  // namespace

std::string GiftItemVO::PriceText(const protocol::ProductItem& item) {
    // The fraction is cut off, not rounded: 99.9 is formatted as 99.
    return common::MoneyHelper::ConvertMoney_3(static_cast<std::int64_t>(std::trunc(item.Price)));
}

// Compares the slug with the currency's code name in lower case. An item without a currency is not
// a gem, so common() shows the coin.
bool GiftItemVO::IsGem(const protocol::ProductItem& item) {
    std::string gem(protocol::codeName(protocol::CurrencyCode::Gem));
    for (auto& c : gem) {
        // tolower needs a value in the unsigned char range; a negative char would be undefined
        // behaviour.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return item.CurrencyTypeItem && item.CurrencyTypeItem->Slug == gem;
}

void GiftItemVO::common(const protocol::ProductItem& item) {
    if (auto* money = TxtMoney.get()) {
        money->setText(PriceText(item));
    }
    const bool gem = IsGem(item);
    show(ObjGem.get(), gem);
    show(ObjCoin.get(), !gem);
    // The listeners are added once, as SetData can be called again and a second set would run each
    // action twice per click. They look up the action when clicked, so SetAction may come before
    // or after.
    if (!hooked_) {
        hooked_ = true;
        if (auto* b = BtnSend.get()) {
            b->onClick.add([this] { OnClickSend(); });
        }
        if (auto* b = BtnSendAll.get()) {
            b->onClick.add([this] { OnClickSendAll(); });
        }
        if (auto* b = BtnRoom.get()) {
            b->onClick.add([this] { OnClickRoom(); });
        }
    }
}

void GiftItemVO::SetData(const protocol::ProductItem& item, const std::string& imageUrl) {
    common(item);
    // Ends the load of an earlier product, whose picture could otherwise arrive late and replace
    // the new one.
    loadImageCoroutine.stop();
    if (auto* image = ImgGift.get()) {
        image->gameObject().setActive(true);
        loadImageCoroutine = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            imageUrl, engine::Ref<ui::Image>(image), false));
    }
    if (auto* skel = SkelGraphic.get()) {
        skel->gameObject().setActive(false);
    }
}

void GiftItemVO::SetData(const protocol::ProductItem& item,
                         std::shared_ptr<const anim::SkeletonData> skeletonData) {
    common(item);
    // A picture still loading is no longer wanted once the skeleton takes its place.
    loadImageCoroutine.stop();
    if (auto* image = ImgGift.get()) {
        image->gameObject().setActive(false);
    }
    if (auto* skel = SkelGraphic.get()) {
        skel->gameObject().setActive(true);
        skel->setSkeletonData(std::move(skeletonData));
        skel->initialize(true);
        // Null data is accepted: the graphic is then set up again without an animation.
        if (skel->skeletonData()) {
            skel->setAnimation(0, "act", true);
        }
    }
}

// An empty action hides its button, so the caller chooses the buttons by what it passes.
void GiftItemVO::SetAction(GiftAction actionSend, GiftAction actionSendAll, GiftAction actionRoom) {
    ActionSend = std::move(actionSend);
    ActionSendAll = std::move(actionSendAll);
    ActionRoom = std::move(actionRoom);
    showButton(BtnSend.get(), static_cast<bool>(ActionSend));
    showButton(BtnSendAll.get(), static_cast<bool>(ActionSendAll));
    showButton(BtnRoom.get(), static_cast<bool>(ActionRoom));
}

// Changes only whether the buttons react; which of them are visible stays as SetAction left it.
void GiftItemVO::SetEnabled(bool enabled) {
    for (auto* b : {BtnSend.get(), BtnSendAll.get(), BtnRoom.get()}) {
        if (b != nullptr) {
            b->setInteractable(enabled);
        }
    }
}

void GiftItemVO::OnClickSend() {
    if (ActionSend) {
        ActionSend();
    }
}

void GiftItemVO::OnClickSendAll() {
    if (ActionSendAll) {
        ActionSendAll();
    }
}

void GiftItemVO::OnClickRoom() {
    if (ActionRoom) {
        ActionRoom();
    }
}

}  // namespace quorva::economy
