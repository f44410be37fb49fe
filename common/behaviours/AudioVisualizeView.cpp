/*
 * Converts a colour by splitting the hue circle into six sectors and building the channels from
 * value and three reduced levels p, q and t.
 */
#include "common/behaviours/AudioVisualizeView.h"

#include <algorithm>
#include <cmath>

namespace quorva::common {
namespace {

// Exactly 1 stays 1, while 2.25 becomes 0.25 and -0.25 becomes 0.75.
float wrapTurns(float v) {
    while (v > 1.0f) {
        v -= 1.0f;
    }
    while (v < 0.0f) {
        v += 1.0f;
    }
    return v;
}

}  // namespace

ui::Color AudioVisualizeView::HSVtoRGB(float hue, float saturation, float value, float alpha) {
    hue = wrapTurns(hue);
    saturation = wrapTurns(saturation);
    value = wrapTurns(value);
    if (saturation < 0.001f) {
        return {value, value, value, 1.0f};
    }
    // A hue of at most 0.999 keeps h6 below 6, so sector is 0 to 5 and the default case is sector
    // 5.
    hue = std::clamp(hue, 0.001f, 0.999f);
    saturation = std::clamp(saturation, 0.001f, 0.999f);
    value = std::clamp(value, 0.001f, 0.999f);
    // Hue 0.25 gives h6 1.5, which is sector 1 with f 0.5.
    float h6 = hue * 6.0f;
    int sector = static_cast<int>(std::floor(h6));
    float f = h6 - static_cast<float>(sector);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

}  // namespace quorva::common
