/*
 * Makes the chat's views known by name to the class registry and ties two of them to their
 * mediators. InstallRoomChat is the entry point: it registers the classes at once, then hands the
 * setup a callback that binds the mediators for a given context. The register functions pair each
 * template name with a member and say whether it is required or optional. Sprite lists go through
 * spriteList, which turns JSON into a vector of sprites.
 */
#include "common/room_views/chat/ChatInstall.h"

#include <nlohmann/json.hpp>

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/room_views/chat/EmojiManager.h"
#include "common/room_views/chat/GridChatStickerVO.h"
#include "common/room_views/chat/InputChatMediator.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/room_views/chat/OutputChatMediator.h"
#include "common/room_views/chat/RoomChatChangeCategoryView.h"
#include "common/room_views/chat/RoomChatCheckPointer.h"
#include "common/room_views/chat/RoomChatItemView.h"
#include "common/room_views/chat/RoomChatView.h"
#include "common/room_views/chat/RoomOutputChatCellView.h"
#include "common/room_views/chat/RoomOutputChatView.h"
#include "common/room_views/chat/ScrollRectEx_2.h"
#include "common/rooms/RoomModuleContext.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {
namespace {

using ui::Need;

// A list of "@sprite:name" references.
template <class C>
auto spriteList(std::vector<ui::SpritePtr> C::*member) {
    // Builds the binder for one list member. The binder returns an empty string on success and an
    // error text otherwise. It captures only the member pointer, by value, so it can outlive this
    // call.
    return [member](C& c, const nlohmann::json& j, ui::BindContext& ctx) -> std::string {
        // A null value counts as an empty entry, not an error, and leaves the member as it is.
        if (j.is_null()) {
            return {};
        }
        if (!j.is_array()) {
            return "expected a list of sprites";
        }
        for (const auto& item : j) {
            ui::SpritePtr sprite;
            // The first reference that fails ends the binding with its error; sprites read before
            // it have already been appended to the member.
            if (std::string e = ui::detail::bindSprite(sprite, item, ctx); !e.empty()) {
                return e;
            }
            (c.*member).push_back(std::move(sprite));
        }
        return {};
    };
}

// The strings are the names templates use, so renaming one here means changing the templates that
// mention it.
void registerCells(ui::ClassRegistry& r) {
    using CV = MobileChatOutPutCellVO;
    r.add<CV>("MobileChatOutPutCellVO")
        .ref("AvatarImg", &CV::AvatarImg, Need::Optional)
        .ref("BtnAvatar", &CV::BtnAvatar, Need::Optional)
        .ref("JoinButton", &CV::JoinButton, Need::Optional)
        .ref("mRoot", &CV::mRoot, Need::Optional)
        .ref("UserNameText", &CV::UserNameText, Need::Optional)
        .ref("MsgText", &CV::MsgText, Need::Optional)
        .ref("MsgPic", &CV::MsgPic, Need::Optional)
        .ref("ItemBg", &CV::ItemBg, Need::Optional)
        .ref("ObjArrow", &CV::ObjArrow, Need::Optional)
        .ref("BankAchievement", &CV::BankAchievement, Need::Optional);
    using OV = OutputChatView;
    // RegisterChatClasses looks up this very name to tell whether the chat classes are already
    // there, so the two strings must stay equal.
    r.add<OV>("OutputChatView")
        .ref("mLoopListView", &OV::mLoopListView, Need::Required)
        .ref("BtnClear", &OV::BtnClear, Need::Required)
        .ref("BtnServerClear", &OV::BtnServerClear, Need::Optional);
    r.add<RoomChatCheckPointer>("RoomChatCheckPointer")
        .refs("ListTransforms", &RoomChatCheckPointer::ListTransforms, Need::Optional);
    r.add<ScrollRectEx_2>("ScrollRectEx_2");
    r.add<RoomChatItemView>("RoomChatItemView")
        .ref("GiftImage", &RoomChatItemView::GiftImage, Need::Optional)
        .ref("GiftName", &RoomChatItemView::GiftName, Need::Optional);
}

void registerInput(ui::ClassRegistry& r) {
    using SV = ChatStickerVO;
    // Only the picture is required. ChatStickerVO::SetData skips a missing name text, and
    // ChatStickerVO::Init looks for a button on the sticker's own object when BtnClick is not set.
    r.add<SV>("ChatStickerVO")
        .ref("TxtStickerName", &SV::TxtStickerName, Need::Optional)
        .ref("ImgSticker", &SV::ImgSticker, Need::Required)
        .ref("BtnClick", &SV::BtnClick, Need::Optional);
    r.add<GridChatStickerVO>("GridChatStickerVO")
        .refs("ListSticker", &GridChatStickerVO::ListSticker, Need::Required);
    using IV = InputChatView;
    // All references but the background button and the title text are required, so a template for
    // this view has to supply the rest. mItemCountPerRow is a plain value and is given no Need.
    r.add<IV>("InputChatView")
        .ref("BtnSend", &IV::BtnSend, Need::Required)
        .ref("BtnEmoticon", &IV::BtnEmoticon, Need::Required)
        .ref("BtnBold", &IV::BtnBold, Need::Required)
        .ref("BtnItalic", &IV::BtnItalic, Need::Required)
        .ref("BtnColor", &IV::BtnColor, Need::Required)
        .ref("BtnOption", &IV::BtnOption, Need::Required)
        .ref("InputFieldText", &IV::InputFieldText, Need::Required)
        .ref("BtnPublicChat", &IV::BtnPublicChat, Need::Required)
        .ref("BtnSystemChat", &IV::BtnSystemChat, Need::Required)
        .ref("BtnFreeze", &IV::BtnFreeze, Need::Required)
        .sprite("OutputOnColor", &IV::OutputOnColor, Need::Required)
        .sprite("OutputOffColor", &IV::OutputOffColor, Need::Required)
        .ref("SpamerPanel", &IV::SpamerPanel, Need::Required)
        .ref("IconPanel", &IV::IconPanel, Need::Required)
        .ref("ColorPanel", &IV::ColorPanel, Need::Required)
        .ref("OptionPanel", &IV::OptionPanel, Need::Required)
        .ref("BtnCloseColor", &IV::BtnCloseColor, Need::Required)
        .refs("ListBtnColor", &IV::ListBtnColor, Need::Required)
        .ref("BtnBg", &IV::BtnBg, Need::Optional)
        .ref("TxtTittle", &IV::TxtTittle, Need::Optional)
        .ref("mLoopListView", &IV::mLoopListView, Need::Required)
        .value("mItemCountPerRow", &IV::mItemCountPerRow);
    using EM = EmojiManager;
    // Everything is optional because EmojiManager checks each button, image and sprite before use
    // and stops at the shorter of the button and sprite lists. The sprite lists need a custom
    // binder, as they hold shared pictures and not references to objects.
    r.add<EM>("EmojiManager")
        .refs("lstBtnEmo", &EM::lstBtnEmo, Need::Optional)
        .refs("lstBtnTab", &EM::lstBtnTab, Need::Optional)
        .custom("lstSpriteEmo", false, Need::Optional, spriteList(&EM::lstSpriteEmo))
        .custom("lstSpriteTab", false, Need::Optional, spriteList(&EM::lstSpriteTab))
        .custom("lstEmo1", false, Need::Optional, spriteList(&EM::lstEmo1))
        .custom("lstEmo2", false, Need::Optional, spriteList(&EM::lstEmo2))
        .ref("ContainEmo", &EM::ContainEmo, Need::Optional)
        .ref("ContainTab", &EM::ContainTab, Need::Optional)
        .ref("BtnEmoji", &EM::BtnEmoji, Need::Optional);
}

// The desktop panels; no context binds their mediators.
void registerDesktop(ui::ClassRegistry& r) {
    r.add<RoomChatView>("RoomChatView")
        .ref("SendButton", &RoomChatView::SendButton, Need::Required)
        .ref("InputFieldText", &RoomChatView::InputFieldText, Need::Required);
    r.add<RoomChatChangeCategoryView>("RoomChatChangeCategoryView")
        .ref("Pick", &RoomChatChangeCategoryView::Pick, Need::Optional);
    r.add<RoomChatCategoryView>("RoomChatCategoryView");
    using OV = RoomOutputChatView;
    r.add<OV>("RoomOutputChatView")
        .ref("myScroller", &OV::myScroller, Need::Required)
        .ref("RoomOutputChatCellViewPrefab", &OV::RoomOutputChatCellViewPrefab, Need::Required);
    using CV = RoomOutputChatCellView;
    r.add<CV>("RoomOutputChatCellView")
        .ref("button", &CV::button, Need::Optional)
        .ref("ChatMessage", &CV::ChatMessage, Need::Required);
}

}  // namespace

void RegisterChatClasses(ui::ClassRegistry& registry) {
    // A repeated call does nothing, which lets both InstallRoomChat and other callers register the
    // classes without adding them twice. One name stands for the whole set, since the three
    // functions below run together.
    if (registry.find("OutputChatView") != nullptr) {
        return;
    }
    registerCells(registry);
    registerInput(registry);
    registerDesktop(registry);
}

void InstallRoomChat(ClientSetup& setup) {
    RegisterChatClasses(setup.classes());
    // The callback captures nothing and works only on the context it is given, so it does not
    // depend on the setup object or on this call still being alive.
    setup.bind(RoomPoint::Screens, "common/room_views/chat", [](ModuleContext& context) {
        context.mediationBinder().bind<OutputChatView, OutputChatMediator>();
        context.mediationBinder().bind<InputChatView, InputChatMediator>();
    });
}

}  // namespace quorva::common
