/*
 * Tests how the photo pickers tell their subscribers what happened, and how a path prompt leads to
 * those notifications. Events are queued when they occur and handed out in poll, to every live
 * subscription in the order of subscribing. The desktop picker feeds this queue from the answer of
 * a prompt, which the tests replace by one that they answer themselves. The portal chooser is a
 * prompt too, and passes the question on to a fallback when no bus answers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/photopicker/DesktopPhotoPicker.h"
#include "platform/photopicker/PortalFileChooser.h"
#include "platform/photopicker/ScriptedPhotoPicker.h"
#include "tests/platform/photopicker/PhotoFiles.h"

namespace quorva::photopicker::testing {
namespace {

// Every notification a subscriber hears, as "who:what".
PickerHandlers noting(std::vector<std::string>& heard, const std::string& who) {
    // The handlers keep a reference to the list, so it must outlive the subscription; the name is
    // copied into each of them.
    PickerHandlers h;
    h.selected = [&heard, who](const std::string& p, int) {
        heard.push_back(who + ":selected " + p);
    };
    h.loaded = [&heard, who](const std::string& p, const image::Image& i, int) {
        heard.push_back(who + ":loaded " + p + " " + std::to_string(i.width));
    };
    h.error = [&heard, who](const std::string& t) { heard.push_back(who + ":error " + t); };
    h.cancelled = [&heard, who] { heard.push_back(who + ":cancelled"); };
    return h;
}

TEST(PickerHub, EverySubscriberHearsEachNotificationInOrderAtPollOnly) {
    ScriptedPhotoPicker picker;
    std::vector<std::string> heard;
    auto a = picker.subscribe(noting(heard, "a"));
    auto b = picker.subscribe(noting(heard, "b"));
    picker.error("denied");
    picker.cancelled();
    EXPECT_TRUE(heard.empty()) << "nothing before the frame's poll";
    picker.poll();
    // The first event reaches both subscribers before the second event reaches either.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:error denied", "b:error denied", "a:cancelled",
                                               "b:cancelled"}));
    heard.clear();
    // Dropping the subscription is all it takes to unsubscribe.
    b.reset();
    picker.error("again");
    picker.poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:error again"}));
    EXPECT_EQ(picker.subscribers(), 1u);
}

TEST(PickerHub, ASubscriberDroppedDuringADeliveryHearsNoMore) {
    ScriptedPhotoPicker picker;
    std::vector<std::string> heard;
    // Optional, so that the first subscriber's handler can end this subscription while the
    // delivery is still going on.
    std::optional<Subscription> second;
    PickerHandlers first;
    first.cancelled = [&] {
        heard.push_back("first");
        second.reset();
    };
    auto one = picker.subscribe(first);
    // Subscribed after the first, so its turn would come only after it has been dropped; it must
    // not hear even the event under way.
    second.emplace(picker.subscribe(noting(heard, "second")));
    picker.cancelled();
    picker.poll();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_EQ(picker.subscribers(), 1u);
}

TEST(PickerHub, ASubscriptionOutlivingThePickerIsHarmless) {
    Subscription kept;
    {
        ScriptedPhotoPicker picker;
        // Empty handlers are enough here, as only the lifetime matters: the picker is gone before
        // the subscription is reset.
        kept = picker.subscribe({});
    }
    kept.reset();
    EXPECT_FALSE(kept.active());
}

// The desktop picker with a prompt that answers what the test says.
struct ScriptedPrompt : IPathPrompt {
    // Questions are only collected, so a test decides when each is answered and can count how many
    // were asked.
    std::vector<Answer> asked;
    void ask(Answer answer) override { asked.push_back(std::move(answer)); }
};

TEST(DesktopPhotoPicker, ThePromptsAnswerBecomesAPickAnErrorOrACancel) {
    TempDir dir;
    write(dir.path / "me.jpg", jpeg(gradient(640, 480)));
    auto prompt = std::make_shared<ScriptedPrompt>();
    DesktopPhotoPicker picker(dir.path / "picker", prompt);
    std::vector<std::string> heard;
    auto sub = picker.subscribe(noting(heard, "v"));

    picker.browseImage(true, 1, 1);
    picker.browseImage(true, 1, 1);
    ASSERT_EQ(prompt->asked.size(), 1u) << "one prompt at a time";
    // Answering closes the prompt, which is why the later browseImage calls may ask again.
    prompt->asked[0]((dir.path / "me.jpg").string());
    picker.poll();
    ASSERT_EQ(heard.size(), 2u);
    const std::string path = heard[0].substr(std::string("v:selected ").size());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), dir.path / "picker");
    // The loaded picture is the centred square of the 640 x 480 source, so its width is 480.
    EXPECT_EQ(heard[1], "v:loaded " + path + " 480");
    EXPECT_TRUE(picker.readPicked(path).has_value());

    heard.clear();
    picker.browseImage(true, 1, 1);
    prompt->asked[1]((dir.path / "none.png").string());
    // The failed pick and the cancel both happen before one poll, which must deliver them in that
    // order.
    picker.browseImage(true, 1, 1);
    prompt->asked[2](std::nullopt);
    picker.poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"v:error Picture not found", "v:cancelled"}));
}

}  // namespace
}  // namespace quorva::photopicker::testing

namespace quorva::photopicker::testing {
namespace {

TEST(PortalFileChooser, WithoutAnAnsweringBusTheFallbackPromptAsks) {
    const char* was = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer serves
    // only to tell whether the variable was set.
    const std::string saved = was ? was : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorva-bus", 1);
    auto fallback = std::make_shared<ScriptedPrompt>();
    PortalFileChooser chooser(fallback);
    std::optional<std::string> got;
    chooser.ask([&](std::optional<std::string> path) { got = std::move(path); });
    // The chooser needs pump to be driven, and by the end of this call the question must have
    // reached the fallback.
    chooser.pump();
    EXPECT_FALSE(chooser.usedPortal());
    ASSERT_EQ(fallback->asked.size(), 1u);
    fallback->asked[0](std::string("/tmp/me.png"));
    EXPECT_EQ(got, "/tmp/me.png");
    // A variable that was unset is removed again rather than set to empty, so later tests see the
    // environment as it was.
    was ? ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1)
        : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace quorva::photopicker::testing
