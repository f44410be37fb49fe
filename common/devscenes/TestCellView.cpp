/*
 * Writes the given name into the cell's label; without a label it does nothing.
 */
#include "common/devscenes/TestCellView.h"

#include "platform/ui/Graphic.h"

namespace quorva::common {

void TestCellView::SetData(const TestDataItem& data) {
    if (animalNameText) {
        animalNameText->setText(data.animalName);
    }
}

}  // namespace quorva::common
