/*
 * Connects the host list view to the room's models by listening for a typed name, handing over the
 * list and roles, and only then opening the view.
 */
#include "videochat/views/lists/McScrollListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "videochat/VideoChatViewModel.h"

namespace quorva::videochat {

void McScrollListMediator::inject(ioc::Injector& injector) {
    SM = injector.tryGet<IVideoChatStateMachine>();
    mcUserModel = injector.tryGet<IMCUserModel>();
    RoomItem = injector.tryGet<protocol::RoomItem>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
}

void McScrollListMediator::onRegister() {
    auto& v = view();
    listen(v.viewDispatcher(), McScrollListView::MC_USER_UPDATE_EVENT,
           [this](const std::string& name) {
               if (SM) {
                   SM->UpdateMcUser(name);
               }
               dispatcher().dispatch(common::PrefabEvent::REMOVE,
                                     std::string(VideoChatViewModel::VideoChatSetting));
           });
    if (mcUserModel) {
        // This pointer shares ownership of the whole model but points at its list, so the list
        // stays alive as long as the view holds it.
        v.DataList = std::shared_ptr<const std::vector<protocol::videochat::McItem>>(
            mcUserModel, &mcUserModel->UserList());
    }
    v.mcModel = mcUserModel;
    v.mainUserModel = mainUserModel;
    if (RoomItem) {
        v.RoomItem = *RoomItem;
    }
    // Init counts the rows and checks the roles, so the fields above must be set first.
    v.Init();
}

}  // namespace quorva::videochat
