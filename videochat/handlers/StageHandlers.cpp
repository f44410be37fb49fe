/*
 * Sends the stage's requests and acts on their replies, with one handler class for both directions
 * of an operation. The shared Execute picks the direction from the event: a response goes to
 * reply, a server event is dropped, and anything else is a request that build fills in before it
 * is sent. A subclass names its operation code and overrides the steps it needs. Results end up in
 * the stage machine, the waiting screen, a message or the user model.
 */
#include "videochat/handlers/StageHandlers.h"

#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"

namespace quorva::videochat {

using protocol::videochat::VideoChatKeys;
using protocol::videochat::WebcamItem;
using Op = protocol::VideoChatOperationCode;
using T = VideoChatTrigger;

namespace {

std::string nameOf(Op code) {
    return std::string(protocol::codeName(code));
}

}  // namespace

// The response is tested first, since the same key brings requests and replies. Without the early
// return, a reply would go on to build and send the request again.
void StageHandler::Execute() {
    if (const auto* response = this->response()) {
        log::info("StageHandler:: " + nameOf(code()) + " reply " +
                  std::to_string(response->ReturnCode()));
        reply(*response);
        return;
    }
    // A server event is not a wish to send, so it must not fall through to the request below.
    if (serverEvent() != nullptr) {
        return;
    }
    auto request = videoChatRequest(code());
    // A false from build cancels the send, as when a user name is refused.
    if (build(request)) {
        send(request.build());
    }
}

Op StartWebcamHandler::code() const {
    return Op::StartWebcam;
}

bool StartWebcamHandler::build(protocol::RequestBuilder& request) {
    const auto* item = event().dataAs<WebcamItem>();
    // With no WebcamItem in the event an empty optional is put in, and the request still goes.
    put(request, VideoChatKeys::Webcam,
        item ? std::optional<WebcamItem>(*item) : std::optional<WebcamItem>());
    return true;
}

void StartWebcamHandler::reply(const protocol::Response& response) {
    // Comes before the return code is read, so a refused start does not leave the waiting screen
    // up.
    hideWaiting();
    if (response.ReturnCode() == protocol::RETURN_OK) {
        SM->StateFire(T::state_webcam_success);
        return;
    }
    toast(debugMessage(response));
    SM->StateFire(T::state_error);
}

Op StopWebcamHandler::code() const {
    return Op::StopWebcam;
}

// The return code is not read: the stage goes back to waiting whatever the server answered.
void StopWebcamHandler::reply(const protocol::Response&) {
    hideWaiting();
    SM->StateFire(T::state_waiting);
}

Op RaiseDropHandHandler::code() const {
    return Op::RaiseDropHand;
}

Op UpdateMCUserHandler::code() const {
    return Op::UpdateMcUser;
}

bool UpdateMCUserHandler::build(protocol::RequestBuilder& request) {
    const auto name = event().text();
    std::string why;
    // The name may be absent, so it is dereferenced only after this check has passed. A refused
    // name gives a message and no request.
    if (!common::UserHelper::ValidateUsername(name, why)) {
        log::info("UpdateMCUserHandler:: name refused: " + why);
        message("Invalid Username");
        return false;
    }
    put(request, VideoChatKeys::UserName, std::string(*name));
    return true;
}

// Shows the server's text for success and failure alike.
void UpdateMCUserHandler::reply(const protocol::Response& response) {
    message(debugMessage(response));
}

Op SettingTimerHandler::code() const {
    return Op::SettingTimer;
}

Op ForceLeaveRoomHandler::code() const {
    return Op::ForceLeaveRoom;
}

bool ForceLeaveRoomHandler::build(protocol::RequestBuilder& request) {
    const auto name = event().text();
    // Data that is not text gives an empty name, and the request still goes.
    put(request, VideoChatKeys::UserName, std::string(name.value_or("")));
    return true;
}

void ForceLeaveRoomHandler::reply(const protocol::Response& response) {
    message(debugMessage(response));
}

Op UpdateWebcamHandler::code() const {
    return Op::UpdateWebcam;
}

bool UpdateWebcamHandler::build(protocol::RequestBuilder& request) {
    const auto* item = event().dataAs<WebcamItem>();
    put(request, VideoChatKeys::Webcam,
        item ? std::optional<WebcamItem>(*item) : std::optional<WebcamItem>());
    // Paired with hideWaiting in reply, which runs for every return code.
    showWaiting();
    return true;
}

void UpdateWebcamHandler::reply(const protocol::Response&) {
    hideWaiting();
}

Op GiftToSingerHandler::code() const {
    return Op::GiftToSinger;
}

bool GiftToSingerHandler::build(protocol::RequestBuilder& request) {
    using Gift = protocol::videochat::VideoChatGiftItem;
    const auto* item = event().dataAs<Gift>();
    put(request, VideoChatKeys::Gift, item ? std::optional<Gift>(*item) : std::optional<Gift>());
    return true;
}

// A failed gift leaves the shown credit as it was.
void GiftToSingerHandler::reply(const protocol::Response& response) {
    if (response.ReturnCode() != protocol::RETURN_OK) {
        return;
    }
    VideoChatDecode decode(response, "GiftToSingerHandler");
    const auto user = decode(VideoChatKeys::ChatUser);
    // The user may be read only after this test, because a dropped decode leaves no value to rely
    // on.
    if (decode.dropped()) {
        return;
    }
    // The credit is replaced by the server's figure, not worked out here from the gift's price.
    videoChatUserModel->UpdateCredit(user->Credit);
}

void VideoChatUserItemUpdateHandler::Execute() {
    log::info("VideoChatUserItemUpdateHandler:: Execute");
}

}  // namespace quorva::videochat
