#pragma once

#include <cstdint>

namespace quorva::engine {
class Scene;
}

namespace quorva::render {

// A digest of everything the scene renderer would draw: the active canvases and their order,
// each drawn element's place, rectangle, colours, sprites, fill, texts and their style, the
// caret, masks, group alpha and skeleton poses. Two equal digests mean the same picture, so a
// frame whose digest did not change need not be drawn. Living particles move every frame:
// `moving` (when given) tells of them, whatever the digest.
std::uint64_t frameFingerprint(const engine::Scene& scene, bool* moving = nullptr);

}  // namespace quorva::render
