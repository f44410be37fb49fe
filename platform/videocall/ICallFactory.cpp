/*
 * Checks a frame's size and byte count, then copies it into a texture, which is made only if there
 * is none yet.
 */
#include "platform/videocall/ICallFactory.h"

namespace quorva::videocall {

bool ICallFactory::copyFrame(const VideoFrame& frame,
                             std::shared_ptr<render::FrameTexture>& texture) const {
    return copyFrameInto(frame, texture, true);
}

bool copyFrameInto(const VideoFrame& frame, std::shared_ptr<render::FrameTexture>& texture,
                   bool rowsReversed) {
    if (frame.width <= 0 || frame.height <= 0 || frame.width > 8192 || frame.height > 8192) {
        return false;
    }
    // Widening to size_t comes before the multiplication. Four bytes a pixel make 320 x 240
    // exactly 307200 bytes; any other length is refused before the texture is touched.
    const auto expected = static_cast<std::size_t>(frame.width) * frame.height * 4;
    if (frame.bytes.size() != expected) {
        return false;
    }
    if (!texture) {
        texture = std::make_shared<render::FrameTexture>("video");
    }
    if (rowsReversed) {
        texture->assignRowsReversed(frame.width, frame.height, frame.bytes);
    } else {
        texture->assign(frame.width, frame.height, frame.bytes);
    }
    return true;
}

}  // namespace quorva::videocall
