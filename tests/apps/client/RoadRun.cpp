/*
 * Helpers for running the client end to end: they build its options, read scenarios and files,
 * give local time and collect the log. A RunLog receives lines from its construction to its
 * destruction, so it has to exist before the client runs.
 */
#include "tests/apps/client/RoadRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/settings/MemoryKeyVault.h"

namespace quorva::client {

ClientOptions optionsFor(const testing::TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data", (dir.path() / "data").string(),
                                  "--screenshot", (dir.path() / "lobby.png").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    // Options that do not parse fail the test but do not stop it: the caller gets default options,
    // and the parser's message is in the failure.
    auto options = ClientOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(ClientOptions{});
}

std::unique_ptr<settings::IKeyVault> scriptedVault(const std::filesystem::path&) {
    return std::make_unique<settings::MemoryKeyVault>();
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

nlohmann::json localScenario() {
    std::ifstream in(QUORVA_SOURCE_DIR "/tools/devserver/game/scenarios/lobby.json");
    return nlohmann::json::parse(in);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::chrono::system_clock::time_point localNow() {
    const time_t now = ::time(nullptr);
    tm local{};
    ::localtime_r(&now, &local);
    // Shifts the time point by the zone's offset, so 12:00 UTC at +7200 s becomes 14:00. The
    // result is no longer a true UTC instant and may be compared only with times shifted the same
    // way.
    return std::chrono::system_clock::now() + std::chrono::seconds(local.tm_gmtoff);
}

RunLog::RunLog() {
    // The sink holds this object's address, so the log cannot be copied, and the destructor
    // removes the sink before lines is destroyed.
    log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
}

RunLog::~RunLog() {
    log::setSink({});
}

int RunLog::count(std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(part) != std::string::npos;
    }));
}

std::size_t RunLog::at(std::string_view part, std::size_t from) const {
    // Callers may pass a start past the end, such as one more than the "not found" result;
    // clamping keeps the iterator valid and gives lines.size() again.
    from = std::min(from, lines.size());
    const auto it = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                 [&](const auto& l) { return l.find(part) != std::string::npos; });
    return static_cast<std::size_t>(it - lines.begin());
}

std::vector<std::string> tailsAfter(const RunLog& log, std::string_view mark) {
    std::vector<std::string> tails;
    for (const auto& line : log.lines) {
        // The first mark in a line decides. A line that ends with the mark gives an empty tail, so
        // there is one entry per matching line.
        if (const auto at = line.find(mark); at != std::string::npos) {
            tails.push_back(line.substr(at + mark.size()));
        }
    }
    return tails;
}

}  // namespace quorva::client
