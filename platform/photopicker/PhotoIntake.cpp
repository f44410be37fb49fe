/*
 * Turns a file chosen by the player into a small square PNG in the picker's folder, and later
 * reads it back only if it still looks like what was written. takePhoto() runs the chain:
 * readRegular() loads the bytes, decodePicture() chooses a decoder by their first bytes,
 * centredSquare() cuts and shrinks, and the result is stored and recorded in PickedFiles. Each
 * step can stop the chain with a reason in the error text. PickedFiles::read() uses the same
 * readRegular() and compares with the record.
 */
#include "platform/photopicker/PhotoIntake.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/settings/Files.h"

namespace quorva::photopicker {
namespace {

constexpr std::array<std::uint8_t, 8> kPng = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 3> kJpeg = {0xFF, 0xD8, 0xFF};
constexpr const char* kNotPicture = "Not a PNG or JPEG picture";
constexpr const char* kTooLarge = "Picture too large";
// Shared by nextPickName() and removeOlderPicks(): files named with another prefix are not cleaned
// up.
constexpr const char* kPickPrefix = "pick-";

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& magic) {
    return bytes.size() >= N && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// Returns false so that a check can end with "return fail(...)". The reason may be null, as
// PickedFiles::read() has no use for it.
bool fail(std::string* reason, const char* text) {
    if (reason) {
        *reason = text;
    }
    return false;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Reads the size from the header so that a huge picture is refused before it is decoded. The
// 8-byte signature, a 4-byte length and the 4-byte chunk name put the width at 16 and the height
// at 20, hence at least 24 bytes.
bool pngSizeFits(std::span<const std::uint8_t> bytes, std::string* reason) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return fail(reason, kNotPicture);
    }
    const auto w = bigEndian(bytes.data() + 16);
    const auto h = bigEndian(bytes.data() + 20);
    if (w == 0 || h == 0) {
        return fail(reason, kNotPicture);
    }
    return w <= kMaxSourceSide && h <= kMaxSourceSide ? true : fail(reason, kTooLarge);
}

struct TjFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

std::optional<image::Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* reason) {
    std::unique_ptr<void, TjFree> tj(tjInitDecompress());
    if (!tj) {
        fail(reason, kNotPicture);
        return std::nullopt;
    }
    int w = 0, h = 0, subsampling = 0, colours = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(tj.get(), data, size, &w, &h, &subsampling, &colours) != 0 || w <= 0 ||
        h <= 0) {
        fail(reason, kNotPicture);
        return std::nullopt;
    }
    // Checked before the pixel buffer is allocated, because its size, width times height times 4,
    // comes from the file's own header.
    if (w > kMaxSourceSide || h > kMaxSourceSide) {
        fail(reason, kTooLarge);
        return std::nullopt;
    }
    image::Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    // Makes the decoder fail on damage it would otherwise only warn about, so a truncated JPEG is
    // refused and not returned partly filled.
    if (tjDecompress2(tj.get(), data, size, out.pixels.data(), w, w * 4, h, TJPF_RGBA,
                      TJFLAG_STOPONWARNING) != 0) {
        fail(reason, kNotPicture);  // truncated or damaged
        return std::nullopt;
    }
    return out;
}

// Reads the whole file without following a link and only if it is, when
// opened, a regular file of at most kMaxFileBytes.
std::optional<std::vector<std::uint8_t>> readRegular(const std::string& path,
                                                     std::uintmax_t* sizeOut, std::string* reason) {
    // Looks at the path itself, so a link is seen as a link and refused as not a regular file.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        fail(reason, "Picture not found");
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(reason, "Not a regular file");
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        fail(reason, kTooLarge);
        return std::nullopt;
    }
    // The path may have changed since the check above: a link put there makes the open fail, and a
    // pipe does not block it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(reason, "Picture not found");
        return std::nullopt;
    }
    struct stat opened {};
    std::vector<std::uint8_t> bytes;
    // Repeats the checks on the open file, which is the one that is read, whatever the path names
    // by now.
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
              static_cast<std::uintmax_t>(opened.st_size) <= kMaxFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(opened.st_size));
        std::size_t got = 0;
        // One read may return less than asked for, so it goes on until the buffer is full. An
        // error or an early end, as when the file shrank meanwhile, leaves got short and the file
        // is refused.
        while (got < bytes.size()) {
            const auto n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ok = got == bytes.size();
    }
    ::close(fd);
    if (!ok) {
        fail(reason, "Not a regular file");
        return std::nullopt;
    }
    if (sizeOut) {
        *sizeOut = bytes.size();
    }
    return bytes;
}

// The counter keeps two picks within one millisecond apart: the first at 1000 ms is
// "pick-1000-1.png", the second "pick-1000-2.png".
std::string nextPickName() {
    static std::atomic<unsigned> counter{0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return std::string(kPickPrefix) + std::to_string(ms) + "-" + std::to_string(++counter) + ".png";
}

// keep must be built as folder / name, the form in which the iterator gives its paths, or the new
// picture would be deleted too. Each record goes with its file. A folder that cannot be opened
// simply gives nothing to remove.
void removeOlderPicks(const std::filesystem::path& folder, const std::filesystem::path& keep,
                      PickedFiles& files) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const auto name = e.path().filename().string();
        if (e.path() != keep && name.starts_with(kPickPrefix) && e.is_regular_file(ec)) {
            files.forget(e.path());
            std::filesystem::remove(e.path(), ec);
        }
    }
}

}  // namespace

// Goes by the leading bytes alone; the file's extension plays no part.
PictureKind sniff(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPng)) {
        return PictureKind::Png;
    }
    return startsWith(bytes, kJpeg) ? PictureKind::Jpeg : PictureKind::None;
}

std::optional<image::Image> decodePicture(std::span<const std::uint8_t> bytes,
                                          std::string* reason) {
    switch (sniff(bytes)) {
        case PictureKind::Png: {
            if (!pngSizeFits(bytes, reason)) {
                return std::nullopt;
            }
            auto picture = image::decodePng(bytes);
            if (!picture) {
                fail(reason, kNotPicture);
            }
            return picture;
        }
        case PictureKind::Jpeg:
            return decodeJpeg(bytes, reason);
        case PictureKind::None:
            break;
    }
    fail(reason, kNotPicture);
    return std::nullopt;
}

// Cuts the largest centred square and averages it down to at most maxSide; a smaller picture is
// never enlarged. For 1000x600 and a maxSide of 256, side is 600, x0 is 200, y0 is 0 and out is
// 256. An empty picture gives an empty result.
image::Image centredSquare(const image::Image& picture, int maxSide) {
    const int side = std::min(picture.width, picture.height);
    const int x0 = (picture.width - side) / 2;
    const int y0 = (picture.height - side) / 2;
    const int out = std::min(side, maxSide);
    image::Image result{out, out,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(out) * out * 4)};
    for (int y = 0; y < out; ++y) {
        const int sy0 = y0 + y * side / out;
        const int sy1 = std::max(sy0 + 1, y0 + (y + 1) * side / out);
        for (int x = 0; x < out; ++x) {
            // Each output pixel averages a box of source pixels whose edges are rounded down, so
            // the boxes meet without gap or overlap. With side 600 and out 256, the first three
            // columns start at offsets 0, 2 and 4 and the third ends before 7: widths 2, 2 and 3.
            // The lower bound of one pixel keeps count above zero.
            const int sx0 = x0 + x * side / out;
            const int sx1 = std::max(sx0 + 1, x0 + (x + 1) * side / out);
            std::array<std::uint32_t, 4> sum{};
            for (int sy = sy0; sy < sy1; ++sy) {
                const auto* row =
                    picture.pixels.data() + static_cast<std::size_t>(sy) * picture.pitch();
                for (int sx = sx0; sx < sx1; ++sx) {
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += row[sx * 4 + c];
                    }
                }
            }
            const auto count = static_cast<std::uint32_t>((sy1 - sy0) * (sx1 - sx0));
            auto* px = result.pixels.data() + (static_cast<std::size_t>(y) * out + x) * 4;
            for (int c = 0; c < 4; ++c) {
                // The division drops the fraction: 10 and 13 average to 11.
                px[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
        }
    }
    return result;
}

// The normalised path is the key, so "a/./b.png" and "a/b.png" are one entry. This works on the
// text alone and does not touch the disk; forget() and read() must use the same form.
void PickedFiles::record(const std::filesystem::path& path, std::uintmax_t size, PictureKind kind) {
    files_[path.lexically_normal().string()] = {size, kind};
}

void PickedFiles::forget(const std::filesystem::path& path) {
    files_.erase(path.lexically_normal().string());
}

std::optional<std::vector<std::uint8_t>> PickedFiles::read(const std::string& path) const {
    const auto it = files_.find(std::filesystem::path(path).lexically_normal().string());
    if (it == files_.end()) {
        return std::nullopt;
    }
    std::uintmax_t size = 0;
    auto bytes = readRegular(path, &size, nullptr);
    // Compares the size and the kind told by the first bytes with the record; any difference gives
    // none.
    if (!bytes || size != it->second.size || sniff(*bytes) != it->second.kind) {
        return std::nullopt;
    }
    return bytes;
}

// On failure error is set and path stays empty. picture may already be filled when only storing
// failed, so callers must go by error.
Intake takePhoto(const std::filesystem::path& chosen, const std::filesystem::path& folder,
                 PickedFiles& files) {
    Intake intake;
    auto bytes = readRegular(chosen.string(), nullptr, &intake.error);
    if (!bytes) {
        return intake;
    }
    auto picture = decodePicture(*bytes, &intake.error);
    if (!picture) {
        return intake;
    }
    intake.picture = centredSquare(*picture, kMaxPickedSide);
    // The file is encoded anew from the cut pixels, so a JPEG is stored as PNG too, and the record
    // below says Png for either.
    const auto png = image::encodePng(intake.picture);
    if (png.empty() || !settings::ensurePrivateDirectory(folder)) {
        intake.error = "Picture cannot be stored";
        return intake;
    }
    const auto target = folder / nextPickName();
    const std::string_view content(reinterpret_cast<const char*>(png.data()), png.size());
    if (!settings::writeFileAtomically(target, content, 0600)) {
        intake.error = "Picture cannot be stored";
        return intake;
    }
    // Older picks go only after the new file is written, so a failed write leaves the previous
    // picture and its record in place.
    removeOlderPicks(folder, target, files);
    files.record(target, png.size(), PictureKind::Png);
    intake.path = target;
    return intake;
}

// Shortens the home folder to "~" for the log. The character after the prefix must be a slash:
// with HOME at /home/me, /home/me/a.png becomes ~/a.png, while /home/men/a.png stays as it is.
// Without HOME the path comes back unchanged.
std::string withoutHome(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return path;
    }
    const std::string prefix(home);
    if (path.size() > prefix.size() && path.starts_with(prefix) && path[prefix.size()] == '/') {
        return "~" + path.substr(prefix.size());
    }
    return path;
}

}  // namespace quorva::photopicker
