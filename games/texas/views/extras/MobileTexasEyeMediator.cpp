/*
 * Runs the peek as a round trip. A card click in the view becomes a request under an operation
 * code, and the reply comes back under the view's UPDATE key with the same record type, now
 * carrying the card to turn. Closing is a request to remove the prefab, not a direct destruction.
 */
#include "games/texas/views/extras/MobileTexasEyeMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/extras/TexasSkillClosing.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

void MobileTexasEyeMediator::onRegister() {
    auto& v = view();
    v.texasExtensionModel = texasExtensionModel;
    v.tableModel = tableModel;
    v.soundModel = soundModel;
    v.Init();
    auto& mine = v.viewDispatcher();
    listen(mine, MobileTexasEyeView::CLICK_CLOSE_EVENT, [this] { close(); });
    listen(mine, MobileTexasEyeView::CLICK_OPEN_CARD_EVENT, [this] {
        protocol::texas::FaceDownCardInfo info;
        // With no model the key is empty, and the request is still dispatched.
        info.playerKey = texasExtensionModel ? texasExtensionModel->UserKey() : "";
        dispatcher().dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::ShowFaceDownCard),
                              info);
    });
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(MobileTexasEyeView::UPDATE), [this](const ioc::Event& e) {
        if (const auto* info = e.dataAs<protocol::texas::FaceDownCardInfo>()) {
            view().UpdateView(*info);
        }
    });
    // Checked at each game update, since the table can move on while the view is open.
    listen(d, TexasHoldemViewEvent::Event_Game_Info, [this] {
        if (tableModel && ClosesSkillScreens(tableModel->TableState())) {
            close();
        }
    });
}

void MobileTexasEyeMediator::close() {
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::TexasEyePrefab));
}

}  // namespace quorva::games::texas
