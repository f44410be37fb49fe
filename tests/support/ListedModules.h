/*
 * An in-memory module list for tests, where the look-up by code, the list accessors and direct
 * access by the test all work on one public vector. The remaining queries give fixed answers that
 * do not depend on it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/context/IModuleModel.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::testing {

// A module list held as a plain vector, for tests that only need look-ups by code.
class ListedModules : public common::IModuleModel {
  public:
    std::vector<protocol::ModuleItem> items;

    // A linear search: with duplicate codes the earliest entry wins, and the caller gets a copy,
    // so editing it leaves items unchanged.
    std::optional<protocol::ModuleItem> GetModuleByCode(std::uint8_t code) const override {
        for (const auto& item : items) {
            if (item.Code == code) {
                return item;
            }
        }
        return std::nullopt;
    }
    const std::string& data() const override { return data_; }
    // Only stores the text; items is not filled from it.
    void data(std::string value) override { data_ = std::move(value); }
    std::vector<protocol::ModuleItem>& ModuleList() override { return items; }
    void ModuleList(std::vector<protocol::ModuleItem> list) override { items = std::move(list); }
    std::vector<protocol::ModuleItem> RoomModuleList() const override { return {}; }
    std::optional<protocol::ModuleItem> GetModuleById(const std::string&) const override {
        return std::nullopt;
    }
    void ADD(protocol::ModuleItem item) override { items.push_back(std::move(item)); }
    void CLEAR() override { items.clear(); }
    // Stays 0 through ADD and CLEAR, so comparing revisions never reveals a change.
    std::uint64_t Revision() const override { return 0; }

  private:
    std::string data_;
};

}  // namespace quorva::testing
