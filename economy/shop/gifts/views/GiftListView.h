#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

// One list of the gift shop: a recycling list of gift items, each made from
// the template its description names ("itemnone", then "itembig", then
// "itemsmall"); gifts without an item tag are left out before the list is
// set up. A tap raises the list's click event with the gift.
class GiftListView : public common::CloneableView<GiftListView> {
  public:
    static constexpr ioc::Key<protocol::ProductItem> CLICK_SEND_EVENT{"CLICK_SEND_EVENT"};
    static constexpr ioc::Key<protocol::ProductItem> CLICK_SEND_ALL_EVENT{"CLICK_SEND_ALL_EVENT"};
    static constexpr ioc::Key<protocol::ProductItem> CLICK_ROOM_EVENT{"CLICK_ROOM_EVENT"};
    static constexpr std::string_view ThrowGiftItemPrefab = "ThrowGiftItemPrefab";
    static constexpr std::string_view FullScreenGiftItemPrefab = "FullScreenGiftItemPrefab";
    static constexpr std::string_view NoneAnimationItemPrefab = "NoneAnimationItemPrefab";

    // The item template of a description; empty for none.
    static std::string_view TemplateFor(std::string_view description);

    void Init(protocol::ProductCatCode listCode, std::vector<protocol::ProductItem> gifts);
    ui::ListItem* OnGetItemByIndex(ui::ListView& listView, int index);
    void OnClickSend(const protocol::ProductItem& item);
    void OnClickAll(const protocol::ProductItem& item);
    void OnClickRoom(const protocol::ProductItem& item);
    // Items' buttons tappable or greyed (no recipient).
    void SetEnabled(bool enabled);
    // Asks for every shown item again (after the models arrived).
    void Refresh();

    engine::Ref<ui::ListView> mLoopListView;

    engine::NotCopied<std::vector<protocol::ProductItem>> giftList;
    engine::NotCopied<protocol::ProductCatCode> code = protocol::ProductCatCode::Global_Gift;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> spineModel;
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> imageConfig;

  private:
    void click();

    engine::NotCopied<bool> enabled_ = true;
};

}  // namespace quorva::economy
