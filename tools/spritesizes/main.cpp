// Measures the largest size each sprite is drawn at on a 1280x720 screen and writes it where
// the packer reads it:
//   quorva_sprite_sizes [PLAY...]
// runs every scripted play headless (or the named ones), notes every sprite drawn in every
// frame, and writes content/art/<pack>/sizes.json with the sprites drawn larger than their SVG
// (whole pixels, the larger of the old and the new size when only some plays ran); sprites of
// one sheet with one SVG size share the largest. Build the packs again afterwards.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "apps/client/ClientApp.h"
#include "apps/client/ClientOptions.h"
#include "apps/client/ScriptedPlay.h"
#include "platform/settings/MemoryKeyVault.h"
#include "tools/packer/SvgRaster.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using quorva::client::DrawnSprite;

struct Art {
    fs::path pack;  // content/art/<pack>
    quorva::packer::SvgSize own;
};

// Every sprite the art makes, by name, with its pack folder and its SVG's own size.
std::map<std::string, Art> artSprites(const fs::path& art) {
    std::map<std::string, Art> out;
    for (const auto& pack : fs::directory_iterator(art)) {
        if (!pack.is_directory()) {
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(pack.path())) {
            if (file.path().extension() != ".svg") {
                continue;
            }
            std::ifstream in(file.path(), std::ios::binary);
            const std::vector<std::uint8_t> svg{std::istreambuf_iterator<char>(in), {}};
            std::string why;
            if (const auto own = quorva::packer::svgSize(svg, &why)) {
                const auto name =
                    fs::relative(file.path(), pack.path()).replace_extension().generic_string();
                out[name] = {pack.path(), *own};
            }
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& names) {
    std::vector<std::string> out;
    std::stringstream in(names);
    for (std::string name; std::getline(in, name, ',');) {
        const auto first = name.find_first_not_of(' ');
        if (first != std::string::npos) {
            out.push_back(name.substr(first));
        }
    }
    return out;
}

void play(const std::string& name, const fs::path& scratch,
          std::map<std::string, DrawnSprite>& drawn) {
    const fs::path dir = scratch / name;
    fs::create_directories(dir);
    std::string error;
    auto options = quorva::client::ClientOptions::Parse(
        {"--headless", "--play", name, "--data", (dir / "data").string(), "--screenshot",
         (dir / (name + ".png")).string()},
        error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return;
    }
    quorva::client::ClientApp app(*options, [](const fs::path&) {
        return std::make_unique<quorva::settings::MemoryKeyVault>();
    });
    const int code = app.run();
    for (const auto& [sprite, d] : app.DrawnSprites()) {
        auto& kept = drawn[sprite];
        kept.width = std::max(kept.width, d.width);
        kept.height = std::max(kept.height, d.height);
        kept.imageWidth = std::max(kept.imageWidth, d.imageWidth);
        kept.imageHeight = std::max(kept.imageHeight, d.imageHeight);
    }
    std::printf("%s: %s, %zu sprites\n", name.c_str(), code == 0 ? "done" : "ended non-zero",
                app.DrawnSprites().size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path art = fs::path(QUORVA_SOURCE_DIR) / "content" / "art";
    std::vector<std::string> names(argv + 1, argv + argc);
    const bool every = names.empty();
    if (every) {
        names = split(quorva::client::ScriptedPlay::Names());
    }
    const fs::path scratch = fs::temp_directory_path() / "quorva-sprite-sizes";
    std::map<std::string, DrawnSprite> drawn;
    for (const auto& name : names) {
        play(name, scratch, drawn);
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);

    // Per pack: the old sizes kept (unless every play ran), the new ones over them.
    std::map<fs::path, json> files;
    const auto sprites = artSprites(art);
    for (const auto& [name, a] : sprites) {
        json& sizes = files[a.pack];
        if (sizes.is_null()) {
            sizes = json::object();
            std::ifstream in(a.pack / "sizes.json");
            const json old = in ? json::parse(in, nullptr, false) : json();
            if (!every && old.is_object()) {
                sizes = old;
            }
        }
    }
    // Sprites of one sheet drawn alike (the cards, the chips, the dice faces: one SVG size) take
    // the largest size an image drew any of them at, so a card no play dealt is as sharp; a
    // sprite keeps its own larger size (a chip blown up in a gift's animation).
    using Family = std::tuple<fs::path, std::string, double, double>;
    const auto familyOf = [](const std::string& name, const Art& a) {
        return Family{a.pack, name.substr(0, name.rfind('/')), a.own.width, a.own.height};
    };
    const auto whole = [](float v) { return std::ceil(static_cast<double>(v) - 0.01); };
    std::map<Family, std::pair<double, double>> largest;
    for (const auto& [name, d] : drawn) {
        const auto it = sprites.find(name);
        if (it == sprites.end()) {
            continue;  // not made by the art (remote pictures, hand-made sprites)
        }
        auto& l = largest[familyOf(name, it->second)];
        l = {std::max(l.first, whole(d.imageWidth)), std::max(l.second, whole(d.imageHeight))};
    }
    for (const auto& [name, a] : sprites) {
        const auto l = largest.find(familyOf(name, a));
        const auto own = drawn.find(name);
        double w = l != largest.end() ? l->second.first : 0;
        double h = l != largest.end() ? l->second.second : 0;
        if (own != drawn.end()) {
            w = std::max(w, whole(own->second.width));
            h = std::max(h, whole(own->second.height));
        }
        if (w <= std::ceil(a.own.width) && h <= std::ceil(a.own.height)) {
            continue;
        }
        json& sizes = files[a.pack];
        const json old = sizes.value(name, json::array({0, 0}));
        sizes[name] = {static_cast<int>(std::max(w, old[0].get<double>())),
                       static_cast<int>(std::max(h, old[1].get<double>()))};
    }
    for (const auto& [pack, sizes] : files) {
        const fs::path file = pack / "sizes.json";
        if (sizes.empty()) {
            fs::remove(file, ec);
            continue;
        }
        std::ofstream out(file, std::ios::trunc);
        out << "{\n";
        bool first = true;
        for (const auto& [name, size] : sizes.items()) {
            out << (first ? "" : ",\n") << "  " << json(name).dump() << ": " << size.dump();
            first = false;
        }
        out << "\n}\n";
        std::printf("%s: %zu sprites\n", file.string().c_str(), sizes.size());
    }
    return 0;
}
