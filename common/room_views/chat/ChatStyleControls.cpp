/*
 * Works the style buttons and panels of a chat input through a bundle of plain pointers that may
 * be null. The small helpers imageOf, tint, show and shown take the null checks on themselves, so
 * the toggles can call them without testing first. Whether a panel is open is read from the object
 * itself and not kept here. The toggles also close rival panels, so stickers and colours are not
 * left open together.
 */
#include "common/room_views/chat/ChatStyleControls.h"

#include <cstdio>

namespace quorva::common::chat_style {
namespace {

const ui::Color kOn = ui::Color::white();
const ui::Color kOff{0.5F, 0.5F, 0.5F, 1};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

ui::Image* imageOf(ui::Button* button) {
    return button != nullptr ? button->gameObject().getComponent<ui::Image>() : nullptr;
}

void tint(ui::Button* button, bool on) {
    if (auto* image = imageOf(button)) {
        image->setColor(on ? kOn : kOff);
    }
}

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

bool shown(engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

ui::Color colorOf(const std::string& code) {
    float channel[3] = {0, 0, 0};
    // A code shorter than six characters skips the loop and stays black. "FF8000" gives 1, 128 /
    // 255 and 0; digits past the sixth are ignored, and a leading # makes the whole colour black.
    for (std::size_t i = 0; i < 3 && code.size() >= 6; ++i) {
        const int hi = hexDigit(code[i * 2]);
        const int lo = hexDigit(code[i * 2 + 1]);
        if (hi < 0 || lo < 0) {
            return {0, 0, 0, 1};
        }
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0F;
    }
    return {channel[0], channel[1], channel[2], 1};
}

std::string hexOf(ui::Color c) {
    const auto byte = [](float v) {
        // Clamped first, as converting a negative float to unsigned is undefined and a value above
        // 1 would need more than two digits.
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        // Adding a half rounds to the nearest step: 0.5 gives 128, written as 80. A code read by
        // colorOf therefore comes back the same from hexOf.
        return static_cast<unsigned>(clamped * 255.0F + 0.5F);
    };
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

void ShowStyle(ui::InputField* field, bool bold, bool italic) {
    auto* text = field != nullptr ? field->textComponent() : nullptr;
    if (text == nullptr) {
        return;
    }
    using ui::FontStyle;
    text->setFontStyle(bold && italic ? FontStyle::BoldItalic
                       : bold         ? FontStyle::Bold
                       : italic       ? FontStyle::Italic
                                      : FontStyle::Normal);
}

bool Toggle(bool& flag, ui::Button* button) {
    flag = !flag;
    tint(button, flag);
    return flag;
}

void HideStickers(const ChatStyleControls& c) {
    show(c.iconPanel, false);
    tint(c.emoticon, false);
}

void ToggleStickers(const ChatStyleControls& c) {
    if (shown(c.iconPanel)) {
        HideStickers(c);
        return;
    }
    tint(c.emoticon, true);
    show(c.iconPanel, true);
    if (c.emoticons != nullptr) {
        c.emoticons->refreshShownItems();
    }
    show(c.colorPanel, false);
}

void ToggleColors(const ChatStyleControls& c) {
    show(c.colorPanel, !shown(c.colorPanel));
    if (shown(c.iconPanel)) {
        HideStickers(c);
    }
}

std::optional<std::string> PickSwatch(const ChatStyleControls& c, std::size_t index) {
    // The index is tested before the list is read; a null button or one without an image also
    // counts as no swatch.
    const auto* swatch = index < c.swatches.size() ? imageOf(c.swatches[index]) : nullptr;
    if (swatch == nullptr) {
        return std::nullopt;
    }
    const ui::Color color = swatch->color();
    if (auto* image = imageOf(c.color)) {
        // The button is always painted opaque, whatever the swatch's alpha, and the returned code
        // carries no alpha either.
        image->setColor({color.r, color.g, color.b, 1});
    }
    show(c.colorPanel, false);
    return hexOf(color);
}

void ToggleOptions(const ChatStyleControls& c) {
    show(c.optionPanel, !shown(c.optionPanel));
    HideStickers(c);
    show(c.colorPanel, false);
    if (c.option != nullptr && c.option->gameObject().childCount() > 0) {
        // The arrow is the option button's first child. Its scale is negated on each call and not
        // set from the panel's state, so opening the panel by another route would leave the arrow
        // pointing the wrong way.
        auto& arrow = *c.option->gameObject().child(0);
        auto scale = arrow.localScale();
        scale.y = -scale.y;
        arrow.setLocalScale(scale);
    }
}

}  // namespace quorva::common::chat_style
