#pragma once

#include <string>

#include "platform/image/Image.h"
#include "platform/render/Surface.h"

namespace quorva::render {

image::Image toImage(const Pixels& pixels);
// Writes what the surface shows as a PNG file; false (logged) on failure.
bool saveScreenshot(const Surface& surface, const std::string& path);

}  // namespace quorva::render
