#pragma once

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

struct TestDataItem {
    std::string animalName;
};

// A cell of the demo list: shows one name.
class TestCellView final : public engine::Cloneable<TestCellView> {
  public:
    void SetData(const TestDataItem& data);
    void remapReferences(const engine::CloneMap& map) override {
        animalNameText = map.map(animalNameText);
    }

    engine::Ref<ui::Text> animalNameText;
};

}  // namespace quorva::common
