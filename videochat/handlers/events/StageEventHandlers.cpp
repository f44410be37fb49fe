/*
 * Applies the server's stage events to the models, the countdown clock and the stage machine.
 * Execute passes server events on to `handle` and ignores everything else. Handlers that need data
 * decode all of it first and drop the whole event if a value is missing, so a malformed event
 * changes nothing. Where an event moves the stage machine, the trigger is fired last, after the
 * models and clock hold the new values.
 */
#include "videochat/handlers/events/StageEventHandlers.h"

#include "common/models/BaseClockModel.h"
#include "platform/log/Log.h"
#include "videochat/VideoChatEvent.h"

namespace quorva::videochat {

using protocol::videochat::VideoChatKeys;
using T = VideoChatTrigger;

void StageEventHandler::inject(ioc::Injector& injector) {
    VideoChatHandler::inject(injector);
    SM = injector.get<IVideoChatStateMachine>();
    videoChatModel = injector.get<IVideoChatModel>();
    videoChatUserModel = injector.get<IVideoChatUserModel>();
    mcUserModel = injector.get<IMCUserModel>();
    roomUserListModel = injector.get<common::IRoomUserListModel>();
    countDownClockModel =
        injector.get<common::ICountDownClockModel>(std::string(common::GameClockModel::NAME));
    // The main user may be absent; WebcamStopEventHandler then skips the credit update.
    mainUserModel = injector.tryGet<common::IMainUserModel>();
}

void StageEventHandler::Execute() {
    if (const auto* received = serverEvent()) {
        handle(*received);
    }
}

// Reads the three values shared by the waiting, start and stop events. A failed read is also
// recorded in `decode`, which is why callers test dropped() and then dereference the result. All
// three are read even if the first fails, but the log names the first failure.
std::optional<StageEventHandler::Stage> StageEventHandler::readStage(
    VideoChatDecode& decode, std::string_view handler) const {
    auto setting = decode(VideoChatKeys::Setting);
    auto webcam = decode(VideoChatKeys::Webcam);
    const auto startTime = decode(VideoChatKeys::StartTime);
    if (!setting || !webcam || !startTime) {
        return std::nullopt;
    }
    // The start time is held to a day here, so callers can pass it to the clock as it is.
    return Stage{*setting, std::move(*webcam), clampStartTime(*startTime, handler)};
}

// Stores the setting and the webcam but leaves out the start time; each caller gives that to the
// clock itself.
void StageEventHandler::applyStage(const Stage& stage) const {
    videoChatModel->UpdateSettingItem(stage.setting);
    videoChatModel->UpdateWebcamItem(stage.webcam);
}

// Needs nothing from the event, so it cannot be dropped as malformed. The clock is stopped and set
// back to 0 before the state changes; the stored setting and webcam stay as they were.
void WaitingEventHandler::handle(const protocol::Event&) {
    log::info("WaitingEventHandler:: nobody on stage");
    countDownClockModel->Stop();
    countDownClockModel->StartTime(0);
    SM->StateFire(T::state_waiting);
}

void WebcamWaitingEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "WebcamWaitingEventHandler");
    const auto stage = readStage(decode, "WebcamWaitingEventHandler");
    if (decode.dropped()) {
        return;
    }
    log::info("WebcamWaitingEventHandler:: next " +
              userText(stage->webcam.UserName, stage->webcam.UserKey) + " in " +
              std::to_string(stage->startTime));
    // The next singer's data and the waiting time are in place before the trigger fires, so code
    // that reacts to the new state reads this event's values.
    applyStage(*stage);
    countDownClockModel->Stop();
    countDownClockModel->StartTime(stage->startTime);
    SM->StateFire(T::state_webcam_waiting);
}

void WebcamStartEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "WebcamStartEventHandler");
    const auto stage = readStage(decode, "WebcamStartEventHandler");
    if (decode.dropped()) {
        return;
    }
    log::info("WebcamStartEventHandler:: on stage " +
              userText(stage->webcam.UserName, stage->webcam.UserKey) + " for " +
              std::to_string(stage->startTime) + " prize " + std::to_string(stage->webcam.Prize));
    applyStage(*stage);
    // Stops the waiting countdown before the singer's time replaces it. The clock's Start is not
    // called here.
    countDownClockModel->Stop();
    countDownClockModel->StartTime(stage->startTime);
    SM->StateFire(T::state_webcam_success);
}

void WebcamStopEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "WebcamStopEventHandler");
    const auto stage = readStage(decode, "WebcamStopEventHandler");
    // Read together with the stage before the check, so an unreadable user also keeps the stage
    // data from being applied.
    const auto paid = decode(VideoChatKeys::ChatUser);
    if (decode.dropped()) {
        return;
    }
    log::info("WebcamStopEventHandler:: stage ended, " + userText(paid->UserName, paid->UserKey) +
              " credit " + std::to_string(paid->Credit));
    applyStage(*stage);
    countDownClockModel->StartTime(stage->startTime);
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // The event names one paid player, who may be someone else in the room, so the credit changes
    // only on a key match. Testing the player's own key first matters because two absent keys
    // would otherwise count as equal.
    if (me && me->UserKey && paid->UserKey == me->UserKey) {
        videoChatUserModel->UpdateCredit(paid->Credit);
    }
    SM->StateFire(T::state_webcam_stop_success);
}

void RaiseDropHandEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "RaiseDropHandEventHandler");
    const auto user = decode(VideoChatKeys::HandUser);
    if (decode.dropped()) {
        return;
    }
    log::info("RaiseDropHandEventHandler:: " + userText(user->UserName, user->UserKey) + " " +
              std::to_string(user->RaiseDropHand));
    // A missing key is passed on as an empty string, not treated as malformed.
    roomUserListModel->RaiseDropHand(user->UserKey.value_or(""), user->RaiseDropHand);
}

void UpdateMcEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "UpdateMcEventHandler");
    const auto host = decode(VideoChatKeys::Mc);
    if (decode.dropped()) {
        return;
    }
    const std::string key = host->UserKey.value_or("");
    // The event does not say whether it adds or removes, so the present host list decides. The
    // answer is kept because ADD or REMOVE changes it while the room list below still needs the
    // old one. For example, a first event for key "a" adds the host and marks it true; a second
    // removes it and marks it false.
    const bool wasHost = mcUserModel->IsMC(key);
    log::info("UpdateMcEventHandler:: " + userText(host->UserName, host->UserKey) +
              (wasHost ? " no longer a host" : " now a host"));
    if (wasHost) {
        mcUserModel->REMOVE(key);
    } else {
        mcUserModel->ADD(*host);
    }
    roomUserListModel->UpdateMc(key, !wasHost);
}

void UpdateTimerEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "UpdateTimerEventHandler");
    const auto setting = decode(VideoChatKeys::Timer);
    const auto text = decode(VideoChatKeys::TimeText);
    if (decode.dropped()) {
        return;
    }
    log::info("UpdateTimerEventHandler:: limit " + std::to_string(setting->TimeLimitedInSec));
    videoChatModel->UpdateSettingItem(*setting);
    // The new limit is stored in every state, but the clock restarts only while a singer's webcam
    // is running. A null machine counts as not running.
    const auto* machine = SM->States();
    if (machine != nullptr && machine->isInState(VideoChatStates::webcam_start_success)) {
        countDownClockModel->Stop();
        // Restarts with the whole new limit, not the time left: with 100 of 300 seconds used, a
        // new limit of 200 starts the clock at 200. The value is read back from the model, so the
        // clock follows what the model holds.
        countDownClockModel->Start(videoChatModel->SettingItem().TimeLimitedInSec);
    }
    // The fixed words take 23 of the toast's 200 characters, so the server's text is cut after
    // 177.
    toast("Time Limited Updated - " + *text);
}

void UpdateWebcamEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "UpdateWebcamEventHandler");
    const auto webcam = decode(VideoChatKeys::Webcam);
    if (decode.dropped()) {
        return;
    }
    log::info("UpdateWebcamEventHandler:: video " + std::to_string(webcam->Video) + " audio " +
              std::to_string(webcam->Audio));
    // Stored before the trigger, so code that reacts to it reads the new camera and microphone
    // settings.
    videoChatModel->UpdateWebcamItem(*webcam);
    SM->StateFire(T::action_update_webcam_success);
}

void GiftEventHandler::handle(const protocol::Event& event) {
    VideoChatDecode decode(event, "GiftEventHandler");
    // Used for the log's key alone, yet required. The sender's credit is not changed here; the
    // sender gets it with the reply to the gift request.
    const auto sender = decode(VideoChatKeys::ChatUser);
    const auto webcam = decode(VideoChatKeys::Webcam);
    const auto gift = decode(VideoChatKeys::GiftShown);
    if (decode.dropped()) {
        return;
    }
    log::info("GiftEventHandler:: gift " + std::to_string(static_cast<int>(gift->GiftType)) +
              " from " + userText(gift->SenderName, sender->UserKey) + " pot " +
              std::to_string(webcam->Prize));
    // The grown pot is stored before the gift is announced, so a listener that reads the model
    // finds the new prize. The stage state stays as it is.
    videoChatModel->UpdateWebcamItem(*webcam);
    dispatcher().dispatch(VideoChatEvent::Show_Gift_To_Singer, *gift);
}

}  // namespace quorva::videochat
