#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/assets/IQuorvaAssetService.h"
#include "common/config/IConfigModel.h"
#include "common/config/RuntimePlatform.h"
#include "common/views/IViewModel.h"
#include "platform/assets/PackCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpClient.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// Loads over HTTP for one context. Work runs as routines on the component of
// the context's view object that implements IModuleContextView, so it stops
// when that object is destroyed. Each request is made once; failures of view
// descriptions and packs are logged and skipped.
class QuorvaAssetService : public IQuorvaAssetService {
  public:
    struct Dependencies {
        engine::Ref<engine::GameObject> contextView;
        std::shared_ptr<ioc::EventDispatcher> dispatcher;
        std::shared_ptr<IAssetBundleModel> assetBundleModel;
        std::shared_ptr<IConfigModel> configModel;
        std::shared_ptr<IViewModel> viewModel;
        std::shared_ptr<http::HttpClient> http;
        std::shared_ptr<assets::IPackCache> packCache;
        RuntimePlatform platform = currentPlatform();
        // The cache-busting number; empty: uniform in [10, 40000000).
        std::function<std::uint32_t()> random;
        // Holds the built-in default avatar shown for a failed picture.
        std::shared_ptr<const engine::Resources> resources;
    };

    QuorvaAssetService();
    explicit QuorvaAssetService(Dependencies deps);

    // Takes the dispatcher, the models, the HTTP client, the pack cache, the
    // resources when bound and the view object bound as "contextView" (an
    // engine::Ref<GameObject>).
    void inject(ioc::Injector& injector);

    void LoadAssetBundle(const std::string& bundleName) override;
    void LoadAssetBundle(const std::vector<std::string>& bundleNames) override;
    void LoadAssetText(const std::string& url) override;
    void LoadConfig() override;
    void LoadAssetConfig(const std::vector<std::string>& urls) override;
    void LoadRemoteImage(const std::string& Url, engine::Ref<ui::Image> image) override;

    // The pack registered under url + version in decimal.
    AssetBundleItemPtr AssetBundle(const std::string& url, std::int32_t version) const;

    // Names waiting on the pack stack, the next to load last.
    const std::vector<std::string>& LoadingQueue() const { return _loadingQueue; }

  private:
    engine::Component* root();
    void start(engine::Routine routine);
    std::uint32_t drawRandom();

    engine::Routine LoadConfigInternal();
    engine::Routine LoadAssetConfigInternal(std::vector<std::string> urls);
    engine::Routine LoadAssetBundleInternal();
    engine::Routine LoadAssetTextInternal(std::string url);
    engine::Routine LoadRemoteImageInternal(std::string url, engine::Ref<ui::Image> image);
    void onConfig(const http::HttpRequest& request);
    void onViewDescription(const http::HttpRequest& request);
    void onText(const http::HttpRequest& request);
    // False when the picture failed and the default avatar is shown.
    bool onPicture(const http::HttpRequest& request, const engine::Ref<ui::Image>& image);
    void registerPack(const assets::PackRequest& request, const std::string& name,
                      const std::string& url, std::uint32_t version);

    Dependencies deps_;
    engine::Ref<engine::Component> _root;
    std::vector<std::string> _loadingQueue;
};

}  // namespace quorva::common
