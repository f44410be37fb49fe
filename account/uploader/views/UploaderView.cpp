/*
 * Runs the pop-up from picking to saving. Init connects the buttons and the picker's handlers; a
 * selection stores the path, draws the preview and enables Save. Save reads the picked file again,
 * lets MakeItem test it, and sends out either the item or an error text. The view only dispatches
 * on its own dispatcher and leaves closing and uploading to whoever listens there. Init needs the
 * picker to be set beforehand, and CleanUp gives its subscriptions back.
 */
#include "account/uploader/views/UploaderView.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "common/config/RuntimePlatform.h"
#include "platform/log/Log.h"
#include "platform/photopicker/PhotoIntake.h"
#include "platform/render/ImageTexture.h"

namespace quorva::account {
namespace {

std::string lower(std::string text) {
    for (auto& c : text) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a signed char can hold for non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The MIME type of each accepted extension, by its lower-case form.
struct Accepted {
    // Compared with the lower-cased extension, so an entry must be lower case and include the dot.
    const char* extension;
    const char* mime;
};
constexpr Accepted kAccepted[] = {
    {".jpg", "image/jpg"},
    {".jpeg", "image/jpg"},
    {".png", "image/png"},
};

}  // namespace

void UploaderView::Init() {
    // Close and Cancel share one handler, and either may be missing from the template.
    for (auto* b : {CloseButton.get(), CancelButton.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { OnClickClose(); });
        }
    }
    if (auto* b = SaveButton.get()) {
        b->onClick.add([this] { OnClickSave(); });
        // Save stays disabled until a picture is selected.
        b->setInteractable(false);
    }
    if (auto* b = PhotoButton.get()) {
        b->onClick.add([this] { OnClickPhoto(); });
    }
    // Without a picker the buttons still work, but there is nothing to subscribe to.
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    if (!p) {
        return;
    }
    subscriptions_ = std::make_shared<std::vector<photopicker::Subscription>>();
    photopicker::PickerHandlers h;
    h.selected = [this](const std::string& path, int) { OnImageSelect(path); };
    h.loaded = [](const std::string& path, const image::Image&, int) {
        log::info("UploaderView::OnImageLoad::Image Location : " + photopicker::withoutHome(path));
    };
    h.error = [this](const std::string& text) { OnError(text); };
    // Cancelling the picker closes the whole pop-up, just as the Close button does.
    h.cancelled = [this] {
        log::info("UploaderView::OnCancel by user");
        OnClickClose();
    };
    subscriptions_->push_back(p->subscribe(std::move(h)));
    // Comes after subscribing, so that anything the check reports already has a handler.
    p->checkPermissions();
}

// The handlers capture this view, so their subscriptions are dropped here. The list is null when
// Init found no picker or has not run.
void UploaderView::CleanUp() {
    std::shared_ptr<std::vector<photopicker::Subscription>> subs = subscriptions_;
    if (subs) {
        subs->clear();
    }
}

void UploaderView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void UploaderView::OnClickPhoto() {
    log::info("UploaderView::OnClickPhoto");
    using P = common::RuntimePlatform;
    switch (common::currentPlatform()) {
        case P::IPhonePlayer:
            return;
        case P::WebGLPlayer:
            // Takes the ordinary error path, so the mediator also removes the pop-up.
            OnError(kNotSupported);
            return;
        default:
            break;
    }
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    if (p) {
        p->browseImage(true, 1, 1);
    }
}

void UploaderView::OnImageSelect(const std::string& path) {
    log::info("UploaderView::OnImageSelect::Image Location : " + photopicker::withoutHome(path));
    // Stored before the preview is drawn, because ShowTextureOnScreen and later OnClickSave take
    // the path from this field.
    ImageFilePath = path;
    ShowTextureOnScreen();
    if (auto* b = SaveButton.get()) {
        b->setInteractable(true);
    }
}

void UploaderView::OnError(const std::string& text) {
    log::info("UploaderView::OnError : " + text);
    viewDispatcher().dispatch(ERROR_EVENT, text);
}

// Best effort: with no picker, no readable bytes, no image or an undecodable picture it returns
// early, leaving the current sprite in place and raising no error.
void UploaderView::ShowTextureOnScreen() {
    log::info("UploaderView::ShowTextureOnScreen");
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    const auto bytes = p ? p->readPicked(ImageFilePath) : std::nullopt;
    auto* image = pictureInScene.get();
    if (!bytes || image == nullptr) {
        return;
    }
    auto picture = photopicker::decodePicture(*bytes);
    if (!picture) {
        return;
    }
    // The decoded pixels are moved into a shared texture, so picture must not be used after this
    // point.
    auto texture =
        std::make_shared<const render::ImageTexture>("UploaderPreview", std::move(*picture));
    image->setSprite(render::ImageTexture::sprite(texture));
}

void UploaderView::OnClickSave() {
    log::info("UploaderView::OnClickSave");
    std::shared_ptr<photopicker::IPhotoPicker> p = picker;
    const std::function<SystemClock::time_point()>& clock = now;
    // An unset clock falls back to the system time; setting now gives a predictable file name.
    const auto at = clock ? clock() : SystemClock::now();
    // The bytes are fetched anew rather than kept from the preview; a missing picker counts as a
    // missing file.
    auto made = MakeItem(ImageFilePath, p ? p->readPicked(ImageFilePath) : std::nullopt, at);
    if (auto* error = std::get_if<std::string>(&made)) {
        OnError(*error);
        return;
    }
    viewDispatcher().dispatch(CLICK_SAVE_EVENT, std::get<DataItems::ImageItem>(made));
}

// The order of the tests decides which error is reported: an empty file with an unknown extension
// yields the extension error, not the byte error.
std::variant<DataItems::ImageItem, std::string> UploaderView::MakeItem(
    const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes,
    SystemClock::time_point now) {
    if (path.empty() || !bytes) {
        return std::string("File Not Exist");
    }
    const std::string name = std::filesystem::path(path).filename().string();
    const auto dot = name.rfind('.');
    // Takes the text from the last dot: "a.b.PNG" gives ".PNG", which matches ".png" and maps to
    // "image/png". A name without a dot gives an empty extension and is refused.
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    const Accepted* accepted = nullptr;
    for (const auto& a : kAccepted) {
        if (lower(extension) == a.extension) {
            accepted = &a;
        }
    }
    if (accepted == nullptr) {
        return "Extension Not Support - " + extension;
    }
    if (bytes->empty()) {
        return std::string("Image Byte Not Valid");
    }
    DataItems::ImageItem item;
    item.ImageByte = *bytes;
    item.MimeType = accepted->mime;
    item.FileName = FileNameAt(now);
    // Keeps the spelling of the picked file, so ".PNG" stays upper case here.
    item.Extension = extension;
    return item;
}

std::string UploaderView::FileNameAt(SystemClock::time_point now) {
    const std::time_t seconds = SystemClock::to_time_t(now);
    std::tm local{};
    // The re-entrant form fills the caller's own struct instead of a shared static one.
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - SystemClock::from_time_t(seconds);
    // Microseconds divided by 100 give units of a ten-thousandth of a second: 50700 becomes 507
    // and prints as "0507". The zero padding keeps names of equal length and in time order.
    const auto tenThousandths =
        std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count() / 100;
    // Seven characters of prefix, fourteen of date and time and four of fraction make 25 plus the
    // terminator, well within the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "avatar_%04d%02d%02d%02d%02d%02d%04d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(tenThousandths % 10000));
    return text;
}

}  // namespace quorva::account
