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
    s.setValueWithoutNotify(7);
    s.setValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 6, 6}));
    EXPECT_FLOAT_EQ(s.value(), 6);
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
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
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
        e.focus();
        e.type(c.typed);
        EXPECT_EQ(e.text(), c.text);
        EXPECT_EQ(e.shownText(), c.shown);
    }
}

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
    e.type("ab");
    e.backspace();
    e.pressReturn();
    EXPECT_FALSE(e.focused());
    EXPECT_EQ(e.keyboardStatus(), KeyboardStatus::Done);
    e.setText("x");
    e.setTextWithoutNotify("y");
    e.focus();
    e.keyboardDone();
    e.blur();  // already left: no second end of edit
    EXPECT_EQ(log, (std::vector<std::string>{"changed ab", "changed a", "submit a", "end a",
                                             "changed x", "done", "end y"}));

    TextEntry multi;
    multi.setMultiLine(true);
    multi.focus();
    multi.type("a");
    multi.pressReturn();
    EXPECT_EQ(multi.text(), "a\n");
    EXPECT_TRUE(multi.focused());
    multi.blur();
    EXPECT_EQ(multi.keyboardStatus(), KeyboardStatus::LostFocus);
}

}  // namespace
}  // namespace quorva::ui
