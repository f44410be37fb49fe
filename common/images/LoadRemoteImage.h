#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/images/RemoteImageCache.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// Remote pictures for image elements, fetched once per address into a shared
// cache. A screen starts RealLoadImageSprite on its own component, so the
// routine stops with the screen; the transfer itself belongs to the cache and
// finishes for the next screen that shows the address.
class LoadRemoteImage {
  public:
    // Paths of the built-in fallback pictures among the resources.
    static constexpr std::string_view defaultAvatar = "Images/defaultAvatar";
    static constexpr std::string_view notAvailable = "Images/notAvailable";

    struct Setup {
        std::shared_ptr<http::HttpClient> http;
        // Holds the fallback pictures as ui::Sprite under the paths above.
        std::shared_ptr<const engine::Resources> resources;
        RemoteImageCache::Options cache;
        // Time for the cache's retry delay; empty: the steady clock.
        std::function<RemoteImageCache::Clock::time_point()> now;
    };

    // Starts over with an empty cache; transfers still running for the
    // previous set-up store nothing.
    static void Use(Setup setup);

    // Puts the picture of url on image once it is there, if image still
    // exists. An empty url (a refused name) shows the fallback at once:
    // the default avatar when isAvatar, else the "not available" picture.
    static engine::Routine RealLoadImageSprite(std::string url, engine::Ref<ui::Image> image,
                                               bool isAvatar);
    // Fills the cache for url; ends when the picture or its fallback is in.
    // Asks for an address that is already being fetched join that transfer.
    static engine::Routine GetSpriteFromUrl(std::string url, bool isAvatar);

    static ui::SpritePtr Fallback(bool isAvatar);
    static RemoteImageCache& spritesDict();

    // Decodes folder/defaultAvatar.png and folder/notAvailable.png into
    // resources under the fallback paths; false when one is missing or no
    // picture.
    static bool PublishFallbacks(engine::Resources& resources, const std::filesystem::path& folder);
};

}  // namespace quorva::common
