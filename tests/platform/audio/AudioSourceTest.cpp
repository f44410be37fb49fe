/*
 * Checks AudioSource through a device that writes down the calls it receives instead of making
 * sound. The table test runs a short script on a source and compares the whole call list, so an
 * extra or reordered device call shows up as well as a missing one. The other tests look at which
 * loops are still running after a source is destroyed or copied, and at what the recording device
 * itself refuses.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/RecordingDevice.h"

namespace quorva::audio {
namespace {

using Op = RecordingDevice::Op;
using Call = RecordingDevice::Call;

// Members are initialised in declaration order, so device must stay first: the two clips are made
// by calling clip(), which uses it.
struct Fixture {
    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    std::shared_ptr<Clip> click = clip("click");
    std::shared_ptr<Clip> spin = clip("slot_spin_start");

    std::shared_ptr<Clip> clip(const std::string& name) {
        // The recording device doesn't decode, so a single byte is enough for a clip; only empty
        // data is refused.
        const std::uint8_t bytes[] = {1};
        return device->load(name, bytes);
    }
};

TEST(AudioSource, RecordsWhatPlays) {
    struct Row {
        const char* name;
        std::function<void(Fixture&, AudioSource&)> act;
        // Each expected call holds the operation, the voice id, the clip name, the volume and the
        // loop flag. Voice ids count up from 1 on a new device.
        std::vector<Call> calls;
    };
    const Row rows[] = {
        {"play replaces what the source played",
         [](Fixture& f, AudioSource& s) {
             s.setClip(f.spin);
             s.setLoop(true);
             s.play();
             // Changing the clip or the loop flag reaches no device by itself. The next play()
             // stops voice 1 and then starts voice 2, in that order.
             s.setClip(f.click);
             s.setLoop(false);
             s.play();
         },
         {{Op::Play, 1, "slot_spin_start", 1.0f, true},
          {Op::Stop, 1, "slot_spin_start", 1.0f, true},
          {Op::Play, 2, "click", 1.0f, false}}},
        {"volume reaches the playing loop",
         [](Fixture& f, AudioSource& s) {
             s.setClip(f.spin);
             s.setLoop(true);
             s.setVolume(0.5f);
             s.play();
             // Volume is capped at 1, so the device is told 1.0 and not 2.0.
             s.setVolume(2.0f);
         },
         {{Op::Play, 1, "slot_spin_start", 0.5f, true},
          {Op::Volume, 1, "slot_spin_start", 1.0f, true}}},
        {"one-shots overlap at their share of the source volume",
         [](Fixture& f, AudioSource& s) {
             s.setVolume(0.5f);
             // The share multiplies the source volume: 0.5 * 0.5 = 0.25. The next call has no
             // share and plays at the full 0.5, with no Stop between the two.
             s.playOneShot(f.click, 0.5f);
             s.playOneShot(f.click);
         },
         {{Op::Play, 1, "click", 0.25f, false}, {Op::Play, 2, "click", 0.5f, false}}},
        {"no clip plays nothing", [](Fixture&, AudioSource& s) { s.play(); }, {}},
        {"stop ends the loop once",
         [](Fixture& f, AudioSource& s) {
             s.setClip(f.spin);
             s.setLoop(true);
             s.play();
             s.stop();
             s.stop();
         },
         {{Op::Play, 1, "slot_spin_start", 1.0f, true},
          {Op::Stop, 1, "slot_spin_start", 1.0f, true}}},
    };
    for (const auto& row : rows) {
        // A new fixture for each row starts with an empty call list and voice ids from 1.
        Fixture f;
        {
            // The fixture holds the device too, so the calls can still be read after the source is
            // gone.
            AudioSource source(f.device);
            row.act(f, source);
        }
        // Leaving the scope stops a loop still playing; drop that last stop.
        auto calls = f.device->calls();
        // Only a list longer than expected is trimmed, so the row that ends in its own Stop keeps
        // it.
        if (calls.size() > row.calls.size() && calls.back().op == Op::Stop) {
            calls.pop_back();
        }
        EXPECT_EQ(calls, row.calls) << row.name;
    }
}

TEST(AudioSource, LoopPlaysUntilStoppedOrDestroyed) {
    Fixture f;
    auto source = std::make_unique<AudioSource>(f.device);
    source->setClip(f.spin);
    source->setLoop(true);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(f.device->looping(), std::vector<std::string>{"slot_spin_start"});
    // Destroying the source has to end its loop, since nobody else holds the voice id to stop it.
    source.reset();
    EXPECT_TRUE(f.device->looping().empty());
}

TEST(AudioSource, CopyTakesSettingsNotSounds) {
    Fixture f;
    AudioSource source(f.device);
    source.setClip(f.spin);
    source.setLoop(true);
    source.setVolume(0.3f);
    source.play();
    // Copied while the source is playing, to show that the voice isn't shared. After its own
    // play() the same clip loops twice.
    AudioSource copy(source);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.clip(), f.spin);
    EXPECT_TRUE(copy.loop());
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
    copy.play();
    EXPECT_EQ(f.device->looping().size(), 2u);
}

TEST(RecordingDevice, RejectsEmptyBytes) {
    RecordingDevice device;
    EXPECT_EQ(device.load("none", {}), nullptr);
    // Zero stands for no voice. Neither refusal is written to the call list.
    EXPECT_EQ(device.play(nullptr, 1.0f, false), 0u);
    EXPECT_TRUE(device.calls().empty());
}

}  // namespace
}  // namespace quorva::audio
