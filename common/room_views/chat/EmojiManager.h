#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// An emoji picker with topic tabs ("e1_0", "e2_0"). A chosen emoji is
// announced on OnEmojiItemClick by its sprite name and closes the picker.
class EmojiManager : public ui::View<EmojiManager> {
  public:
    static constexpr std::string_view kTopic1 = "e1_0";
    static constexpr std::string_view kTopic2 = "e2_0";

    EmojiManager() = default;
    void onStart() override;

    void ShowEmojiPanel();
    void ShowEmojis(const std::vector<ui::SpritePtr>& list);
    void ShowTabs();

    // The process-wide notification of a chosen emoji.
    static ui::Signal<const std::string&>& OnEmojiItemClick();

    std::vector<engine::Ref<ui::Button>> lstBtnEmo;
    std::vector<ui::SpritePtr> lstSpriteEmo;
    std::vector<engine::Ref<ui::Button>> lstBtnTab;
    std::vector<ui::SpritePtr> lstSpriteTab;
    std::vector<ui::SpritePtr> lstEmo1;
    std::vector<ui::SpritePtr> lstEmo2;
    engine::NotCopied<std::map<std::string, std::vector<ui::SpritePtr>, std::less<>>> Topics;
    engine::Ref<engine::GameObject> ContainEmo;
    engine::Ref<engine::GameObject> ContainTab;
    engine::NotCopied<std::string> SelectedEmo;
    engine::NotCopied<std::string> SelectedTab;
    engine::Ref<ui::Button> BtnEmoji;
    bool isShowEmojiPanel = true;
};

}  // namespace quorva::common
