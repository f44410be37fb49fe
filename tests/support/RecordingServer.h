#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/service/IQuorvaServerService.h"
#include "protocol/shared/IMessage.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::testing {

// A request as the server would receive it: a copy of its table, held by
// pointer so that a test reading only codes and texts needs none of the value
// types (one reading the table includes platform/net/Value.h).
struct SentRequest {
    std::uint8_t code = 0;
    std::shared_ptr<const net::ParameterTable> table;

    const net::ParameterTable& parameters() const { return *table; }
    std::optional<std::string> text(std::uint8_t key) const {
        return protocol::readText(*table, key);
    }
    // Any integer under key widened to 64 bits; none when absent or not one.
    std::optional<std::int64_t> integer(std::uint8_t key) const;
    bool has(std::uint8_t key) const;
    // The table's keys in ascending order.
    std::vector<std::uint8_t> keys() const;
};

// Notes every request handed to it, counts pumps and disconnects, and passes
// everything on to `next` when it has one (else it keeps its own dispatcher).
class RecordingServer : public common::IQuorvaServerService {
  public:
    using Sent = SentRequest;

    std::vector<Sent> sent;
    int updates = 0;
    int disconnects = 0;
    std::string refusal;  // what ConnectRefusal says
    std::shared_ptr<common::IQuorvaServerService> next;

    std::string ConnectRefusal() const override { return refusal; }

    std::shared_ptr<ioc::EventDispatcher> dispatcher() const override {
        return next ? next->dispatcher() : dispatcher_;
    }
    void dispatcher(std::shared_ptr<ioc::EventDispatcher> d) override {
        if (next) {
            next->dispatcher(std::move(d));
        } else {
            dispatcher_ = std::move(d);
        }
    }
    void ConnectToServer(const std::string& ip, const std::string& name) override {
        if (next) {
            next->ConnectToServer(ip, name);
        }
    }
    void Disconnect() override {
        ++disconnects;
        if (next) {
            next->Disconnect();
        }
    }
    void SendMessage(const protocol::IMessage* message) override;
    void Update() override {
        ++updates;
        if (next) {
            next->Update();
        }
    }

    int count(std::uint8_t code) const {
        int n = 0;
        for (const auto& s : sent) {
            n += s.code == code ? 1 : 0;
        }
        return n;
    }
    // The latest request with that code; none when there was none.
    const Sent* last(std::uint8_t code) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->code == code) {
                return &*it;
            }
        }
        return nullptr;
    }

  private:
    std::shared_ptr<ioc::EventDispatcher> dispatcher_;
};

}  // namespace quorva::testing
