/*
 * Fills one reusable chat row from a chat item and sizes it to its content. Init supplies the
 * user's own key and the picture base and has to come before SetData, which uses both. SetData
 * measures the untouched layout once, rebinds the buttons, fills in the sender and then hands the
 * bubble to the text or picture path by the item's type. Both paths end in sizeCell, which sets
 * the bubble and the row height that the list sees.
 */
#include "common/room_views/chat/MobileChatOutPutCellVO.h"

#include <algorithm>

#include "common/images/LoadRemoteImage.h"
#include "common/room_views/chat/ChatCellText.h"
#include "common/room_views/chat/ChatPictures.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {
namespace {

using protocol::ChatTypeCode;

// Turns the part's whole object on or off, and accepts a part the layout does not have.
void show(engine::Component* part, bool on) {
    if (part != nullptr) {
        part->gameObject().setActive(on);
    }
}

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

void setSize(engine::Component* part, float width, float height) {
    if (part != nullptr) {
        auto& rect = ui::RectTransform::of(part->gameObject());
        rect.setSize(ui::Axis::Horizontal, width);
        rect.setSize(ui::Axis::Vertical, height);
    }
}

}  // namespace

void MobileChatOutPutCellVO::Init(std::string myUserKey, std::string base) {
    _MyUserKey = std::move(myUserKey);
    imageBase = std::move(base);
}

// Runs once per cell, so later rows reuse the name height found in the layout before the first
// fill. A missing name part leaves it at 0, and the row then gets no extra height for a name.
void MobileChatOutPutCellVO::measure() {
    if (measured_) {
        return;
    }
    measured_ = true;
    if (auto* name = UserNameText.get()) {
        heightUserName = ui::RectTransform::of(name->gameObject()).height();
    }
    if (auto* root = mRoot.get()) {
        maxTextWidth = root->width();
    }
}

void MobileChatOutPutCellVO::SetData(const protocol::ChatItem& chatItem,
                                     const ui::SpriteSource* sprites, UserAction mAction,
                                     JoinAction joinAction) {
    measure();
    // A line without a sender uses an empty user item, so the code below can read its fields
    // without further tests.
    const protocol::UserItem sender = chatItem.SenderUserItem.value_or(protocol::UserItem{});
    if (auto* avatar = BtnAvatar.get()) {
        avatar->setNavigation(ui::NavigationMode::None);
        // The row may still hold the handler of an earlier line; without this a click would report
        // the previous sender as well.
        avatar->onClick.removeAll();
        if (mAction) {
            // The sender is captured by copy because the click comes long after chatItem may be
            // gone. The join handler below copies its room for the same reason.
            avatar->onClick.add([mAction, sender] { mAction(sender); });
        }
    }
    if (auto* join = JoinButton.get()) {
        join->onClick.removeAll();
        if (joinAction && chatItem.RoomItem) {
            join->onClick.add([joinAction, room = *chatItem.RoomItem] { joinAction(room); });
        }
    }
    fillSender(chatItem);
    switch (chatItem.Type) {
        case ChatTypeCode::Private:
        case ChatTypeCode::Room:
        case ChatTypeCode::Public:
        case ChatTypeCode::Text:
            fillText(chat_cell::TextLineMarkup(chatItem), false);
            break;
        case ChatTypeCode::Gift:
        case ChatTypeCode::Icon:
            fillPicture(chatItem, sprites);
            break;
        case ChatTypeCode::System:
            fillText(chat_cell::SystemLineMarkup(chatItem), true);
            break;
        default:
            break;
    }
}

void MobileChatOutPutCellVO::fillSender(const protocol::ChatItem& chatItem) {
    const protocol::UserItem sender = chatItem.SenderUserItem.value_or(protocol::UserItem{});
    if (auto* avatar = AvatarImg.get()) {
        // Both keys have to be present and the own key non-empty; otherwise a cell without an own
        // key could take a sender with an empty key for the user.
        const bool mine = chatItem.SenderUserItem && sender.UserKey && !_MyUserKey.empty() &&
                          *sender.UserKey == _MyUserKey;
        const auto offset =
            zoneOffset ? zoneOffset(chatItem.UpdateAt) : chat_cell::LocalOffset(chatItem.UpdateAt);
        if (auto* name = UserNameText.get()) {
            name->setText(chat_cell::NameLine(chatItem, mine,
                                              chat_cell::TimeText(chatItem.UpdateAt, offset)));
        }
        // Stopped before the new load starts, so a slow picture for the earlier sender cannot land
        // on this row afterwards.
        corAvatar.stop();
        const std::string url =
            sender.AvatarItem ? sender.AvatarItem->AvatarUrl.value_or("") : std::string();
        corAvatar = startRoutine(
            LoadRemoteImage::RealLoadImageSprite(url, engine::Ref<ui::Image>(avatar), true));
    }
    if (auto* badge = BankAchievement.get()) {
        // Hidden first, so a reused row does not show the earlier sender's badge when this one has
        // none.
        badge->gameObject().setActive(false);
        if (sender.BankItem && sender.BankItem->Achievement) {
            corAchiev.stop();
            // The two parts are joined as they are, so any slash between them has to be in one of
            // them.
            const std::string url = imageBase + sender.BankItem->Achievement->Url.value_or("");
            corAchiev = startRoutine(
                LoadRemoteImage::RealLoadImageSprite(url, engine::Ref<ui::Image>(badge), false));
            badge->gameObject().setActive(true);
        }
    }
}

// With a root 300 wide and text that would like 400, the bubble is min(420, 300) = 300 and the
// text wraps at 280. If it then needs a height of 60, the bubble is 80 high and the row 80 plus
// the name height. System lines are not capped at the root width and add no name height.
void MobileChatOutPutCellVO::fillText(const std::string& markup, bool isSystem) {
    auto* text = MsgText.get();
    if (text == nullptr) {
        return;
    }
    if (!isSystem) {
        show(MsgPic.get(), false);
        show(text, true);
    }
    // The text has to be in place before its preferred width is read, or the bubble would be sized
    // for the row's earlier line.
    text->setText(markup);
    float width = text->preferredWidth() + kBubblePadding;
    if (!isSystem) {
        if (const auto* root = mRoot.get()) {
            width = std::min(width, root->width());
        }
    }
    // The text wraps at the width the bubble leaves it.
    setSize(ItemBg.get(), width, 0);
    setSize(text, width - kBubblePadding, 0);
    // Read after the width is set, because the height depends on where the lines wrap.
    const float height = text->preferredHeight() + kBubblePadding;
    setSize(text, width - kBubblePadding, height - kBubblePadding);
    if (isSystem) {
        sizeCell(width, height, height);
        return;
    }
    // fillPicture switches the background and arrow off, so a row that last held a picture needs
    // them back.
    if (auto* bg = ItemBg.get()) {
        bg->setEnabled(true);
    }
    show(ObjArrow.get(), true);
    sizeCell(width, height, height + heightUserName);
}

void MobileChatOutPutCellVO::fillPicture(const protocol::ChatItem& chatItem,
                                         const ui::SpriteSource* sprites) {
    auto* pic = MsgPic.get();
    if (pic == nullptr) {
        return;
    }
    show(pic, true);
    show(MsgText.get(), false);
    // A line without a gift name looks up an empty one.
    const std::string name = chatItem.GiftID.value_or("");
    pic->setSprite(ChatPictures::Find(sprites, name));
    log::info("MobileChatOutPutCellVO::" + name);
    // The size comes from the picture's own frame, not from the sprite: a frame of 100 by 100
    // gives a bubble of 120 by 120.
    const auto& rect = ui::RectTransform::of(pic->gameObject());
    const float width = rect.width() + kBubblePadding;
    const float height = rect.height() + kBubblePadding;
    if (auto* bg = ItemBg.get()) {
        // Disables the image alone; its object stays active and is still sized by sizeCell.
        bg->setEnabled(false);
    }
    show(ObjArrow.get(), false);
    sizeCell(width, height, height + heightUserName);
}

// The row's own width is left alone; just its height changes with the content.
void MobileChatOutPutCellVO::sizeCell(float bubbleWidth, float bubbleHeight, float cellHeight) {
    setSize(ItemBg.get(), bubbleWidth, bubbleHeight);
    ui::RectTransform::of(gameObject()).setSize(ui::Axis::Vertical, cellHeight);
}

}  // namespace quorva::common
