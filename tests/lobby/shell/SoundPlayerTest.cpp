/*
 * Checks the sound player in the top bar by dispatching sound events and comparing the calls that
 * reach the recording device. One-shots, the sub channel and loops treat their audio sources
 * differently: loops move between SoundUsed and SoundPool, while the sub channel keeps a single
 * source and changes its clip. Play numbers in the expected calls count from the start of each
 * test.
 */
#include <gtest/gtest.h>

#include "common/context/EventNames.h"
#include "lobby/shell/SoundView.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace quorva::lobby::testing {
namespace {

using Op = audio::RecordingDevice::Op;
using common::SoundModel;

// The lobby with its sound player; sounds are announced as the sound model does.
struct Player : Shell {
    Player() {
        protocol::UserItem u;
        u.UserName = std::string("p");
        ready(u);
        // Drops whatever was recorded during sign-in, so each test starts from an empty list.
        device->clear();
    }
    static common::SoundItem item(const std::string& name) {
        return {name, assets::AudioClip{name, "wav", std::make_shared<const assets::Bytes>(4, 1)},
                false, 0};
    }
    void send(const ioc::Key<common::SoundItem>& event, const std::string& name) {
        main->Dispatcher().dispatch(event, item(name));
    }
    // Stopping takes just the name as its data, not a whole SoundItem.
    void stopLoop(const std::string& name) {
        main->Dispatcher().dispatch(SoundModel::STOP_LOOP_SOUND, name);
    }
    SoundView& view() { return *driver.find(bar("SoundPlayer"))->getComponent<SoundView>(); }
    std::size_t pooled() { return view().SoundPool->childCount(); }
};

TEST(SoundPlayer, OneShotsOverlapAndTheSubChannelReplaces) {
    Player t;
    t.send(SoundModel::PLAY_SOUND, "click");
    t.send(SoundModel::PLAY_SOUND, "click");
    t.send(SoundModel::PLAY_SUB_SOUND, "slot_win");
    t.send(SoundModel::PLAY_SUB_SOUND, "gift_hit");
    const std::vector<audio::RecordingDevice::Call> expected{
        {Op::Play, 1, "click", 0.5f, false},
        {Op::Play, 2, "click", 0.5f, false},
        {Op::Play, 3, "slot_win", 0.5f, false},
        {Op::Play, 4, "gift_hit", 0.5f, false},
    };
    // gift_hit replaces slot_win without a Stop call in the list, so the replacement is checked on
    // the source's clip as well.
    EXPECT_EQ(t.device->calls(), expected);
    EXPECT_EQ(t.view().SubSoundPrefab->source()->clip()->name(), "gift_hit");
}

// A closed room's sounds are not kept decoded; what still plays keeps its clip, and a released
// sound plays again when asked.
TEST(SoundPlayer, AClosedContextLetsGoOfTheClipsNothingPlays) {
    Player t;
    t.send(SoundModel::PLAY_SOUND, "click");
    t.send(SoundModel::PLAY_LOOP_SOUND, "slot");
    t.send(SoundModel::PLAY_SUB_SOUND, "slot_win");
    EXPECT_EQ(t.view().DecodedClips(), 3u);
    t.main->Dispatcher().dispatch(common::QRContextEvent::REMOVE, std::string("slots"));
    EXPECT_EQ(t.view().DecodedClips(), 2u) << "the loop and the sub channel still hold theirs";
    t.device->clear();
    t.send(SoundModel::PLAY_SOUND, "click");
    // Play number 4 follows the three plays above: clear empties the list but does not restart the
    // numbering.
    EXPECT_EQ(t.device->calls(),
              (std::vector<audio::RecordingDevice::Call>{{Op::Play, 4, "click", 0.5f, false}}));
    EXPECT_EQ(t.view().DecodedClips(), 3u);
}

TEST(SoundPlayer, LoopsStopByTheirExactNameAndGoBackToThePool) {
    Player t;
    t.send(SoundModel::PLAY_LOOP_SOUND, "slot");
    t.send(SoundModel::PLAY_LOOP_SOUND, "slot");
    t.send(SoundModel::PLAY_LOOP_SOUND, "slot_spin_start");
    EXPECT_EQ(t.device->looping(), (std::vector<std::string>{"slot", "slot", "slot_spin_start"}));

    t.stopLoop("slot");  // not the loop whose name only begins with it
    EXPECT_EQ(t.device->looping(), std::vector<std::string>{"slot_spin_start"});
    EXPECT_EQ(t.pooled(), 2u);
    // A piece from the middle of the remaining loop's name, which must not match either.
    t.stopLoop("spin");
    EXPECT_EQ(t.device->looping(), std::vector<std::string>{"slot_spin_start"});

    t.send(SoundModel::PLAY_LOOP_SOUND, "shake_dice");  // a pooled source, renamed
    EXPECT_EQ(t.pooled(), 1u);
    EXPECT_EQ(t.view().SoundUsed->childCount(), 2u);
    EXPECT_EQ(t.view().SoundUsed->child(1)->name(), "shake_dice");
    t.stopLoop("slot_spin_start");
    t.stopLoop("shake_dice");
    EXPECT_TRUE(t.device->looping().empty());
    // Three sources served four loops, because shake_dice took over one that a slot loop had
    // returned.
    EXPECT_EQ(t.pooled(), 3u) << "sources are kept, never destroyed";
}

TEST(SoundPlayer, AVolumeChangeReachesTheSubChannelAndEveryLoop) {
    Player t;
    t.send(SoundModel::PLAY_SUB_SOUND, "slot_win");
    t.sound->Volume(0.8f);  // while only the sub sound plays
    EXPECT_FLOAT_EQ(t.view().SubSoundPrefab->source()->volume(), 0.8f);

    t.send(SoundModel::PLAY_LOOP_SOUND, "shake_dice");
    t.device->clear();
    t.sound->Volume(0.2f);
    // Number 2 is the loop, number 1 having been the sub sound.
    EXPECT_EQ(
        t.device->calls(),
        (std::vector<audio::RecordingDevice::Call>{{Op::Volume, 2, "shake_dice", 0.2f, true}}));
    // Written straight to the store, past the model's setter, so the next play must read the
    // volume afresh and limit 7 to 1.
    t.store->set("volume", "7");  // out of range in the device settings
    t.send(SoundModel::PLAY_SOUND, "click");
    EXPECT_FLOAT_EQ(t.device->calls().back().volume, 1.0f);
}

TEST(SoundPlayer, EventsWithoutTheirDataPlayNothingAndRemovalLetsGoOfTheVolume) {
    Player t;
    auto& d = t.main->Dispatcher();
    // The untyped keys let a wrong payload through: a string in place of a SoundItem, no data at
    // all, and a number in place of a name.
    d.dispatch(SoundModel::PLAY_SOUND.key(), std::string("click"));
    d.dispatch(SoundModel::PLAY_LOOP_SOUND.key());
    d.dispatch(SoundModel::STOP_LOOP_SOUND.key(), 3);
    EXPECT_TRUE(t.device->calls().empty());
    EXPECT_FALSE(t.sound->OnVolumeChange().empty());

    d.dispatch("prefab_remove", std::string("TopBarPrefab"));
    t.frame(2);
    EXPECT_TRUE(t.sound->OnVolumeChange().empty());
    // The model outlives the bar, so a callback left registered would run here after its view was
    // removed.
    t.sound->Volume(0.3f);  // nothing left to call
}

}  // namespace
}  // namespace quorva::lobby::testing
