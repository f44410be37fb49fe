#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::common {

// The style part of a chat input bar: the bold, italic and colour buttons, the
// sticker, colour and option panels, and the field whose text shows the
// style. Any part may be missing.
struct ChatStyleControls {
    ui::InputField* field = nullptr;
    ui::Button* bold = nullptr;
    ui::Button* italic = nullptr;
    ui::Button* color = nullptr;
    ui::Button* emoticon = nullptr;
    engine::GameObject* iconPanel = nullptr;
    ui::ListView* emoticons = nullptr;
    engine::GameObject* colorPanel = nullptr;
    std::vector<ui::Button*> swatches;
    ui::Button* option = nullptr;
    engine::GameObject* optionPanel = nullptr;
};

// The controls of a chat view whose members carry the input bar's names
// (mSubmitInputField, BtnBold, BtnItalic, BtnColor, BtnEmoticon, IconPanel,
// mLoopEmoticons, ColorPanel, ListBtnColor, BtnOption, OptionPanel).
template <class View>
ChatStyleControls ChatStyleControlsOf(const View& v) {
    ChatStyleControls c;
    c.field = v.mSubmitInputField.get();
    c.bold = v.BtnBold.get();
    c.italic = v.BtnItalic.get();
    c.color = v.BtnColor.get();
    c.emoticon = v.BtnEmoticon.get();
    c.iconPanel = v.IconPanel.get();
    c.emoticons = v.mLoopEmoticons.get();
    c.colorPanel = v.ColorPanel.get();
    for (const auto& swatch : v.ListBtnColor) {
        c.swatches.push_back(swatch.get());
    }
    c.option = v.BtnOption.get();
    c.optionPanel = v.OptionPanel.get();
    return c;
}

namespace chat_style {

ui::Image* imageOf(ui::Button* button);
// A switched-on button shows white, a switched-off one grey.
void tint(ui::Button* button, bool on);
void show(engine::GameObject* object, bool on);
bool shown(engine::GameObject* object);
// Red, green and blue of the first six hexadecimal digits; black when unreadable.
ui::Color colorOf(const std::string& code);
// Six upper-case hexadecimal digits of the colour's red, green and blue.
std::string hexOf(ui::Color color);

// The field's text in the bold and italic chosen.
void ShowStyle(ui::InputField* field, bool bold, bool italic);
// Flips a style switch and tints its button; the switch's new value.
bool Toggle(bool& flag, ui::Button* button);
void HideStickers(const ChatStyleControls& controls);
// Opens the sticker panel (closing the colours), or closes it when open.
void ToggleStickers(const ChatStyleControls& controls);
// Opens or closes the colour panel; the sticker panel closes with it.
void ToggleColors(const ChatStyleControls& controls);
// The swatch's colour on the colour button, the panel closed; its hex code,
// none when there is no such swatch.
std::optional<std::string> PickSwatch(const ChatStyleControls& controls, std::size_t index);
// Opens or closes the option panel, closing the others, and turns the
// option button's arrow over.
void ToggleOptions(const ChatStyleControls& controls);

}  // namespace chat_style
}  // namespace quorva::common
