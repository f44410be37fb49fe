/*
 * Checks when the factory opens its library and how it answers if that fails. Construction merely
 * takes a path and a callback for the options; ensureInit() does the opening and reports through
 * one of its two callbacks. After a failure the other methods must still answer, with nothing to
 * offer.
 */
#include "platform/videocall/PluginCallFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::videocall {
namespace {

TEST(PluginCallFactory, OpensTheLibraryAtTheFirstNeedWithTheOptionsOfThatMoment) {
    int asked = 0;
    // Counts how often the options are asked for, which shows both when the library is opened and
    // that it happens once.
    PluginCallFactory factory(QUORVA_WEBRTC_PLUGIN, [&asked] {
        ++asked;
        WebRtcOptions options;
        options.testCamera = true;
        options.soundDevices = false;
        return options;
    });
    EXPECT_FALSE(factory.loaded());
    EXPECT_EQ(asked, 0);

    bool ready = false;
    std::string failed;
    factory.ensureInit([&] { ready = true; }, [&](const std::string& why) { failed = why; });
    EXPECT_TRUE(ready) << failed;
    EXPECT_TRUE(factory.loaded());
    const auto cameras = factory.videoDevices();
    // This camera exists because testCamera was set, so finding it proves that the options reached
    // the library.
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), "Test Pattern"), cameras.end());
    EXPECT_TRUE(factory.canSelectVideoDevice());
    // Still one after ensureInit() and two further queries, so these reuse the opened library.
    EXPECT_EQ(asked, 1) << "opened once";
}

TEST(PluginCallFactory, ALibraryThatDoesNotOpenFailsInitWithTheReasonAndMakesNothing) {
    const struct {
        const char* name;
        const char* path;
    } rows[] = {
        {"no such file", "/nonexistent/libquorva_webrtc.so"},
        {"no entry point", "libm.so.6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PluginCallFactory factory(row.path, {});
        bool ready = false;
        std::string failed;
        factory.ensureInit([&] { ready = true; }, [&](const std::string& why) { failed = why; });
        EXPECT_FALSE(ready);
        // The reason has to name the path, so that a user can tell which library was meant.
        EXPECT_NE(failed.find(row.path), std::string::npos) << failed;
        EXPECT_FALSE(factory.loaded());
        EXPECT_EQ(factory.createCall({}), nullptr);
        EXPECT_TRUE(factory.videoDevices().empty());
        EXPECT_EQ(factory.defaultVideoDevice(), "");
    }
}

}  // namespace
}  // namespace quorva::videocall
