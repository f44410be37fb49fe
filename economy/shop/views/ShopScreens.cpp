/*
 * Declares the shop and gift views to the UI class registry and pairs views with their mediators.
 * The two functions work on separate objects: the first ties template names to C++ classes and
 * members, the second ties a view type to the mediator type that drives it. A new mediated screen
 * needs an entry in both.
 */
#include "economy/shop/views/ShopScreens.h"

#include "economy/shop/gifts/views/GiftItemVO.h"
#include "economy/shop/gifts/views/GiftListMedaitor.h"
#include "economy/shop/gifts/views/GiftListView.h"
#include "economy/shop/gifts/views/GiftShopMediator.h"
#include "economy/shop/gifts/views/GiftShopView.h"
#include "economy/shop/gifts/views/GlobalGiftMediator.h"
#include "economy/shop/gifts/views/GlobalGiftView.h"
#include "economy/shop/views/ShopButtonMediator.h"
#include "economy/shop/views/ShopButtonView.h"
#include "economy/shop/views/ShopCellView.h"
#include "economy/shop/views/ShopMediator.h"
#include "economy/shop/views/ShopView.h"
#include "economy/shop/views/ShopViewController.h"
#include "economy/shop/views/ShopViewControllerMediator.h"

namespace quorva::economy {

using ui::Need;

void RegisterShopClasses(ui::ClassRegistry& r) {
    // "ShopView" stands for the whole set: if it is already registered, nothing below is added
    // again. It is also the first class added, so a second call on the same registry returns here.
    if (r.find("ShopView") != nullptr) {
        return;
    }
    using V = ShopView;
    // The strings are the names used by the templates, so renaming a C++ member must leave its
    // string unchanged. The three optional refs are the ones that ShopView and ShopMediator test
    // for null before use.
    r.add<V>("ShopView")
        .ref("mLoopListView", &V::mLoopListView, Need::Required)
        .ref("BtnBG", &V::BtnBG, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Optional)
        .ref("MessageText", &V::MessageText, Need::Optional);
    using C = ShopCellView;
    // Everything a product row displays is required, as is its button; only the content root may
    // be absent.
    r.add<C>("ShopCellView")
        .ref("Image", &C::Image, Need::Required)
        .ref("Title", &C::Title, Need::Required)
        .ref("Description", &C::Description, Need::Required)
        .ref("Price", &C::Price, Need::Required)
        .ref("clickButton", &C::clickButton, Need::Required)
        .ref("mContentRootObj", &C::mContentRootObj, Need::Optional);
    using B = ShopButtonView;
    r.add<B>("ShopButtonView")
        .ref("ClickButton", &B::ClickButton, Need::Optional)
        .ref("TimmerText", &B::TimmerText, Need::Optional);
    // Has no refs, since this view shows nothing itself and exists for its mediator.
    r.add<ShopViewController>("ShopViewController");
    // Checked separately from the guard above, because this general class may already have been
    // registered by other code while the shop classes have not.
    if (r.find("SkeletonGraphic") == nullptr) {
        r.add<anim::SkeletonGraphic>("SkeletonGraphic");
    }
    using G = GlobalGiftView;
    // All twelve refs are required, so a template has to supply both the big and the small panel
    // with their contents.
    r.add<G>("GlobalGiftView")
        .ref("BtnClose", &G::BtnClose, Need::Required)
        .ref("BigPanel", &G::BigPanel, Need::Required)
        .ref("TxtSender", &G::TxtSender, Need::Required)
        .ref("TxtReceiver", &G::TxtReceiver, Need::Required)
        .ref("BigSkelGraphic", &G::BigSkelGraphic, Need::Required)
        .ref("SmallPanel", &G::SmallPanel, Need::Required)
        .ref("MyAvatar", &G::MyAvatar, Need::Required)
        .ref("ObjAvatarHolder", &G::ObjAvatarHolder, Need::Required)
        .ref("ImgOtherAvatar", &G::ImgOtherAvatar, Need::Required)
        .ref("ObjOtherNameHolder", &G::ObjOtherNameHolder, Need::Required)
        .ref("TxtOtherName", &G::TxtOtherName, Need::Required)
        .ref("SmallSkelGraphic", &G::SmallSkelGraphic, Need::Required);
    using I = GiftItemVO;
    // The price text, the coin and gem objects and the send button are required; the other two
    // buttons and both forms of gift picture may be left out.
    r.add<I>("GiftItemVO")
        .ref("BtnSend", &I::BtnSend, Need::Required)
        .ref("BtnSendAll", &I::BtnSendAll, Need::Optional)
        .ref("BtnRoom", &I::BtnRoom, Need::Optional)
        .ref("SkelGraphic", &I::SkelGraphic, Need::Optional)
        .ref("ImgGift", &I::ImgGift, Need::Optional)
        .ref("TxtMoney", &I::TxtMoney, Need::Required)
        .ref("ObjCoin", &I::ObjCoin, Need::Required)
        .ref("ObjGem", &I::ObjGem, Need::Required);
    r.add<GiftListView>("GiftListView")
        .ref("mLoopListView", &GiftListView::mLoopListView, Need::Required);
    using GS = GiftShopView;
    r.add<GS>("GiftShopView")
        .ref("BtnBG", &GS::BtnBG, Need::Optional)
        .ref("BtnClose", &GS::BtnClose, Need::Required)
        .ref("TxtUserName", &GS::TxtUserName, Need::Required)
        .ref("ImgAvatar", &GS::ImgAvatar, Need::Required)
        .ref("BorderVO", &GS::BorderVO, Need::Optional)
        .ref("BtnProfile", &GS::BtnProfile, Need::Optional)
        .ref("ObjCoverPrivateGift", &GS::ObjCoverPrivateGift, Need::Optional)
        .ref("ObjCoverRoomGift", &GS::ObjCoverRoomGift, Need::Required)
        .ref("GlobalListView", &GS::GlobalListView, Need::Required)
        .ref("PrivateListView", &GS::PrivateListView, Need::Required)
        .ref("RoomListView", &GS::RoomListView, Need::Required);
}

// ShopCellView and GiftItemVO are registered above but get no mediator here. A shop row reports
// through its CellClicked callback to ShopView, whose mediator then handles the tap.
void BindShopMediators(ioc::MediationBinder& m) {
    m.bind<ShopView, ShopMediator>();
    m.bind<ShopButtonView, ShopButtonMediator>();
    m.bind<ShopViewController, ShopViewControllerMediator>();
    m.bind<GlobalGiftView, GlobalGiftMediator>();
    m.bind<GiftShopView, GiftShopMediator>();
    m.bind<GiftListView, GiftListMedaitor>();
}

}  // namespace quorva::economy
