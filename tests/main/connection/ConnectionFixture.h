#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/context/IContextModel.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "main/connection/IServerPeer.h"
#include "main/connection/QuorvaServerService.h"
#include "platform/engine/ManualClock.h"
#include "platform/ioc/Injector.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/Response.h"
#include "tests/support/FakeMainMachine.h"
#include "tests/support/ListedModules.h"

namespace quorva::main::testing {

// One delivery of a reply or event to a dispatcher.
struct Delivery {
    std::string to;
    std::int32_t key = 0;
    bool isResponse = false;
    std::optional<std::int32_t> subCode;
    // Read at the moment of delivery, so a test can tell whether the service rewrote key 42 on the
    // way.
    std::optional<std::string> key42;
    std::int16_t returnCode = 0;
};

// Notes every reply and event delivered on a dispatcher under the codes given.
inline void record(ioc::EventDispatcher& dispatcher, const std::string& name,
                   std::vector<Delivery>& into, std::vector<std::int32_t> codes) {
    for (auto code : codes) {
        // The listener holds the vector by reference but copies the name and code, so the vector
        // has to outlive every dispatch on this dispatcher, while the name may be a temporary.
        dispatcher.addListener(code, [&into, name, code](const ioc::Event& e) {
            Delivery d;
            d.to = name;
            d.key = code;
            // The payload type decides what is noted. Data that is neither a reply nor an event
            // still adds an entry, with isResponse false and the optional fields empty, so
            // unexpected dispatches also show up in the counts.
            if (const auto* r = e.dataAs<protocol::Response>()) {
                d.isResponse = true;
                d.subCode = r->SubCode();
                d.key42 = protocol::readText(*r->Parameters(), 42);
                d.returnCode = r->ReturnCode();
            } else if (const auto* ev = e.dataAs<protocol::Event>()) {
                d.subCode = ev->SubCode();
                d.key42 = protocol::readText(*ev->Parameters(), 42);
            }
            into.push_back(d);
        });
    }
}

// A registry entry reduced to an id and a dispatcher of its own, which is enough for routing
// tests. It has no module context behind it, so Context() gives null.
class FakeView : public common::IModuleContextView {
  public:
    explicit FakeView(std::string id) : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }
    std::uint8_t Code() const override { return 0; }
    void SetCode(std::uint8_t) override {}
    ioc::EventDispatcher& Dispatcher() override { return dispatcher_; }
    common::ModuleContext* Context() override { return nullptr; }

  private:
    std::string id_;
    ioc::EventDispatcher dispatcher_;
};

// Looks contexts up by id in a map of borrowed pointers. It owns none of them, so a view has to
// stay alive for as long as it is registered here.
class FakeRegistry : public common::IContextModel {
  public:
    std::vector<common::IModuleContextView*> Contexts() const override {
        std::vector<common::IModuleContextView*> all;
        for (const auto& [id, view] : views_) {
            all.push_back(view);
        }
        return all;
    }
    common::IModuleContextView* Context(const std::string& key) const override {
        auto it = views_.find(key);
        // An id that was not registered gives null; the tests for dropped messages rest on this.
        return it == views_.end() ? nullptr : it->second;
    }
    bool ADD(const std::string& key, common::IModuleContextView& view) override {
        // emplace leaves an existing entry alone, so a second view under the same key is refused
        // with false and the first one keeps receiving.
        return views_.emplace(key, &view).second;
    }
    void REMOVE(const std::string& key) override { views_.erase(key); }
    void Print() const override {}
    void CLEAR() override {}

  private:
    std::map<std::string, common::IModuleContextView*> views_;
};

using FakeModules = ::quorva::testing::ListedModules;

// Notes the triggers the connection fires.
struct FakeMachine : ::quorva::testing::FakeMainMachine {
    FakeMachine() : FakeMainMachine(common::MainStates::initialize) {}
};

// What one fake peer was asked to do.
struct PeerLog {
    std::string address;
    std::string application;
    std::uint32_t pingMs = 0;
    int services = 0;
    int disconnects = 0;
    // Set by the peer's destructor. The log is shared with the factory's list, so it can still be
    // read once the peer is gone.
    bool destroyed = false;
    std::vector<std::pair<std::uint8_t, net::ParameterTable>> sent;
};

class FakePeer : public IServerPeer {
  public:
    explicit FakePeer(std::shared_ptr<PeerLog> log) : log_(std::move(log)) {}
    ~FakePeer() override { log_->destroyed = true; }
    void setPingInterval(std::uint32_t ms) override { log_->pingMs = ms; }
    void connect(const std::string& address, const std::string& application) override {
        log_->address = address;
        log_->application = application;
    }
    void disconnect() override { ++log_->disconnects; }
    void service() override { ++log_->services; }
    void sendOperationRequest(std::uint8_t code, const net::ParameterTable& parameters,
                              bool reliable) override {
        // Unreliable requests leave no trace, so an entry in sent also proves that the service
        // asked for reliable delivery.
        if (reliable) {
            log_->sent.emplace_back(code, parameters);
        }
    }

  private:
    std::shared_ptr<PeerLog> log_;
};

class FakePeers : public IServerPeerFactory {
  public:
    std::vector<std::shared_ptr<PeerLog>> made;
    std::unique_ptr<IServerPeer> create(net::PeerListener&) override {
        // The log joins the list before the peer exists, so made[0] belongs to the first connect
        // and made[1] to the second. The listener is ignored: this peer reports nothing back, and
        // tests call the service's callbacks themselves.
        made.push_back(std::make_shared<PeerLog>());
        return std::make_unique<FakePeer>(made.back());
    }
};

// The connection with its neighbours: main dispatcher, registry with a few
// contexts, module list, state machine and clock; the peer factory is the
// fake one unless a test binds another.
struct Connection {
    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<ioc::EventDispatcher> main = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<FakeRegistry> registry = std::make_shared<FakeRegistry>();
    std::shared_ptr<FakeModules> modules = std::make_shared<FakeModules>();
    std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<FakePeers> peers = std::make_shared<FakePeers>();
    // Held through pointers so that growing the vector does not move a view; the registry and the
    // references returned by add() point straight at them.
    std::vector<std::unique_ptr<FakeView>> views;

    // With false the peer factory stays unbound, leaving the slot for a test that wants real
    // peers.
    explicit Connection(bool fakePeers = true) {
        injector->bindValue<ioc::EventDispatcher>(main);
        injector->bindValue<common::IContextModel>(registry);
        injector->bindValue<common::IModuleModel>(modules);
        injector->bindValue<common::IMainStateMachine>(machine);
        injector->bindValue<engine::IClock>(clock);
        if (fakePeers) {
            injector->bindValue<IServerPeerFactory>(peers);
        }
    }
    std::shared_ptr<QuorvaServerService> make() { return injector->make<QuorvaServerService>(); }
    FakeView& add(const std::string& id) {
        views.push_back(std::make_unique<FakeView>(id));
        // Ids should differ: for a repeated id the registry keeps the earlier view, and the one
        // returned here would receive nothing.
        registry->ADD(id, *views.back());
        return *views.back();
    }
};

// Collects log lines while alive.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        // The sink captures this, so the object must stay where it was built. Each line is copied,
        // as a string_view need not outlast the call. The destructor passes an empty sink instead
        // of restoring an earlier one, so two collectors should not overlap.
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setSink({}); }
    bool contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace quorva::main::testing
