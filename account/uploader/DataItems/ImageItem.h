#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva::account::DataItems {

// One picture to upload, made by the picker pop-up on Save and left as made.
struct ImageItem {
    std::vector<std::uint8_t> ImageByte;
    std::string Extension;  // with its dot, in the file name's letter case
    std::string MimeType;   // "image/jpg" or "image/png"
    std::string FileName;   // "avatar_yyyyMMddHHmmssffff", no extension
};

}  // namespace quorva::account::DataItems
