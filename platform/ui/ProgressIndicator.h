#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::ui {

class Image;
class Slider;

// A value from 0 to 1 shown as an image's fill or a slider's value, moved there at once or
// with a steady animation over `duration` seconds.
class ProgressIndicator final : public engine::Component {
  public:
    ProgressIndicator() = default;
    ProgressIndicator(const ProgressIndicator& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<ProgressIndicator>(*this);
    }

    float duration = 0.5F;
    void setFill(Image* fill);
    void setSlider(Slider* slider);

    float value() const { return value_; }
    float target() const { return target_; }
    bool moving() const { return value_ != target_; }
    void setValue(float v);
    // Animates from the shown value to v.
    void moveTo(float v);

    void onUpdate() override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    void show();

    engine::Ref<Image> fill_;
    engine::Ref<Slider> slider_;
    float value_ = 0;
    float target_ = 0;
    float from_ = 0;
    double elapsed_ = 0;
};

}  // namespace quorva::ui
