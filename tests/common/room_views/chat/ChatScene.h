/*
 * Builds a working chat input bar for tests: it creates the field, buttons and panels, plugs them
 * into the view together with a model and a config, and records the send and notice events the
 * view raises. The constructor wires everything but does not start the bar. A test calls start,
 * then types or clicks, and reads the recorded events in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/room_views/chat/ChatInstall.h"
#include "common/room_views/chat/GridChatStickerVO.h"
#include "common/room_views/chat/InputChatView.h"
#include "common/rooms/RoomChatModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ui/ClassRegistry.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common::testing {

// The input bar on a bare scene: its field, buttons, panels and an empty
// sticker list; what the bar raises is recorded.
struct InputBar : ui::testing::UiScene {
    // Key and text are copied into strings, so a record does not depend on the event once it has
    // been handled.
    struct Raised {
        std::string key;
        std::string text;
    };

    engine::GameObject& root = box(canvas, "Bar", {0, 0, 700, 200}, false);
    InputChatView& view = root.addComponent<InputChatView>();
    // The test holds the same model and config objects as the view, so it can change them while
    // the bar is running.
    std::shared_ptr<RoomChatModel> model = std::make_shared<RoomChatModel>();
    std::shared_ptr<ChatConfigItem> config = std::make_shared<ChatConfigItem>();
    std::vector<Raised> raised;
    // When set, the listener refuses a send at once, while its event is still being dispatched.
    bool refuse = false;

    InputBar() {
        RegisterChatClasses(ui::ClassRegistry::global());
        // The field needs a text component of its own, which sits on a child object.
        auto& fieldObject = box(root, "Field", {0, 0, 400, 40});
        auto& field = fieldObject.addComponent<ui::InputField>();
        field.setTextComponent(
            &box(fieldObject, "Text", {0, 0, 400, 40}, false).addComponent<ui::Text>());
        view.InputFieldText = engine::Ref<ui::InputField>(&field);
        view.BtnSend = button("Send");
        view.BtnEmoticon = button("Emoticon");
        view.BtnBold = button("Bold");
        view.BtnItalic = button("Italic");
        view.BtnColor = button("Color");
        view.BtnOption = button("Option");
        view.BtnPublicChat = button("Public");
        view.BtnSystemChat = button("System");
        view.BtnFreeze = button("Freeze");
        view.BtnCloseColor = button("CloseColor");
        view.IconPanel = engine::Ref<engine::GameObject>(&box(root, "Icons", {0, 0, 10, 10}));
        view.ColorPanel = engine::Ref<engine::GameObject>(&box(root, "Colors", {0, 0, 10, 10}));
        view.OptionPanel = engine::Ref<engine::GameObject>(&box(root, "Options", {0, 0, 10, 10}));
        view.SpamerPanel = engine::Ref<engine::GameObject>(&box(root, "Spam", {0, 0, 10, 10}));
        view.roomChatModel = model;
        view.chatConfigItem = config;
        for (const auto key :
             {InputChatView::CLICK_SEND_ROOM_CHAT, InputChatView::CLICK_SEND_PUBLIC_CHAT,
              InputChatView::SEND_STICKER_CLICKED, InputChatView::CLICK_SEND_NOTI}) {
            // Captures this, so a bar must not be copied or moved once built.
            view.viewDispatcher().addListener(key, [this, key](const ioc::Event& e) {
                // Recorded before any refusal, so refused sends appear in the list too; an event
                // without text is stored with an empty one.
                raised.push_back({std::string(key), std::string(e.text().value_or(""))});
                // Notices are left out because they are not sends.
                if (refuse && key != InputChatView::CLICK_SEND_NOTI) {
                    view.RefuseSend();
                }
            });
        }
    }

    engine::Ref<ui::Button> button(const std::string& name) {
        auto& b = box(root, name, {0, 0, 40, 40}).addComponent<ui::Button>();
        return engine::Ref<ui::Button>(&b);
    }
    ui::InputField& field() { return *view.InputFieldText.get(); }

    // Starts the bar and lets more than the first second pass.
    void start() {
        view.init();
        later(1.5);
    }
    void later(double seconds) {
        // The clock moves first, so the single frame that follows sees the whole step at once.
        clock.advance(seconds);
        frame();
    }
    // Submits text as typed (the field itself drops line feeds).
    void type(const std::string& text) {
        field().setText(text);
        // Passes the original text straight to the view, so what is submitted does not depend on
        // what the field kept.
        view.ChatSubmit(text);
    }
};

}  // namespace quorva::common::testing
