/*
 * Runs the emoji picker: tabs choose a list of sprites, and the emoji buttons show it and announce
 * the one clicked. onStart files the two lists under their topic names, shows the first and sets
 * up the tabs. A tab click looks up its sprite's name in Topics and refills the same buttons
 * through ShowEmojis. An emoji click sends the name out on the shared signal and then calls
 * ShowEmojiPanel, which flips the picker between open and closed.
 */
#include "common/room_views/chat/EmojiManager.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
namespace {

// A sprite's own name, without its sheet.
std::string ownName(const std::string& name) {
    // Cuts after the last slash, so "sheet/e1_0" becomes "e1_0". Tabs rely on this, because Topics
    // is keyed by the bare name.
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

ui::Image* imageOf(ui::Button* button) {
    return button != nullptr ? button->gameObject().getComponent<ui::Image>() : nullptr;
}

}  // namespace

ui::Signal<const std::string&>& EmojiManager::OnEmojiItemClick() {
    static ui::Signal<const std::string&> signal;
    return signal;
}

void EmojiManager::onStart() {
    Topics[std::string(kTopic1)] = lstEmo1;
    Topics[std::string(kTopic2)] = lstEmo2;
    ShowEmojis(lstEmo1);
    ShowTabs();
    if (auto* button = BtnEmoji.get()) {
        button->onClick.add([this] { ShowEmojiPanel(); });
    }
}

void EmojiManager::ShowEmojis(const std::vector<ui::SpritePtr>& list) {
    for (const auto& b : lstBtnEmo) {
        if (auto* button = b.get()) {
            // Buttons are reused for every topic, so old handlers must go first, or one click
            // would also announce emojis from earlier lists.
            button->onClick.removeAll();
            button->gameObject().setActive(false);
        }
    }
    for (std::size_t j = 0; j < list.size() && j < lstBtnEmo.size(); ++j) {
        auto* button = lstBtnEmo[j].get();
        if (button == nullptr || !list[j]) {
            continue;
        }
        if (auto* image = imageOf(button)) {
            image->setSprite(list[j]);
        }
        button->gameObject().setActive(true);
        // The name is captured by value, so the handler does not depend on the list passed in,
        // which may be a temporary.
        button->onClick.add([this, name = ownName(list[j]->name)] {
            log::info("EmojiManager:: " + name);
            OnEmojiItemClick()(name);
            ShowEmojiPanel();
        });
    }
}

void EmojiManager::ShowTabs() {
    for (const auto& b : lstBtnTab) {
        if (auto* button = b.get()) {
            button->gameObject().setActive(false);
        }
    }
    for (std::size_t j = 0; j < lstSpriteTab.size() && j < lstBtnTab.size(); ++j) {
        auto* button = lstBtnTab[j].get();
        if (button == nullptr || !lstSpriteTab[j]) {
            continue;
        }
        if (auto* image = imageOf(button)) {
            image->setSprite(lstSpriteTab[j]);
        }
        button->gameObject().setActive(true);
        button->onClick.replace([this, name = ownName(lstSpriteTab[j]->name)] {
            SelectedTab = name;
            if (auto* contain = ContainEmo.get()) {
                contain->setLocalPosition({0, 1, 0});
            }
            const auto it = Topics.find(name);
            // A tab whose name has no topic passes an empty list, which hides all the emoji
            // buttons.
            ShowEmojis(it != Topics.end() ? it->second : std::vector<ui::SpritePtr>{});
        });
    }
}

void EmojiManager::ShowEmojiPanel() {
    // The flag starts as true, so the first call closes the picker. It is kept apart from the
    // object's active state, and changing that state elsewhere would put the two out of step.
    const bool wasShown = isShowEmojiPanel;
    isShowEmojiPanel = !isShowEmojiPanel;
    if (wasShown) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    if (auto* button = BtnEmoji.get()) {
        gameObject().setPosition(button->gameObject().position());
    }
}

}  // namespace quorva::common
