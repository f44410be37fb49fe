/*
 * Stands in for the sound model in tests: Play calls are kept in order, repeats included, and
 * nothing is heard.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/models/SoundModel.h"

namespace quorva::testing {

// Notes the names of the sounds played.
class HeardSounds : public common::ISoundModel {
  public:
    std::vector<std::string> played;
    void Play(const std::string& name, bool, float) override { played.push_back(name); }
    void PlaySubSound(const std::string&) override {}
    void StopSubSound() override {}
    void PlayLoop(const std::string&) override {}
    void StopLoopSound(const std::string&) override {}
    // Stays true whatever the setter is given, just as Volume() stays 1, so code that mutes and
    // reads back still sees sound on.
    bool IsSoundOn() const override { return true; }
    void IsSoundOn(bool) override {}
    float Volume() const override { return 1; }
    void Volume(float) override {}
    // Listeners can be attached, but Volume(float) does not notify them.
    common::VolumeChange& OnVolumeChange() override { return change_; }
    void Init() override {}
    std::map<std::string, common::ClipPtr>& ClipDict() override { return clips_; }

  private:
    common::VolumeChange change_;
    std::map<std::string, common::ClipPtr> clips_;
};

}  // namespace quorva::testing
