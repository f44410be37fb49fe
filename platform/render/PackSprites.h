#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetPack.h"
#include "platform/render/ImageTexture.h"
#include "platform/ui/Sprite.h"

namespace quorva::render {

// The sprites of the loaded asset packs as the UI draws them: whole pictures
// and their slices by name, sprite-sheet slices preferring the sheet made at
// the chosen scale (with their borders, pivots and pixels per unit). A name
// no pack holds gives a visible checked fallback and is logged once. Pictures are made
// when one of their sprites is first asked for and live while sprites of them are in use,
// the most recently used of the others up to a budget of bytes. A picture's pixels are
// decoded from its pack only when the renderer uploads it (again after an eviction).
class PackSprites final : public ui::SpriteSource {
  public:
    using Packs = std::function<std::vector<std::shared_ptr<assets::AssetPack>>()>;
    // Bytes of pictures (as decoded) kept for reuse once no sprite uses them.
    static constexpr std::size_t kKeptBytes = 8u << 20;

    explicit PackSprites(Packs packs, std::size_t keptBytes = kKeptBytes)
        : packs_(std::move(packs)), keptBytes_(keptBytes) {}

    // Picture pixels per reference pixel to prefer (1 or 2).
    void setScale(int scale);
    ui::SpritePtr sprite(std::string_view name) const override;

    // The scale that fits a window drawn at `pixelsPerUnit` device pixels per UI unit.
    static int scaleFor(float pixelsPerUnit) { return pixelsPerUnit > 1.25F ? 2 : 1; }

    // Lets go of the pictures kept past their last sprite (a closed screen's), so they are
    // freed now, and forgets the places of pictures gone; they are decoded again when next
    // asked for.
    void releaseKept() const;

    // Pictures in use or kept now (their pixels are decoded only while uploaded).
    std::size_t livePictures() const;

  private:
    // Where a name may come from: a pack's picture, whole or one of its slices.
    struct Candidate {
        std::shared_ptr<assets::AssetPack> pack;
        std::string picture;
        int scale = 1;
        bool slice = false;
    };
    // A picture in use: its texture and the places of its slices (no pixels).
    struct Picture {
        std::weak_ptr<const ImageTexture> texture;
        std::vector<assets::Sprite> slices;
    };
    // A sprite's place on its picture, and the picture's texture.
    struct Taken {
        assets::Sprite place;
        std::shared_ptr<const ImageTexture> texture;
    };
    void reindex() const;
    std::optional<Taken> take(const Candidate& c, const std::string& name) const;
    std::shared_ptr<const ImageTexture> picture(const Candidate& c) const;
    ui::SpritePtr convert(const Taken& t) const;
    ui::SpritePtr fallback(const std::string& name) const;
    void keep(const std::shared_ptr<const ImageTexture>& texture) const;

    Packs packs_;
    std::size_t keptBytes_;
    int scale_ = 1;
    mutable std::vector<const assets::AssetPack*> seen_;
    mutable std::map<std::string, std::vector<Candidate>> index_;
    mutable std::map<std::string, std::weak_ptr<const ui::Sprite>> made_;
    mutable std::map<std::pair<const assets::AssetPack*, std::string>, Picture> pictures_;
    // Recently used pictures, most recent first, held past their last sprite.
    mutable std::list<std::shared_ptr<const ImageTexture>> kept_;
    mutable std::set<std::string> reported_;
};

}  // namespace quorva::render
