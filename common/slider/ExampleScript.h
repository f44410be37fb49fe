#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/slider/RadialMultiValueSlider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace quorva::common {

// Shows the shares of a radial slider as percentages.
class ExampleScript final : public engine::Cloneable<ExampleScript> {
  public:
    struct Row {
        std::string name;  // label 150 wide
        std::string share;
        friend bool operator==(const Row&, const Row&) = default;
    };

    // One row per configured value, its share written as "20.0000%".
    std::vector<Row> Rows() const;
    void remapReferences(const engine::CloneMap& map) override { slider = map.map(slider); }

    engine::Ref<RadialMultiValueSlider> slider;
};

}  // namespace quorva::common
