/*
 * Adds audio options to the library's media configuration, each kept in a private field behind a
 * getter and a setter of the same name. One macro generates both accessors, so an option is read
 * as dscp() and set as dscp(true). A new instance starts with the values written at the fields,
 * and copy construction is open only to this class and those derived from it.
 */
#pragma once

#include <cstdint>

#include "platform/videocall/CallConfig.h"

namespace quorva::videochat {

// The library's media configuration with audio-processing options, all off
// or 0 at first. Nothing in a room makes or reads one; a copy keeps every
// option.
class CustomMediaConfig : public videocall::MediaConfig {
  public:
    // Has to be spelled out: the copy constructor declared below stops the language from supplying
    // a default one.
    CustomMediaConfig() = default;

    // Returns this same object, not a separate set, so an option changed through the result is
    // changed here.
    CustomMediaConfig& AudioOptions() { return *this; }

// The pasted underscore ties an option to its field, so each use needs a matching member below,
// such as dscp_ for dscp. The setter returns nothing, so calls cannot be chained.
#define QUORVA_MEDIA_OPTION(type, name) \
    type name() const {                 \
        return name##_;                 \
    }                                   \
    void name(type value) {             \
        name##_ = value;                \
    }

    QUORVA_MEDIA_OPTION(bool, echo_cancellation)
    QUORVA_MEDIA_OPTION(bool, auto_gain_control)
    QUORVA_MEDIA_OPTION(bool, noise_suppression)
    QUORVA_MEDIA_OPTION(bool, highpass_filter)
    QUORVA_MEDIA_OPTION(bool, stereo_swapping)
    QUORVA_MEDIA_OPTION(bool, audio_jitter_buffer_max_packets)
    QUORVA_MEDIA_OPTION(bool, audio_jitter_buffer_fast_accelerate)
    QUORVA_MEDIA_OPTION(bool, typing_detection)
    QUORVA_MEDIA_OPTION(bool, aecm_generate_comfort_noise)
    QUORVA_MEDIA_OPTION(bool, conference_mode)
    QUORVA_MEDIA_OPTION(bool, experimental_agc)
    QUORVA_MEDIA_OPTION(bool, extended_filter_aec)
    QUORVA_MEDIA_OPTION(bool, delay_agnostic_aec)
    QUORVA_MEDIA_OPTION(bool, experimental_ns)
    QUORVA_MEDIA_OPTION(bool, adjust_agc_delta)
    QUORVA_MEDIA_OPTION(bool, aec_dump)
    QUORVA_MEDIA_OPTION(bool, tx_agc_target_dbov)
    QUORVA_MEDIA_OPTION(bool, tx_agc_digital_compression_gain)
    QUORVA_MEDIA_OPTION(bool, tx_agc_limiter)
    QUORVA_MEDIA_OPTION(std::int32_t, recording_sample_rate)
    QUORVA_MEDIA_OPTION(std::int32_t, playout_sample_rate)
    QUORVA_MEDIA_OPTION(bool, dscp)
#undef QUORVA_MEDIA_OPTION

  protected:
    // Copies the library's settings and every option of `other`.
    CustomMediaConfig(const CustomMediaConfig& other) = default;

  private:
    // The starting values sit here because the defaulted constructor gives none itself; a field
    // without one could start with an indeterminate value.
    bool echo_cancellation_ = false;
    bool auto_gain_control_ = false;
    bool noise_suppression_ = false;
    bool highpass_filter_ = false;
    bool stereo_swapping_ = false;
    bool audio_jitter_buffer_max_packets_ = false;
    bool audio_jitter_buffer_fast_accelerate_ = false;
    bool typing_detection_ = false;
    bool aecm_generate_comfort_noise_ = false;
    bool conference_mode_ = false;
    bool experimental_agc_ = false;
    bool extended_filter_aec_ = false;
    bool delay_agnostic_aec_ = false;
    bool experimental_ns_ = false;
    bool adjust_agc_delta_ = false;
    bool aec_dump_ = false;
    bool tx_agc_target_dbov_ = false;
    bool tx_agc_digital_compression_gain_ = false;
    bool tx_agc_limiter_ = false;
    // The two sample rates are the only options that hold a number; the rest are switches.
    std::int32_t recording_sample_rate_ = 0;
    std::int32_t playout_sample_rate_ = 0;
    bool dscp_ = false;
};

}  // namespace quorva::videochat
