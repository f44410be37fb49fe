/*
 * Serves skeleton data to tests straight from disk, opening the file again on each request and
 * keeping no cache.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "common/models/SpineModel.h"

namespace quorva::testing {

// Gift figures from a content folder's common skeleton files; no stay icons.
class PackSpine : public common::ISpineModel {
  public:
    explicit PackSpine(std::filesystem::path content) : content_(std::move(content)) {}

    void Init() override {}
    common::SkeletonDataPtr GetSkelDataAsset(const std::string& name) override {
        // The suffix is added here, so callers pass the bare name: "rose" reads
        // packs/common/skeletons/rose_SkeletonData.json under the content folder.
        std::ifstream in(content_ / "packs/common/skeletons" / (name + "_SkeletonData.json"));
        if (!in) {
            return std::nullopt;
        }
        // Stream buffer iterators take every character, whitespace included, which formatted
        // reading would skip.
        auto bytes = std::make_shared<assets::Bytes>(std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>());
        return assets::SkeletonData{name + "_SkeletonData", "json", std::move(bytes)};
    }
    common::SpritePtr GetSpriteStayGift(const std::string&) override { return nullptr; }
    // Starts empty and is not filled by GetSkelDataAsset, so a skeleton already served does not
    // appear here.
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override { return dict_; }

  private:
    std::filesystem::path content_;
    std::map<std::string, assets::SkeletonData> dict_;
};

}  // namespace quorva::testing
