/*
 * Table-driven check of a type's JSON form: each row is decoded, then either its error text or its
 * rewritten text is compared.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace quorva::testing {

// Text read into a fresh T and written back, or the failure it gives.
struct JsonRow {
    const char* what;
    std::string_view in;
    std::string_view out;
    // Left empty, the row must decode; otherwise decoding must fail with an error containing this
    // text.
    std::string_view error = {};
};

template <class T>
void checkJsonRows(std::initializer_list<JsonRow> rows) {
    for (const JsonRow& row : rows) {
        std::string error;
        const auto value = json::decode<T>(row.in, &error);
        if (!row.error.empty()) {
            EXPECT_FALSE(value) << row.what;
            EXPECT_NE(error.find(row.error), std::string::npos) << row.what << ": " << error;
            continue;
        }
        // A failure here returns at once, before value is dereferenced, so later rows are not run.
        ASSERT_TRUE(value) << row.what << ": " << error;
        EXPECT_EQ(json::write(*value), row.out) << row.what;
    }
}

}  // namespace quorva::testing
