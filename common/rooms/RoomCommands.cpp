/*
 * Commands that act on a room when an event is dispatched: they fill the buy-in, gift and chat
 * models, open or close screens through prefab events, fire a state trigger, or end the room by
 * dispatching DESTROY. Payloads are checked first: a gift or chat line of the wrong type is logged
 * and dropped, while an unusable buy-in credit falls back to 0.
 */
#include "common/rooms/RoomCommands.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/ioc/TypeName.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// True when the object carries a component of that class (by its own name).
bool carries(const engine::GameObject& object, std::string_view className) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& component = object.component(i);
        const std::string name = ioc::typeName(typeid(component));
        // The name is cut after its last colon, so "a::b::TienLenContextView" compares as
        // "TienLenContextView"; a name without a colon is compared whole.
        const auto colon = name.rfind(':');
        const std::string_view own = colon == std::string::npos
                                         ? std::string_view(name)
                                         : std::string_view(name).substr(colon + 1);
        if (own == className) {
            return true;
        }
    }
    return false;
}

// What a value that is not a number holds, for the log: its text or its type.
std::string describe(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    if (const auto* text = std::any_cast<std::string>(&data)) {
        return "\"" + *text + "\"";
    }
    return ioc::typeName(data.type());
}

}  // namespace

// The game is told from the components on the context's view, not from the room item; without a
// view object the result is -1 as well.
std::int32_t RoomShowBuyInCommand::gameType() const {
    const engine::GameObject* object = contextView->get();
    if (object == nullptr) {
        return -1;
    }
    if (carries(*object, "TexasHoldemContextView")) {
        return TexasHoldem;
    }
    if (carries(*object, "TienLenContextView")) {
        return TienLen;
    }
    return -1;
}

void RoomShowBuyInCommand::execute() {
    log::info("RoomShowBuyInCommand");
    const std::optional<std::int64_t> credit = event().number();
    // An event without data gives a credit of 0 silently; only data that is present but not a
    // number is logged.
    if (!credit && event().data().has_value()) {
        log::warning("RoomShowBuyInCommand: the buy-in credit is not a number (" +
                     describe(event().data()) + "); the credit is taken as 0");
    }
    // Stored before the prefab is added, so a screen that reads the model while ADD_ITEM is
    // handled finds this credit and not the last one. The game type follows only afterwards.
    buyInModel->CurrentGameCredit(credit.value_or(0));
    if (protocol::PrefabItem* item =
            viewModel->PrefabItem(std::string(GameViewModel::BuyInPrefab))) {
        dispatcher().dispatch(PrefabEvent::ADD_ITEM, *item);
    }
    buyInModel->GameType(gameType());
}

void RoomHideBuyInCommand::execute() {
    if (protocol::PrefabItem* item =
            viewModel->PrefabItem(std::string(GameViewModel::BuyInPrefab))) {
        dispatcher().dispatch(PrefabEvent::REMOVE, item->Name.value_or(std::string()));
    }
}

void RoomPlayGiftCommand::execute() {
    const auto* gift = event().dataAs<protocol::PlayGiftItem>();
    if (gift == nullptr) {
        log::error("RoomPlayGiftCommand: needs a PlayGiftItem");
        return;
    }
    log::info("RoomPlayGiftCommand: " + gift->GiftId.value_or(std::string()));
    const auto sender = gift->SenderId;
    giftModel->PlayGiftItem(*gift);
    // Only the player's own gift closes the user list and chat screen; without a sender or a user
    // model it stays as it is.
    if (mainUserModel && sender && mainUserModel->IsMe(*sender)) {
        dispatcher().dispatch(PrefabEvent::REMOVE,
                              std::string(GameViewModel::UserListAndChatPrefab));
    }
}

void RoomPublicChatCommand::execute() {
    const auto* line = event().dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::error("RoomPublicChatCommand:: needs a ChatItem");
        return;
    }
    // Lobby lets the roles on the line itself decide a clear command. The stored line is sent on,
    // so after a clear the listeners get "Messages Cleared!" and not the command.
    const auto& stored = roomChatModel->AddNewChat(*line, ChatOrigin::Lobby);
    dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT, stored);
}

void RoomRemoveByTypeCommand::execute() {
    const auto kind = event().number();
    const std::int32_t type = roomItem ? roomItem->RoomType : 0;
    log::info("RoomRemoveByTypeCommand" + (kind ? std::to_string(*kind) : std::string("(none)")) +
              " RoomType:: " + std::to_string(type));
    // Without a room item the logged type is 0, yet a request for kind 0 still ends nothing. With
    // RoomType 5, kind 5 ends the room and kind 8 does not.
    if (!kind || !roomItem || *kind != type) {
        return;
    }
    log::info("...RoomRemoveByTypeCommand should delete now:: " + std::to_string(*kind) + " " +
              std::to_string(type));
    dispatcher().dispatch(QRContextEvent::DESTROY);
}

void RoomDestroyCommand::execute() {
    log::info("RoomDestroyCommand");
    dispatcher().dispatch(QRContextEvent::DESTROY);
}

void RoomLoadingStateCommand::execute() {
    if (protocol::PrefabItem* item =
            viewModel->PrefabItem(std::string(GameViewModel::LoadingPrefab))) {
        dispatcher().dispatch(PrefabEvent::ADD_ITEM, *item);
    }
}

void RoomLoadingAssetCompleted::execute() {
    log::info("RoomLoadingAssetCompleted::Current State::" + fsm::describe(RSM->States().state()));
    // No request is sent from here; the command only fires the trigger on the state machine.
    RSM->StateFire(RoomTrigger::room_state_status);
}

void RoomConfigCompletedCommand::execute() {
    ModuleLoadConfigCompletedCommand::execute();
    log::info("RoomConfigCompletedCommand::");
}

}  // namespace quorva::common
