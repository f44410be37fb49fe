#pragma once

#include <vector>

#include "common/config/IConfigModel.h"

namespace quorva::common {

class ConfigModel : public IConfigModel {
  public:
    std::shared_ptr<ServerConfigItem> serverConfigItem() const override { return server_; }
    void serverConfigItem(std::shared_ptr<ServerConfigItem> item) override {
        server_ = std::move(item);
    }
    std::shared_ptr<AssetBundleConfigItem> AssetBundleConfig() const override { return packs_; }
    void AssetBundleConfig(std::shared_ptr<AssetBundleConfigItem> item) override {
        packs_ = std::move(item);
    }
    std::shared_ptr<ImageConfigItem> ImageConfig() const override { return images_; }
    void ImageConfig(std::shared_ptr<ImageConfigItem> item) override { images_ = std::move(item); }
    std::shared_ptr<ChatConfigItem> ChatConfig() const override { return chat_; }
    void ChatConfig(std::shared_ptr<ChatConfigItem> item) override { chat_ = std::move(item); }

    // The first entry of that name (exact comparison), or none.
    ModuleConfigItemPtr ModuleConfigItem(const std::string& name) const override;
    // The first entry of that code, or none.
    ModuleConfigItemPtr ModuleConfigItem(std::uint8_t code) const override;
    // Appends, unless an entry of the same name is there already.
    void ADDModuleConfigItem(ModuleConfigItemPtr item) override;
    // Empties the module list; the sections keep their values.
    void CLEAR() override;

    std::vector<ModuleConfigItemPtr> ConfigModuleList;

  private:
    std::shared_ptr<ServerConfigItem> server_;
    std::shared_ptr<AssetBundleConfigItem> packs_;
    std::shared_ptr<ImageConfigItem> images_;
    std::shared_ptr<ChatConfigItem> chat_;
};

}  // namespace quorva::common
