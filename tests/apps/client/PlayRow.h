// One row of the plays' end-to-end table: a play run headless against the
// local servers, and what its run must show.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/client/ClientApp.h"
#include "tests/apps/client/RoadRun.h"

namespace quorva::client {

// A line expected in its place in an order: the first line holding `part`,
// or, with `after`, the first one below the line the entry before matched.
struct Line {
    Line(const char* text) : part(text) {}  // NOLINT: rows list plain strings
    Line(std::string_view text, bool below) : part(text), after(below) {}
    std::string_view part;
    bool after = false;
};
inline Line After(std::string_view part) {
    return {part, true};
}

// How many lines hold `part`: exactly `times`, or at least that many.
struct Count {
    std::string_view part;
    int times = 0;
    bool atLeast = false;
};

struct PlayRow;

// A finished run of a row's play: its folder (data, pictures), its log, the
// program (its local servers keep every request) and its wall-clock span.
struct PlayRun {
    explicit PlayRun(const PlayRow& row);
    testing::TempDir dir;
    RunLog log;
    std::optional<ClientApp> app;
    int exit = -1;
    std::chrono::system_clock::time_point began;  // local wall clock
    std::chrono::system_clock::time_point ended;
};

struct PlayRow {
    std::string_view play;
    // The test's name when it is not the play's (a second run of one play).
    std::string_view name = {};
    // After --play NAME.
    std::vector<std::string_view> options = {"--verbose"};
    // Edits the local scenario for this run.
    std::function<void(nlohmann::json&)> scenario = {};
    // The run ends non-zero.
    bool fails = false;
    // A room play: no line holds a room key the scenario knows or the play
    // types, no room screen is missing, and the screenshot is written.
    bool room = false;
    // Each list in its order; every line of it found.
    std::vector<std::vector<Line>> order = {};
    std::vector<Count> counts = {};
    // Held by no line.
    std::vector<std::string_view> absent = {};
    // Written beside the screenshot, not empty.
    std::vector<std::string_view> pictures = {};
    // What the table's columns cannot say: requests the servers received, files.
    std::function<void(const PlayRun&)> check = {};

    std::string testName() const { return std::string(name.empty() ? play : name); }
    // Runs the checks of every column on a finished run.
    void verify(const PlayRun& run) const;
};

// The test's name, for the case list.
inline void PrintTo(const PlayRow& row, std::ostream* out) {
    *out << row.testName();
}

}  // namespace quorva::client
