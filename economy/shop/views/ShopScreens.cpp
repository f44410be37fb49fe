#include "economy/shop/views/ShopScreens.h"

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
    if (r.find("ShopView") != nullptr) {
        return;
    }
    using V = ShopView;
    r.add<V>("ShopView")
        .ref("mLoopListView", &V::mLoopListView, Need::Required)
        .ref("BtnBG", &V::BtnBG, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Optional)
        .ref("MessageText", &V::MessageText, Need::Optional);
    using C = ShopCellView;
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
    r.add<ShopViewController>("ShopViewController");
}

void BindShopMediators(ioc::MediationBinder& m) {
    m.bind<ShopView, ShopMediator>();
    m.bind<ShopButtonView, ShopButtonMediator>();
    m.bind<ShopViewController, ShopViewControllerMediator>();
}

}  // namespace quorva::economy
