/*
 * Takes a surface's picture through memory to disk: the pixels are read back, encoded as a PNG and
 * written out in binary.
 */
#include "platform/render/Screenshot.h"

#include <fstream>

#include "platform/log/Log.h"

namespace quorva::render {

image::Image toImage(Pixels pixels) {
    image::Image out;
    out.width = pixels.width;
    out.height = pixels.height;
    out.pixels = std::move(pixels.rgba);
    return out;
}

bool saveScreenshot(const Surface& surface, const std::string& path) {
    const std::vector<std::uint8_t> png = image::encodePng(toImage(surface.readPixels()));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !file) {
        log::error("saveScreenshot cannot write " + path);
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what the stream still buffers, so the check below also catches a write that
    // fails late, as on a full disk.
    file.close();
    if (!file) {
        log::error("saveScreenshot cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace quorva::render
