#pragma once

#include "platform/ui/Geometry.h"

namespace quorva::common {

// Colour helper of the audio bars.
class AudioVisualizeView {
  public:
    // Hue, saturation and value are first wrapped into 0..1 by whole turns;
    // saturation below 0.001 gives the grey of the value, opaque.
    static ui::Color HSVtoRGB(float hue, float saturation, float value, float alpha);
};

}  // namespace quorva::common
