#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/models/SpineModel.h"
#include "platform/assets/Asset.h"
#include "tests/support/HeardSounds.h"

namespace quorva::common::testing {

// A skeleton whose "act" lasts `seconds`, with the given events at 0.5 s apart.
inline std::string actSkeleton(float seconds, const std::vector<std::string>& events) {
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
            return std::nullopt;
        }
        auto bytes = std::make_shared<assets::Bytes>(it->second.begin(), it->second.end());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    std::map<std::string, assets::SkeletonData> dict_;
};

// Notes sub-sounds played and stopped, in order ("stop" for a stop).
class SubSounds : public ::quorva::testing::HeardSounds {
  public:
    std::vector<std::string> sub;
    void PlaySubSound(const std::string& name) override { sub.push_back(name); }
    void StopSubSound() override { sub.push_back("stop"); }
};

}  // namespace quorva::common::testing
