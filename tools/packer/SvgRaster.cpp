/*
 * Measures SVG documents and draws them into RGBA pictures with librsvg and Cairo. Both svgSize
 * and rasteriseSvg go through openSvg, so they agree on the document's own size, and each call
 * parses the bytes afresh with no state kept between them. Rendering goes to a Cairo surface,
 * which toRgba then converts to the pixel layout of image::Image. Library objects are held by
 * unique_ptr with the deleters below, so early returns release them too.
 */
#include "tools/packer/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

// The font and text libraries librsvg draws text with keep process-wide
// caches for the life of the process; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
    // Each line is a pattern matched against the stack of a leak, so leaks that pass through these
    // libraries are not reported anywhere in a program that links this file.
    return "leak:libfontconfig\nleak:libpango\nleak:libharfbuzz\nleak:libglib\nleak:libgobject\n"
           "leak:libcairo\nleak:librsvg\n";
}

namespace quorva::packer {
namespace {

struct GObjectFree {
    void operator()(void* p) const { g_object_unref(p); }
};
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

bool fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// Takes over the error object: the message is copied out before the object is freed, so the caller
// must not use e afterwards.
bool failWith(std::string* error, GError* e) {
    const std::string text = e ? e->message : "unknown SVG error";
    if (e) {
        g_error_free(e);
    }
    return fail(error, text);
}

// Cairo keeps premultiplied native-endian ARGB words; pictures are straight RGBA bytes.
image::Image toRgba(cairo_surface_t* surface, int width, int height) {
    image::Image out{width, height, {}};
    out.pixels.resize(out.pitch() * static_cast<std::size_t>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by Cairo's own stride, which may be larger than four bytes per pixel times
    // the width.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            // Reading the pixel as a whole word lets the shifts below pick out the same channels
            // on either byte order.
            std::memcpy(&word, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = word >> 24;
            std::uint8_t* px = out.pixels.data() + out.pitch() * static_cast<std::size_t>(y) +
                               static_cast<std::size_t>(x) * 4;
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 becomes (64*255
            // + 64) / 128 = 128. Alpha 0 would divide by zero and carries no colour, so it gives
            // 0; the cap keeps rounding or an odd value from wrapping past 255.
            const auto channel = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0
                                                        : std::min(255U, (c * 255 + a / 2) / a));
            };
            px[0] = channel((word >> 16) & 0xFF);
            px[1] = channel((word >> 8) & 0xFF);
            px[2] = channel(word & 0xFF);
            px[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

using Handle = std::unique_ptr<RsvgHandle, GObjectFree>;

// The parsed document and its own size.
std::optional<std::pair<Handle, SvgSize>> openSvg(std::span<const std::uint8_t> svg,
                                                  std::string* error) {
    GError* e = nullptr;
    Handle handle(rsvg_handle_new_from_data(svg.data(), svg.size(), &e));
    if (!handle) {
        failWith(error, e);
        return std::nullopt;
    }
    double width = 0, height = 0;
    // Fails when the width and height cannot be turned into pixels, as with percentages. The
    // viewBox then supplies the size, so a document with only a viewBox of 0 0 24 24 counts as
    // 24x24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
        RsvgLength w{}, h{};
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h,
                                             &hasViewBox, &box);
        width = hasViewBox ? box.width : 0;
        height = hasViewBox ? box.height : 0;
    }
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(width > 0 && height > 0)) {
        fail(error, "the SVG has no size");
        return std::nullopt;
    }
    return std::pair{std::move(handle), SvgSize{width, height}};
}

}  // namespace

std::optional<SvgSize> svgSize(std::span<const std::uint8_t> svg, std::string* error) {
    auto opened = openSvg(svg, error);
    if (!opened) {
        return std::nullopt;
    }
    return opened->second;
}

std::optional<image::Image> rasteriseSvg(std::span<const std::uint8_t> svg, double scale,
                                         std::string* error) {
    auto opened = openSvg(svg, error);
    if (!opened) {
        return std::nullopt;
    }
    RsvgHandle* handle = opened->first.get();
    const double width = opened->second.width, height = opened->second.height;
    GError* e = nullptr;
    // Rounded up so that a fractional edge still gets a pixel: 10.5 at scale 1 gives 11. The small
    // subtraction stops noise just above a whole number from adding an empty column or row.
    const double w = std::ceil(width * scale - 1e-6), h = std::ceil(height * scale - 1e-6);
    // Compared as doubles, before the conversion to int, so an oversized value is refused rather
    // than converted.
    if (w > image::kMaxSide || h > image::kMaxSide) {
        fail(error, "the picture is " + std::to_string(static_cast<long>(w)) + "x" +
                        std::to_string(static_cast<long>(h)) + ", over the limit of " +
                        std::to_string(image::kMaxSide));
        return std::nullopt;
    }
    const int pw = static_cast<int>(w), ph = static_cast<int>(h);
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so the art is not stretched to fill the rounded-up
    // picture; its last column or row may be only partly covered.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    if (!rsvg_handle_render_document(handle, cr.get(), &viewport, &e)) {
        failWith(error, e);
        return std::nullopt;
    }
    // Cairo requires a flush before the surface's memory is read directly, as toRgba does.
    cairo_surface_flush(surface.get());
    return toRgba(surface.get(), pw, ph);
}

}  // namespace quorva::packer
