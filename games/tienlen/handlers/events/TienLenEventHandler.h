#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rooms/RoomHandler.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::games::tienlen {

// Base of the Tien Len server's event handlers, in the common order: events
// before the first replay of the table are dropped, data that is no server
// event is ignored, the payload lies under the event code minus 20. A
// payload that is absent or malformed is logged and nothing changes.
class TienLenEventHandler : public common::RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        gameModel = injector.get<ITienLenGameModel>();
    }
    void Execute() final {
        if (!gameModel->InitComplete()) {
            return;
        }
        if (const auto* pushed = serverEvent()) {
            Apply(*pushed);
        }
    }

    std::shared_ptr<ITienLenGameModel> gameModel;

  protected:
    virtual void Apply(const protocol::Event& pushed) = 0;

    template <class T>
    std::optional<T> payload(const protocol::Event& pushed, std::string_view handler) const {
        const std::int32_t key = static_cast<std::int32_t>(pushed.Code()) - 20;
        std::string error;
        std::optional<T> value;
        if (key >= 0) {
            value =
                protocol::readJson<T>(*pushed.Parameters(), static_cast<std::uint8_t>(key), &error);
        }
        if (!value) {
            log::error(std::string(handler) + ":: dropped a malformed event: " + error);
        }
        return value;
    }
    // The entries of a list that may hold nulls, in order; the nulls are
    // left out with one log line.
    template <class T>
    static std::vector<std::optional<T>> present(const json::List<std::optional<T>>& list,
                                                 std::string_view handler) {
        std::vector<std::optional<T>> out;
        if (!list) {
            return out;
        }
        for (const auto& entry : *list) {
            if (entry) {
                out.push_back(entry);
            }
        }
        if (out.size() != list->size()) {
            log::warning(std::string(handler) + ":: skipped " +
                         std::to_string(list->size() - out.size()) + " null entries");
        }
        return out;
    }
    static bool isSeat(std::int32_t index) {
        return index >= 0 && index < protocol::tienlen::kSeatCount;
    }
};

}  // namespace quorva::games::tienlen
