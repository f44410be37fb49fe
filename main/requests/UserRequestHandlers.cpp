/*
 * Sends the lobby's user requests and handles their replies, with both halves in the same Execute.
 * When response() is null the handler reads the event, builds a request through request() and
 * sends it; otherwise it works on the reply. The profile, profile change, coin and password
 * handlers put up the waiting overlay before sending and take it down on every reply path. Results
 * leave as dispatched events or go into an injected model. A return code other than RETURN_OK is
 * handled as a refusal.
 */
#include "main/requests/UserRequestHandlers.h"

#include "common/format/MessageMarkup.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/views/ViewModel.h"
#include "main/models/MainViewModel.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

using protocol::ClientOperationCode;
using protocol::ParameterKey;
using protocol::RequestBuilder;

constexpr std::string_view kMainModule = "MainModule";

// Puts the module name in before handing the builder back by value, so a handler chains only its
// own parameters and build(). A request started without this helper would lack the value that
// routes its reply.
RequestBuilder request(ClientOperationCode code) {
    RequestBuilder builder(code);
    builder.put(ParameterKey::ModuleName, net::Value(std::string(kMainModule)));
    return builder;
}

// A reply without a debug message still gives a line: with where "X reply" and code 0 the result
// is "X reply", two spaces and "0".
std::string replyLine(const char* where, const protocol::Response& reply) {
    return std::string(where) + " " + reply.DebugMessage().value_or("") + " " +
           std::to_string(reply.ReturnCode());
}

// Names the overlay by its prefab; removeWaiting must dispatch the same name, or the overlay put
// up here would stay.
void addWaiting(ioc::EventDispatcher& dispatcher) {
    dispatcher.dispatch(common::PrefabEvent::ADD,
                        std::string(common::GameViewModel::WaitingPrefab));
}

void removeWaiting(ioc::EventDispatcher& dispatcher) {
    dispatcher.dispatch(common::PrefabEvent::REMOVE,
                        std::string(common::GameViewModel::WaitingPrefab));
}

// The text is passed on as finished mark-up and nothing is escaped here, so a caller must run
// another player's text through MessageMarkup::Fill first.
void message(ioc::EventDispatcher& dispatcher, std::string text) {
    common::MessageItem item;
    item.Message = std::move(text);
    dispatcher.dispatch(common::MessageEvent::MESSAGE, item);
}

// An event without text yields an empty string instead of failing, and the callers put that string
// into the request unchanged.
std::string keyOf(const ioc::Event& event) {
    return std::string(event.text().value_or(""));
}

}  // namespace

void UserProfileHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const std::string key = keyOf(event());
        addWaiting(dispatcher());
        log::info("UserProfileHandler::Execute request " + log::maskedKey(key));
        // The key is encoded as JSON here, while the coin request puts the same parameter as a
        // plain value. Keep each request's own form when changing either.
        send(request(ClientOperationCode::UserInfo).putJson(ParameterKey::UserKey, key).build());
        return;
    }
    log::info(replyLine("UserProfileHandler::Execute reply", *reply));
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        std::string error;
        if (auto user =
                protocol::readJson<protocol::UserItem>(*reply, ParameterKey::UserItem, &error)) {
            // The event carries the whole UserItem, not a key. ShowProfileCommand opens the
            // profile for an item but asks the server for a key, so sending a key from here would
            // start another request instead of showing the answer.
            dispatcher().dispatch(common::UserEvent::SHOW_USER_INFO, *user);
        } else {
            log::warning("UserProfileHandler::Execute no user in the reply: " + error);
        }
    }
    // Reached after success, refusal and an unreadable user alike, so none of these outcomes
    // leaves the overlay up.
    removeWaiting(dispatcher());
}

void UpdateUserProfileHandler::inject(ioc::Injector& injector) {
    // The base part is injected as well, since this method stands in for the base's method of the
    // same name on this type.
    ServiceHandler::inject(injector);
    mainUser = injector.get<common::IMainUserModel>();
}

void UpdateUserProfileHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const auto* item = event().dataAs<protocol::ProfileItem>();
        // The item is checked before the overlay goes up. Returning later would leave the player
        // behind an overlay with no request under way to end it.
        if (!item) {
            log::warning("UpdateUserProfileHandler::Execute no profile item");
            return;
        }
        log::info("UpdateUserProfileHandler::Execute request");
        addWaiting(dispatcher());
        dispatcher().dispatch(common::PrefabEvent::REMOVE,
                              std::string(MainViewModel::UserInfoPrefab));
        send(request(ClientOperationCode::UpdateUserProfile)
                 .serverType(protocol::ServerTypeCode::Proxy)
                 .putJson(ParameterKey::Payload, *item)
                 .build());
        return;
    }
    log::info(replyLine("UpdateUserProfileHandler::Execute reply", *reply));
    // Stays empty on a refusal and on a reply whose user cannot be read, so the single test below
    // picks the outcome for both and the toast is the same.
    std::optional<protocol::UserItem> user;
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        std::string error;
        user = protocol::readJson<protocol::UserItem>(*reply, ParameterKey::UserItem, &error);
        if (!user) {
            log::warning("UpdateUserProfileHandler::Execute no user in the reply: " + error);
        }
    }
    if (user) {
        // The status text must be read before the next line, which moves the user out of the
        // optional.
        log::info("UpdateUserProfileHandler::Execute " + user->UserMessage.value_or(""));
        // The model receives a newly made object, not an edit of the one it held, so code still
        // keeping the earlier pointer goes on seeing the old values.
        mainUser->UserItem(std::make_shared<protocol::UserItem>(std::move(*user)));
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string("Profile updated."));
    } else {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                              std::string("Profile update failed."));
    }
    removeWaiting(dispatcher());
}

void UserCoinHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const std::string key = keyOf(event());
        addWaiting(dispatcher());
        log::info("UserCoinHandler::Execute request " + log::maskedKey(key));
        send(request(ClientOperationCode::UserCoin)
                 .put(ParameterKey::UserKey, net::Value(key))
                 .build());
        return;
    }
    log::info(replyLine("UserCoinHandler::Execute reply", *reply));
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        // The coins arrive as a JSON number under Text and the name as plain text under UserItem,
        // the parameter that holds a JSON user in the profile reply. Both are needed: with 1500
        // coins and the name Ann the box shows CHECK COIN, Ann and 1500; with one of them absent
        // no box opens.
        const auto coins = protocol::readJson<std::int64_t>(*reply, ParameterKey::Text);
        const auto name = protocol::readText(*reply, ParameterKey::UserItem);
        if (coins && name) {
            // The name is another player's text: escaped so it cannot add mark-up.
            message(dispatcher(),
                    common::MessageMarkup::Fill(common::MessageMarkup::TITLE, "CHECK COIN") +
                        common::MessageMarkup::Fill(common::MessageMarkup::MESSAGE, *name) +
                        common::MessageMarkup::Fill(common::MessageMarkup::COIN,
                                                    std::to_string(*coins)));
        } else {
            log::warning("UserCoinHandler::Execute the reply lacks the coins or the name");
        }
    }
    removeWaiting(dispatcher());
}

void UpdateUserPasswordHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const auto* item = event().dataAs<protocol::PasswordItem>();
        if (!item) {
            log::warning("UpdateUserPasswordHandler::Execute no password item");
            return;
        }
        // Both passwords are registered with the log before anything else happens to them, so
        // later log lines written while the request is built and sent can be masked. An absent
        // password is registered as an empty string.
        log::addSecret(item->Password_Current.value_or(""));
        log::addSecret(item->Password_New.value_or(""));
        addWaiting(dispatcher());
        log::info("UpdateUserPasswordHandler::Execute request");
        send(request(ClientOperationCode::UpdatePassword)
                 .serverType(protocol::ServerTypeCode::Proxy)
                 .putJson(ParameterKey::Payload, *item)
                 .build());
        return;
    }
    log::info(replyLine("UpdateUserPasswordHandler::Execute reply", *reply));
    removeWaiting(dispatcher());
    // Each code other than RETURN_OK reads as the same failure. The server's own message goes to
    // the log line above and is not shown to the player.
    message(dispatcher(), reply->ReturnCode() == protocol::RETURN_OK ? "Change Password Success"
                                                                     : "Change Password Failed");
}

void KickUserHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const auto* item = event().dataAs<protocol::KickItem>();
        if (!item) {
            log::warning("KickUserHandler::Execute no kick item");
            return;
        }
        // Only the log gets the masked key; the payload below carries the item as it came.
        log::info("KickUserHandler::Execute request " + log::maskedKey(item->UserKey.value_or("")));
        send(request(ClientOperationCode::KickUser).putJson(ParameterKey::Payload, *item).build());
        return;
    }
    log::info(replyLine("KickUserHandler::Execute reply", *reply));
    if (reply->ReturnCode() != protocol::RETURN_OK) {
        log::info("KickUserHandler::Execute kick failed");
    }
}

void UserLogHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    LogModel = injector.get<common::ILogModel>();
}

void UserLogHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        log::info("UserLogHandler::Execute request");
        // This request takes nothing from the event and sends no parameter beyond the module name.
        send(request(ClientOperationCode::UserLogList).build());
        return;
    }
    log::info(replyLine("UserLogHandler::Execute reply", *reply));
    if (reply->ReturnCode() != protocol::RETURN_OK) {
        return;
    }
    std::string error;
    const auto logs =
        protocol::readJson<std::vector<protocol::LogItem>>(*reply, ParameterKey::Payload, &error);
    // Tests whether the list could be read, not whether it has entries: an empty history passes
    // and is handed to the model as zero items.
    if (!logs) {
        log::warning("UserLogHandler::Execute no history in the reply: " + error);
        return;
    }
    // The model gets the history before the loop, which serves the log alone and changes no entry.
    LogModel->ADD(*logs);
    for (const auto& item : *logs) {
        log::info("UserLogHandler::Execute " + item.UserName.value_or("") + " " +
                  item.LogType.value_or("") + " " + item.Gem.value_or("") + " " +
                  item.Coin.value_or("") + " " + item.Message1.value_or("") + " " +
                  item.Message2.value_or("") + " " + item.ReadableCreatedAt.value_or(""));
    }
}

void ReportUserHandler::inject(ioc::Injector& injector) {
    ServiceHandler::inject(injector);
    // These three are optional: tryGet may leave them null, so watch() and the reply half test for
    // that. A report can then still be sent, just without a deadline.
    eventDispatcher = injector.tryGet<ioc::EventDispatcher>();
    contextView = injector.tryGet<common::ContextViewObject>();
    wait = injector.tryGet<ReportWait>();
}

// Starts the countdown that tells the player when no reply comes. It needs the shared wait object
// and a context owner that is an engine component to run the timer; without either it returns, and
// only a reply gives an outcome.
void ReportUserHandler::watch() {
    auto* host = contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (!wait || host == nullptr) {
        return;
    }
    // One timer serves all reports. A second report sent while the first is pending restarts the
    // full count, so the first one's timer cannot fire in the middle of the second's wait.
    wait->watch.stop();
    wait->watch = host->invoke(
        [to = std::weak_ptr<ioc::EventDispatcher>(eventDispatcher)] {
            log::info("ReportUserHandler::Execute no reply");
            if (const auto d = to.lock()) {
                d->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(ReportNotSent));
            }
        },
        ReportWait::ANSWER_SECONDS);
}

void ReportUserHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const std::string text(event().text().value_or(""));
        log::info("ReportUserHandler::Execute request " + text);
        send(
            request(ClientOperationCode::Report).put(ParameterKey::Text, net::Value(text)).build());
        watch();
        return;
    }
    if (wait) {
        // Stopped before the return code is looked at, because a refusal is an answer too; a timer
        // left running would add a second toast after the outcome was told.
        wait->watch.stop();
    }
    log::info(replyLine("ReportUserHandler::Execute reply", *reply));
    // The confirmation waits for the reply, so a refused report is not told
    // as sent.
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(ReportSent));
        return;
    }
    log::info("ReportUserHandler::Execute report failed");
    // A refusal's own text wins when there is one: "Already reported" is shown as it is, while an
    // absent or empty message becomes ReportNotSent.
    const std::string text = reply->DebugMessage().value_or("");
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                          text.empty() ? std::string(ReportNotSent) : text);
}

void InviteHandler::Execute() {
    const auto* reply = response();
    if (!reply) {
        const auto* room = event().dataAs<protocol::RoomItem>();
        if (!room) {
            log::warning("InviteHandler::Execute no room item");
            return;
        }
        // The event's item is const and belongs to the event, so the key is cleared on a copy.
        // Serialising the original would send the key along with the room.
        protocol::RoomItem invitation = *room;
        invitation.Key.reset();
        log::info("InviteHandler::Execute request " + invitation.RoomID.value_or(""));
        send(request(ClientOperationCode::Invite)
                 .putJson(ParameterKey::Payload, invitation)
                 .build());
        return;
    }
    log::info(replyLine("InviteHandler::Execute reply", *reply));
    // A refused invitation opens no box; its code and message appear only in the log line above.
    if (reply->ReturnCode() == protocol::RETURN_OK) {
        message(dispatcher(),
                common::MessageMarkup::Fill(common::MessageMarkup::TITLE, InviteSentTitle) +
                    common::MessageMarkup::Fill(common::MessageMarkup::MESSAGE, InviteSent));
    }
    removeWaiting(dispatcher());
}

}  // namespace quorva::main
