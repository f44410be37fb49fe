#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    static bool isSeat(std::int32_t index) {
        return index >= 0 && index < protocol::tienlen::kSeatCount;
    }
};

}  // namespace quorva::games::tienlen
