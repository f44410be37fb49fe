/*
 * Plays clips through SDL2 mixer, or picks a recording device when there is no sound output.
 * openAudio() probes for an output, then opens the mixer, and falls back to a RecordingDevice if
 * either step fails. Each started sound gets a voice id, stored with its clip in the slot of its
 * channel, and later calls find the channel again through that id. The device and its clips share
 * one Session, so audio closes only after the last of them is gone.
 */
#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/RecordingDevice.h"
#include "platform/log/Log.h"

namespace quorva::audio {
namespace {

// Leaves SDL entirely once no part of it is in use, which also frees its
// per-thread error texts.
void quitAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL_WasInit returns the subsystems still in use, so video or input opened elsewhere keeps
    // SDL up.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace

// Keeps the mixer open while the device or any of its clips lives.
struct MixerDevice::Session {
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        Mix_CloseAudio();
        Mix_Quit();
        quitAudio();
    }
};

namespace {

class MixerClip final : public Clip {
  public:
    MixerClip(std::string name, Mix_Chunk* chunk, std::shared_ptr<MixerDevice::Session> session)
        : Clip(std::move(name)), chunk_(chunk), session_(std::move(session)) {}
    // The body runs before session_ is released, so the chunk is freed while the mixer is still
    // open, even when this clip is the last holder of the session.
    ~MixerClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
    std::shared_ptr<MixerDevice::Session> session_;
};

// Rounds to the nearest mixer step: 0.7 of 128 is 89.6, and adding 0.5 before the cut gives 90,
// not 89.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("MixerDevice::open no audio: ") + SDL_GetError());
        quitAudio();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warning(std::string("MixerDevice::open no audio output: ") + Mix_GetError());
        Mix_Quit();
        quitAudio();
        return nullptr;
    }
    // A negative count would only query the mixer and 0 would free its channels, hence at least 1.
    // The count really allocated sizes channels_.
    const int allocated = Mix_AllocateChannels(std::max(1, channels));
    // The Session is made only here, past the last failure, since its destructor closes
    // everything; the failing paths above undo their own steps.
    return std::unique_ptr<MixerDevice>(new MixerDevice(std::make_shared<Session>(), allocated));
}

MixerDevice::MixerDevice(std::shared_ptr<Session> session, int channels)
    : session_(std::move(session)), channels_(static_cast<std::size_t>(channels)) {}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
}

std::shared_ptr<Clip> MixerDevice::load(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = nullptr;
    if (rw) {
        // Closed here: the mixer does not free the stream on every failure.
        chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!chunk) {
        log::warning("MixerDevice::load cannot decode " + name + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerClip>(std::move(name), chunk, session_);
}

VoiceId MixerDevice::play(const std::shared_ptr<Clip>& clip, float volume, bool loop) {
    // Null for a null clip and for one made by another kind of device.
    auto* mixerClip = dynamic_cast<MixerClip*>(clip.get());
    if (!mixerClip) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, mixerClip->chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        if (channel >= 0) {
            // Without a slot the sound could not be found or stopped by its id, so it ends here.
            Mix_HaltChannel(channel);
        }
        return 0;
    }
    Mix_Volume(channel, mixerVolume(volume));
    channels_[static_cast<std::size_t>(channel)] = {next_, clip};
    return next_++;
}

// A sound that ended keeps its slot until play() reuses the channel, so a result here does not
// mean it is still heard. Id 0 is refused because unused slots hold it.
int MixerDevice::channelOf(VoiceId voice) const {
    if (voice == 0) {
        return -1;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MixerDevice::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) {
        // Halt before the slot lets go of the clip, which may free the samples.
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = {};
    }
}

void MixerDevice::setVolume(VoiceId voice, float volume) {
    const int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

bool MixerDevice::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool hasSoundOutput() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver != nullptr && *driver) {
        return true;
    }
    if (const char* server = std::getenv("PULSE_SERVER"); server != nullptr && *server) {
        return true;
    }
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        const std::filesystem::path dir(runtime);
        for (const char* socket : {"pulse/native", "pipewire-0"}) {
            if (std::filesystem::exists(dir / socket, ec)) {
                return true;
            }
        }
    }
    // ALSA playback devices: pcmC<card>D<device>p.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        // A name like pcmC0D0p is accepted, while the capture device pcmC0D0c fails on its last
        // letter.
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<AudioDevice> openAudio() {
    if (!hasSoundOutput()) {
        log::info("openAudio no sound device: sounds are recorded, not played");
        return std::make_unique<RecordingDevice>();
    }
    if (auto mixer = MixerDevice::open()) {
        return mixer;
    }
    log::warning("openAudio sounds are recorded, not played");
    return std::make_unique<RecordingDevice>();
}

}  // namespace quorva::audio
