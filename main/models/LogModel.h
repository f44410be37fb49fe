/*
 * Holds the log entries in memory and offers them as one list; only replacing the whole list is
 * announced.
 */
#pragma once

#include <memory>
#include <string_view>

#include "main/models/ILogModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"

namespace quorva::main {

class LogModel : public ILogModel {
  public:
    static constexpr ioc::Key<std::vector<protocol::LogItem>> LOG_LIST_UPDATE{"LOG_LIST_UPDATE"};

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    // Hands out the held list itself, so a caller's changes reach the model without an event.
    std::vector<protocol::LogItem>& LogList() override { return Logs; }
    // Appends one entry, duplicates included, without announcing it.
    void ADD(protocol::LogItem logItem) override { Logs.push_back(std::move(logItem)); }
    void ADD(const std::vector<protocol::LogItem>& logItems) override;
    void CLEAR() override { Logs.clear(); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::vector<protocol::LogItem> Logs;
};

}  // namespace quorva::main
