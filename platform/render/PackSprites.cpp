/*
 * Turns a sprite name into a drawable sprite by way of two caches of weak pointers, so a sprite or
 * picture is shared while someone uses it and can be made again afterwards. Each request first
 * compares the loaded packs with those last seen and rebuilds the name index when they differ. The
 * name is then tried against its candidates, the chosen scale first, and the winner's place on its
 * picture is converted to the UI's bottom-up coordinates. A separate list of strong pointers keeps
 * recent pictures alive within a byte budget.
 */
#include "platform/render/PackSprites.h"

#include <algorithm>
#include <iterator>

#include "platform/log/Log.h"

namespace quorva::render {

// Only the finished sprites are forgotten, since the index lists candidates of every scale and the
// choice among them is made in sprite(). Sprites already handed out stay as they are.
void PackSprites::setScale(int scale) {
    if (scale != scale_) {
        scale_ = scale;
        made_.clear();
    }
}

void PackSprites::reindex() const {
    const auto packs = packs_ ? packs_() : std::vector<std::shared_ptr<assets::AssetPack>>{};
    std::vector<const assets::AssetPack*> now;
    for (const auto& p : packs) {
        if (p && p->loaded()) {
            now.push_back(p.get());
        }
    }
    // The packs are compared by address and in order, so a mere change of order also rebuilds the
    // index: the order decides which candidate is tried first.
    if (now == seen_) {
        return;
    }
    seen_ = now;
    index_.clear();
    made_.clear();
    for (const auto& pack : packs) {
        if (!pack || !pack->loaded()) {
            continue;
        }
        for (const std::string& name : pack->names()) {
            const auto layout = pack->spriteLayout(name);
            if (!layout) {
                continue;
            }
            index_[name].push_back({pack, name, layout->scale, false});
            for (const auto& slice : layout->slices) {
                // A slice named like its picture is left out here, so that name gives the whole
                // picture.
                if (slice != name) {
                    index_[slice].push_back({pack, name, layout->scale, true});
                }
            }
        }
    }
}

// The picture's texture (not decoded until drawn); null when its bytes are no picture.
std::shared_ptr<const ImageTexture> PackSprites::picture(const Candidate& c) const {
    const std::pair<const assets::AssetPack*, std::string> key{c.pack.get(), c.picture};
    if (const auto it = pictures_.find(key); it != pictures_.end()) {
        if (auto alive = it->second.texture.lock()) {
            return alive;
        }
    }
    Picture& entry = pictures_[key];
    auto layout = c.pack->pictureLayout(c.picture);
    if (!layout) {
        return nullptr;
    }
    entry.slices = std::move(layout->sprites);
    // Decoded from the pack, which the texture keeps, whenever its pixels are read.
    auto decode = [pack = c.pack, name = c.picture] { return pack->picture(name); };
    auto texture = std::make_shared<const ImageTexture>(c.picture, layout->width, layout->height,
                                                        std::move(decode));
    entry.texture = texture;
    return texture;
}

// The sprite's place and its picture's texture; none when the picture's bytes are no picture
// or the slice lies outside it.
std::optional<PackSprites::Taken> PackSprites::take(const Candidate& c,
                                                    const std::string& name) const {
    auto texture = picture(c);
    if (!texture) {
        return std::nullopt;
    }
    if (!c.slice) {
        return Taken{
            {c.picture, nullptr, {0, 0, texture->width(), texture->height()}, {}, {}, c.scale},
            texture};
    }
    const auto& slices = pictures_[{c.pack.get(), c.picture}].slices;
    for (const auto& s : slices) {
        if (s.name == name) {
            return Taken{s, texture};
        }
    }
    return std::nullopt;
}

ui::SpritePtr PackSprites::convert(const Taken& t) const {
    const assets::Sprite& s = t.place;
    keep(t.texture);
    auto out = std::make_shared<ui::Sprite>();
    out->name = s.name;
    out->texture = t.texture;
    const auto height = static_cast<float>(t.texture->height());
    // The pack counts rows from the top and the UI from the bottom: on a picture 100 high, a slice
    // at y 10 with height 20 gets y 100 - (10 + 20) = 70.
    out->rect = {static_cast<float>(s.rect.x),
                 height - static_cast<float>(s.rect.y + s.rect.height),
                 static_cast<float>(s.rect.width), static_cast<float>(s.rect.height)};
    out->pivot = {s.pivot.x, s.pivot.y};
    out->border = {static_cast<float>(s.border.left), static_cast<float>(s.border.bottom),
                   static_cast<float>(s.border.right), static_cast<float>(s.border.top)};
    out->pixelsPerUnit = s.pixelsPerReference();
    return out;
}

void PackSprites::keep(const std::shared_ptr<const ImageTexture>& texture) const {
    if (!kept_.empty() && kept_.front() == texture) {
        return;
    }
    kept_.remove(texture);
    kept_.push_front(texture);
    std::size_t bytes = 0;
    for (auto it = kept_.begin(); it != kept_.end();) {
        bytes += static_cast<std::size_t>((*it)->width()) *
                 static_cast<std::size_t>((*it)->height()) * 4;
        // The sum also counts pictures dropped here, so once the budget is passed everything older
        // goes too. With 8 MiB, two pictures of 1024 by 1024 (4 MiB each) stay and a third goes.
        it = bytes > keptBytes_ ? kept_.erase(it) : std::next(it);
    }
}

void PackSprites::releaseKept() const {
    // The list goes first: the weak pointers tested below expire only once the last strong pointer
    // is gone.
    kept_.clear();
    std::erase_if(made_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.texture.expired(); });
}

std::size_t PackSprites::livePictures() const {
    return static_cast<std::size_t>(
        std::count_if(pictures_.begin(), pictures_.end(),
                      [](const auto& e) { return !e.second.texture.expired(); }));
}

ui::SpritePtr PackSprites::fallback(const std::string& name) const {
    if (reported_.insert(name).second) {
        log::warning("PackSprites:: no pack holds the sprite " + name);
    }
    static const auto checks = [] {
        image::Image img{2, 2, {255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255}};
        return std::make_shared<const ImageTexture>("missing", std::move(img));
    }();
    auto out = std::make_shared<ui::Sprite>();
    out->name = name;
    out->texture = checks;
    out->rect = {0, 0, 2, 2};
    return out;
}

ui::SpritePtr PackSprites::sprite(std::string_view name) const {
    reindex();
    const std::string key(name);
    // This reference stays valid down to the assignment at the end: std::map does not move its
    // elements, and nothing called in between erases from made_.
    auto& made = made_[key];
    if (auto alive = made.lock()) {
        if (auto texture = std::dynamic_pointer_cast<const ImageTexture>(alive->texture)) {
            keep(texture);
        }
        return alive;
    }
    // The first one made at the chosen scale, else the first one at all.
    std::optional<Taken> best;
    if (const auto it = index_.find(key); it != index_.end()) {
        for (const bool anyScale : {false, true}) {
            for (const auto& c : it->second) {
                // A candidate that cannot be taken leaves best empty, and the search goes on with
                // the next.
                if ((anyScale || c.scale == scale_) && (best = take(c, key))) {
                    break;
                }
            }
            if (best) {
                break;
            }
        }
    }
    ui::SpritePtr sprite = best ? convert(*best) : fallback(key);
    made = sprite;
    return sprite;
}

}  // namespace quorva::render
