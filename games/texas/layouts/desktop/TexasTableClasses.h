/*
 * Holds the lists of template fields for the seat and the main table, written once so that several
 * layouts can use them. Each function takes the builder of a class that is, or derives from, the
 * desktop class and converts the desktop class's member pointers to fit it. Plain fields go
 * through the builder's own calls, while picture lists have readers that return an empty text on
 * success and an error text otherwise. A layout's own fields are chained onto the builder that
 * registerTableFields gives back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemPlayerView.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::texas {

// The template fields of a seat class S (the desktop seat or one deriving it).
template <class S>
void registerSeatFields(ui::ClassBuilder<S> b) {
    using D = DefaultTexasHoldemPlayerView;
    using ui::Need;
    // Turns a pointer to a member of D into one of S, so that &D::TxtName fits a builder made for
    // S. The reference is stripped because the access expression yields T&, and a pointer to a
    // member of reference type does not exist. S must be D or derive from it, and not through a
    // virtual base, or the cast does not compile.
    const auto as = [](auto D::*member) {
        using T = std::remove_reference_t<decltype(std::declval<D&>().*member)>;
        return static_cast<T S::*>(member);
    };
    // PlayerChipPot is the one reference marked optional, so a template may omit it.
    b.value("UserKey", as(&D::UserKey))
        .ref("AvatarHolder", as(&D::AvatarHolder), Need::Required)
        .ref("AvatarImage", as(&D::AvatarImage), Need::Required)
        .ref("PlayerInfoObj", as(&D::PlayerInfoObj), Need::Required)
        .ref("TxtName", as(&D::TxtName), Need::Required)
        .ref("TxtMoney", as(&D::TxtMoney), Need::Required)
        .refs("MiniCard", as(&D::MiniCard), Need::Required)
        .refs("BigCard", as(&D::BigCard), Need::Required)
        .ref("PlayerChipPot", as(&D::PlayerChipPot), Need::Optional)
        .ref("BtnAvatar", as(&D::BtnAvatar), Need::Required)
        .ref("TimeCountdown", as(&D::TimeCountdown), Need::Required)
        .ref("RoleImage", as(&D::RoleImage), Need::Required);
}

// Picture names of a template object ({"HIGHT CARD": "@sprite:rank/high_card"}) as
// pictures carrying those names.
std::string NamedPictures(std::vector<ui::SpritePtr>& out, const nlohmann::json& j,
                          ui::BindContext& ctx);

// The fields both tables share; the desktop adds Balance, the modern TxtBalance.
template <class V>
ui::ClassBuilder<V> registerTableFields(ui::ClassBuilder<V> b) {
    using D = DefaultTexasHoldemMainView;
    using ui::Need;
    // The same conversion as for seats, here from the desktop main view to V.
    const auto as = [](auto D::*member) {
        using T = std::remove_reference_t<decltype(std::declval<D&>().*member)>;
        return static_cast<T V::*>(member);
    };
    // The plus, minus, X2 and X3 buttons are optional, so code that uses them must allow for an
    // empty reference. The other fields in this list are required.
    b.ref("TxtGameState", as(&D::TxtGameState), Need::Required)
        .refs("ListPlayerObj", as(&D::ListPlayerObj), Need::Required)
        .ref("AnchorStartDealCardObj", as(&D::AnchorStartDealCardObj), Need::Required)
        .refs("CenterCards", as(&D::CenterCards), Need::Required)
        .ref("ImgRankCard", as(&D::ImgRankCard), Need::Required)
        .custom("ListRankCard", false, Need::Required,
                [](V& v, const nlohmann::json& j, ui::BindContext& ctx) {
                    return NamedPictures(v.ListRankCard, j, ctx);
                })
        .ref("BtnStartGame", as(&D::BtnStartGame), Need::Required)
        .ref("BtnStandUp", as(&D::BtnStandUp), Need::Required)
        .custom("RoleSprites", false, Need::Required,
                [](V& v, const nlohmann::json& j, ui::BindContext& ctx) -> std::string {
                    if (!j.is_array()) {
                        return "a list of three pictures is expected";
                    }
                    // Emptying the list first makes a repeated binding replace the pictures
                    // instead of adding to them.
                    v.RoleSprites.clear();
                    for (const auto& item : j) {
                        ui::SpritePtr one;
                        if (std::string e = ui::detail::bindSprite(one, item, ctx); !e.empty()) {
                            return e;
                        }
                        // An empty sprite is kept here, unlike in NamedPictures, so that an item's
                        // position in the template stays its index in RoleSprites.
                        v.RoleSprites.push_back(one);
                    }
                    return {};
                })
        .ref("TxtMoneyOnTable", as(&D::TxtMoneyOnTable), Need::Required)
        .ref("BtnPlus", as(&D::BtnPlus), Need::Optional)
        .ref("BtnMinus", as(&D::BtnMinus), Need::Optional)
        .ref("RaiseSlider", as(&D::RaiseSlider), Need::Required)
        .ref("TxtMinValue", as(&D::TxtMinValue), Need::Required)
        .ref("TxtMaxValue", as(&D::TxtMaxValue), Need::Required)
        .ref("TxtCurrentValue", as(&D::TxtCurrentValue), Need::Required)
        .ref("BtnMin", as(&D::BtnMin), Need::Required)
        .ref("BtnMax", as(&D::BtnMax), Need::Required)
        .ref("BtnX2", as(&D::BtnX2), Need::Optional)
        .ref("BtnX3", as(&D::BtnX3), Need::Optional)
        .ref("GroupBtnAction", as(&D::GroupBtnAction), Need::Required)
        .ref("BtnFold", as(&D::BtnFold), Need::Required)
        .ref("BtnCheck", as(&D::BtnCheck), Need::Required)
        .ref("BtnRaise", as(&D::BtnRaise), Need::Required)
        .ref("GroupBtnAuto", as(&D::GroupBtnAuto), Need::Required)
        .ref("BtnCheckFold", as(&D::BtnCheckFold), Need::Required)
        .ref("BtnCallAny", as(&D::BtnCallAny), Need::Required);
    // The builder goes back to the caller, which can chain the fields that only its own layout
    // has.
    return b;
}

}  // namespace quorva::games::texas
