/*
 * Turns an image address into a sprite by way of a cache, a table of running transfers and an HTTP
 * client, all held in one State that is replaced as a whole. A routine calls begin, which answers
 * from the cache, joins a running transfer or starts one, and then waits until the shared Fetch is
 * done. The HTTP callback hands the reply to arrived, which picks the picture or a fallback,
 * stores it and then marks the Fetch done. Use has to come before the first request, since the
 * initial State has neither client nor resources.
 */
#include "common/images/LoadRemoteImage.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/ImageTexture.h"

namespace quorva::common {
namespace {

constexpr std::string_view kFetchLog = "RealLoadImageSprite::GetSpriteFromUrl::";

// One transfer of one address, shared by every routine that waits for it.
struct Fetch {
    // Waiting routines read sprite once this is true; sprite can still be null then, when the
    // set-up has no fallback picture.
    bool done = false;
    ui::SpritePtr sprite;
    std::shared_ptr<http::HttpRequest> request;
};
using FetchPtr = std::shared_ptr<Fetch>;

struct State {
    LoadRemoteImage::Setup setup;
    RemoteImageCache cache;
    std::map<std::string, FetchPtr, std::less<>> fetching;

    // setup is declared before cache and so initialised first; that is why cache reads its options
    // from setup and not from s, which has been moved from.
    explicit State(LoadRemoteImage::Setup s) : setup(std::move(s)), cache(setup.cache) {}
    RemoteImageCache::Clock::time_point now() const {
        return setup.now ? setup.now() : RemoteImageCache::Clock::now();
    }
    ui::SpritePtr resource(std::string_view path) const {
        return setup.resources ? setup.resources->find<ui::Sprite>(path) : nullptr;
    }
};

std::shared_ptr<State>& current() {
    static std::shared_ptr<State> state = std::make_shared<State>(LoadRemoteImage::Setup{});
    return state;
}

void arrived(State& state, const std::string& url, bool isAvatar, const http::HttpRequest& request,
             Fetch& fetch) {
    const auto& result = request.result();
    // The fallback follows the isAvatar of the call that started the transfer; routines that
    // joined it with another value get the same sprite.
    if (!result.ok()) {
        fetch.sprite = LoadRemoteImage::Fallback(isAvatar);
        state.cache.storeFailure(url, fetch.sprite, state.now());
    } else {
        log::info(std::string(kFetchLog) + url + " 2");
        std::shared_ptr<const render::ImageTexture> texture;
        if (result.image) {
            texture = std::make_shared<const render::ImageTexture>(url, *result.image);
            log::info(std::string(kFetchLog) + texture->name() + " 3");
        }
        fetch.sprite = render::ImageTexture::sprite(texture);
        if (fetch.sprite) {
            state.cache.store(url, fetch.sprite);
        } else {
            // Not a picture: shown as not available and asked for again later.
            fetch.sprite = state.resource(LoadRemoteImage::notAvailable);
            state.cache.storeFailure(url, fetch.sprite, state.now());
        }
        log::info(std::string(kFetchLog) + url + " 4");
    }
    fetch.done = true;
    // Later calls no longer join this transfer. The callback's own locked pointer keeps fetch
    // alive if the table held the last other reference.
    state.fetching.erase(url);
}

// The cached picture of url, or the transfer that brings it.
FetchPtr begin(const std::string& url, bool isAvatar) {
    // A copy of the pointer, so this State lasts to the end of the call even if Use replaces it
    // meanwhile.
    const std::shared_ptr<State> state = current();
    auto fetch = std::make_shared<Fetch>();
    // A hit is returned as a fetch that is already done, so callers wait and read in one way for
    // cached and new pictures.
    if (auto cached = state->cache.find(url, state->now())) {
        fetch->done = true;
        fetch->sprite = std::move(cached);
        return fetch;
    }
    if (auto it = state->fetching.find(url); it != state->fetching.end()) {
        return it->second;
    }
    if (!state->setup.http) {
        log::warning("LoadRemoteImage:: no HTTP client for " + url);
        fetch->done = true;
        fetch->sprite = LoadRemoteImage::Fallback(isAvatar);
        return fetch;
    }
    log::info(std::string(kFetchLog) + url + " 1");
    // Entered before the request starts, so that a callback running inside getImage finds the
    // entry and erases it. Entered afterwards, the finished fetch would stay in the table and be
    // joined by later calls.
    state->fetching.emplace(url, fetch);
    // Weak, because the fetch owns the request and the request may own this callback: a strong
    // reference to the fetch could close a cycle, and one to the State would keep a replaced
    // set-up alive.
    std::weak_ptr<State> weakState = state;
    std::weak_ptr<Fetch> weakFetch = fetch;
    fetch->request = state->setup.http->getImage(
        url, [weakState, weakFetch, url, isAvatar](const http::HttpRequest& request) {
            auto s = weakState.lock();
            auto f = weakFetch.lock();
            // While its State lives, the table holds the fetch, so a transfer is stored even when
            // the routines waiting for it have all stopped.
            if (s && f) {
                arrived(*s, url, isAvatar, request, *f);
            } else if (f) {  // set up again meanwhile: show, keep nothing
                f->sprite = LoadRemoteImage::Fallback(isAvatar);
                f->done = true;
            }
        });
    return fetch;
}

engine::detail::ConditionWait untilDone(const FetchPtr& fetch) {
    // The predicate carries its own reference, so the fetch outlasts the wait after the table has
    // dropped it.
    return engine::waitUntil([fetch] { return fetch->done; });
}

void show(const engine::Ref<ui::Image>& image, ui::SpritePtr sprite) {
    // Resolved at the moment of use, as the element may have gone during the wait; the sprite is
    // then dropped.
    if (ui::Image* target = image.get()) {
        target->setSprite(std::move(sprite));
    }
}

}  // namespace

void LoadRemoteImage::Use(Setup setup) {
    current() = std::make_shared<State>(std::move(setup));
}

RemoteImageCache& LoadRemoteImage::spritesDict() {
    return current()->cache;
}

ui::SpritePtr LoadRemoteImage::Fallback(bool isAvatar) {
    return current()->resource(isAvatar ? defaultAvatar : notAvailable);
}

engine::Routine LoadRemoteImage::RealLoadImageSprite(std::string url, engine::Ref<ui::Image> image,
                                                     bool isAvatar) {
    log::info("RealLoadImageSprite::" + url);
    if (url.empty()) {
        show(image, Fallback(isAvatar));
        co_return;
    }
    // The awaiter stays a named local (see QuorvaAssetService).
    const FetchPtr fetch = begin(url, isAvatar);
    auto wait = untilDone(fetch);
    co_await wait;
    show(image, fetch->sprite);
}

engine::Routine LoadRemoteImage::GetSpriteFromUrl(std::string url, bool isAvatar) {
    const FetchPtr fetch = begin(url, isAvatar);
    auto wait = untilDone(fetch);
    co_await wait;
}

bool LoadRemoteImage::PublishFallbacks(engine::Resources& resources,
                                       const std::filesystem::path& folder) {
    bool all = true;
    for (std::string_view path : {defaultAvatar, notAvailable}) {
        // "Images/defaultAvatar" has its slash at index 6, so the name starts at 7 and the file is
        // "defaultAvatar.png"; the sprite is still added under the full path, which is what
        // Fallback looks up.
        const std::string name(path.substr(path.find('/') + 1));
        std::ifstream in(folder / (name + ".png"), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        auto sprite = render::ImageTexture::sprite(render::decodeTexture(name, bytes));
        // A failure is remembered but does not end the loop, so one bad file does not keep the
        // other picture out.
        if (!sprite) {
            log::warning("LoadRemoteImage:: no built-in picture " + name);
            all = false;
            continue;
        }
        resources.add<ui::Sprite>(std::string(path), std::move(sprite));
    }
    return all;
}

}  // namespace quorva::common
