/*
 * Carries the player into the room in two requests: first the player's own chat user, then the
 * room's status. A good user reply is stored and dispatches the status operation; a good status
 * reply fills the models, sets up the stage machine and starts the view. Both requests arm the
 * same answer watch, and a refused or malformed reply at either step leaves the room.
 */
#include "videochat/handlers/VideoChatEntryHandlers.h"

#include "common/context/EventNames.h"
#include "common/models/BaseClockModel.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"
#include "videochat/VideoChatEvent.h"

namespace quorva::videochat {

using protocol::videochat::VideoChatKeys;

void VideoChatUserHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("VideoChatUserHandler:: refused " + std::to_string(reply->ReturnCode()));
            leaveRoom(debugMessage(*reply));
            return;
        }
        VideoChatDecode decode(*reply, "VideoChatUserHandler");
        const auto user = decode(VideoChatKeys::ChatUser);
        if (decode.dropped()) {
            // An empty text makes leaveRoom show NO_ANSWER, since a malformed reply has no server
            // text to pass on.
            leaveRoom({});
            return;
        }
        // Read outside the decoder because it serves the log alone: a reply without a room id is
        // still accepted and logged as "-".
        const auto room = protocol::readText(*reply, protocol::ParameterKey::RoomId);
        log::info("VideoChatUserHandler:: room " + room.value_or("-") + " " +
                  userText(user->UserName, user->UserKey) + " credit " +
                  std::to_string(user->Credit));
        videoChatUserModel->UpdateItem(*user);
        // The watch is left running here; the status request that follows arms it anew, so that
        // request gets the full time.
        dispatcher().dispatch(ioc::keyOf(protocol::VideoChatOperationCode::Status), std::string());
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // Armed before sending, so the watch is in place whenever the reply is handled.
    watchAnswer();
    send(videoChatRequest(protocol::VideoChatOperationCode::UserStatus).build());
}

void VideoChatStatusHandler::inject(ioc::Injector& injector) {
    VideoChatHandler::inject(injector);
    videoChatModel = injector.get<IVideoChatModel>();
    mcUserModel = injector.get<IMCUserModel>();
    roomUserListModel = injector.get<common::IRoomUserListModel>();
    countDownClockModel =
        injector.get<common::ICountDownClockModel>(std::string(common::GameClockModel::NAME));
    SM = injector.get<IVideoChatStateMachine>();
}

void VideoChatStatusHandler::Execute() {
    if (const auto* reply = response()) {
        apply(*reply);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    showWaiting();
    dispatcher().dispatch(common::PrefabEvent::REMOVE,
                          std::string(common::GameViewModel::GamePrefab));
    watchAnswer();
    send(videoChatRequest(protocol::VideoChatOperationCode::Status).build());
}

void VideoChatStatusHandler::apply(const protocol::Response& reply) {
    if (reply.ReturnCode() != protocol::RETURN_OK) {
        log::info("VideoChatStatusHandler:: refused " + std::to_string(reply.ReturnCode()));
        leaveRoom(debugMessage(reply));
        return;
    }
    VideoChatDecode decode(reply, "VideoChatStatusHandler");
    const auto setting = decode(VideoChatKeys::Setting);
    const auto webcam = decode(VideoChatKeys::Webcam);
    const auto state = decode(VideoChatKeys::StageState);
    const auto startTime = decode(VideoChatKeys::StartTime);
    const auto hosts = decode(VideoChatKeys::McList);
    if (decode.dropped()) {
        leaveRoom({});
        return;
    }
    // The watch ends once the reply has proved readable. The two failing paths above end it
    // through leaveRoom.
    answered();
    videoChatModel->UpdateSettingItem(*setting);
    videoChatModel->UpdateWebcamItem(*webcam);
    countDownClockModel->StartTime(clampStartTime(*startTime, "VideoChatStatusHandler"));
    // The reply holds the whole host list, so the old one is cleared first; otherwise a second
    // status reply would add to the earlier hosts.
    mcUserModel->CLEAR();
    for (const auto& host : *hosts) {
        // A list entry can be empty without making the message malformed; it is skipped and the
        // other hosts still count.
        if (!host) {
            continue;
        }
        mcUserModel->ADD(*host);
        roomUserListModel->UpdateMc(host->UserKey.value_or(""), true);
    }
    log::info("VideoChatStatusHandler:: stage state " + std::to_string(*state) + " singer " +
              userText(webcam->UserName, webcam->UserKey) + " limit " +
              std::to_string(setting->TimeLimitedInSec) + " hosts " +
              std::to_string(mcUserModel->UserList().size()));
    // Models and clock are filled before the machine gets its state, and the view starts last, so
    // whatever reacts to either finds this reply's data.
    SM->InitializeState(*state);
    dispatcher().dispatch(VideoChatEvent::START_VIEW);
}

}  // namespace quorva::videochat
