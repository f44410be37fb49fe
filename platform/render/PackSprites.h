#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetPack.h"
#include "platform/render/ImageTexture.h"
#include "platform/ui/Sprite.h"

namespace quorva::render {

// The sprites of the loaded asset packs as the UI draws them: whole pictures
// and their slices by name, sprite-sheet slices preferring the sheet made at
// the chosen scale (with their borders, pivots and pixels per unit). A name
// no pack holds gives a visible checked fallback and is logged once. Names
// are indexed from the packs' manifests; a picture is decoded only when one
// of its sprites is first asked for.
class PackSprites final : public ui::SpriteSource {
  public:
    using Packs = std::function<std::vector<std::shared_ptr<assets::AssetPack>>()>;
    explicit PackSprites(Packs packs) : packs_(std::move(packs)) {}

    // Picture pixels per reference pixel to prefer (1 or 2).
    void setScale(int scale);
    ui::SpritePtr sprite(std::string_view name) const override;

    // The scale that fits a window drawn at `pixelsPerUnit` device pixels per UI unit.
    static int scaleFor(float pixelsPerUnit) { return pixelsPerUnit > 1.25F ? 2 : 1; }

  private:
    // Where a name may come from: a pack's picture, whole or one of its slices.
    struct Candidate {
        std::shared_ptr<assets::AssetPack> pack;
        std::string picture;
        int scale = 1;
        bool slice = false;
    };
    void reindex() const;
    std::shared_ptr<const assets::Sprite> take(const Candidate& c, const std::string& name) const;
    ui::SpritePtr convert(const assets::Sprite& s) const;
    ui::SpritePtr fallback(const std::string& name) const;

    Packs packs_;
    int scale_ = 1;
    mutable std::vector<const assets::AssetPack*> seen_;
    mutable std::map<std::string, std::vector<Candidate>> index_;
    mutable std::map<std::string, ui::SpritePtr> made_;
    mutable std::map<const image::Image*, std::shared_ptr<const ImageTexture>> textures_;
    mutable std::set<std::string> reported_;
};

}  // namespace quorva::render
