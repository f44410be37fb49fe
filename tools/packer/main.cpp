// Builds an asset pack from a source folder:  quorva_packer <folder> <pack file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/PackFolder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <pack file>\n", argv[0]);
        return 2;
    }
    std::string error;
    const auto pack = quorva::assets::packFolder(argv[1], &error);
    if (!pack) {
        std::fprintf(stderr, "quorva_packer: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path out = argv[2];
    const std::filesystem::path temp = out.string() + ".part";
    std::error_code ec;
    if (out.has_parent_path()) {
        std::filesystem::create_directories(out.parent_path(), ec);
    }
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(pack->data()),
                   static_cast<std::streamsize>(pack->size()));
        if (!file) {
            std::fprintf(stderr, "quorva_packer: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, out, ec);
    if (ec) {
        std::fprintf(stderr, "quorva_packer: %s\n", ec.message().c_str());
        return 1;
    }
    return 0;
}
