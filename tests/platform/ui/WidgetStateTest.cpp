/*
 * Checks the state behind sliders, text fields and toggle groups, with no scene, canvas or clock.
 * Calls go straight to the state objects, and the tests compare both the resulting value and the
 * notices sent. SliderValue and TextEntry report through events that the tests record in a list,
 * while ToggleSet returns its changes from each call. The order and number of notices are part of
 * what is checked, so an extra or repeated one fails a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/SliderValue.h"
#include "platform/ui/TextEntry.h"

namespace quorva::ui {
namespace {

TEST(SliderValue, ClampsIntoBoundsAndNotifiesEveryChange) {
    SliderValue s;
    std::vector<float> seen;
    s.changed.add([&](float v) { seen.push_back(v); });
    s.setMaxValue(10);
    s.setValue(4);
    s.setValue(4);     // same value: no notice
    s.setValue(25);    // clamped to 10
    s.setMaxValue(6);  // a bound moves the value: notice
    s.setMinValue(8);  // bounds in either order: value kept inside [6, 8]
    // Silent, but the value really becomes 7. That is why the next call, clamped from -3 to 6,
    // counts as a change and adds the last 6 to the list.
    s.setValueWithoutNotify(7);
    s.setValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 6, 6}));
    EXPECT_FLOAT_EQ(s.value(), 6);
    // With the bounds swapped the formula still holds: (6 - 8) / (6 - 8) = 1.
    EXPECT_FLOAT_EQ(s.normalized(), 1);  // min 8, max 6: at the max end

    SliderValue whole;
    whole.setMaxValue(10);
    whole.setWholeNumbers(true);
    whole.setValue(3.6F);
    EXPECT_FLOAT_EQ(whole.value(), 4);
}

TEST(TextEntry, ContentTypesAndLimitFilterInput) {
    struct Case {
        ContentType type;
        // 0 means no limit.
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // The limit counts characters, not bytes: of four two-byte characters three are kept. Rejected
    // characters don't use it up, so the Pin "12a345" with limit 4 gives "1234". A minus sign is
    // kept only at the start and a decimal point only once; later ones are dropped and the digits
    // after them stay. Alphanumeric refuses the non-ASCII letter too. A single-line entry drops
    // the line break and joins both parts.
    const Case cases[] = {
        {ContentType::Standard, 0, "hi there", "hi there", "hi there"},
        {ContentType::Standard, 5, "hello world", "hello", "hello"},
        {ContentType::Standard, 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {ContentType::IntegerNumber, 0, "-12-3a4", "-1234", "-1234"},
        {ContentType::DecimalNumber, 0, "1.2.5", "1.25", "1.25"},
        {ContentType::Alphanumeric, 0, "ab_c-9\xC3\xA9", "abc9", "abc9"},
        {ContentType::EmailAddress, 0, "a b@c.d", "ab@c.d", "ab@c.d"},
        {ContentType::Password, 0, "s3cret", "s3cret", "******"},
        {ContentType::Pin, 4, "12a345", "1234", "****"},
        {ContentType::Standard, 0, "one\ntwo", "onetwo", "onetwo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TextEntry e;
        e.setContentType(c.type);
        e.setCharacterLimit(c.limit);
        // Has to come before type, as an entry without focus ignores typing.
        e.focus();
        e.type(c.typed);
        EXPECT_EQ(e.text(), c.text);
        EXPECT_EQ(e.shownText(), c.shown);
    }
}

// All four events write to one log, so their order across events is checked as well as their
// content.
TEST(TextEntry, EditingEventsAndKeyboardStatus) {
    TextEntry e;
    std::vector<std::string> log;
    e.valueChanged.add([&](const std::string& t) { log.push_back("changed " + t); });
    e.submit.add([&](const std::string& t) { log.push_back("submit " + t); });
    e.endEdit.add([&](const std::string& t) { log.push_back("end " + t); });
    e.keyboardDoneEvent.add([&] { log.push_back("done"); });

    e.type("ignored");  // not focused
    e.focus();
    EXPECT_EQ(e.keyboardStatus(), KeyboardStatus::Visible);
    // One call to type gives one notice for the whole string, not one per letter.
    e.type("ab");
    e.backspace();
    // On a single line, Return submits first, then ends the edit and gives up the focus.
    e.pressReturn();
    EXPECT_FALSE(e.focused());
    EXPECT_EQ(e.keyboardStatus(), KeyboardStatus::Done);
    e.setText("x");
    e.setTextWithoutNotify("y");
    e.focus();
    // Closing the keyboard ends the edit without a submit. The end notice carries "y", the current
    // text, although setting it sent no notice.
    e.keyboardDone();
    e.blur();  // already left: no second end of edit
    EXPECT_EQ(log, (std::vector<std::string>{"changed ab", "changed a", "submit a", "end a",
                                             "changed x", "done", "end y"}));

    TextEntry multi;
    multi.setMultiLine(true);
    multi.focus();
    multi.type("a");
    // With several lines Return is plain input: it adds a line break and the focus stays.
    multi.pressReturn();
    EXPECT_EQ(multi.text(), "a\n");
    EXPECT_TRUE(multi.focused());
    multi.blur();
    // Leaving by blur is told apart from finishing, which gives Done.
    EXPECT_EQ(multi.keyboardStatus(), KeyboardStatus::LostFocus);
}

}  // namespace
}  // namespace quorva::ui

#include "platform/ui/ToggleSet.h"

namespace quorva::ui {
namespace {

TEST(ToggleSet, AnnouncesOnlyChangesOldOffBeforeNewOn) {
    enum class Op { Set, Press, AllOff };
    // The index is not read for AllOff, and on is read only for Set. A firstOn of -1 means no
    // toggle is on.
    struct Step {
        Op op;
        int index;
        bool on;
        std::vector<ToggleChange> changes;
        int firstOn;
    };
    struct Case {
        const char* name;
        bool allowSwitchOff;
        std::vector<Step> steps;
    };
    // Press acts like a user and obeys allowSwitchOff; Set acts like code and may turn off the
    // only toggle that is on. Turning on 2 while 0 is on reports {0, false} and then {2, true}, so
    // a listener does not see two toggles on at once.
    const Case cases[] = {
        {"switching between toggles",
         false,
         {{Op::Set, 0, true, {{0, true}}, 0},
          {Op::Set, 2, true, {{0, false}, {2, true}}, 2},
          {Op::Press, 1, false, {{2, false}, {1, true}}, 1},
          {Op::Set, 1, true, {}, 1}}},
        {"the on toggle stays on when pressed",
         false,
         {{Op::Press, 1, false, {{1, true}}, 1}, {Op::Press, 1, false, {}, 1}}},
        {"pressing off when allowed",
         true,
         {{Op::Press, 1, false, {{1, true}}, 1}, {Op::Press, 1, false, {{1, false}}, -1}}},
        {"code may turn the on toggle off",
         false,
         {{Op::Set, 0, true, {{0, true}}, 0}, {Op::Set, 0, false, {{0, false}}, -1}}},
        {"all off notifies only those that were on",
         false,
         {{Op::Set, 2, true, {{2, true}}, 2},
          {Op::AllOff, 0, false, {{2, false}}, -1},
          {Op::AllOff, 0, false, {}, -1}}},
        {"out of range does nothing", false, {{Op::Set, 7, true, {}, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One set lives through all steps of a case, so each step starts from the state the last
        // one left.
        ToggleSet set;
        set.setAllowSwitchOff(c.allowSwitchOff);
        // Three toggles, all off: valid indexes are 0 to 2, which puts 7 out of range.
        for (int i = 0; i < 3; ++i) {
            set.add(false);
        }
        for (const Step& s : c.steps) {
            std::vector<ToggleChange> got;
            switch (s.op) {
                case Op::Set:
                    got = set.set(s.index, s.on);
                    break;
                case Op::Press:
                    got = set.press(s.index);
                    break;
                case Op::AllOff:
                    got = set.allOff();
                    break;
            }
            EXPECT_EQ(got, s.changes);
            EXPECT_EQ(set.firstOn(), s.firstOn);
            EXPECT_EQ(set.anyOn(), s.firstOn >= 0);
        }
    }
}

}  // namespace
}  // namespace quorva::ui
