/*
 * Exercises the real mixer device on SDL's dummy driver, so decoding, voices and channel limits
 * run on machines without sound hardware. Clips come from a WAV file built in memory, which the
 * device must decode before it can play them. The last test picks a driver that doesn't exist and
 * checks that openAudio still returns a usable device.
 */
#include "platform/audio/MixerDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/RecordingDevice.h"

namespace quorva::audio {
namespace {

// A mono 16-bit PCM WAV file of a short tone.
std::vector<std::uint8_t> toneWav(int samples) {
    std::vector<std::uint8_t> out;
    // 44 bytes of header, then two bytes per sample.
    out.reserve(44 + static_cast<std::size_t>(samples) * 2);
    // WAV numbers are little-endian, so the low byte goes first on every host: 22050 is 0x5622 and
    // is written as 22 56 00 00.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples) * 2;
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 - 8 = 36 header bytes
    // plus the samples. For 2205 samples that is 36 + 4410 = 4446.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // Length of the six format fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(22050);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with mono 16-bit data.
    put32(22050 * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int i = 0; i < samples; ++i) {
        // Goes through int16_t first, because converting a negative double straight to an unsigned
        // type is undefined.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }
    return out;
}

class MixerDeviceTest : public ::testing::Test {
  protected:
    // Must be set before a device is opened, as SDL picks its driver when audio starts.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerDeviceTest, DecodesPlaysLoopsAndStops) {
    auto device = MixerDevice::open();
    ASSERT_NE(device, nullptr);
    // 2205 samples at 22050 Hz last a tenth of a second.
    const auto wav = toneWav(2205);
    auto clip = device->load("click", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");

    // Looped, so it is still playing when checked, however slowly the test runs. The short
    // one-shot below could end at any moment, so only its id is checked.
    const VoiceId loop = device->play(clip, 0.5f, true);
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(device->isPlaying(loop));
    device->setVolume(loop, 0.1f);
    const VoiceId once = device->play(clip, 1.0f, false);
    EXPECT_NE(once, 0u);
    EXPECT_NE(once, loop);
    device->stop(loop);
    EXPECT_FALSE(device->isPlaying(loop));
    // Stopping an ended voice again must do no harm, and the id 0 never counts as playing.
    device->stop(loop);
    EXPECT_FALSE(device->isPlaying(0));
}

TEST_F(MixerDeviceTest, RejectsWhatItCannotDecode) {
    auto device = MixerDevice::open();
    ASSERT_NE(device, nullptr);
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    EXPECT_EQ(device->load("junk", junk), nullptr);
    EXPECT_EQ(device->load("empty", {}), nullptr);
    RecordingDevice other;
    const std::uint8_t one[] = {1};
    // A clip loaded by another kind of device gets no voice instead of being taken for one of its
    // own.
    EXPECT_EQ(device->play(other.load("foreign", one), 1.0f, false), 0u);
}

TEST_F(MixerDeviceTest, ClipMayOutliveItsDevice) {
    auto device = MixerDevice::open();
    ASSERT_NE(device, nullptr);
    auto clip = device->load("click", toneWav(100));
    ASSERT_NE(clip, nullptr);
    device->play(clip, 1.0f, true);
    // The order is the test: the device goes while the clip is looping, and the clip is released
    // after it. Passing means getting to the end without a crash.
    device.reset();
    clip.reset();
}

TEST_F(MixerDeviceTest, BusyChannelsDropNewSounds) {
    // With two channels, two loops hold both for good. The third sound is dropped with id 0 and
    // doesn't push out a running one.
    auto device = MixerDevice::open(2);
    ASSERT_NE(device, nullptr);
    auto clip = device->load("loop", toneWav(100));
    EXPECT_NE(device->play(clip, 1.0f, true), 0u);
    EXPECT_NE(device->play(clip, 1.0f, true), 0u);
    EXPECT_EQ(device->play(clip, 1.0f, true), 0u);
}

TEST(OpenAudio, FallsBackToRecordingWithoutOutput) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = openAudio();
    // Cleared before the assertions, because a failed ASSERT leaves the test at once and later
    // tests would inherit the bad driver.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<RecordingDevice*>(device.get()), nullptr);
}

}  // namespace
}  // namespace quorva::audio
