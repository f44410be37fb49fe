#pragma once

#include <string_view>
#include <vector>

#include "platform/ioc/EventKey.h"
#include "protocol/shared/BankItem.h"

namespace quorva::common {

// The player's coin and gem history as last received.
class ILogModel {
  public:
    // Data: the received list.
    static constexpr ioc::Key<std::vector<protocol::LogItem>> LOG_LIST_UPDATE{"LOG_LIST_UPDATE"};

    virtual ~ILogModel() = default;

    virtual std::vector<protocol::LogItem>& LogList() = 0;
    // Appends one entry without an announcement.
    virtual void ADD(protocol::LogItem logItem) = 0;
    // Replaces the history and announces "LOG_LIST_UPDATE" with the given list.
    virtual void ADD(const std::vector<protocol::LogItem>& logItems) = 0;
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
