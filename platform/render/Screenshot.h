#pragma once

#include <string>

#include "platform/image/Image.h"
#include "platform/render/Surface.h"

namespace quorva::render {

// The pixels as a picture (taking over their rows when handed over).
image::Image toImage(Pixels pixels);
// Writes what the surface shows as a PNG file; false (logged) on failure.
bool saveScreenshot(const Surface& surface, const std::string& path);

}  // namespace quorva::render
