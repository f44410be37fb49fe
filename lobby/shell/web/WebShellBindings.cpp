/*
 * Makes the browser lobby's views known to the class registry, field by field under the names
 * templates use, and pairs the two tile views with their mediators. The games list is not a
 * reference, so it goes through a custom reader that reports problems as text.
 */
#include "lobby/shell/web/WebShellBindings.h"

#include <string>
#include <vector>

#include "lobby/shell/web/CenterBackgroundCellView.h"
#include "lobby/shell/web/CenterBackgroundMediator.h"
#include "lobby/shell/web/CenterBackgroundMediator2.h"
#include "lobby/shell/web/TopBarView.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {
namespace {

using ui::Need;

// The games of a template: [{"Id": 5, "Name": "TienLen", "IconString": "", "Mode": 0,
// "CheckCreateRoom": false}, ...]; a missing member keeps its default.
std::string readRoomTypes(std::vector<common::RoomTypeItem>& out, const nlohmann::json& j) {
    // The result is an error text, and an empty one means success. A null list is accepted and
    // adds no games.
    if (j.is_null()) {
        return {};
    }
    if (!j.is_array()) {
        return "a list of games is expected";
    }
    for (const auto& e : j) {
        // Games are appended as they are read, so those ahead of a bad entry are already in out
        // when the error is returned.
        if (!e.is_object()) {
            return "a game is an object";
        }
        common::RoomTypeItem item;
        // value() falls back to the default only when the member is missing. One of the wrong
        // kind, such as "Id": "5", throws, and roomTypes turns that into an error text.
        item.Id = e.value("Id", 0);
        item.Name = e.value("Name", std::string());
        item.IconString = e.value("IconString", std::string());
        item.Mode = e.value("Mode", std::uint8_t{0});
        item.CheckCreateRoom = e.value("CheckCreateRoom", false);
        out.push_back(std::move(item));
    }
    return {};
}

// A template because both layouts have a RoomTypeList but share no base class that declares it.
template <class V>
auto roomTypes() {
    return [](V& v, const nlohmann::json& j, ui::BindContext&) {
        try {
            return readRoomTypes(v.RoomTypeList, j);
        } catch (const nlohmann::json::exception&) {
            // Spelled as std::string because the lambda's return type is deduced, and both returns
            // must have the same type.
            return std::string("a game member of the wrong kind");
        }
    };
}

}  // namespace

void RegisterWebShellClasses(ui::ClassRegistry& r) {
    // The first name stands for all four classes, as they are added together below; a repeated
    // call therefore changes nothing.
    if (r.find("WebglView.TopBarView") != nullptr) {
        return;
    }
    using TB = TopBarView;
    r.add<TB>("WebglView.TopBarView")
        .ref("BankText", &TB::BankText, Need::Optional)
        .ref("testButton", &TB::testButton, Need::Optional)
        .ref("AdminButton", &TB::AdminButton, Need::Optional)
        .ref("toast", &TB::toast, Need::Optional);

    using C = CenterBackgroundCellView;
    // Only the icon is required, matching AddTile, which fills the icon and the callback and
    // leaves RoomType alone.
    r.add<C>("CenterBackgroundCellView")
        .ref("Icon", &C::Icon, Need::Required)
        .ref("RoomType", &C::RoomType, Need::Optional)
        .ref("clickButton", &C::clickButton, Need::Optional);

    using V1 = CenterBackgroundView;
    r.add<V1>("CenterBackgroundView")
        .custom("RoomTypeList", true, Need::Optional, roomTypes<V1>())
        .ref("CellViewPrefab", &V1::CellViewPrefab, Need::Required)
        .ref("TypeRoom", &V1::TypeRoom, Need::Required);

    using V2 = CenterBackgroundView2;
    // All three references are required because ShowTypeRoom builds nothing if one is null.
    r.add<V2>("CenterBackgroundView2")
        .custom("RoomTypeList", true, Need::Optional, roomTypes<V2>())
        .ref("CellViewPrefab", &V2::CellViewPrefab, Need::Required)
        .ref("TypeRoom", &V2::TypeRoom, Need::Required)
        .ref("GroupRoom", &V2::GroupRoom, Need::Required);
}

void BindWebShellMediators(ioc::MediationBinder& m) {
    // The cell view needs no mediator: its taps reach the layout view through cellClicked.
    m.bind<CenterBackgroundView, CenterBackgroundMediator>();
    m.bind<CenterBackgroundView2, CenterBackgroundMediator2>();
}

}  // namespace quorva::lobby::web
