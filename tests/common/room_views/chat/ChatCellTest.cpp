/*
 * Checks how a chat line becomes mark-up, a time and a name line, and how a chat cell lays itself
 * out around it. The first tests call the text functions directly with hand-made lines. The later
 * ones build a cell in a small scene, pass it a line through SetData and measure the bubble, the
 * parts shown, the picture chosen and the click handlers. Cells are reused for other lines, so
 * some tests start from a changed look or call SetData more than once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/room_views/chat/ChatCellText.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/rooms/RoomChatModel.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common::testing {
namespace {

using protocol::ChatTypeCode;

// An empty colour leaves ColorCode unset instead of setting it to an empty text.
protocol::ChatItem chatLine(ChatTypeCode type, std::string text, std::string color = {},
                            bool bold = false, bool italic = false) {
    protocol::ChatItem item;
    item.Type = type;
    item.Text = std::move(text);
    if (!color.empty()) {
        item.ColorCode = std::move(color);
    }
    item.IsBold = bold;
    item.IsItalic = italic;
    return item;
}

TEST(ChatCellText, MarkupOfTextAndSystemLines) {
    struct Row {
        const char* name;
        protocol::ChatItem item;
        std::string markup;
    };
    // This tag passes through unescaped because the sprite name starts with the name of its own
    // set. The row that asks for emoticon-2_2 from the set emoticon-1 comes out escaped.
    const std::string sprite = R"(<sprite="emoticon-1" name="emoticon-1_2">)";
    // Room and public lines put the colour outside bold and italic, system lines put it inside.
    // Six or eight hex digits are taken as a colour; with anything else a room line gets no colour
    // tag, while a system line falls back to grey, as the five digits 12345 show.
    const Row rows[] = {
        {"room, colour outermost", chatLine(ChatTypeCode::Room, "hi", "FF0000", true, true),
         "<color=#FF0000><b><i>hi</i></b></color>"},
        {"public, eight digits", chatLine(ChatTypeCode::Public, "!hi", "0091C5FF", true),
         "<color=#0091C5FF><b>!hi</b></color>"},
        {"room without colour", chatLine(ChatTypeCode::Room, "hi"), "hi"},
        {"system, colour innermost", chatLine(ChatTypeCode::System, "hi", "", true, true),
         "<b><i><color=#808080>hi</color></i></b>"},
        {"system welcome", chatLine(ChatTypeCode::System, "Welcome Ann!", "0091C5", false, true),
         "<i><color=#0091C5>Welcome Ann!</color></i>"},
        {"help line keeps its mark-up",
         chatLine(ChatTypeCode::System, std::string(RoomChatModel::HELP_LINE)),
         "<color=#808080><b>!</b> [text] to chat global.</color>"},
        {"hostile text and colour",
         chatLine(ChatTypeCode::Room, "<b>x</b>&" + sprite, "red><size=90"),
         "&lt;b&gt;x&lt;/b&gt;&amp;" + sprite},
        {"sprite tag of another set",
         chatLine(ChatTypeCode::Room, R"(<sprite="emoticon-1" name="emoticon-2_2">)"),
         R"(&lt;sprite="emoticon-1" name="emoticon-2_2"&gt;)"},
        {"hostile system colour", chatLine(ChatTypeCode::System, "<i>", "12345"),
         "<color=#808080>&lt;i&gt;</color>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The line type picks the function under test, since system lines have a mark-up function
        // of their own.
        const bool system = row.item.Type == ChatTypeCode::System;
        EXPECT_EQ(
            system ? chat_cell::SystemLineMarkup(row.item) : chat_cell::TextLineMarkup(row.item),
            row.markup);
    }
}

TEST(ChatCellText, TimeAndNameLine) {
    // Builds a time on a fixed day from an hour and a minute; the cast brings the sum to the tick
    // size that DateTime takes.
    const auto at = [](int h, int m) {
        using namespace std::chrono;
        return json::DateTime(time_point_cast<json::DateTime::Ticks>(sys_days{2026y / 3 / 4} +
                                                                     hours(h) + minutes(m)));
    };
    EXPECT_EQ(chat_cell::TimeText(at(14, 5), std::chrono::minutes{0}), "2:05 PM");
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_EQ(chat_cell::TimeText(at(0, 30), std::chrono::minutes{0}), "12:30 AM");
    EXPECT_EQ(chat_cell::TimeText(at(13, 5), std::chrono::minutes{60}), "2:05 PM");
    // The offset is added before formatting: 1:00 less 90 minutes is 23:30 of the day before. In
    // the row above, 13:05 plus 60 minutes gives 2:05 PM.
    EXPECT_EQ(chat_cell::TimeText(at(1, 0), std::chrono::minutes{-90}), "11:30 PM");
    EXPECT_EQ(chat_cell::TimeText(std::nullopt, std::chrono::minutes{0}), "");

    protocol::ChatItem item = chatLine(ChatTypeCode::Room, "x");
    // Without a sender the name is empty but the comma stays.
    EXPECT_EQ(chat_cell::NameLine(item, false, "2:05 PM"), ", 2:05 PM");  // no sender
    item.SenderUserItem = protocol::UserItem{};
    item.SenderUserItem->UserName = "<b>Ann</b>";
    EXPECT_EQ(chat_cell::NameLine(item, false, "2:05 PM"), "&lt;b&gt;Ann&lt;/b&gt;, 2:05 PM");
    // The flag marks the user's own line, which shows the time alone.
    EXPECT_EQ(chat_cell::NameLine(item, true, "2:05 PM"), "2:05 PM");
}

// A cell 300 wide: name line 30 high, a bubble holding the text (20 px
// font: 10 px a character, 25 a line with the fixed measurer) or an 80x80
// picture.
struct Cell : ui::testing::UiScene {
    engine::GameObject& root = box(canvas, "Cell", {0, 0, 300, 100}, false);
    MobileChatOutPutCellVO& cell = root.addComponent<MobileChatOutPutCellVO>();
    engine::GameObject& bubble = box(root, "Bubble", {0, 0, 10, 10});
    engine::GameObject& arrow = box(root, "Arrow", {0, 0, 10, 10});
    ui::Text& text = box(bubble, "Text", {10, 10, 10, 10}, false).addComponent<ui::Text>();
    engine::GameObject& picture = box(bubble, "Picture", {10, 10, 80, 80});
    ui::Text& name = box(root, "Name", {0, 70, 300, 30}, false).addComponent<ui::Text>();

    Cell() {
        // The pixel sizes expected below hold for this font size.
        text.setFontSize(20);
        cell.mRoot = engine::Ref<ui::RectTransform>(&ui::RectTransform::of(root));
        cell.ItemBg = engine::Ref<ui::Image>(bubble.getComponent<ui::Image>());
        cell.ObjArrow = engine::Ref<engine::GameObject>(&arrow);
        cell.MsgText = engine::Ref<ui::Text>(&text);
        cell.MsgPic = engine::Ref<ui::Image>(picture.getComponent<ui::Image>());
        cell.UserNameText = engine::Ref<ui::Text>(&name);
        cell.AvatarImg =
            engine::Ref<ui::Image>(box(root, "Avatar", {0, 0, 40, 40}).getComponent<ui::Image>());
        // A fixed offset keeps the expected times independent of the machine's time zone.
        cell.zoneOffset = [](const auto&) { return std::chrono::minutes{0}; };
        // The first argument is the user's own key; a line whose sender has the key "me" counts as
        // their own.
        cell.Init("me", "http://img");
    }
    // Reads the size after layout, so the tests see what SetData left behind and not the 10 by 10
    // the bubble was made with.
    ui::Vec2 bubbleSize() const {
        const auto r = ui::RectTransform::of(bubble).rect();
        return {r.width, r.height};
    }
    float height() const { return ui::RectTransform::of(root).rect().height; }
};

TEST(MobileChatOutPutCellVO, SizesTextSystemAndPictureLines) {
    struct Row {
        const char* name;
        protocol::ChatItem item;
        ui::Vec2 bubble;
        float height;
        bool bubbleOn;
        bool arrowOn;
        bool textShown;
    };
    protocol::ChatItem sticker = chatLine(ChatTypeCode::Icon, "");
    sticker.GiftID = "07";
    protocol::ChatItem unnamed = chatLine(ChatTypeCode::Gift, "");
    // The bubble adds 10 on each side of its content. "hello" is 50 wide, so 70 by 45, and the
    // name line of 30 makes the cell 75 high. The system line has 16 characters, so 180 wide, and
    // its height stays 45 because it has no name line. A picture of 80 gives 100 by 100 and a cell
    // of 130.
    const Row rows[] = {
        {"room line", chatLine(ChatTypeCode::Room, "hello"), {70, 45}, 75, true, true, true},
        {"system line",
         chatLine(ChatTypeCode::System, "hello world, all"),
         {180, 45},
         45,
         false,
         false,
         true},
        {"sticker", sticker, {100, 100}, 130, false, false, false},
        {"gift without picture name", unnamed, {100, 100}, 130, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Cell c;
        // A reused row: the previous line's look must not survive.
        const bool system = row.item.Type == ChatTypeCode::System;
        // For lines other than system ones the parts start opposite to what is expected, so a pass
        // proves that SetData set them.
        c.cell.ItemBg.get()->setEnabled(system ? row.bubbleOn : !row.bubbleOn);
        c.arrow.setActive(system ? row.arrowOn : !row.arrowOn);
        c.text.gameObject().setActive(system || !row.textShown);
        // No picture source is passed, so picture lines must get their size without a sprite.
        c.cell.SetData(row.item, nullptr, {}, {});
        EXPECT_FLOAT_EQ(c.bubbleSize().x, row.bubble.x);
        EXPECT_FLOAT_EQ(c.bubbleSize().y, row.bubble.y);
        EXPECT_FLOAT_EQ(c.height(), row.height);
        EXPECT_EQ(c.cell.ItemBg.get()->enabled(), row.bubbleOn);
        EXPECT_EQ(c.arrow.activeSelf(), row.arrowOn);
        EXPECT_EQ(c.text.gameObject().activeSelf(), row.textShown);
    }
}

// The pack's pictures by name; unknown names give none.
struct Pictures : ui::SpriteSource {
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, ui::SpritePtr, std::less<>> named;
    ui::SpritePtr sprite(std::string_view name) const override {
        const auto it = named.find(name);
        return it != named.end() ? it->second : nullptr;
    }
    void add(const std::string& name) {
        auto s = std::make_shared<ui::Sprite>();
        // The sprite carries its own lookup name, so a test can tell which picture a cell took.
        s->name = name;
        named[name] = s;
    }
};

TEST(MobileChatOutPutCellVO, PictureLinesTakeTheStickerOrTheNamedPicture) {
    Pictures pictures;
    pictures.add("stickers/07");
    pictures.add("rose");
    struct Row {
        ChatTypeCode type;
        const char* giftId;
        const char* shown;  // empty: no picture
    };
    // An Icon id is looked up under "stickers/", a Gift id exactly as it stands. An unknown or
    // empty id leaves the cell without a sprite.
    const Row rows[] = {{ChatTypeCode::Icon, "07", "stickers/07"},
                        {ChatTypeCode::Gift, "rose", "rose"},
                        {ChatTypeCode::Icon, "99", ""},
                        {ChatTypeCode::Gift, "", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.giftId);
        Cell c;
        protocol::ChatItem item = chatLine(row.type, "");
        // Sets the id even when it is empty; the unset id is covered by the size test above.
        item.GiftID = std::string(row.giftId);
        c.cell.SetData(item, &pictures, {}, {});
        const auto& sprite = c.cell.MsgPic.get()->sprite();
        // A missing sprite is turned into an empty name so that it compares equal to the empty
        // expectation.
        EXPECT_EQ(sprite ? sprite->name : std::string(), row.shown);
    }
}

TEST(MobileChatOutPutCellVO, LongLinesAreCappedAtTheRootWidth) {
    Cell c;
    std::string longText;
    // Makes 2400 characters, 24000 pixels on a single line. Capped at 300 with 20 of margin, a
    // line holds at most 28 of them, so the text needs far more than the 50 lines checked below.
    for (int i = 0; i < 400; ++i) {
        longText += "wordy ";
    }
    c.cell.SetData(chatLine(ChatTypeCode::Room, longText), nullptr, {}, {});
    EXPECT_FLOAT_EQ(c.bubbleSize().x, 300);
    EXPECT_GT(c.bubbleSize().y, 25 * 50);
    // The height is not capped: it follows the wrapped text plus 10 above and below.
    EXPECT_FLOAT_EQ(c.bubbleSize().y, c.text.preferredHeight() + 20);
}

TEST(MobileChatOutPutCellVO, NameLineAndListenersFollowTheLine) {
    Cell c;
    protocol::ChatItem mine = chatLine(ChatTypeCode::Room, "x");
    mine.SenderUserItem = protocol::UserItem{};
    mine.SenderUserItem->UserKey = "me";
    using namespace std::chrono;
    mine.UpdateAt = json::DateTime(
        time_point_cast<json::DateTime::Ticks>(sys_days{2026y / 3 / 4} + hours(14) + minutes(5)));
    // Copied from the own line, then given another sender, a room and no time. The missing time
    // leaves "Ann, " with nothing after the comma.
    protocol::ChatItem other = mine;
    other.SenderUserItem->UserKey = "u1";
    other.SenderUserItem->UserName = "Ann";
    other.UpdateAt.reset();
    other.RoomItem = protocol::RoomItem{};
    other.RoomItem->RoomID = "R9";

    auto& avatar = c.box(c.root, "BtnAvatar", {0, 0, 40, 40}).addComponent<ui::Button>();
    auto& join = c.box(c.root, "Join", {0, 0, 40, 40}).addComponent<ui::Button>();
    // The cell's constructor leaves these two buttons unset; they are wired here, before the first
    // SetData.
    c.cell.BtnAvatar = engine::Ref<ui::Button>(&avatar);
    c.cell.JoinButton = engine::Ref<ui::Button>(&join);
    std::vector<std::string> clicked;
    // The handlers read optional fields directly, so a line used here needs a UserKey, and a
    // RoomID if it has a room.
    c.cell.SetData(
        mine, nullptr, [&](const protocol::UserItem& u) { clicked.push_back(*u.UserKey); },
        [&](const protocol::RoomItem& r) { clicked.push_back("join " + *r.RoomID); });
    EXPECT_EQ(c.name.text(), "2:05 PM");
    c.cell.SetData(
        other, nullptr, [&](const protocol::UserItem& u) { clicked.push_back(*u.UserKey); },
        [&](const protocol::RoomItem& r) { clicked.push_back("join " + *r.RoomID); });
    EXPECT_EQ(c.name.text(), "Ann, ");
    // The cell has been filled twice by now. Handlers that piled up would record extra clicks, but
    // the final list holds a single entry for each button.
    avatar.onClick();
    join.onClick();
    // Empty handlers take the place of the earlier ones, so the next two clicks must add nothing.
    c.cell.SetData(mine, nullptr, {}, {});
    avatar.onClick();
    join.onClick();
    EXPECT_EQ(clicked, (std::vector<std::string>{"u1", "join R9"}));
}

}  // namespace
}  // namespace quorva::common::testing
