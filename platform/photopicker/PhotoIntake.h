#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::photopicker {

// Limits of what the picker takes in and puts out.
inline constexpr std::uintmax_t kMaxFileBytes = 10u * 1024u * 1024u;
inline constexpr int kMaxSourceSide = 4096;
inline constexpr int kMaxPickedSide = 512;

enum class PictureKind { None, Png, Jpeg };

// The type the first bytes announce, whatever the file's name says.
PictureKind sniff(std::span<const std::uint8_t> bytes);

// Decodes PNG or JPEG bytes after reading the header: each side at most
// kMaxSourceSide. None, with a short reason, otherwise.
std::optional<image::Image> decodePicture(std::span<const std::uint8_t> bytes,
                                          std::string* reason = nullptr);

// The centred square of the picture, scaled down (area average) so that its
// side is at most maxSide.
image::Image centredSquare(const image::Image& picture, int maxSide);

// The files a picker wrote, with what they held; readPicked trusts only these.
class PickedFiles {
  public:
    void record(const std::filesystem::path& path, std::uintmax_t size, PictureKind kind);
    void forget(const std::filesystem::path& path);
    std::optional<std::vector<std::uint8_t>> read(const std::string& path) const;

  private:
    struct Entry {
        std::uintmax_t size;
        PictureKind kind;
    };
    std::map<std::string, Entry> files_;
};

// One pick: the chosen file checked (a regular file, no link, at most
// kMaxFileBytes, PNG or JPEG by its bytes), decoded, cut to its centred
// square, scaled to at most kMaxPickedSide and written as a fresh PNG
// without any metadata into folder (owner-only), older picks removed.
struct Intake {
    std::string error;  // empty on success
    std::filesystem::path path;
    image::Image picture;
};
Intake takePhoto(const std::filesystem::path& chosen, const std::filesystem::path& folder,
                 PickedFiles& files);

// path with the home directory shown as "~", for log lines.
std::string withoutHome(const std::string& path);

}  // namespace quorva::photopicker
