/*
 * Tests the desktop room chat: the input field with its send button, the capped output list and a
 * single output row. A Field builds the input side on a scene and listens on the view's
 * dispatcher, so a test sets text, presses the button or ends editing, and then reads the routed
 * lines from sent. The output tests feed chat items straight into the list view or the cell and
 * read back the kept messages, the shown text and the reported press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/room_views/chat/RoomChatView.h"
#include "common/room_views/chat/RoomOutputChatCellView.h"
#include "common/room_views/chat/RoomOutputChatView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

// Without a sender SenderUserItem stays empty, which lets the cell test cover a line that has no
// name. Type keeps its default.
protocol::ChatItem line(std::string text, std::optional<std::string> sender = std::nullopt) {
    protocol::ChatItem item;
    item.Text = std::move(text);
    if (sender) {
        protocol::UserItem u;
        u.UserName = std::move(*sender);
        item.SenderUserItem = u;
    }
    return item;
}

// The desktop field and button on a scene; every sent line noted as
// "room:" or "public:" with its text and type.
struct Field {
    // Declared before the scene, which is built from it and therefore has to be destroyed first.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    RoomChatView* view = nullptr;
    ui::InputField* input = nullptr;
    ui::Button* send = nullptr;
    std::vector<std::string> sent;

    Field() {
        auto& root = scene.createObject("RoomChat");
        input = &scene.createObject("InputFieldText", &root).addComponent<ui::InputField>();
        send = &scene.createObject("SendButton", &root).addComponent<ui::Button>();
        view = &root.addComponent<RoomChatView>();
        view->InputFieldText = input;
        view->SendButton = send;
        view->init();
        // The listeners capture this, so a Field has to stay at the address where it was built.
        const auto note = [this](const char* route) {
            return [this, route](const protocol::ChatItem& item) {
                sent.push_back(std::string(route) + item.Text.value_or("") + "/" +
                               std::to_string(static_cast<int>(item.Type)));
            };
        };
        view->viewDispatcher().addListener(RoomChatView::CLICK_SEND_ROOM_CHAT_EVENT, note("room:"));
        view->viewDispatcher().addListener(RoomChatView::CLICK_SEND_PUBLIC_CHAT_EVENT,
                                           note("public:"));
    }
};

TEST(RoomChatView, LinesGoOutAsTypedAsPublicTypeByTheirFirstCharacter) {
    // Only a leading ! picks the public route: "!hi" goes public, "hi!" goes to the room. Blanks
    // are sent untrimmed, an empty field sends nothing, and the type is 2 on both routes.
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"!hi", {"public:!hi/2"}}, {"hi", {"room:hi/2"}}, {"   ", {"room:   /2"}}, {"", {}},
        {"hi!", {"room:hi!/2"}},
    };
    for (const auto& [typed, expected] : rows) {
        SCOPED_TRACE(typed);
        Field f;
        f.input->setText(typed);
        f.send->press();
        EXPECT_EQ(f.sent, expected);
        EXPECT_EQ(f.input->text(), "");
    }
}

TEST(RoomChatView, ButtonAndEndOfEditingForOneLineSendItOnce) {
    Field f;
    f.input->setText("good evening");
    f.send->press();
    // The press has emptied the field, so the end of editing hands over an empty text and adds
    // nothing. The second half runs the other way round: the end of editing sends, and the press
    // then finds an empty field.
    f.input->onEndEdit()(f.input->text());
    f.input->setText("again");
    f.input->onEndEdit()("again");
    f.send->press();
    EXPECT_EQ(f.sent, (std::vector<std::string>{"room:good evening/2", "room:again/2"}));
}

TEST(RoomOutputChatView, KeepsTheNewestLinesOldestFirst) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& view = scene.createObject("Output").addComponent<RoomOutputChatView>();
    // Five lines over the limit, so numbers 0 to 4 drop out at the front and the oldest line kept
    // is "5".
    const int total = static_cast<int>(RoomOutputChatView::kMaxLines) + 5;
    for (int i = 0; i < total; ++i) {
        view.AddMessage(line(std::to_string(i), "Lan"));
    }
    ASSERT_EQ(view.Messages.size(), RoomOutputChatView::kMaxLines);
    EXPECT_EQ(view.Messages.front().Text, "5");
    EXPECT_EQ(view.Messages.back().Text, std::to_string(total - 1));
}

TEST(RoomOutputChatCellView, ShowsNameAndTextWithoutMarkupAndReportsAPress) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& root = scene.createObject("Cell");
    auto& text = scene.createObject("ChatMessage", &root).addComponent<ui::Text>();
    auto& button = root.addComponent<ui::Button>();
    auto& cell = root.addComponent<RoomOutputChatCellView>();
    cell.ChatMessage = &text;
    cell.button = &button;
    std::vector<std::string> pressed;
    cell.ChatCellClicked = [&](const protocol::ChatItem& c) {
        pressed.push_back(c.Text.value_or(""));
    };
    engine::runFrames(scene, clock, 0.02);

    const struct {
        protocol::ChatItem item;
        bool rich;
        const char* shown;
    } rows[] = {
        {line("hi", "Lan"), false, "Lan> hi"},
        {line("<b>x</b>", "<i>Lan</i>"), true, "&lt;i&gt;Lan&lt;/i&gt;&gt; &lt;b&gt;x&lt;/b&gt;"},
        {line("alone"), false, "> alone"},
        {line("no sender"), true, "&gt; no sender"},
    };
    // One cell takes the four rows in turn, so each SetData has to replace what the row before
    // left. With rich text on, the name, the text and the > between them are all escaped; with it
    // off they appear as they are.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        text.setRichText(row.rich);
        cell.SetData(row.item);
        EXPECT_EQ(text.text(), row.shown);
    }
    // The press reports the item set last, so a single entry is expected although four were set.
    button.press();
    EXPECT_EQ(pressed, (std::vector<std::string>{"no sender"}));
}

}  // namespace
}  // namespace quorva::common
