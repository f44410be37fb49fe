/*
 * Keeps the module list in memory with a counter that tells callers when it was replaced or
 * cleared.
 */
#pragma once

#include "common/context/IModuleModel.h"

namespace quorva::main {

// The enabled entries of the server's module list, duplicates allowed.
class ModuleModel : public common::IModuleModel {
  public:
    const std::string& data() const override { return data_; }
    void data(std::string value) override { data_ = std::move(value); }
    // Hands out the live vector: changes made through it bypass the revision, and an ADD may
    // invalidate references and iterators into it.
    std::vector<protocol::ModuleItem>& ModuleList() override { return moduleList_; }
    void ModuleList(std::vector<protocol::ModuleItem> list) override;
    std::vector<protocol::ModuleItem> RoomModuleList() const override;
    std::optional<protocol::ModuleItem> GetModuleById(const std::string& key) const override;
    std::optional<protocol::ModuleItem> GetModuleByCode(std::uint8_t code) const override;
    void ADD(protocol::ModuleItem moduleItem) override;
    void CLEAR() override;
    std::uint64_t Revision() const override { return revision_; }

  private:
    std::string data_;
    std::vector<protocol::ModuleItem> moduleList_;
    // Callers save it and compare for equality; the number itself carries no meaning.
    std::uint64_t revision_ = 0;
};

}  // namespace quorva::main
