/*
 * Runs one row of the play table and checks what the run left behind. The constructor turns the
 * row into command-line options, writes an edited scenario if the row has one, and runs the client
 * to its end between two clock readings. verify then reads the finished run's log and folder,
 * column by column, and uses non-fatal expectations so that one run reports all its mismatches.
 */
#include "tests/apps/client/PlayRow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/config/RuntimePlatform.h"

namespace quorva::client {

PlayRun::PlayRun(const PlayRow& row) {
    std::vector<std::string> args{"--play", std::string(row.play)};
    args.insert(args.end(), row.options.begin(), row.options.end());
    if (row.scenario) {
        auto scenario = localScenario();
        row.scenario(scenario);
        const auto path = (dir.path() / "scenario.json").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the client is started with its path.
        std::ofstream(path) << scenario.dump();
        args.insert(args.end(), {"--scenario", path});
    }
    began = localNow();
    app.emplace(optionsFor(dir, args), scriptedVault);
    exit = app->run();
    ended = localNow();
    // The platform is the process's: the runs after this one run as the build's own.
    common::setCurrentPlatform(common::buildPlatform());
}

namespace {

// The rooms' keys the scenario knows and the plays type, and the room
// screens' lines that tell of a missing template.
constexpr std::string_view kRoomAbsent[] = {
    "rollers7",
    "wrong-key",
    "Prefab Not Found:: Room",
    "Prefab Not Found:: BuyIn",
    "Prefab Not Found:: Mobile",
    "TemplateLibrary::instantiate",
};

}  // namespace

void PlayRow::verify(const PlayRun& run) const {
    const RunLog& log = run.log;
    for (const auto& chain : order) {
        std::size_t previous = 0;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const Line& line = chain[k];
            const std::size_t found =
                line.after && k > 0 ? log.at(line.part, previous + 1) : log.at(line.part);
            EXPECT_LT(found, log.lines.size()) << "missing: " << line.part;
            if (k > 0) {
                EXPECT_LT(previous, found) << chain[k - 1].part << " before " << line.part;
            }
            previous = found;
        }
    }
    for (const Count& c : counts) {
        if (c.atLeast) {
            EXPECT_GE(log.count(c.part), c.times) << c.part;
        } else {
            EXPECT_EQ(log.count(c.part), c.times) << c.part;
        }
    }
    for (std::string_view part : absent) {
        EXPECT_EQ(log.count(part), 0) << part;
    }
    if (room) {
        for (std::string_view part : kRoomAbsent) {
            EXPECT_EQ(log.count(part), 0) << part;
        }
        EXPECT_GT(std::filesystem::file_size(run.dir.path() / "lobby.png"), 0u);
    }
    for (std::string_view picture : pictures) {
        const auto path = run.dir.path() / std::string(picture);
        EXPECT_TRUE(std::filesystem::exists(path)) << picture;
        // file_size throws for a file that is not there, which would end the checks before the
        // remaining pictures are looked at.
        if (std::filesystem::exists(path)) {
            EXPECT_GT(std::filesystem::file_size(path), 0u) << picture;
        }
    }
    if (check) {
        check(run);
    }
}

}  // namespace quorva::client
