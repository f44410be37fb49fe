#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// An emoji picker with topic tabs ("e1_0", "e2_0"). A chosen emoji is
// announced on OnEmojiItemClick by its sprite name and closes the picker.
class EmojiManager : public engine::Component {
  public:
    static constexpr std::string_view kTopic1 = "e1_0";
    static constexpr std::string_view kTopic2 = "e2_0";

    EmojiManager() = default;
    EmojiManager(const EmojiManager& other);
    std::unique_ptr<engine::Component> clone() const override;
    void remapReferences(const engine::CloneMap& map) override;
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
    std::map<std::string, std::vector<ui::SpritePtr>, std::less<>> Topics;
    engine::Ref<engine::GameObject> ContainEmo;
    engine::Ref<engine::GameObject> ContainTab;
    std::string SelectedEmo;
    std::string SelectedTab;
    engine::Ref<ui::Button> BtnEmoji;
    bool isShowEmojiPanel = true;
};

}  // namespace quorva::common
