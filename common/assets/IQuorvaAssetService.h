#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// The per-context loader of the configuration, view descriptions, asset packs
// and texts. Results arrive as LoadingEvent names on the context's dispatcher
// or as changes of the models.
class IQuorvaAssetService {
  public:
    virtual ~IQuorvaAssetService() = default;

    virtual void LoadAssetBundle(const std::string& bundleName) = 0;
    virtual void LoadAssetBundle(const std::vector<std::string>& bundleNames) = 0;
    virtual void LoadAssetText(const std::string& url) = 0;
    virtual void LoadConfig() = 0;
    virtual void LoadAssetConfig(const std::vector<std::string>& urls) = 0;
    // The picture at Url on image, if image still exists when it arrives.
    virtual void LoadRemoteImage(const std::string& Url, engine::Ref<ui::Image> image) = 0;
};

}  // namespace quorva::common
