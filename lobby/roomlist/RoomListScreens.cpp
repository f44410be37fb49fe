/*
 * Describes the module's phone screens to the class registry and pairs the views with their
 * mediators. For each class the registry gets a name, the fields to fill with the members that
 * receive them, whether each is required, and the methods that can be reached by name. The
 * register functions in the unnamed namespace each cover one group of classes, and
 * RegisterRoomListScreenClasses runs them together. Binding mediators is a separate step on a
 * context's own binder.
 */
#include "lobby/roomlist/RoomListScreens.h"

#include "lobby/roomlist/CreateRoomMediator.h"
#include "lobby/roomlist/MobileRoomListMediator.h"
#include "lobby/roomlist/MobileRoomListMediator_2.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

using ui::Need;

namespace {

// The repeated pieces inside the screens: a room row and a level tile. Neither is given a mediator
// below.
void registerRows(ui::ClassRegistry& r) {
    using CV = MobileRoomListCellView;
    // The row's own object is the fallback for button and image. Lock is optional, so code using
    // it must cope with an empty ref.
    r.add<CV>("MobileRoomListCellView")
        .ref("button", &CV::button, Need::Required, ui::Fallback::self())
        .ref("Lock", &CV::Lock, Need::Optional)
        .ref("RoomName", &CV::RoomName, Need::Required)
        .ref("RoomLimit", &CV::RoomLimit, Need::Required)
        .ref("RoomBlind", &CV::RoomBlind, Need::Required)
        .ref("image", &CV::image, Need::Required, ui::Fallback::self());

    using LV = RoomItemLevelVO;
    // The tile itself is the fallback for its button. RoomItemLevelVO still tests every ref before
    // using it, even the required ones.
    r.add<LV>("RoomItemLevelVO")
        .ref("mButton", &LV::mButton, Need::Required, ui::Fallback::self())
        .ref("mImage", &LV::mImage, Need::Required)
        .ref("PanelMinMax", &LV::PanelMinMax, Need::Required)
        .ref("TxtLevel", &LV::TxtLevel, Need::Required)
        .ref("TxtMin", &LV::TxtMin, Need::Required)
        .ref("TxtMax", &LV::TxtMax, Need::Required);
}

void registerFullList(ui::ClassRegistry& r) {
    using V = MobileRoomListView;
    // One view holds both the room list and the form for a new room, under RoomListObject and
    // CreateRoomObject, which is why the form's inputs are registered here as well as in
    // MobileCreateRoomView. The strings are the names fields are looked up by, so renaming a
    // member must leave its string alone.
    r.add<V>("MobileRoomListView")
        .ref("TxtGameName", &V::TxtGameName, Need::Required)
        .ref("Label_NoRoomFound", &V::Label_NoRoomFound, Need::Required)
        .ref("myScroller", &V::myScroller, Need::Required)
        .ref("roomListCellViewPrefab", &V::roomListCellViewPrefab, Need::Required)
        .ref("BtnBG", &V::BtnBG, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Required)
        .ref("BtnRefresh", &V::BtnRefresh, Need::Required)
        .ref("BtnRoomList", &V::BtnRoomList, Need::Optional)
        .ref("BtnCreateRoom", &V::BtnCreateRoom, Need::Required)
        .ref("CreateRoomObject", &V::CreateRoomObject, Need::Required)
        .ref("RoomListObject", &V::RoomListObject, Need::Required)
        .ref("BtnName", &V::BtnName, Need::Required)
        .ref("BtnBlind", &V::BtnBlind, Need::Required)
        .ref("BtnLimit", &V::BtnLimit, Need::Required)
        .ref("TxtRoomName", &V::TxtRoomName, Need::Required)
        .ref("TxtDescription", &V::TxtDescription, Need::Required)
        .ref("TxtPassword", &V::TxtPassword, Need::Required)
        .ref("DdListLevel", &V::DdListLevel, Need::Required)
        .ref("ErrorText", &V::ErrorText, Need::Required)
        .ref("BtnCreate", &V::BtnCreate, Need::Required)
        .ref("BtnCancel", &V::BtnCancel, Need::Required)
        .sprite("ButtonDark", &V::ButtonDark, Need::Required)
        .sprite("ButtonLight", &V::ButtonLight, Need::Required)
        .sprite("TabDark", &V::TabDark, Need::Required)
        .sprite("TabLight", &V::TabLight, Need::Required)
        .ref("TabLevelPrefab", &V::TabLevelPrefab, Need::Required)
        .method("OnClickRoomList", &V::OnClickRoomList);
}

void registerTiles(ui::ClassRegistry& r) {
    using V = MobileRoomListView_2;
    // Sprites is a list of any length, which the single-field calls do not cover, so it has a
    // binder of its own. That binder returns an error text, and an empty text means success.
    r.add<V>("MobileRoomListView_2")
        .ref("BtnBG", &V::BtnBG, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Required)
        .ref("TxtGameName", &V::TxtGameName, Need::Required)
        .ref("Label_NoRoomFound", &V::Label_NoRoomFound, Need::Required)
        .ref("mScroll", &V::mScroll, Need::Required)
        .ref("Prefab", &V::Prefab, Need::Required)
        .custom("Sprites", false, Need::Optional,
                [](V& v, const nlohmann::json& j, ui::BindContext& ctx) -> std::string {
                    // No value is fine for this optional field and leaves the list as it is; any
                    // other value that is not an array is an error.
                    if (j.is_null()) {
                        return {};
                    }
                    if (!j.is_array()) {
                        return "a list of sprites is expected";
                    }
                    for (const auto& item : j) {
                        ui::SpritePtr sprite;
                        // The first sprite that fails ends the binding with its message. With
                        // three items and a bad second one, only the first has been added.
                        if (auto e = ui::detail::bindSprite(sprite, item, ctx); !e.empty()) {
                            return e;
                        }
                        // Added in the order of the data, so code that picks a sprite by index
                        // depends on that order.
                        v.Sprites.push_back(std::move(sprite));
                    }
                    return {};
                });
}

void registerForms(ui::ClassRegistry& r) {
    using F = MobileCreateRoomView;
    // The game choice and the three closing buttons are optional, so a form without them can still
    // be bound; the members stay empty and their users must allow for that. The three methods are
    // registered so that they can be called by name.
    r.add<F>("MobileCreateRoomView")
        .ref("TxtRoomName", &F::TxtRoomName, Need::Required)
        .ref("TxtDescription", &F::TxtDescription, Need::Required)
        .ref("TxtPassword", &F::TxtPassword, Need::Required)
        .ref("DdListGame", &F::DdListGame, Need::Optional)
        .ref("DdListLevel", &F::DdListLevel, Need::Required)
        .ref("ErrorText", &F::ErrorText, Need::Required)
        .ref("BtnCreateRoom", &F::BtnCreateRoom, Need::Required)
        .ref("BtnCancel", &F::BtnCancel, Need::Required)
        .ref("BtnClose", &F::BtnClose, Need::Optional)
        .ref("BtnCloseRoom", &F::BtnCloseRoom, Need::Optional)
        .ref("BtnCloseAllRoom", &F::BtnCloseAllRoom, Need::Optional)
        .method("CloseRoom", &F::CloseRoom)
        .method("EventCloseRoom", &F::EventCloseRoom)
        .method("EventCloseAllRoom", &F::EventCloseAllRoom);

    using D = CreateRoomView;
    r.add<D>("CreateRoomView").ref("closeButton", &D::closeButton, Need::Required);
}

}  // namespace

void RegisterRoomListScreenClasses(ui::ClassRegistry& r) {
    // One class stands for the whole set: if it is known, all four groups are taken as registered
    // and a repeated call does nothing. The name must therefore match the one used in
    // registerFullList, and registering that class anywhere else first would skip the other
    // groups.
    if (r.find("MobileRoomListView") != nullptr) {
        return;
    }
    registerRows(r);
    registerFullList(r);
    registerTiles(r);
    registerForms(r);
}

// Called from RoomListContext::bindMediations with that context's binder, so unlike the class
// registration it has no check for an earlier run. A new screen needs both steps: its class
// registered above and its mediator bound here.
void BindRoomListScreenMediators(ioc::MediationBinder& m) {
    m.bind<MobileRoomListView, MobileRoomListMediator>();
    m.bind<MobileRoomListView_2, MobileRoomListMediator_2>();
    m.bind<MobileCreateRoomView, MobileCreateRoomMediator>();
    m.bind<CreateRoomView, CreateRoomMediator>();
}

}  // namespace quorva::lobby
