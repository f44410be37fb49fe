/*
 * Plays a scenario to the clients of a network host and records what they ask. Each request is
 * stored, matched to a plan and answered at once, while further parts and events go into one list
 * ordered by due time. Nothing runs by itself: each service() call takes in requests, starts
 * repeat rounds that have come due, sends what is ready and then carries out the disconnects that
 * plans asked for. Requests, session values, pending messages and repeats all live in the Impl
 * object, which is also the host's listener.
 */
#include "tools/devserver/game/GameServer.h"

#include "platform/log/Log.h"
#include "platform/net/Codec.h"
#include "platform/net/ServerHost.h"
#include "tools/devserver/game/Plans.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace quorva::devserver {
namespace {

// Declared ahead because values and tables size each other: a value may hold a table, and a table
// holds values.
std::size_t wireBytes(const net::ParameterTable& table);

// A value's bytes on the wire as the encoder writes them, caps aside.
std::size_t wireBytes(const net::Value& value) {
    std::size_t n = 1;  // the tag
    switch (value.type()) {
        case net::ValueType::Null:
            return n;
        case net::ValueType::Bool:
        case net::ValueType::U8:
            return n + 1;
        case net::ValueType::I16:
            return n + 2;
        case net::ValueType::I32:
        case net::ValueType::F32:
            return n + 4;
        case net::ValueType::I64:
        case net::ValueType::F64:
            return n + 8;
        // Four bytes come before the content, so the text "abc" takes 1 + 4 + 3 = 8 bytes.
        case net::ValueType::Text:
            return n + 4 + value.get<std::string>()->size();
        case net::ValueType::Bytes:
            return n + 4 + value.get<net::Bytes>()->size();
        case net::ValueType::Array:
            // Each element is sized with its own tag: an array of two I32 values takes 1 + 4 + 5 +
            // 5 = 15 bytes.
            n += 4;
            for (const auto& element : *value.get<net::ValueArray>()) {
                n += wireBytes(element);
            }
            return n;
        case net::ValueType::Table:
            return n + wireBytes(*value.table());
    }
    return n;
}

// Two bytes for the table, then one key byte and the tagged value per entry. A table with a single
// I32 takes 2 + 1 + 5 = 8 bytes.
std::size_t wireBytes(const net::ParameterTable& table) {
    std::size_t n = 2;
    for (const auto& [key, value] : table) {
        n += 1 + wireBytes(value);
    }
    return n;
}

}  // namespace

class GameServer::Impl : public net::ServerListener {
  public:
    explicit Impl(Scenario scenario) : scenario_(std::move(scenario)) {}

    void service();
    bool pushEvent(net::ClientId client, const net::EventData& event);
    void disconnect(net::ClientId client, net::DisconnectReason reason);

    Scenario scenario_;
    // Keyed by the whole placeholder, "${name}", so that substitute() can search for the key as it
    // stands.
    std::map<std::string, std::string> variables_;
    std::unique_ptr<net::ServerHost> host_;
    std::string publicKey_;
    // Grows with each request and is not trimmed here, because askedSince() looks back through it.
    // Requests of clients that have left stay in it too.
    std::vector<ReceivedRequest> requests_;

  private:
    using Clock = std::chrono::steady_clock;
    // An event (code and parameters), or a further part of a reply.
    struct Due {
        Clock::time_point at;
        net::ClientId client;
        // Chooses between sendReply() and pushEvent() when the message falls due.
        bool reply = false;
        bool broadcast = false;  // an event to every connected client
        // Events are held in a response as well; for them just the code and the parameters are
        // used.
        net::OperationResponse message;
        // Sent only if the client did (not) ask this operation since `since`.
        std::optional<std::uint8_t> ifRequested;
        std::optional<std::uint8_t> unlessRequested;
        // The start of the timeline this belongs to, not the moment it was queued. In a repeat
        // round it is the round's planned start.
        Clock::time_point since;
    };
    // A reply's timeline that runs again each round until the client leaves.
    struct Repeating {
        net::ClientId client;
        std::vector<EventPlan> events;
        // A copy of the request that began the timeline, so later rounds build their parameters
        // from the same values.
        net::ParameterTable request;
        RepeatPlan repeat;
        // The planned start of the next round; the first round is scheduled together with the
        // reply.
        Clock::time_point next;
    };

    bool onClientConnected(net::ClientId client, const std::string& applicationName) override;
    void onOperationRequest(net::ClientId client, const net::OperationRequest& request) override;
    void onClientDisconnected(net::ClientId client) override;
    void schedule(net::ClientId client, const std::vector<EventPlan>& plans,
                  const net::ParameterTable& request, Clock::time_point start = Clock::now());
    void runRepeats();
    bool askedSince(net::ClientId client, std::uint8_t code, Clock::time_point since) const;
    void scheduleParts(net::ClientId client, std::uint8_t code, const std::vector<PartPlan>& parts,
                       const net::ParameterTable& request);
    void sendDue();
    void sendReply(net::ClientId client, const net::OperationResponse& response);
    void logUnsent(std::string_view kind, std::uint8_t code, net::ClientId client,
                   std::size_t bytes) const;

    void substitute(net::ParameterTable& parameters) const;

    // Each client's value under the scenario's session key.
    std::map<net::ClientId, net::Value> sessions_;
    std::vector<Due> due_;
    std::vector<Repeating> repeating_;
    // Disconnects wait here until service() has sent what is due, so that a plan's reply and its
    // undelayed events go ahead of them.
    std::vector<std::pair<net::ClientId, net::DisconnectReason>> closing_;
};

// The request is copied once into a shared constant object, so copies of this record share it and
// it outlives the host's callback.
ReceivedRequest::ReceivedRequest(net::ClientId client, const net::OperationRequest& request,
                                 std::chrono::steady_clock::time_point arrived)
    : client(client),
      arrived(arrived),
      code_(request.code),
      request_(std::make_shared<const net::OperationRequest>(request)) {}

std::optional<std::int64_t> ReceivedRequest::integer(std::uint8_t key) const {
    const auto* value = request_->parameters.find(key);
    return value ? value->asInt64() : std::nullopt;
}

std::optional<std::string> ReceivedRequest::text(std::uint8_t key) const {
    return request_->parameters.text(key);
}

const net::OperationRequest& ReceivedRequest::request() const {
    return *request_;
}

std::unique_ptr<GameServer> GameServer::start(Scenario scenario, const GameServerOptions& options,
                                              std::string& error) {
    std::ifstream in(options.keyFile);
    std::stringstream text;
    text << in.rdbuf();
    auto key = net::KeyPair::fromPrivateHex(text.str());
    if (!key) {
        error = "no server key in " + options.keyFile;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(std::move(scenario));
    // The public half must be read before the key is moved into the host below.
    impl->publicKey_ = key->publicHex();
    net::ServerSettings settings;
    settings.port = options.port;
    settings.timeoutMs = options.timeoutMs;
    // The host is given *impl as its listener. Impl is on the heap, so its address stays the same
    // when the pointer moves into the GameServer.
    impl->host_ = net::ServerHost::create(*impl, std::move(*key), settings, error);
    if (!impl->host_) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<GameServer>(new GameServer(std::move(impl)));
}

GameServer::GameServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GameServer::~GameServer() = default;

std::uint16_t GameServer::port() const {
    return impl_->host_->port();
}
const std::string& GameServer::publicKey() const {
    return impl_->publicKey_;
}
void GameServer::service() {
    impl_->service();
}
const std::vector<ReceivedRequest>& GameServer::requests() const {
    return impl_->requests_;
}

void GameServer::setVariable(const std::string& name, std::string value) {
    // Setting a name again replaces its value for later replies; replies already sent keep the old
    // one.
    impl_->variables_["${" + name + "}"] = std::move(value);
}

std::vector<net::ClientId> GameServer::clients() const {
    return impl_->host_->clients();
}

bool GameServer::pushEvent(net::ClientId client, const net::EventData& event) {
    return impl_->pushEvent(client, event);
}

void GameServer::disconnect(net::ClientId client, net::DisconnectReason reason) {
    impl_->disconnect(client, reason);
}

// The order matters. The first host pass delivers requests, which queue parts, events and
// disconnects; repeats then add their rounds before sendDue() runs, and disconnects follow the
// sends. The last pass gives the host a turn right away instead of at the next poll.
void GameServer::Impl::service() {
    host_->service();
    runRepeats();
    sendDue();
    for (auto [client, reason] : closing_) {
        host_->disconnect(client, reason);
    }
    closing_.clear();
    host_->service();
}

bool GameServer::Impl::onClientConnected(net::ClientId client, const std::string& applicationName) {
    // A scenario that names no application accepts every client.
    if (!scenario_.application().empty() && applicationName != scenario_.application()) {
        log::warning("GameServer: refused application \"" + applicationName + "\"");
        return false;
    }
    // There is no request yet, so values that copy from one find an empty table and are left out
    // of these events.
    schedule(client, scenario_.onConnect(), {});
    return true;
}

void GameServer::Impl::onOperationRequest(net::ClientId client,
                                          const net::OperationRequest& asked) {
    // Recorded as it arrived, before the session value is filled in, and also when no plan answers
    // it. The time is taken before the reply's timeline starts, so that timeline's conditions look
    // at requests that follow.
    requests_.emplace_back(client, asked, Clock::now());
    net::OperationRequest request = asked;
    // A value sent once under the session key is remembered per client and added to later requests
    // that lack it. With session key 7, a client that sends 7: "abc" and then asks without 7 is
    // matched and answered as if it had sent "abc" again.
    if (const auto& key = scenario_.session()) {
        if (const auto* value = request.parameters.find(*key)) {
            sessions_[client] = *value;
        } else if (const auto it = sessions_.find(client); it != sessions_.end()) {
            request.parameters.set(*key, it->second);
        }
    }
    // Done before the plan is looked up, so a repeat ends even when the operation that ends it has
    // no reply. Events of a round already queued are still sent.
    std::erase_if(repeating_, [&](const Repeating& r) {
        return r.client == client && r.repeat.until == request.code;
    });
    // The lookup also moves a sequence on to its next plan, so it must happen once per request.
    // Without a plan the client gets no reply at all.
    const auto* plan = scenario_.replyFor(request.code, request.parameters);
    if (!plan) {
        return;
    }
    net::OperationResponse response;
    response.code = request.code;
    response.returnCode = plan->returnCode;
    response.debugMessage = plan->debugMessage;
    *response.parameters = build(plan->parameters, request.parameters);
    substitute(*response.parameters);
    // Sent directly, not through the list, so it precedes its own parts and events. The parts are
    // queued before schedule(), whose closing sendDue() also sends those without a delay.
    sendReply(client, response);
    scheduleParts(client, request.code, plan->parts, request.parameters);
    schedule(client, plan->events, request.parameters);
    if (plan->repeat) {
        // Asked again (the table's snapshot): one timeline, started anew.
        std::erase_if(repeating_, [&](const Repeating& r) {
            // Repeats are told apart by client and ending operation, not by the operation that
            // started them. Two operations with the same `until` therefore replace each other's
            // timeline.
            return r.client == client && r.repeat.until == plan->repeat->until;
        });
        // The events were just scheduled as the first round, so with everyMs 5000 the second
        // starts 5000 ms from now.
        repeating_.push_back({client, plan->events, request.parameters, *plan->repeat,
                              Clock::now() + std::chrono::milliseconds(plan->repeat->everyMs)});
    }
    if (plan->disconnect) {
        closing_.emplace_back(client, *plan->disconnect);
    }
}

// Replaces placeholders in the table's own text values; texts inside arrays or nested tables are
// not visited. Changes are collected first and set afterwards, so the table is not altered while
// it is being walked.
void GameServer::Impl::substitute(net::ParameterTable& parameters) const {
    if (variables_.empty()) {
        return;
    }
    std::vector<std::pair<std::uint8_t, std::string>> changes;
    for (const auto& [key, value] : parameters) {
        if (!value.isText()) {
            continue;
        }
        std::string text = *value.toText();
        bool changed = false;
        // Variables are applied in the order of their names to the text as changed so far, so a
        // value may bring in a placeholder that a later name then fills.
        for (const auto& [name, replacement] : variables_) {
            // The search resumes behind the inserted value, so a value containing its own
            // placeholder cannot loop. Replacing "${a}" by "x${a}" at 0 continues at 5.
            for (auto at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + replacement.size())) {
                text.replace(at, name.size(), replacement);
                changed = true;
            }
        }
        if (changed) {
            changes.emplace_back(key, std::move(text));
        }
    }
    for (auto& [key, text] : changes) {
        parameters.set(key, net::Value(std::move(text)));
    }
}

void GameServer::Impl::onClientDisconnected(net::ClientId client) {
    sessions_.erase(client);
    // A broadcast stays queued, since it is meant for the other clients as well.
    std::erase_if(due_, [client](const Due& d) { return d.client == client && !d.broadcast; });
    std::erase_if(repeating_, [client](const Repeating& r) { return r.client == client; });
}

void GameServer::Impl::runRepeats() {
    const auto now = Clock::now();
    for (auto& r : repeating_) {
        // Catches up on all missed rounds after a slow poll. With everyMs 1000, next at 1000 and
        // now at 3500, rounds start at 1000, 2000 and 3000, and next becomes 4000. Counting from
        // the planned start keeps the period from drifting.
        while (r.next <= now) {
            schedule(r.client, r.events, r.request, r.next);
            r.next += std::chrono::milliseconds(r.repeat.everyMs);
        }
    }
}

bool GameServer::Impl::askedSince(net::ClientId client, std::uint8_t code,
                                  Clock::time_point since) const {
    // A request that arrived exactly at `since` counts as asked.
    return std::any_of(requests_.begin(), requests_.end(), [&](const ReceivedRequest& r) {
        return r.client == client && r.code() == code && r.arrived >= since;
    });
}

void GameServer::Impl::schedule(net::ClientId client, const std::vector<EventPlan>& plans,
                                const net::ParameterTable& request, Clock::time_point start) {
    // Each delay counts from the start, not from the event before: delays of 100 and 300 fall due
    // at 100 and 300. Parameters are built now, so a time value shows the moment of scheduling,
    // whereas the conditions are judged when the event is due.
    for (const auto& plan : plans) {
        net::OperationResponse event;
        event.code = plan.code;
        *event.parameters = build(plan.parameters, request);
        due_.push_back({start + std::chrono::milliseconds(plan.delayMs), client, false,
                        plan.broadcast, std::move(event), plan.ifRequested, plan.unlessRequested,
                        start});
    }
    // Events without a delay go out now instead of waiting for the next step of service().
    sendDue();
}

void GameServer::Impl::scheduleParts(net::ClientId client, std::uint8_t code,
                                     const std::vector<PartPlan>& parts,
                                     const net::ParameterTable& request) {
    auto at = Clock::now();
    for (const auto& part : parts) {
        // Delays add up here, unlike those of events: parts with 100 and 300 fall due at 100 and
        // 400.
        at += std::chrono::milliseconds(part.delayMs);
        net::OperationResponse response;
        response.code = code;
        response.returnCode = part.returnCode;
        response.debugMessage = part.debugMessage;
        *response.parameters = build(part.parameters, request);
        // The fields left out are empty conditions, so a part is sent unconditionally.
        due_.push_back({at, client, true, false, std::move(response)});
    }
}

void GameServer::Impl::sendDue() {
    auto now = Clock::now();
    // Keep the scenario's order among events that fall due together.
    std::stable_sort(due_.begin(), due_.end(),
                     [](const Due& a, const Due& b) { return a.at < b.at; });
    // After the sort the ready entries form a prefix that ends at the first one still in the
    // future.
    auto end = std::find_if(due_.begin(), due_.end(), [now](const Due& d) { return d.at > now; });
    // Taken out first: sending may not add to the list being walked.
    std::vector<Due> ready(std::make_move_iterator(due_.begin()), std::make_move_iterator(end));
    due_.erase(due_.begin(), end);
    for (auto it = ready.begin(); it != ready.end(); ++it) {
        // A condition is judged once, when its event falls due. An event that fails it is dropped,
        // not put off.
        if ((it->ifRequested && !askedSince(it->client, *it->ifRequested, it->since)) ||
            (it->unlessRequested && askedSince(it->client, *it->unlessRequested, it->since))) {
            continue;
        }
        if (!it->reply && it->broadcast) {
            // The clients are listed at sending time, so one that joined after the event was
            // scheduled gets it too.
            for (const net::ClientId to : host_->clients()) {
                pushEvent(to, {it->message.code, it->message.parameters});
            }
        } else if (!it->reply) {
            pushEvent(it->client, {it->message.code, it->message.parameters});
        } else {
            sendReply(it->client, it->message);
        }
    }
}

bool GameServer::Impl::pushEvent(net::ClientId client, const net::EventData& event) {
    if (host_->sendEvent(client, event)) {
        return true;
    }
    // The size is worked out just for the log, after the host has refused the message.
    logUnsent("event", event.code, client, 2 + wireBytes(*event.parameters));
    return false;
}

void GameServer::Impl::sendReply(net::ClientId client, const net::OperationResponse& response) {
    if (host_->sendResponse(client, response)) {
        return;
    }
    // An absent debug message adds nothing, while "ok" adds 4 + 2 = 6 bytes.
    const std::size_t debugBytes = response.debugMessage ? 4 + response.debugMessage->size() : 0;
    logUnsent("reply", response.code, client, 5 + debugBytes + wireBytes(*response.parameters));
}

void GameServer::Impl::logUnsent(std::string_view kind, std::uint8_t code, net::ClientId client,
                                 std::size_t bytes) const {
    const auto connected = host_->clients();
    const bool gone = std::find(connected.begin(), connected.end(), client) == connected.end();
    log::warning(
        "GameServer: " + std::string(kind) + " " + std::to_string(code) + " of " +
        std::to_string(bytes) + " bytes to client " + std::to_string(client) + " not sent: " +
        (gone ? std::string("the client is gone")
              : "the transport takes up to " + std::to_string(net::Limits::kMaxMessageBytes) +
                    " bytes a message and " + std::to_string(net::Limits::kMaxTextBytes) +
                    " a text"));
}

// Acts at once, unlike a disconnect in a plan, which waits in closing_ for the due messages.
void GameServer::Impl::disconnect(net::ClientId client, net::DisconnectReason reason) {
    host_->disconnect(client, reason);
}

}  // namespace quorva::devserver
