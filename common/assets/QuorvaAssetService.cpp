/*
 * Loads configuration, view descriptions, asset packs, texts and pictures in coroutines that run
 * on the context view's component. The public Load methods hand a routine to start; the routine
 * waits for its request and passes the finished one to a handler, which may dispatch a
 * LoadingEvent, fill a model or set a sprite. Pack names travel through the shared _loadingQueue,
 * which the bundle routine empties from the back. The dependencies must be in place, through the
 * constructor or inject, before a load is started.
 */
#include "common/assets/QuorvaAssetService.h"

#include <algorithm>
#include <random>

#include "common/assets/AssetUtility.h"
#include "common/config/ConfigItem.h"
#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "platform/log/Log.h"
#include "platform/render/ImageTexture.h"

namespace quorva::common {
namespace {

std::string joinNames(const std::vector<std::string>& names) {
    std::string out = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += (i ? ", " : "") + names[i];
    }
    return out + "]";
}

std::string number(float v) {
    return std::to_string(v);
}

// Waits on a request through a weak handle. Routines keep the awaiter in a
// named local: GCC 12 corrupts the frame when a temporary awaiter holding a
// capturing lambda is used inside co_await.
template <class Request>
engine::detail::ConditionWait untilDone(const std::shared_ptr<Request>& request) {
    // The condition does not own the request; the routine's local pointer does, which is why the
    // routines can dereference it after the wait. An expired request counts as done, so the wait
    // ends instead of going on forever.
    std::weak_ptr<Request> weak = request;
    return engine::waitUntil([weak] {
        auto r = weak.lock();
        return !r || r->done();
    });
}

}  // namespace

QuorvaAssetService::QuorvaAssetService() {
    log::info("QuorvaAssetService");
}

QuorvaAssetService::QuorvaAssetService(Dependencies deps) : deps_(std::move(deps)) {
    log::info("QuorvaAssetService");
}

void QuorvaAssetService::inject(ioc::Injector& injector) {
    deps_.dispatcher = injector.get<ioc::EventDispatcher>();
    deps_.assetBundleModel = injector.get<IAssetBundleModel>();
    deps_.configModel = injector.get<IConfigModel>();
    deps_.viewModel = injector.get<IViewModel>();
    deps_.http = injector.get<http::HttpClient>();
    deps_.packCache = injector.get<assets::IPackCache>();
    // Resources and the context view are optional. Without the first there is no fallback picture,
    // and without the second start has no component to run routines on. The platform and the
    // random source are not set here.
    deps_.resources = injector.tryGet<engine::Resources>();
    if (auto view = injector.tryGet<engine::Ref<engine::GameObject>>("contextView")) {
        deps_.contextView = *view;
    }
}

// Looks the component up on first use and keeps it. While _root is empty the search is repeated on
// the next call, so a view that gains its component later is still found. The result is null if
// the view is gone or its IModuleContextView is not also a Component.
engine::Component* QuorvaAssetService::root() {
    if (!_root) {
        if (engine::GameObject* view = deps_.contextView.get()) {
            _root = dynamic_cast<engine::Component*>(view->getComponent<IModuleContextView>());
        }
    }
    return _root.get();
}

void QuorvaAssetService::start(engine::Routine routine) {
    if (engine::Component* host = root()) {
        host->startRoutine(std::move(routine));
    } else {
        // The routine is dropped here, so a listener waiting for an event such as CONFIG_COMPLETED
        // gets none from this call.
        log::warning("QuorvaAssetService:: no context view to run on");
    }
}

std::uint32_t QuorvaAssetService::drawRandom() {
    if (deps_.random) {
        return deps_.random();
    }
    // Seeded once and shared by all instances of the service. Both bounds are inclusive, giving 10
    // to 39999999; a supplied deps_.random is not held to that range.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<std::uint32_t>(10, 40000000 - 1)(engine);
}

void QuorvaAssetService::LoadAssetBundle(const std::string& bundleName) {
    log::info("...Start Loading Asset Bundle:: name:: " + bundleName);
    // The name has to be queued before the routine starts, because the routine takes the queue's
    // length at its start as the total for its progress.
    _loadingQueue.push_back(bundleName);
    start(LoadAssetBundleInternal());
}

// One routine serves the whole list, and it takes names from the back: a, b, c load as c, b, a. An
// empty list still starts a routine, which dispatches ASSET_COMPLETED after its closing wait if
// nothing else is queued.
void QuorvaAssetService::LoadAssetBundle(const std::vector<std::string>& bundleNames) {
    log::info("...Start Loading Asset Bundle:: List:: " + joinNames(bundleNames));
    for (const auto& name : bundleNames) {
        log::info("   ...Start Loading Asset Bundle:: List:: " + name);
        _loadingQueue.push_back(name);
    }
    start(LoadAssetBundleInternal());
}

void QuorvaAssetService::LoadAssetText(const std::string& url) {
    start(LoadAssetTextInternal(url));
}

void QuorvaAssetService::LoadConfig() {
    log::info("LoadConfig");
    start(LoadConfigInternal());
}

void QuorvaAssetService::LoadAssetConfig(const std::vector<std::string>& urls) {
    log::info("LoadAssetConfig");
    start(LoadAssetConfigInternal(urls));
}

void QuorvaAssetService::LoadRemoteImage(const std::string& Url, engine::Ref<ui::Image> image) {
    log::info("...Start Loading LoadRemoteImage " + Url);
    start(LoadRemoteImageInternal(Url, std::move(image)));
}

AssetBundleItemPtr QuorvaAssetService::AssetBundle(const std::string& url,
                                                   std::int32_t version) const {
    return deps_.assetBundleModel->AssetBundleItem(url + std::to_string(version));
}

engine::Routine QuorvaAssetService::LoadConfigInternal() {
    // The changing parameter keeps a cache from answering with an older copy. It is joined with an
    // ampersand, so ConfigFileURL must already contain a query.
    const std::string url = ConfigItem::ConfigFileURL() + "&random=" + std::to_string(drawRandom());
    log::info("LoadConfigInternal:: fullUrl " + url);
    auto request = deps_.http->get(url);
    auto wait = untilDone(request);
    co_await wait;
    onConfig(*request);
}

// Handling after a wait lives outside the routines: keeps locals out of the
// coroutine frames.
void QuorvaAssetService::onConfig(const http::HttpRequest& request) {
    const auto& result = request.result();
    if (!result.ok()) {
        log::info("www.error:: " + result.error);
        deps_.dispatcher->dispatch(LoadingEvent::CONFIG_ERROR, result.error);
        return;
    }
    log::info("LoadJsonconfigInternal:: " + request.url());
    const std::string body = result.text();
    // The body goes out as raw text without its byte order mark; no parsing happens here, so
    // invalid JSON also arrives as CONFIG_COMPLETED.
    deps_.dispatcher->dispatch(LoadingEvent::CONFIG_COMPLETED,
                               std::string(DropByteOrderMark(body)));
}

// Failures are only logged, so one missing or malformed description does not stop the ones after
// it.
void QuorvaAssetService::onViewDescription(const http::HttpRequest& request) {
    const auto& result = request.result();
    if (!result.ok()) {
        log::info("LoadAssetConfigInternal::" + result.error);
        return;
    }
    log::info("LoadAssetConfigInternal::1");
    const std::string body = result.text();
    log::info("LoadAssetConfigInternal::Done:: fullUrl " + request.url());
    std::string why;
    auto view = json::decode<protocol::ViewItem>(DropByteOrderMark(body), &why);
    if (!view) {
        log::info("LoadAssetConfigInternal::" + why);
        return;
    }
    deps_.viewModel->ADD(std::make_shared<protocol::ViewItem>(std::move(*view)));
}

// The list is taken by value because the routine outlives the call that started it. Files load one
// at a time in list order; the name lobby becomes /Modules/lobby.json under the base url. The
// closing event says that all were tried, not that all were added to the view model.
engine::Routine QuorvaAssetService::LoadAssetConfigInternal(std::vector<std::string> urls) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const std::string url = ConfigItem::BaseUrl() + "/Modules/" + urls[i] + ".json";
        log::info("LoadAssetConfigInternal::url::" + url);
        auto request = deps_.http->get(url);
        auto wait = untilDone(request);
        co_await wait;
        onViewDescription(*request);
    }
    log::info("LoadAssetConfigInternal:: done ");
    deps_.dispatcher->dispatch(LoadingEvent::ASSET_CONFIG_COMPLETED);
}

engine::Routine QuorvaAssetService::LoadAssetBundleInternal() {
    const float count = static_cast<float>(_loadingQueue.size());
    // The floor of 1 avoids a division by zero when the queue is empty at the start.
    const float share = std::max(count, 1.0f);
    float totalLoad = 0.0f;
    while (true) {
        if (_loadingQueue.empty()) {
            log::info("Finished Load All Asset Bunble");
            // The queue is not checked again after this wait. A name added meanwhile is handled by
            // the routine its own LoadAssetBundle call starts.
            co_await engine::waitSeconds(1.0f);
            deps_.dispatcher->dispatch(LoadingEvent::ASSET_COMPLETED);
            co_return;
        }
        // Copied, since a reference into the queue would dangle after pop_back.
        const std::string name = _loadingQueue.back();
        _loadingQueue.pop_back();
        log::info("      ...Start Loading Asset Bundle:: " + name);
        // Read anew for each pack, so a configuration that arrives between two packs applies to
        // the next. With no configuration the base is empty and the version 0: lobby on iOS gives
        // the url /iOS/lobby and the key /iOS/lobby0.
        const auto config = deps_.configModel->AssetBundleConfig();
        const std::string base = config && config->baseUrl ? *config->baseUrl : "";
        const std::uint32_t version = config ? config->assetVersion : 0;
        const std::string url =
            base + "/" + AssetUtility::GetPlatformForAssetBundles(deps_.platform) + "/" + name;
        const std::string key = url + std::to_string(version);
        if (deps_.assetBundleModel->ContainsKey(key)) {
            // Giving up a frame here keeps a long run of already registered names from being
            // worked through in a single frame.
            co_await engine::waitNextFrame();
            continue;
        }
        while (!deps_.packCache->ready()) {
            log::info("   ...LoadAssetBundleInternal cache:::::: " + name);
            co_await engine::waitNextFrame();
        }
        auto request = deps_.packCache->request(url, version);
        if (!request->error().empty()) {
            co_await engine::waitNextFrame();
        }
        while (!request->done()) {
            log::info("      ...loading...:::::: " +
                      number((request->progress() + totalLoad) / share) + " %:: " + number(count));
            // Listeners get only the share of finished packs, which stands still while a pack
            // loads; the log line above also counts the current request. During the second of four
            // packs the event carries 1 / 4 = 0.25.
            deps_.dispatcher->dispatch(LoadingEvent::PROGRESS, totalLoad / share);
            co_await engine::waitEndOfFrame();
        }
        // A failed pack is logged and the queue goes on. ASSET_COMPLETED therefore means that the
        // queue ran empty, not that each pack was registered.
        if (!request->error().empty()) {
            log::info("ERRRRR:: " + request->error());
            co_await engine::waitNextFrame();
        } else {
            registerPack(*request, name, url, version);
        }
        // Computed before totalLoad grows, or this pack would count twice. For the third of four
        // packs, with a request progress of 1, it is (1 + 2) / 4 = 0.75.
        const float done = (request->progress() + totalLoad) / share;
        log::info("         ...loading:::::: done::" + number(done) + " %: " + number(totalLoad) +
                  "/" + number(count) + " bundleName::" + name);
        deps_.dispatcher->dispatch(LoadingEvent::PROGRESS, done);
        totalLoad += 1.0f;
    }
}

void QuorvaAssetService::registerPack(const assets::PackRequest& request, const std::string& name,
                                      const std::string& url, std::uint32_t version) {
    // A request can finish without an error and still have no pack. Leaving it unregistered keeps
    // its key free, so a later LoadAssetBundle call requests it again.
    if (!request.pack()) {
        log::info("         ...loading:::::: Null:: bundle Name:: " + name);
        return;
    }
    auto item = std::make_shared<AssetBundleItem>(name, url, version);
    item->AssetBundle = request.pack();
    // The key must be built as in LoadAssetBundleInternal, whose ContainsKey test relies on it. If
    // another routine registered the same pack during the wait, ADD keeps that earlier item.
    deps_.assetBundleModel->ADD(url + std::to_string(version), std::move(item));
}

engine::Routine QuorvaAssetService::LoadAssetTextInternal(std::string url) {
    auto request = deps_.http->get(ConfigItem::BaseUrl() + "/" + url);
    auto wait = untilDone(request);
    co_await wait;
    onText(*request);
}

void QuorvaAssetService::onText(const http::HttpRequest& request) {
    const auto& result = request.result();
    log::info(result.ok() ? result.text() : result.error);
}

engine::Routine QuorvaAssetService::LoadRemoteImageInternal(std::string url,
                                                            engine::Ref<ui::Image> image) {
    auto request = deps_.http->getImage(url);
    auto wait = untilDone(request);
    co_await wait;
    // The image reference is held across the wait and resolved only in onPicture, because the
    // image may be destroyed while the picture loads.
    if (!onPicture(*request, image)) {
        co_await engine::waitNextFrame();
    }
}

bool QuorvaAssetService::onPicture(const http::HttpRequest& request,
                                   const engine::Ref<ui::Image>& image) {
    const auto& result = request.result();
    ui::SpritePtr sprite;
    if (result.ok() && result.image) {
        sprite = render::ImageTexture::sprite(
            std::make_shared<const render::ImageTexture>(request.url(), *result.image));
    }
    // Fixed before the fallback is tried, so that a default avatar is not reported as a successful
    // load.
    const bool ok = sprite != nullptr;
    if (!ok) {
        // A body that is no picture counts as a failure too.
        log::error("Error::" + result.error + " url:: " + request.url());
        // Without Resources the sprite stays null and is passed to the image like that.
        if (deps_.resources) {
            sprite = deps_.resources->find<ui::Sprite>("Images/defaultAvatar");
        }
    }
    if (ui::Image* target = image.get()) {
        target->setSprite(std::move(sprite));
    }
    return ok;
}

}  // namespace quorva::common
