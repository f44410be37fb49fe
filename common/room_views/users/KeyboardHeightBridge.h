#pragma once

#include "common/config/RuntimePlatform.h"

namespace quorva::common {

// The three window heights an Android activity reports, in pixels. Any call
// may fail by throwing.
class IAndroidWindowMetrics {
  public:
    virtual ~IAndroidWindowMetrics() = default;
    virtual int DecorViewHeight() = 0;
    virtual int VisibleFrameHeight() = 0;
    virtual int ScreenHeight() = 0;
};

// The share of the screen height the on-screen keyboard covers: from the
// activity's heights on Android, 0.4 in the editor, 0 elsewhere. A failing
// or missing platform call gives 0.
class KeyboardHeightBridge {
  public:
    static constexpr float kEditorRatio = 0.4F;
    static float Ratio(RuntimePlatform platform, IAndroidWindowMetrics* android);
};

}  // namespace quorva::common
