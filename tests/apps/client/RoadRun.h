// What the end-to-end tests of the client program share: its options for a
// headless run in a folder of its own, a scripted key vault, and the run's log.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/client/ClientOptions.h"
#include "platform/settings/IKeyVault.h"
#include "tests/support/Poll.h"

namespace quorva::client {

// --headless with its data and screenshot (lobby.png) in `dir`, then `extra`.
ClientOptions optionsFor(const testing::TempDir& dir, std::vector<std::string> extra);

// The remembered logins' key goes to a scripted vault, never to a desktop's.
std::unique_ptr<settings::IKeyVault> scriptedVault(const std::filesystem::path&);

bool has(const std::vector<std::string>& names, const std::string& name);

// The local servers' scenario, to edit for a run.
nlohmann::json localScenario();

// The file's bytes; none for a file that cannot be read.
std::string fileText(const std::filesystem::path& file);

// The local wall clock, as the client reads it.
std::chrono::system_clock::time_point localNow();

// The log lines of one run, in order, while it lives.
struct RunLog {
    std::vector<std::string> lines;
    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    // How many lines hold part.
    int count(std::string_view part) const;
    // Where the first line holding part is, from line `from` on; lines.size() when none does.
    std::size_t at(std::string_view part, std::size_t from = 0) const;
};

// The tail of each line holding `mark`, in order (a table state per line).
std::vector<std::string> tailsAfter(const RunLog& log, std::string_view mark);

}  // namespace quorva::client
