// Pack parser fuzzer: the input is a pack file after its magic and digest,
// which are put in front so the manifest and the assets are reached. Nothing
// may crash or read out of bounds; a pack that loads names only assets that
// lie inside it.
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackFormat.h"

#include <cstdlib>

using namespace quorva::assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> rest(data, size);
    const Digest digest = sha256(rest);
    Bytes file(kPackMagic, kPackMagic + 4);
    file.insert(file.end(), digest.begin(), digest.end());
    file.insert(file.end(), data, data + size);

    std::string error;
    const auto parsed = parsePack(file, &error);
    if (!parsed) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& entry : parsed->entries) {
        if (entry.offset > file.size() - parsed->dataOffset ||
            entry.size > file.size() - parsed->dataOffset - entry.offset) {
            std::abort();
        }
    }
    const auto pack = AssetPack::load(std::move(file), &error);
    if (pack) {
        for (const auto& name : pack->names()) {
            static_cast<void>(pack->templateText(name));
        }
    }
    return 0;
}
