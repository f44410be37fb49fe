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
// unload(). A picture is decoded when a sprite of it is asked for and kept for as long as
// sprites of it live.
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
    // A picture's size and its sprites as sprites() gives them, read from the manifest and
    // the picture's header without decoding it (their `texture` is null). None when the
    // name is no sprite or its bytes are no picture.
    struct PictureLayout {
        int width = 0;
        int height = 0;
        std::vector<Sprite> sprites;
    };
    std::optional<PictureLayout> pictureLayout(const std::string& name) const;
    // The decoded picture, shared while anything holds it; null when it does not decode.
    std::shared_ptr<const image::Image> picture(const std::string& name) const;
    // Pictures decoded so far (a picture alive when asked again is not counted again).
    std::size_t decodes() const { return decodes_; }
    std::optional<AudioClip> audio(const std::string& name) const;
    std::optional<SkeletonData> skeleton(const std::string& name) const;
    std::optional<std::string> text(const std::string& name) const;

    // Releases the pack's data; everything already handed out survives.
    void unload();

  private:
    AssetPack() = default;
    const PackEntry* entry(const std::string& name, AssetKind kind) const;
    std::shared_ptr<const image::Image> texture(const PackEntry& e) const;
    static std::vector<Sprite> laidOut(const PackEntry& e, int width, int height);
    std::optional<BinaryAsset> binary(const std::string& name, AssetKind kind) const;
    std::string bytesAsText(const PackEntry& e) const;

    bool loaded_ = false;
    Digest digest_{};
    Bytes file_;
    std::size_t dataOffset_ = 0;
    std::vector<PackEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    // Decoded pictures while some sprite still holds them.
    mutable std::map<std::string, std::weak_ptr<const image::Image>> textures_;
    mutable std::size_t decodes_ = 0;
};

}  // namespace quorva::assets
