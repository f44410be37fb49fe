#pragma once

#include <string>
#include <vector>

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
};

}  // namespace quorva::common
