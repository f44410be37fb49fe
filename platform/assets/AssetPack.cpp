/*
 * Holds a whole pack file in memory and serves its contents by name and kind. load() parses the
 * entries and indexes them; the content getters go through entry(), which rejects an unknown name
 * or a wrong kind, and find the bytes at dataOffset_ plus the entry's offset. Pictures are decoded
 * on demand and shared while someone uses them, whereas text and binary data are copied out, so
 * what callers hold outlives unload(). After unload() lookups find nothing.
 */
#include "platform/assets/AssetPack.h"

namespace quorva::assets {

std::shared_ptr<AssetPack> AssetPack::load(Bytes file, std::string* error) {
    auto parsed = parsePack(file, error);
    if (!parsed) {
        return nullptr;
    }
    std::shared_ptr<AssetPack> pack(new AssetPack());
    pack->digest_ = parsed->digest;
    pack->dataOffset_ = parsed->dataOffset;
    pack->entries_ = std::move(parsed->entries);
    // Moved in only after parsePack() has read the bytes; from here on entries are located by
    // offset within file_.
    pack->file_ = std::move(file);
    // The index stores positions in entries_, so that vector must keep its order. If a name
    // repeats, emplace keeps the first entry.
    for (std::size_t i = 0; i < pack->entries_.size(); ++i) {
        pack->index_.emplace(pack->entries_[i].name, i);
    }
    pack->loaded_ = true;
    return pack;
}

bool AssetPack::contains(const std::string& name) const {
    return loaded_ && index_.count(name) != 0;
}

std::optional<AssetKind> AssetPack::kindOf(const std::string& name) const {
    if (!loaded_) {
        return std::nullopt;
    }
    auto it = index_.find(name);
    return it == index_.end() ? std::nullopt : std::optional(entries_[it->second].kind);
}

std::vector<std::string> AssetPack::names() const {
    std::vector<std::string> out;
    if (loaded_) {
        for (const auto& e : entries_) {
            out.push_back(e.name);
        }
    }
    return out;
}

// The pointer leads into entries_ and is good only until unload() clears it, so it should not be
// kept beyond the call that asked for it.
const PackEntry* AssetPack::entry(const std::string& name, AssetKind kind) const {
    if (!loaded_) {
        return nullptr;
    }
    auto it = index_.find(name);
    if (it == index_.end() || entries_[it->second].kind != kind) {
        return nullptr;
    }
    return &entries_[it->second];
}

// The length comes from the entry, so the text needs no terminator and zero bytes inside it are
// kept.
std::string AssetPack::bytesAsText(const PackEntry& e) const {
    const auto* begin = file_.data() + dataOffset_ + e.offset;
    return std::string(begin, begin + e.size);
}

std::optional<std::string> AssetPack::templateText(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Template);
    return e ? std::optional(bytesAsText(*e)) : std::nullopt;
}

std::optional<std::string> AssetPack::text(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Text);
    return e ? std::optional(bytesAsText(*e)) : std::nullopt;
}

std::shared_ptr<const image::Image> AssetPack::texture(const PackEntry& e) const {
    // The first request creates an empty weak reference. lock() fails on that and on a picture
    // whose last user has let go, and both cases lead to a decode.
    auto& cached = textures_[e.name];
    if (auto alive = cached.lock()) {
        return alive;
    }
    const auto* begin = file_.data() + dataOffset_ + e.offset;
    auto decoded = image::decodePng(std::span(begin, e.size));
    // On failure the cached reference stays empty, so the next request tries again.
    if (!decoded) {
        return nullptr;
    }
    // Counts successful decodes only; a picture found in the cache does not raise it.
    ++decodes_;
    auto shared = std::make_shared<const image::Image>(std::move(*decoded));
    cached = shared;
    return shared;
}

std::shared_ptr<const Sprite> AssetPack::sprite(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Sprite);
    if (!e) {
        return nullptr;
    }
    auto tex = texture(*e);
    if (!tex) {
        return nullptr;
    }
    // This is the whole picture even when the entry has slices, which come from sprites(). Border
    // and pivot take their defaults, and density stays 0 so that the entry's scale applies.
    return std::make_shared<const Sprite>(
        Sprite{e->name, tex, {0, 0, tex->width, tex->height}, {}, {}, e->scale});
}

// The sprites of a picture of that size, without pixels: the whole picture when it has no
// slices, else its slices that lie inside it.
std::vector<Sprite> AssetPack::laidOut(const PackEntry& e, int width, int height) {
    // Textures are left null here: sprites() fills them in, while pictureLayout() returns the list
    // as it is.
    std::vector<Sprite> out;
    if (e.slices.empty()) {
        out.push_back(Sprite{e.name, nullptr, {0, 0, width, height}, {}, {}, e.scale});
        return out;
    }
    for (const auto& s : e.slices) {
        const Rect& r = s.rect;
        // A slice reaching outside its picture is left out.
        if (r.width <= 0 || r.height <= 0 || r.x + r.width > width || r.y + r.height > height) {
            continue;
        }
        out.push_back(Sprite{s.name, nullptr, r, s.border, s.pivot, e.scale, s.density});
    }
    return out;
}

std::vector<std::shared_ptr<const Sprite>> AssetPack::sprites(const std::string& name) const {
    std::vector<std::shared_ptr<const Sprite>> out;
    const PackEntry* e = entry(name, AssetKind::Sprite);
    if (!e) {
        return out;
    }
    auto tex = texture(*e);
    if (!tex) {
        return out;
    }
    for (auto& s : laidOut(*e, tex->width, tex->height)) {
        // One texture is shared by all the slices, so a single surviving slice keeps the whole
        // picture in memory.
        s.texture = tex;
        out.push_back(std::make_shared<const Sprite>(std::move(s)));
    }
    return out;
}

std::optional<AssetPack::PictureLayout> AssetPack::pictureLayout(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Sprite);
    if (!e) {
        return std::nullopt;
    }
    // Only the size is asked for, bypassing texture(), so neither the cache nor decodes_ changes.
    const auto size = image::pngSize(std::span(file_.data() + dataOffset_ + e->offset, e->size));
    if (!size) {
        return std::nullopt;
    }
    return PictureLayout{size->width, size->height, laidOut(*e, size->width, size->height)};
}

std::shared_ptr<const image::Image> AssetPack::picture(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Sprite);
    return e ? texture(*e) : nullptr;
}

std::optional<AssetPack::SpriteLayout> AssetPack::spriteLayout(const std::string& name) const {
    const PackEntry* e = entry(name, AssetKind::Sprite);
    if (!e) {
        return std::nullopt;
    }
    SpriteLayout layout{e->scale, {}};
    // Names come straight from the entry without looking at the picture, so a slice that sprites()
    // leaves out is still listed. A picture without slices gives an empty list here but one sprite
    // there.
    for (const auto& slice : e->slices) {
        layout.slices.push_back(slice.name);
    }
    return layout;
}

std::optional<BinaryAsset> AssetPack::binary(const std::string& name, AssetKind kind) const {
    const PackEntry* e = entry(name, kind);
    if (!e) {
        return std::nullopt;
    }
    const auto* begin = file_.data() + dataOffset_ + e->offset;
    // The bytes are copied rather than pointed to, since file_ is released by unload() while a
    // clip may still be in use.
    return BinaryAsset{e->name, e->format, std::make_shared<const Bytes>(begin, begin + e->size)};
}

std::optional<AudioClip> AssetPack::audio(const std::string& name) const {
    return binary(name, AssetKind::Audio);
}

std::optional<SkeletonData> AssetPack::skeleton(const std::string& name) const {
    return binary(name, AssetKind::Skeleton);
}

void AssetPack::unload() {
    loaded_ = false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    Bytes().swap(file_);
    entries_.clear();
    index_.clear();
    // These are weak references, so dropping them frees no picture that a sprite still holds.
    textures_.clear();
}

}  // namespace quorva::assets
