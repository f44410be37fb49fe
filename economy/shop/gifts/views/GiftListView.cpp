/*
 * Fills a recycling list with gift items and reports taps as events. Init keeps the gifts that
 * have an item template, and the list widget then calls back into OnGetItemByIndex for each row it
 * shows. That method picks the template, fills the item with a picture or a skeleton and binds one
 * action chosen by the list's code. The action plays the click sound and dispatches the gift to
 * whoever listens on the view's dispatcher.
 */
#include "economy/shop/gifts/views/GiftListView.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/images/UrlHelper.h"
#include "economy/shop/gifts/GiftDescription.h"
#include "economy/shop/gifts/GiftSkeleton.h"
#include "economy/shop/gifts/views/GiftItemVO.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

// The first matching tag wins, so a description with both the none and the big tag gives
// NoneAnimationItemPrefab.
std::string_view GiftListView::TemplateFor(std::string_view description) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kByTag{{
        {GiftDescription::ItemNone, NoneAnimationItemPrefab},
        {GiftDescription::ItemBig, FullScreenGiftItemPrefab},
        {GiftDescription::ItemSmall, ThrowGiftItemPrefab},
    }};
    for (const auto& [tag, name] : kByTag) {
        if (GiftDescription::Has(description, tag)) {
            return name;
        }
    }
    return {};
}

void GiftListView::Init(protocol::ProductCatCode listCode,
                        std::vector<protocol::ProductItem> gifts) {
    // Filtered before the count is taken, so row numbers match giftList: of five gifts with one
    // untagged, the list gets four rows.
    std::erase_if(gifts, [](const protocol::ProductItem& g) {
        return TemplateFor(text(g.Description)).empty();
    });
    code = listCode;
    giftList = std::move(gifts);
    if (auto* list = mLoopListView.get()) {
        list->init(static_cast<int>(giftList.size()),
                   [this](ui::ListView& l, int index) { return OnGetItemByIndex(l, index); });
    }
}

void GiftListView::Refresh() {
    if (auto* list = mLoopListView.get()) {
        list->refreshShownItems();
    }
}

void GiftListView::SetEnabled(bool enabled) {
    // Stored before the refresh, because the rebuilt rows read it.
    enabled_ = enabled;
    Refresh();
}

ui::ListItem* GiftListView::OnGetItemByIndex(ui::ListView& listView, int index) {
    if (index < 0 || index >= static_cast<int>(giftList.size())) {
        return nullptr;
    }
    const auto& gift = giftList[static_cast<std::size_t>(index)];
    const auto name = TemplateFor(text(gift.Description));
    auto* item = name.empty() ? nullptr : listView.newItem(name);
    auto* vo = item != nullptr ? item->getComponent<GiftItemVO>() : nullptr;
    // A row without the item component is returned unfilled; a missing row is returned as null.
    if (vo == nullptr) {
        return item;
    }
    if (name == NoneAnimationItemPrefab) {
        const std::string base = imageConfig.get() ? text(imageConfig.get()->BaseUrl) : "";
        vo->SetData(gift, common::UrlHelper::GetGiftUrl(base, text(gift.ImageUrl)));
    } else {
        vo->SetData(gift, GiftSkeleton(spineModel.get(), text(gift.ImageUrl)));
    }
    using Cat = protocol::ProductCatCode;
    // The actions hold their own copy, since a later Init replaces giftList and would leave a
    // reference dangling.
    const protocol::ProductItem copy = gift;
    GiftAction action = code == Cat::Global_Gift ? GiftAction([this, copy] { OnClickAll(copy); })
                        : code == Cat::Private_Gift
                            ? GiftAction([this, copy] { OnClickSend(copy); })
                            : GiftAction([this, copy] { OnClickRoom(copy); });
    // Set on every call, because a recycled row may still carry the action of another gift.
    vo->SetAction(std::move(action), nullptr, nullptr);
    vo->SetEnabled(enabled_);
    return item;
}

void GiftListView::click() {
    if (soundModel.get()) {
        soundModel.get()->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void GiftListView::OnClickSend(const protocol::ProductItem& item) {
    click();
    viewDispatcher().dispatch(CLICK_SEND_EVENT, item);
}

void GiftListView::OnClickAll(const protocol::ProductItem& item) {
    click();
    viewDispatcher().dispatch(CLICK_SEND_ALL_EVENT, item);
}

void GiftListView::OnClickRoom(const protocol::ProductItem& item) {
    click();
    viewDispatcher().dispatch(CLICK_ROOM_EVENT, item);
}

}  // namespace quorva::economy
