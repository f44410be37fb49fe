#include "common/room_views/screens/StandInTableMediator.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void StandInTableMediator::inject(ioc::Injector& injector) {
    roomItem = injector.tryGet<protocol::RoomItem>();
    bankModel = injector.tryGet<IBankModel>();
    credit = injector.tryGet<IStandInTableCredit>();
    viewModel = injector.tryGet<IViewModel>();
}

void StandInTableMediator::onRegister() {
    view().Init();
    listen(view().viewDispatcher(), StandInTableView::BUYIN_CLICK,
           [this] { dispatcher().dispatch(RoomEvent::SHOW_BUYIN, credit ? credit->Credit() : 0); });
    listen(dispatcher(), RoomEvent::HIDE_BUYIN, [this] { refresh(); });
    listen(dispatcher(), IBankModel::BANK_UPDATE, [this] { refresh(); });
    listen(dispatcher(), RoomEvent::ROOM_UPDATE, [this](const protocol::RoomItem& room) {
        // A new object is made, so the injected room, which others may share, is not overwritten.
        roomItem = std::make_shared<protocol::RoomItem>(room);
        refresh();
    });
    // Draws the first values without waiting for an event.
    refresh();
    addScreen(GameViewModel::MobileRoomBottom);
    addScreen(GameViewModel::MobileRoomLeave);
}

void StandInTableMediator::refresh() {
    // The conditional yields a temporary optional, which the reference keeps alive until the
    // function ends.
    const auto& bank = bankModel ? bankModel->BankItem() : std::nullopt;
    const std::string name = roomItem ? roomItem->Name.value_or("") : std::string();
    const std::int64_t coin = bank ? bank->Coin : 0;
    const std::int64_t atTable = credit ? credit->Credit() : 0;
    log::info("StandInTableMediator:: " + name + " bank " + std::to_string(coin) + " credit " +
              std::to_string(atTable));
    view().Show(name, coin, atTable);
}

void StandInTableMediator::addScreen(std::string_view name) {
    protocol::PrefabItem* item = viewModel ? viewModel->PrefabItem(std::string(name)) : nullptr;
    // A view without this screen is logged and skipped, so the other one can still be added.
    if (item == nullptr) {
        log::warning("StandInTableMediator:: the active view has no " + std::string(name));
        return;
    }
    dispatcher().dispatch(PrefabEvent::ADD_ITEM, *item);
}

}  // namespace quorva::common
