/*
 * Stands in for the skeleton store, the sub-sound player and the settings, so gift views can be
 * tested without asset files or audio. A test puts JSON texts, mostly built by actSkeleton, into
 * the spine fake under a gift id; a view then asks for that id and gets the text back as skeleton
 * bytes. The sounds it plays on the way end up in a list that the test compares.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/crosscontext/ISettingModel.h"
#include "common/models/SpineModel.h"
#include "platform/assets/Asset.h"
#include "tests/support/HeardSounds.h"

namespace quorva::common::testing {

// A skeleton whose "act" lasts `seconds`, with the given events at 0.5 s apart.
inline std::string actSkeleton(float seconds, const std::vector<std::string>& events) {
    // Times count from 0.5, not 0: two events land at 0.5 s and 1.0 s. Names go into the JSON
    // unescaped, so one with a quote or backslash would break the text.
    std::string list;
    for (std::size_t i = 0; i < events.size(); ++i) {
        list += (i ? "," : "") + std::string(R"({"time": )") + std::to_string(0.5 * (i + 1)) +
                R"(, "name": ")" + events[i] + R"("})";
    }
    return R"({"animations": {"act": {"duration": )" + std::to_string(seconds) +
           R"(, "events": [)" + list + "]}}}";
}

// Gift animations by gift id, from JSON texts.
class FakeSpine : public ISpineModel {
  public:
    std::map<std::string, std::string> skeletons;

    void Init() override {}
    SkeletonDataPtr GetSkelDataAsset(const std::string& name) override {
        const auto it = skeletons.find(name);
        if (it == skeletons.end()) {
            // An id with no entry gives an empty result, which is how a test plays a gift without
            // an animation.
            return std::nullopt;
        }
        // The text is copied at each request, so changing skeletons later does not touch data
        // already handed out.
        auto bytes = std::make_shared<assets::Bytes>(it->second.begin(), it->second.end());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    // Stays empty unless a caller fills it: GetSkelDataAsset does not record what it returns here.
    std::map<std::string, assets::SkeletonData> dict_;
};

// Notes sub-sounds played and stopped, in order ("stop" for a stop).
class SubSounds : public ::quorva::testing::HeardSounds {
  public:
    std::vector<std::string> sub;
    void PlaySubSound(const std::string& name) override { sub.push_back(name); }
    void StopSubSound() override { sub.push_back("stop"); }
};

// Display switches in memory; only the two gift switches are read.
class GiftSettings : public ISettingModel {
  public:
    bool fullscreenGift = true;
    bool miniGift = true;
    bool OnShowRoomChatView() const override { return false; }
    void OnShowRoomChatView(bool) override {}
    bool OnShowGlobalChatView() const override { return false; }
    void OnShowGlobalChatView(bool) override {}
    // The chat setters drop their value, so these getters keep their fixed answers whatever is
    // written.
    bool IsRoomChat() const override { return true; }
    void IsRoomChat(bool) override {}
    bool IsGlobalChat() const override { return true; }
    void IsGlobalChat(bool) override {}
    bool IsMiniGift() const override { return miniGift; }
    void IsMiniGift(bool value) override { miniGift = value; }
    bool IsFullscreenGift() const override { return fullscreenGift; }
    void IsFullscreenGift(bool value) override { fullscreenGift = value; }
    std::vector<SettingItem>& ListMenuItem() override { return items_; }
    void ListMenuItem(std::vector<SettingItem> items) override { items_ = std::move(items); }
    void ADD(SettingItem item) override { items_.push_back(std::move(item)); }
    void CLEAR() override { items_.clear(); }

  private:
    std::vector<SettingItem> items_;
};

}  // namespace quorva::common::testing
