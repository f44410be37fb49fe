// Builds an asset pack from a source folder and its art:
//   quorva_packer <folder> <pack file> [--art <art folder>]
// or checks the sprites the templates name:
//   quorva_packer --check-sprites <packs folder> <art folder> <stamp file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/PackFolder.h"
#include "tools/packer/ArtSheets.h"
#include "tools/packer/SpriteCheck.h"

namespace {

// Returns 1 so a caller can report and leave in one statement; main keeps 2 for a wrong command
// line.
int fail(const std::string& text) {
    std::fprintf(stderr, "quorva_packer: %s\n", text.c_str());
    return 1;
}

int checkSprites(const std::filesystem::path& packs, const std::filesystem::path& art,
                 const std::filesystem::path& stamp) {
    // An empty string means the references hold; other text is the reason for failure.
    if (const std::string why = quorva::packer::checkSpriteReferences(packs, art); !why.empty()) {
        return fail(why);
    }
    // Written only after the check passes, so a failed check leaves an earlier stamp as it was.
    std::ofstream(stamp, std::ios::trunc) << "ok\n";
    return 0;
}

// Writes to a ".part" file beside the target and renames it at the end, so a failed write leaves
// an earlier pack untouched. For "out/a.pack" the bytes go to "out/a.pack.part" first.
int writePack(const quorva::assets::Bytes& pack, const std::filesystem::path& out) {
    const std::filesystem::path temp = out.string() + ".part";
    std::error_code ec;
    if (out.has_parent_path()) {
        std::filesystem::create_directories(out.parent_path(), ec);
    }
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(pack.data()),
                   static_cast<std::streamsize>(pack.size()));
        // One test covers opening and writing, since a stream that failed to open stays failed
        // through the write. The block ends before the rename so that the file is closed by then.
        if (!file) {
            return fail("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, out, ec);
    return ec ? fail(ec.message()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--check-sprites" && argc == 5) {
        return checkSprites(argv[2], argv[3], argv[4]);
    }
    // argc counts the program name: folder and pack file make 3, and "--art" with its folder makes
    // 5.
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--art")) {
        std::fprintf(stderr,
                     "usage: %s <folder> <pack file> [--art <art folder>]\n"
                     "       %s --check-sprites <packs folder> <art folder> <stamp file>\n",
                     argv[0], argv[0]);
        return 2;
    }
    std::string error;
    std::vector<quorva::assets::BuiltSprite> sheets;
    if (argc == 5) {
        auto built = quorva::packer::buildSheets(argv[4], &error);
        if (!built) {
            return fail(error);
        }
        sheets = std::move(*built);
    }
    const auto pack = quorva::assets::packFolder(argv[1], std::move(sheets), &error);
    if (!pack) {
        return fail(error);
    }
    return writePack(*pack, argv[2]);
}
