/*
 * Reads and writes the pack file format. parsePack works from the outside in, through size and
 * magic, digest, manifest length, JSON and then single entries, so that each step relies on bounds
 * already established. PackWriter appends asset bytes to one buffer and notes their offsets, and
 * finish() puts the manifest before that buffer and hashes the two. Both directions must change
 * together: the writer omits optional fields at their defaults, and the reader then keeps the
 * defaults of the structs.
 */
#include "platform/assets/PackFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace quorva::assets {
namespace {

using nlohmann::json;

// Picture pixels per reference pixel a slice may have.
constexpr double kMaxDensity = 64;

// The lowest byte goes first whatever the host's order: 258 becomes 02 01 00 00.
void putU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// Needs four readable bytes at p. Each is widened to unsigned before shifting, so a high top byte
// cannot overflow a signed int.
std::uint32_t getU32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

bool fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// Takes exactly count integers from 0 to kMaxSide; after a failure out may be partly filled.
bool readInts(const json& v, std::size_t count, int* out) {
    if (!v.is_array() || v.size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!v[i].is_number_integer() || v[i].get<std::int64_t>() < 0 ||
            v[i].get<std::int64_t>() > image::kMaxSide) {
            return false;
        }
        out[i] = v[i].get<int>();
    }
    return true;
}

// Slices are not compared with the picture here, since the manifest does not carry its size; one
// reaching outside passes.
bool readSlices(const json& list, std::vector<Slice>* out) {
    if (!list.is_array()) {
        return false;
    }
    for (const auto& s : list) {
        if (!s.is_object() || !s.value("name", json()).is_string()) {
            return false;
        }
        Slice slice{s["name"].get<std::string>(), {}, {}, {}};
        int* fields[] = {&slice.rect.x, &slice.rect.y, &slice.rect.width, &slice.rect.height};
        const char* keys[] = {"x", "y", "w", "h"};
        for (int i = 0; i < 4; ++i) {
            const auto& v = s.value(keys[i], json());
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0 ||
                v.get<std::int64_t>() > image::kMaxSide) {
                return false;
            }
            *fields[i] = v.get<int>();
        }
        if (!readSliceExtras(s, &slice)) {
            return false;
        }
        if (s.contains("density")) {
            const auto& d = s["density"];
            // Zero is refused and 64 is still accepted; a slice without the field keeps its
            // default density.
            if (!d.is_number() || !(d.get<double>() > 0) || d.get<double>() > kMaxDensity) {
                return false;
            }
            slice.density = d.get<float>();
        }
        out->push_back(std::move(slice));
    }
    return true;
}

bool readEntry(const json& a, std::size_t dataSize, PackEntry* out) {
    // Requiring unsigned numbers rules out negative and fractional offsets and sizes before they
    // are read as 64-bit values.
    if (!a.is_object() || !a.value("name", json()).is_string() ||
        !a.value("kind", json()).is_string() || !a.value("offset", json()).is_number_unsigned() ||
        !a.value("size", json()).is_number_unsigned()) {
        return false;
    }
    out->name = a["name"].get<std::string>();
    const auto kind = kindFromName(a["kind"].get<std::string>());
    if (out->name.empty() || !kind) {
        return false;
    }
    out->kind = *kind;
    // A format that is missing or not a string becomes empty instead of failing the entry.
    out->format = a.value("format", json("")).is_string() ? a.value("format", "") : "";
    const auto offset = a["offset"].get<std::uint64_t>();
    const auto size = a["size"].get<std::uint64_t>();
    // Written without offset + size, which could overflow; the first test keeps the subtraction
    // from wrapping. With 100 bytes of data and offset 90, size 10 passes and 11 fails.
    if (offset > dataSize || size > dataSize - offset) {
        return false;
    }
    out->offset = static_cast<std::size_t>(offset);
    out->size = static_cast<std::size_t>(size);
    if (a.contains("scale")) {
        const auto& scale = a["scale"];
        // Whole numbers from 1 to 4 are accepted; without the field the scale stays 1.
        if (!scale.is_number_integer() || scale.get<std::int64_t>() < 1 ||
            scale.get<std::int64_t>() > 4) {
            return false;
        }
        out->scale = scale.get<int>();
    }
    return !a.contains("slices") || readSlices(a["slices"], &out->slices);
}

}  // namespace

// The caller must have set slice->rect first. An absent field leaves the slice's current value
// alone.
bool readSliceExtras(const json& s, Slice* slice) {
    if (s.contains("border")) {
        int b[4] = {};
        // Opposite sides may meet but not overlap: in a slice 20 wide, left 8 with right 12 fits
        // and right 13 does not.
        if (!readInts(s["border"], 4, b) || b[0] + b[2] > slice->rect.width ||
            b[1] + b[3] > slice->rect.height) {
            return false;
        }
        slice->border = {b[0], b[1], b[2], b[3]};
    }
    if (s.contains("pivot")) {
        const auto& p = s["pivot"];
        // Only the shape is checked, so a pivot outside 0 to 1 is accepted.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            return false;
        }
        slice->pivot = {p[0].get<float>(), p[1].get<float>()};
    }
    return true;
}

std::optional<ParsedPack> parsePack(std::span<const std::uint8_t> file, std::string* error) {
    if (file.size() < kPackHeaderSize || std::memcmp(file.data(), kPackMagic, 4) != 0) {
        fail(error, "not an asset pack");
        return std::nullopt;
    }
    ParsedPack pack;
    // 36 skips the magic and the digest itself (4 + 32), so the hash also covers the manifest
    // size. The length test above makes this offset valid.
    pack.digest = sha256(file.subspan(36));
    if (!std::equal(pack.digest.begin(), pack.digest.end(), file.data() + 4)) {
        fail(error, "pack digest mismatch");
        return std::nullopt;
    }
    const std::size_t manifestSize = getU32(file.data() + 36);
    // Compared with what remains after the header, which cannot be negative here; an empty data
    // section is allowed.
    if (manifestSize > file.size() - kPackHeaderSize) {
        fail(error, "pack manifest truncated");
        return std::nullopt;
    }
    pack.dataOffset = kPackHeaderSize + manifestSize;
    const std::size_t dataSize = file.size() - pack.dataOffset;
    const auto manifest =
        json::parse(file.data() + kPackHeaderSize, file.data() + pack.dataOffset, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() ||
        !manifest.value("assets", json()).is_array()) {
        fail(error, "pack manifest unreadable");
        return std::nullopt;
    }
    std::unordered_set<std::string> names;
    for (const auto& a : manifest["assets"]) {
        PackEntry entry;
        if (!readEntry(a, dataSize, &entry)) {
            fail(error, "pack manifest entry malformed");
            return std::nullopt;
        }
        // Names must be unique across kinds, matching the rule in PackWriter::add.
        if (!names.insert(entry.name).second) {
            fail(error, "pack holds the name " + entry.name + " twice");
            return std::nullopt;
        }
        pack.entries.push_back(std::move(entry));
    }
    return pack;
}

bool PackWriter::add(std::string name, AssetKind kind, Bytes bytes, std::string format,
                     std::vector<Slice> slices, int scale) {
    if (name.empty() || std::any_of(entries_.begin(), entries_.end(),
                                    [&](const PackEntry& e) { return e.name == name; })) {
        return false;
    }
    // The entry is recorded before its bytes are appended, because data_.size() is its offset at
    // this moment: assets of 10 and 5 bytes get offsets 0 and 10.
    entries_.push_back({std::move(name), kind, std::move(format), data_.size(), bytes.size(),
                        std::move(slices), scale});
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return true;
}

// Leaves the writer unchanged, so more assets can be added and finish() called again.
Bytes PackWriter::finish() const {
    json assets = json::array();
    for (const auto& e : entries_) {
        json a{
            {"name", e.name}, {"kind", kindName(e.kind)}, {"offset", e.offset}, {"size", e.size}};
        if (!e.format.empty()) {
            a["format"] = e.format;
        }
        if (e.scale != 1) {
            a["scale"] = e.scale;
        }
        if (!e.slices.empty()) {
            json slices = json::array();
            for (const auto& s : e.slices) {
                json slice{{"name", s.name},
                           {"x", s.rect.x},
                           {"y", s.rect.y},
                           {"w", s.rect.width},
                           {"h", s.rect.height}};
                // A density of zero has to be left out, since the reader would refuse the whole
                // pack over it.
                if (s.density > 0) {
                    slice["density"] = s.density;
                }
                if (!s.border.empty()) {
                    // This order is what readSliceExtras expects: left, bottom, right, top.
                    slice["border"] = {s.border.left, s.border.bottom, s.border.right,
                                       s.border.top};
                }
                if (s.pivot != Pivot{}) {
                    slice["pivot"] = {s.pivot.x, s.pivot.y};
                }
                slices.push_back(std::move(slice));
            }
            a["slices"] = std::move(slices);
        }
        assets.push_back(std::move(a));
    }
    const std::string manifest = json{{"assets", std::move(assets)}}.dump();
    Bytes body;
    // The size opens the body instead of joining the magic later, because the digest must cover
    // it.
    putU32(body, static_cast<std::uint32_t>(manifest.size()));
    body.insert(body.end(), manifest.begin(), manifest.end());
    body.insert(body.end(), data_.begin(), data_.end());
    const Digest digest = sha256(body);
    Bytes out;
    out.reserve(kPackHeaderSize + body.size());
    for (char c : kPackMagic) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    out.insert(out.end(), digest.begin(), digest.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace quorva::assets
