/*
 * Lists the slider's shares in configured order, not by angle; before the slider's first layout a
 * row shows the knob's position instead.
 */
#include "common/slider/ExampleScript.h"

#include "common/format/NumberPattern.h"

namespace quorva::common {

std::vector<ExampleScript::Row> ExampleScript::Rows() const {
    std::vector<Row> rows;
    if (!slider) {
        return rows;
    }
    static const NumberPattern percent("00.0000");
    for (const auto& v : slider->values) {
        rows.push_back({v->name, percent.format(v->actualValue() * 100) + "%"});
    }
    return rows;
}

}  // namespace quorva::common
