/*
 * Compares the copy of a camera-sized frame into a texture with a bare memcpy of the same 320 *
 * 240 * 4 = 307,200 bytes, so the gap between the two is what the texture path adds.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/videocall/ICallFactory.h"

namespace quorva::videocall {
namespace {

VideoFrame cameraFrame() {
    VideoFrame frame{320, 240, 0, std::vector<std::uint8_t>(320 * 240 * 4)};
    for (std::size_t i = 0; i < frame.bytes.size(); ++i) {
        // The product wraps at 256, so i = 37 gives 259 and is stored as 3.
        frame.bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return frame;
}

// A 320 x 240 frame into the one reused texture.
void copyFrameIntoTexture(benchmark::State& state) {
    const VideoFrame frame = cameraFrame();
    // Starts null and is dereferenced right after the first copy, so copyFrameInto has to fill it;
    // declared outside the loop, it is there again for later passes.
    std::shared_ptr<render::FrameTexture> texture;
    for (auto _ : state) {
        copyFrameInto(frame, texture);
        benchmark::DoNotOptimize(texture->image().pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.bytes.size()));
}
BENCHMARK(copyFrameIntoTexture);

// Reference: the same bytes copied with memcpy into a buffer of that size.
void copyFramePlain(benchmark::State& state) {
    const VideoFrame frame = cameraFrame();
    std::vector<std::uint8_t> target(frame.bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), frame.bytes.data(), frame.bytes.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler assume the copied bytes are read, so it can't drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.bytes.size()));
}
BENCHMARK(copyFramePlain);

}  // namespace
}  // namespace quorva::videocall
