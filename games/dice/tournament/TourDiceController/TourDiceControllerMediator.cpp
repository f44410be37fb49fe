/*
 * Carries the host controls' view events over to the shared dispatcher. onRegister hands the view
 * its models, lets it initialise, then listens to the view's own dispatcher for clicks and to the
 * shared one for table state and tournament item changes. Five buttons go through the request
 * table, while closing and inviting have handlers of their own.
 */
#include "games/dice/tournament/TourDiceController/TourDiceControllerMediator.h"

#include <any>
#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/dice/DiceViewModel.h"
#include "games/dice/models/DiceStateModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::games::dice {
namespace {

using V = TourDiceControllerView;
using Op = protocol::DiceOperationCode;

// The host's buttons that become an operation, sent with an empty text.
struct Request {
    // Refers to a static key of the view class, which lives as long as the table does.
    const ioc::Key<>& event;
    Op code;
};

const Request kRequests[] = {
    {V::REGISTRATION_ENABLE_EVENT, Op::TourRegistrationEnable},
    {V::REGISTRATION_DISABLE_EVENT, Op::TourRegistrationDisable},
    {V::TOUR_START_EVENT, Op::TourStart},
    {V::TOUR_STOP_EVENT, Op::TourStop},
    {V::TOUR_RESET_EVENT, Op::TourReset},
};

}  // namespace

void TourDiceControllerMediator::inject(ioc::Injector& injector) {
    DiceStateModel = injector.tryGet<IDiceStateModel>();
    TourModel = injector.tryGet<IDiceTourModel>();
    roomItem = injector.tryGet<protocol::RoomItem>();
}

void TourDiceControllerMediator::onRegister() {
    auto& v = view();
    v.TourModel = TourModel;
    v.DiceStateModel = DiceStateModel;
    v.Init();

    auto& own = v.viewDispatcher();
    listen(own, V::CLOSE_EVENT, [this] {
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(DiceViewModel::TourControllerPrefab));
    });
    for (const Request& r : kRequests) {
        // The handler keeps its own copy of the code and doesn't need the table entry after the
        // loop.
        listen(own, r.event, [this, code = r.code] {
            log::info("TourDiceControllerMediator:: " + protocol::codeText(code));
            dispatcher().dispatch(ioc::keyOf(code), std::any(std::string()));
        });
    }
    listen(own, V::TOUR_INVITE_EVENT, [this] { TourInvite(); });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(DiceStateModel::STATE_CHANGE), [this] { StateChange(); });
    listen(d, ioc::EventKeyView(DiceTourModel::TOUR_ITEM_UPDATE), [this] { view().UpdateView(); });
    // The listener hears later changes only, so the message for the state already in force is
    // written here.
    StateChange();
}

void TourDiceControllerMediator::StateChange() {
    // Without a state model the message is the text of state 0.
    const auto state = static_cast<DiceStateCode>(DiceStateModel ? DiceStateModel->GameState() : 0);
    view().SetMessage(protocol::codeText(state));
}

void TourDiceControllerMediator::TourInvite() {
    // A new item is filled, so the room's own item keeps its description. Only id, type and name
    // are copied; without a room the invitation carries the description alone.
    protocol::RoomItem invitation;
    if (roomItem) {
        invitation.RoomID = roomItem->RoomID;
        invitation.RoomType = roomItem->RoomType;
        invitation.Name = roomItem->Name;
    }
    invitation.Description = std::string(INVITE_DESCRIPTION);
    log::info("TourDiceControllerMediator:: invite " + invitation.RoomID.value_or(std::string()));
    dispatcher().dispatch(common::RoomEvent::INVITE_JOIN_ROOM, std::move(invitation));
}

}  // namespace quorva::games::dice
