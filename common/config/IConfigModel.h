/*
 * Declares how the configuration's sections are read and replaced and how its modules are found. A
 * section's getter and setter share one name and differ by the argument. Sections and modules are
 * passed as shared pointers, which can be null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/config/ConfigItems.h"

namespace quorva::common {

using ModuleConfigItemPtr = std::shared_ptr<ModuleConfigItem>;

// The parsed configuration, one instance shared by every context.
class IConfigModel {
  public:
    virtual ~IConfigModel() = default;

    virtual std::shared_ptr<ServerConfigItem> serverConfigItem() const = 0;
    virtual void serverConfigItem(std::shared_ptr<ServerConfigItem> item) = 0;
    virtual std::shared_ptr<AssetBundleConfigItem> AssetBundleConfig() const = 0;
    virtual void AssetBundleConfig(std::shared_ptr<AssetBundleConfigItem> item) = 0;
    virtual std::shared_ptr<ImageConfigItem> ImageConfig() const = 0;
    virtual void ImageConfig(std::shared_ptr<ImageConfigItem> item) = 0;
    virtual std::shared_ptr<ChatConfigItem> ChatConfig() const = 0;
    virtual void ChatConfig(std::shared_ptr<ChatConfigItem> item) = 0;

    // Inside the class this name hides the struct ModuleConfigItem, so signatures use the pointer
    // alias.
    virtual ModuleConfigItemPtr ModuleConfigItem(const std::string& name) const = 0;
    // A wider integer is narrowed to 8 bits: 256 would look up code 0.
    virtual ModuleConfigItemPtr ModuleConfigItem(std::uint8_t code) const = 0;
    virtual void ADDModuleConfigItem(ModuleConfigItemPtr item) = 0;
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
