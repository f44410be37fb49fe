/*
 * Opens the photo picker on a press and shows the picked picture in the scene. Init wires the
 * button and subscribes to the picker; a press dispatches CLICK_EVENT, calls the picker and then
 * shows a grey placeholder. A picture that loads later takes the same path through Show and
 * replaces the placeholder.
 */
#include "account/uploader/views/UploaderButtonView.h"

#include "platform/log/Log.h"
#include "platform/photopicker/PhotoIntake.h"
#include "platform/render/ImageTexture.h"

namespace quorva::account {

const std::vector<std::uint8_t>& UploaderButtonView::PlaceholderPng() {
    // Encoded once, on the first call; later calls return the same bytes.
    static const std::vector<std::uint8_t> png = [] {
        constexpr int kSide = 64;
        image::Image grey{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                auto* px = grey.pixels.data() + (y * kSide + x) * 4;
                // Runs from 96 at one corner to 96 + 63 + 63 = 222 at the opposite one, so the
                // shade fits in a byte.
                const auto shade = static_cast<std::uint8_t>(96 + (x + y));
                px[0] = px[1] = px[2] = shade;
                px[3] = 255;
            }
        }
        return image::encodePng(grey);
    }();
    return png;
}

void UploaderButtonView::Init() {
    if (auto* b = ClickButton.get()) {
        b->onClick.add([this] { OnClickButton(); });
        b->setNavigation(ui::NavigationMode::None);
    }
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    // Without a picker the button stays usable, since its click handler is already set; only the
    // picker's events are left out.
    if (!p) {
        return;
    }
    subscriptions_ = std::make_shared<std::vector<photopicker::Subscription>>();
    photopicker::PickerHandlers h;
    h.selected = [](const std::string& path, int) {
        log::info("UploaderButtonView::OnImageSelect::Image Location : " +
                  photopicker::withoutHome(path));
    };
    // Captures the view itself, so the subscription has to end before the view does; CleanUp takes
    // care of that.
    h.loaded = [this](const std::string& path, const image::Image& picture, int) {
        log::info("UploaderButtonView::OnImageLoad::Image Location : " +
                  photopicker::withoutHome(path));
        Show(picture, "UploaderButtonPicture");
    };
    h.error = [](const std::string& text) { log::info("UploaderButtonView::OnError : " + text); };
    h.cancelled = [] { log::info("UploaderButtonView::OnCancel by user"); };
    subscriptions_->push_back(p->subscribe(std::move(h)));
    p->checkPermissions();
}

void UploaderButtonView::CleanUp() {
    std::shared_ptr<std::vector<photopicker::Subscription>> subs = subscriptions_;
    if (subs) {
        // Clearing destroys the subscriptions but keeps the empty list, so a second CleanUp has
        // nothing left to do.
        subs->clear();
    }
}

void UploaderButtonView::OnClickButton() {
    viewDispatcher().dispatch(CLICK_EVENT);
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    if (p) {
        p->browseImage(true, 1, 1);
    }
    log::info("UploaderButtonView::OnClickButton");
    // Shown on each press, with or without a picker. Only the PNG bytes are kept, so the picture
    // is decoded anew each time and can be moved into Show.
    if (auto placeholder = image::decodePng(PlaceholderPng())) {
        Show(std::move(*placeholder), "UploaderPlaceholder");
    }
}

void UploaderButtonView::Show(image::Image picture, const char* name) {
    // With no image component in the scene, the picture is dropped.
    if (auto* image = pictureInScene.get()) {
        auto texture = std::make_shared<const render::ImageTexture>(name, std::move(picture));
        image->setSprite(render::ImageTexture::sprite(texture));
    }
}

}  // namespace quorva::account
