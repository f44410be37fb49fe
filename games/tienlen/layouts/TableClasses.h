/*
 * Binds template field names to the C++ members of a layout's seat, table and hover classes, so
 * that both layouts register the shared fields the same way. Seat and Table each register the
 * class under the given name, bind the common fields and return the builder, to which the caller
 * adds its own. HoverTrigger binds its one field and returns nothing.
 */
#pragma once

#include <string>

#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {

// The template fields both layouts declare alike, for their class
// registrations; each returns the builder for the layout's own fields.
struct TableClasses {
    // A base class's member as one of C's.
    template <class C, class M, class B>
    static M C::*as(M B::*member) {
        // The language converts a pointer to a base member into one of the derived class. Naming C
        // explicitly is what makes it happen: &S::PlayerName has the type of the class that
        // declares the field, which may be a base of S.
        return member;
    }

    template <class S>
    static ui::ClassBuilder<S> Seat(ui::ClassRegistry& r, std::string name) {
        using ui::Need;
        auto b = r.add<S>(std::move(name));
        b.ref("PlayerName", as<S>(&S::PlayerName), Need::Required)
            .ref("PlayerBalance", as<S>(&S::PlayerBalance), Need::Optional)
            .ref("PlayerAvatar", as<S>(&S::PlayerAvatar), Need::Optional)
            .ref("ChipInfo", as<S>(&S::ChipInfo), Need::Optional)
            .ref("PositionEffect", as<S>(&S::PositionEffect), Need::Optional)
            .ref("WaitingBorder", as<S>(&S::WaitingBorder), Need::Optional)
            .ref("PleaseSit", as<S>(&S::PleaseSit), Need::Optional)
            .ref("HoldInfo", as<S>(&S::HoldInfo), Need::Optional)
            .ref("SeatButton", as<S>(&S::SeatButton), Need::Optional);
        return b;
    }

    template <class V>
    static ui::ClassBuilder<V> Table(ui::ClassRegistry& r, std::string name) {
        using ui::Need;
        auto b = r.add<V>(std::move(name));
        // Required fields are the ones a table is built around. The optional controls may be
        // absent from a layout, so code that uses them has to test them for null, as TableMediator
        // does.
        b.ref("Prefabs", as<V>(&V::Prefabs), Need::Required)
            .ref("SlotHolder", as<V>(&V::SlotHolder), Need::Required)
            .ref("CardPlaceHolder", as<V>(&V::CardPlaceHolder), Need::Required)
            .refs("Slots", as<V>(&V::Slots), Need::Required)
            .ref("EffectHandler", as<V>(&V::EffectHandler), Need::Required)
            .ref("SortCardButton", as<V>(&V::SortCardButton), Need::Optional)
            .ref("SkipMoveButton", as<V>(&V::SkipMoveButton), Need::Optional)
            .ref("MoveButton", as<V>(&V::MoveButton), Need::Optional)
            .ref("UnSitButton", as<V>(&V::UnSitButton), Need::Optional)
            .ref("AddBalanceButton", as<V>(&V::AddBalanceButton), Need::Optional)
            .ref("DistractBalanceButton", as<V>(&V::DistractBalanceButton), Need::Optional)
            .ref("PlayButton", as<V>(&V::PlayButton), Need::Optional)
            .ref("AutoMove", as<V>(&V::AutoMove), Need::Optional)
            .ref("AutoSkip", as<V>(&V::AutoSkip), Need::Optional)
            .ref("BalanceText", as<V>(&V::BalanceText), Need::Optional);
        return b;
    }

    template <class H>
    static void HoverTrigger(ui::ClassRegistry& r, std::string name) {
        r.add<H>(std::move(name)).ref("ShowInfo", as<H>(&H::ShowInfo), ui::Need::Required);
    }
};

}  // namespace quorva::games::tienlen
