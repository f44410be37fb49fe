/*
 * Stands between the shield picker and the rest of the game. On registering it fills in the
 * player's two cards and the models, then listens on two dispatchers: the view's own for what the
 * player does, and the context's for the reply and the table state. Closing goes through one
 * removal event.
 */
#include "games/texas/views/extras/MobileTexasShieldMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/extras/TexasSkillClosing.h"
#include "platform/ioc/EventKey.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasSkillItems.h"

namespace quorva::games::texas {
namespace {

constexpr std::string_view kInvalidAction = "Invalid action.";

}  // namespace

void MobileTexasShieldMediator::onRegister() {
    auto& v = view();
    const std::string own =
        UserModel && UserModel->UserItem() ? UserModel->UserItem()->UserKey.value_or("") : "";
    if (const auto seat = ManagerPlayerModel ? ManagerPlayerModel->GetPlayer(own) : nullptr) {
        const auto cards = seat->Cards();
        // Bounded by both lists: with one card dealt, Card[1] keeps its default 0. The cards must
        // be in place before Init, which builds the click handlers from them.
        for (std::size_t i = 0; i < v.Card.size() && i < cards.size(); ++i) {
            v.Card[i] = cards[i];
        }
    }
    v.tableModel = tableModel;
    v.soundModel = soundModel;
    v.Init();
    auto& mine = v.viewDispatcher();
    // Sending the request does not close the picker; it stays until the reply, an error or a
    // change of table state.
    listen(mine, MobileTexasShieldView::ChooseCard, [this](const std::int32_t& card) {
        protocol::texas::ShieldItem item;
        item.SelectedCard = card;
        dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::UseShield), item);
    });
    listen(mine, MobileTexasShieldView::RemovePrefab, [this] { close(); });
    listen(mine, MobileTexasShieldView::ErrorMessage, [this] {
        close();
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(kInvalidAction));
    });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(MobileTexasShieldView::ShieldSuccess),
           [this](const ioc::Event&) { close(); });
    listen(d, ioc::EventKeyView(MobileTexasShieldView::ShieldError), [this](const ioc::Event& e) {
        close();
        // The error closes the picker in any case, but a message is shown only if the event
        // carries text.
        if (const auto* text = e.dataAs<std::string>()) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, *text);
        }
    });
    // Game info also arrives while the hand goes on, so the state decides whether to close.
    listen(d, TexasHoldemViewEvent::Event_Game_Info, [this] {
        if (tableModel && ClosesSkillScreens(tableModel->TableState())) {
            close();
        }
    });
}

// Asks for removal by prefab name instead of destroying the view here.
void MobileTexasShieldMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::TexasShieldPrefab));
}

}  // namespace quorva::games::texas
