#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/PackFormat.h"

namespace quorva::assets {

// A loaded pack. Look-ups by name and kind; asking for a name under another
// kind than it was packed as gives none. Objects handed out stay valid after
// unload().
class AssetPack {
  public:
    // Reads and checks a pack file; none with the reason in error.
    static std::shared_ptr<AssetPack> load(Bytes file, std::string* error);

    const Digest& digest() const { return digest_; }
    bool loaded() const { return loaded_; }
    std::size_t assetCount() const { return loaded_ ? index_.size() : 0; }

    bool contains(const std::string& name) const;
    std::optional<AssetKind> kindOf(const std::string& name) const;
    std::vector<std::string> names() const;

    // Screen template as its JSON text.
    std::optional<std::string> templateText(const std::string& name) const;
    // The whole picture.
    std::shared_ptr<const Sprite> sprite(const std::string& name) const;
    // Every slice of the picture in manifest order; the whole picture when it
    // has no slices; empty when the name is no sprite.
    std::vector<std::shared_ptr<const Sprite>> sprites(const std::string& name) const;
    // What the manifest says of a sprite, without decoding its picture: its
    // pixels per reference pixel and its slices' names in manifest order
    // (sprites() may still leave out a slice that reaches outside the
    // picture). None when the name is no sprite.
    struct SpriteLayout {
        int scale = 1;
        std::vector<std::string> slices;
    };
    std::optional<SpriteLayout> spriteLayout(const std::string& name) const;
    std::optional<AudioClip> audio(const std::string& name) const;
    std::optional<SkeletonData> skeleton(const std::string& name) const;
    std::optional<std::string> text(const std::string& name) const;

    // Releases the pack's data; everything already handed out survives.
    void unload();

  private:
    AssetPack() = default;
    const PackEntry* entry(const std::string& name, AssetKind kind) const;
    std::shared_ptr<const image::Image> texture(const PackEntry& e) const;
    std::optional<BinaryAsset> binary(const std::string& name, AssetKind kind) const;
    std::string bytesAsText(const PackEntry& e) const;

    bool loaded_ = false;
    Digest digest_{};
    Bytes file_;
    std::size_t dataOffset_ = 0;
    std::vector<PackEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    mutable std::map<std::string, std::shared_ptr<const image::Image>> textures_;
};

}  // namespace quorva::assets
