/*
 * Follows an avatar from the photo picker to the upload request and back to the user's profile,
 * with a scripted picker and a fake HTTP client at the two ends. The photo button starts the
 * picker, a selected path enables Save, Save turns the file into an item, and the upload ends in a
 * success with a profile update or in an error with a toast. The fixture gathers these results in
 * said and profiles. The module must be started before the pop-up can open, and the tests run a
 * frame after an action so that its effect can be checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/Install.h"
#include "account/uploader/UploadAvatarService.h"
#include "account/uploader/UploaderContext.h"
#include "account/uploader/views/UploaderButtonView.h"
#include "account/uploader/views/UploaderView.h"
#include "common/config/ConfigModel.h"
#include "common/config/RuntimePlatform.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/photopicker/ScriptedPhotoPicker.h"
#include "platform/ui/TemplateLibrary.h"
#include "protocol/shared/AccountItems.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::account::testing {
namespace {

namespace fs = std::filesystem;
using common::testing::Logged;
using common::testing::Rooms;
using Item = DataItems::ImageItem;

// Plain http passes here because the host is the local machine; the test of refused addresses
// shows the same scheme turned down for another host. The fake client answers, so nothing has to
// listen there.
constexpr const char* kUploadUrl = "http://127.0.0.1:9/avatars/upload";

// Four bytes per pixel, so 48 by 48 is 9216 bytes before encoding. The cast makes the
// multiplication run in size_t. Equal sizes give equal files, which lets a test compare the
// uploaded bytes with a second png(48, 48).
std::vector<std::uint8_t> png(int w, int h) {
    image::Image picture{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
    return image::encodePng(picture);
}

void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// What a failure says: the error command's toast is noted inside the error's
// own dispatch, so before it.
std::vector<std::string> failed(const std::string& text) {
    return {"quick_message=" + text, "UPLOAD_AVATAR_ERROR=" + text};
}

// Main with its shared services, the fake HTTP client, the scripted picker and
// a started upload module whose view description lists the pack's pop-up and
// a built-in waiting screen. What the module says is noted as "key[=text]".
struct UploaderModule : Rooms {
    common::ModuleContextView* view = nullptr;
    std::shared_ptr<http::FakeHttpClient> http = std::make_shared<http::FakeHttpClient>();
    std::shared_ptr<photopicker::ScriptedPhotoPicker> picker =
        std::make_shared<photopicker::ScriptedPhotoPicker>();
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();
    std::vector<std::string> said;
    std::vector<protocol::ProfileItem> profiles;
    fs::path dir;

    // The order matters: the services are bound before the module is added, so that its context
    // resolves the fakes, and the view description must be in place before a pop-up is asked for.
    explicit UploaderModule(std::string uploadUrl = kUploadUrl) {
        std::string pattern = (fs::temp_directory_path() / "quorva-upl-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, which is why pattern must
        // be a modifiable string.
        dir = ::mkdtemp(pattern.data());
        auto image = std::make_shared<common::ImageConfigItem>();
        image->AVATAR_UPLOAD_URL = uploadUrl;
        config->ImageConfig(image);
        auto& in = s.main.Context()->injector();
        in.bindCrossContextValue<http::HttpClient>(http);
        in.bindCrossContextValue<photopicker::IPhotoPicker>(picker);
        in.bindCrossContextValue<common::IConfigModel>(config);
        auto me = common::testing::user("u-me", "Me");
        me.UserMessage = std::string("Rolling dice tonight");
        me.GenderTypeItem = protocol::GenderTypeItem{std::string("male"), std::string("Male")};
        me.VisibleStatusTypeItem =
            protocol::VisibleStatusTypeItem{std::string("away"), std::string("Away")};
        mainUser->UserItem(std::make_shared<protocol::UserItem>(me));

        account::install(*s.setup);
        s.setup->classes().exportTo(*components);
        ui::TemplateLibrary library(s.setup->classes());
        library.setTheme(::quorva::testing::contentTheme(QUORVA_CONTENT_DIR));
        EXPECT_EQ(library.addFolder(std::string(QUORVA_CONTENT_DIR) +
                                    "/packs/uploader/templates/UploaderModule/Prefabs"),
                  std::vector<std::string>{});
        EXPECT_EQ(library.buildAll(), std::vector<std::string>{});
        library.publish(*resources, "Rooms/");
        auto& v = s.addModule<UploaderContextView>("UploaderModule", &s.mainObject, 41);
        view = &v;
        auto views = get<common::IViewModel>(v);
        auto variant = std::make_shared<protocol::ViewItem>();
        variant->Id = std::string("default");
        variant->Name = std::string("default");
        variant->Prefabs = std::vector<protocol::PrefabItem>{
            screen("UploaderPrefab", "UploaderPrefab"), screen("WaitingPrefab", "Waiting")};
        views->ADD(variant);
        views->SetActiveViewItem("default");
        for (const char* key : {"quick_message", "UPLOAD_AVATAR_ERROR", "UPLOAD_AVATAR_SUCCESS"}) {
            // key is captured by value because the listeners run after the loop has ended. An
            // event without text is noted as its bare key, as UPLOAD_AVATAR_SUCCESS is.
            v.Dispatcher().addListener(key, [this, key](const ioc::Event& e) {
                const auto text = e.text();
                said.push_back(std::string(key) + (text ? "=" + std::string(*text) : ""));
            });
        }
        v.Dispatcher().addListener("user_update_profile", [this](const ioc::Event& e) {
            if (const auto* p = e.dataAs<protocol::ProfileItem>()) {
                profiles.push_back(*p);
            }
        });
        s.frame();
    }
    ~UploaderModule() {
        // The current platform is shared by the whole process, and one test changes it, so it is
        // put back before the next fixture runs.
        common::setCurrentPlatform(common::buildPlatform());
        if (s.registry->Context("UploaderModule") != nullptr) {
            view->Dispatcher().dispatch(common::QRContextEvent::DESTROY);
        }
        s.frame();
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, which matters in a
        // destructor. The folder goes last, once the final frame has run.
        fs::remove_all(dir, ec);
    }
    void start() {
        view->Dispatcher().dispatch("module_state_load_asset_success");
        s.frame();
    }
    void frame() {
        // The picker is polled before the scene's frame, so that what it reports is handled within
        // the same step.
        picker->poll();
        s.frame();
    }
    void showUploader() {
        s.main.Dispatcher().dispatch(common::GlobalViewEvent::SHOW_UPLOADER_VIEW);
        frame();
    }
    engine::GameObject* popup() { return prefabs(*view).Prefab("UploaderPrefab"); }
    engine::GameObject* waiting() { return prefabs(*view).Prefab("WaitingPrefab"); }
    // Call this with the pop-up open; popup() is null before the first opening and after closing.
    UploaderView& uploader() { return *popup()->getComponent<UploaderView>(); }
    // A picture the picker "produced", picked through the photo button.
    std::string pick(const std::string& name = "pick-1.png") {
        const auto path = (dir / name).string();
        write(path, png(48, 48));
        // The script must be set before the click that runs it. produced comes before selected
        // because Save reads only files the picker has produced; with selected alone it would
        // report "File Not Exist". The path is captured by value because the script stays with the
        // picker after this function returns.
        picker->onBrowse([path](photopicker::ScriptedPhotoPicker& p) {
            p.produced(path);
            p.selected(path);
        });
        uploader().PhotoButton->onClick();
        frame();
        return path;
    }
    // Open, pick and Save: the upload is on its way.
    void save() {
        start();
        showUploader();
        pick();
        uploader().SaveButton->onClick();
        frame();
    }
};

TEST(UploaderSave, TestsThePickedFileInOrderAndBuildsTheItem) {
    const auto at = std::chrono::system_clock::now();
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    struct Row {
        const char* path;
        // No value means there was no file to read, which differs from an empty vector, a file
        // that exists but holds no bytes.
        std::optional<std::vector<std::uint8_t>> bytes;
        std::string error;  // empty: an item
        std::string extension;
        std::string mime;
    };
    // A missing file is reported before a wrong extension, as the .gif row without bytes shows.
    // The extension starts at the last dot of the file name, so a.b.Png gives .Png and the dot in
    // the folder p.png does not count. The item keeps the extension's case, while the mime type
    // ignores it.
    const Row rows[] = {
        {"/p/pick.png", bytes, "", ".png", "image/png"},
        {"/p/pick.jpg", bytes, "", ".jpg", "image/jpg"},
        {"/p/pick.jpeg", bytes, "", ".jpeg", "image/jpg"},
        {"/p/PICK.JPG", bytes, "", ".JPG", "image/jpg"},
        {"/p/a.b.Png", bytes, "", ".Png", "image/png"},
        {"/p/pick", bytes, "Extension Not Support - ", "", ""},
        {"/p/pick.gif", bytes, "Extension Not Support - .gif", "", ""},
        {"/p.png/pick", bytes, "Extension Not Support - ", "", ""},
        {"/p/pick.png", std::vector<std::uint8_t>{}, "Image Byte Not Valid", "", ""},
        {"/p/pick.gif", std::nullopt, "File Not Exist", "", ""},
        {"", bytes, "File Not Exist", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto made = UploaderView::MakeItem(row.path, row.bytes, at);
        if (!row.error.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(made));
            EXPECT_EQ(std::get<std::string>(made), row.error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Item>(made));
        const auto& item = std::get<Item>(made);
        EXPECT_EQ(item.Extension, row.extension);
        EXPECT_EQ(item.MimeType, row.mime);
        EXPECT_EQ(item.ImageByte, bytes);
        // 7 characters for avatar_, 14 for date and time and 4 for the fraction of a second make
        // 25.
        EXPECT_EQ(item.FileName.size(), 25u);
        EXPECT_EQ(item.FileName.rfind("avatar_", 0), 0u);
    }
}

TEST(UploaderSave, TheFileNameIsTheLocalTimeToTenThousandthsOfASecond) {
    const char* tz = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the pointer that getenv returned; after that
    // tz is tested for null and no longer read.
    const std::string saved = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 2026-03-04 05:06:07.8912345 UTC
    const auto at =
        std::chrono::system_clock::from_time_t(1772600767) + std::chrono::microseconds(891234);
    // The 891234 microseconds contribute their first four digits, 8912, behind the seconds 07.
    EXPECT_EQ(UploaderView::FileNameAt(at), "avatar_202603040506078912");
    tz ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

TEST(UploaderModule, OpensOnePopUpOnlyOnceStarted) {
    UploaderModule t;
    t.showUploader();
    EXPECT_EQ(t.popup(), nullptr) << "before the start nothing listens";
    t.start();
    t.showUploader();
    auto* first = t.popup();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(t.uploader().SaveButton->interactable());
    EXPECT_EQ(t.picker->permissionChecks(), 1);
    // A second request while the pop-up is open must reuse the object and leave one picker
    // subscription; with two, a single pick would be handled twice.
    t.showUploader();
    EXPECT_EQ(t.popup(), first);
    EXPECT_EQ(t.picker->subscribers(), 1u);
}

TEST(UploaderModule, SaveSendsTheTwoPartFormAndTheProfileKeepsTheUsersFields) {
    UploaderModule t;
    Logged logged;
    t.start();
    t.showUploader();
    const auto path = t.pick();
    ASSERT_EQ(t.picker->browses().size(), 1u);
    EXPECT_TRUE(t.picker->browses()[0].crop);
    EXPECT_EQ(t.picker->browses()[0].aspectX, 1);
    EXPECT_EQ(t.picker->browses()[0].aspectY, 1);
    EXPECT_EQ(t.uploader().ImageFilePath, path);
    EXPECT_TRUE(t.uploader().SaveButton->interactable());
    EXPECT_NE(t.uploader().pictureInScene->sprite(), nullptr) << "the preview shows";

    t.uploader().SaveButton->onClick();
    t.frame();
    EXPECT_EQ(t.popup(), nullptr);
    EXPECT_NE(t.waiting(), nullptr);
    ASSERT_EQ(t.http->sent().size(), 1u);
    const auto& sent = t.http->sent()[0];
    EXPECT_EQ(sent.method, http::FakeHttpClient::Method::PostMultipart);
    EXPECT_EQ(sent.url, kUploadUrl);
    ASSERT_EQ(sent.parts.size(), 2u);
    EXPECT_EQ(sent.parts[0].name, "userkey");
    EXPECT_EQ(std::string(sent.parts[0].data.begin(), sent.parts[0].data.end()), "u-me");
    EXPECT_EQ(sent.parts[0].fileName, "");
    EXPECT_EQ(sent.parts[1].name, "image");
    EXPECT_EQ(sent.parts[1].data, png(48, 48));
    EXPECT_EQ(sent.parts[1].contentType, "image/png");
    const std::string fileName = sent.parts[1].fileName;
    EXPECT_EQ(fileName.size(), 25u);

    // The client reports a fraction; the log shows it as a percentage with two decimals, 0.4212 as
    // 42.12.
    t.http->setProgress(kUploadUrl, 0.4212f);
    t.frame();
    EXPECT_TRUE(logged.has(log::Level::Info, "Progress : 42.12"));
    http::HttpResult ok;
    ok.outcome = http::Outcome::Success;
    ok.status = 200;
    // The status decides, not the body: the text claims an error, yet with status 200 the upload
    // counts as done.
    const std::string body = R"({"error":"we say no"})";
    ok.body.assign(body.begin(), body.end());
    t.http->respond(kUploadUrl, ok);
    t.frame();
    EXPECT_EQ(t.said, std::vector<std::string>{"UPLOAD_AVATAR_SUCCESS"}) << "a 200 is a success";
    EXPECT_EQ(t.waiting(), nullptr);
    ASSERT_EQ(t.profiles.size(), 1u);
    const auto& p = t.profiles[0];
    // The profile takes the file name sent in the form, not something from the reply, and leaves
    // AvatarUrl unset. Message, gender and visibility come from the user set up in the
    // constructor, with male and away turned into their codes.
    EXPECT_EQ(p.AvatarOriginalUrl, fileName);
    EXPECT_EQ(p.Message, "Rolling dice tonight");
    EXPECT_EQ(p.GenderCode, protocol::GenderCode::Male);
    EXPECT_EQ(p.VisibleStatusCode, protocol::VisibleStatusCode::Away);
    EXPECT_EQ(p.AvatarUrl, std::nullopt);
    // Neither the user key nor the reply's body may reach the log, at any level.
    for (const auto& [level, line] : logged.lines) {
        EXPECT_EQ(line.find("u-me"), std::string::npos) << line;
        EXPECT_EQ(line.find("we say no"), std::string::npos) << line;
    }
}

TEST(UploaderModule, AFailedUploadRemovesTheWaitingScreenAndToastsTheClientsText) {
    struct Row {
        const char* name;
        http::HttpResult result;
        std::string toast;
    };
    auto result = [](http::Outcome outcome, long status, std::string error) {
        http::HttpResult r;
        r.outcome = outcome;
        r.status = status;
        r.error = std::move(error);
        // Both results carry a body, so a toast that took its text from there instead of from
        // error would fail the test.
        const std::string body = "<html>server trace</html>";
        r.body.assign(body.begin(), body.end());
        return r;
    };
    const Row rows[] = {
        {"500 with a body", result(http::Outcome::HttpError, 500, "HTTP 500"), "HTTP 500"},
        {"connection refused", result(http::Outcome::NetworkError, 0, "Couldn't connect to server"),
         "Couldn't connect to server"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UploaderModule t;
        t.save();
        t.http->respond(kUploadUrl, row.result);
        t.frame();
        EXPECT_EQ(t.said, failed(row.toast));
        EXPECT_EQ(t.waiting(), nullptr);
        EXPECT_TRUE(t.profiles.empty());
    }
}

TEST(UploaderModule, AStalledUploadFailsAtItsDeadlineAndASecondUploadWaitsForTheFirst) {
    // Before the module: its last frames, at the fixture's end, still read it.
    auto clock = UploadAvatarService::Clock::now();
    UploaderModule t;
    auto service = t.get<IUploadAvatarService>(*t.view);
    auto* upload = dynamic_cast<UploadAvatarService*>(service.get());
    ASSERT_NE(upload, nullptr);
    // Captured by reference, so that advancing the local clock moves the service's time without
    // real waiting.
    upload->now = [&clock] { return clock; };
    t.save();
    ASSERT_EQ(t.http->active(), 1u);

    Item second;
    second.FileName = "avatar_second";
    // Dispatched by hand because Save has already closed the pop-up. The busy service answers with
    // a toast and no UPLOAD_AVATAR_ERROR, and sends nothing.
    t.view->Dispatcher().dispatch("UPLOAD_AVATAR", second);
    t.frame();
    EXPECT_EQ(t.http->sent().size(), 1u);
    EXPECT_EQ(t.said, std::vector<std::string>{"quick_message=An upload is already running"});

    t.said.clear();
    // 59 seconds in, the upload still runs; 2 more make 61 and it has failed, so the deadline lies
    // between the two.
    clock += std::chrono::seconds(59);
    t.frame();
    EXPECT_TRUE(t.said.empty());
    clock += std::chrono::seconds(2);
    t.frame();
    EXPECT_EQ(t.said, failed("Upload timed out"));
    EXPECT_EQ(t.http->active(), 0u) << "the transfer is dropped";
    EXPECT_EQ(t.waiting(), nullptr);

    t.said.clear();
    t.view->Dispatcher().dispatch("UPLOAD_AVATAR", second);
    t.frame();
    EXPECT_EQ(t.http->sent().size(), 2u) << "the next upload may run";
}

TEST(UploaderModule, AnAddressOutsideTheAllowedTransportsIsRefusedBeforeSending) {
    // One remote host over plain http, one other scheme on the local machine, and an empty
    // address: both host and scheme count.
    for (const char* url : {"http://images.example.org/avatars/upload", "ftp://127.0.0.1/up", ""}) {
        SCOPED_TRACE(url);
        UploaderModule t(url);
        t.save();
        EXPECT_TRUE(t.http->sent().empty());
        EXPECT_EQ(t.said, failed("Upload address refused"));
        EXPECT_EQ(t.waiting(), nullptr);
    }
}

TEST(UploaderModule, PickerErrorsCloseThePopUpWithAPlainCappedToast) {
    UploaderModule t;
    t.start();
    t.picker->error("denied while closed");
    t.picker->cancelled();
    t.frame();
    EXPECT_TRUE(t.said.empty()) << "nobody listens while the pop-up is closed";

    t.showUploader();
    // 312 characters go in and the text is cut to 200. Escaping afterwards may lengthen it, for
    // which the check below allows 40 more.
    t.picker->error("<b>bold</b> " + std::string(300, 'x'));
    t.frame();
    EXPECT_EQ(t.popup(), nullptr);
    ASSERT_EQ(t.said.size(), 2u);
    const std::string toast = t.said[0].substr(std::string("quick_message=").size());
    EXPECT_EQ(toast.find("<b>"), std::string::npos);
    EXPECT_LE(toast.size(), 200u + 40u) << "capped before the markup is escaped";

    t.said.clear();
    t.showUploader();
    t.picker->cancelled();
    t.frame();
    EXPECT_EQ(t.popup(), nullptr);
    EXPECT_TRUE(t.said.empty()) << "a cancel closes without a toast";
}

TEST(UploaderModule, SaveReadsOnlyWhatThePickerProduced) {
    UploaderModule t;
    t.start();
    t.showUploader();
    const auto forged = (t.dir / "forged.png").string();
    write(forged, png(8, 8));
    // The file is real and the button becomes active, so the refusal comes from Save's own reading
    // step: a path that was not produced counts as a missing file.
    t.picker->selected(forged);  // a path the picker never wrote
    t.frame();
    ASSERT_TRUE(t.uploader().SaveButton->interactable());
    t.uploader().SaveButton->onClick();
    t.frame();
    EXPECT_EQ(t.said, failed("File Not Exist"));
    EXPECT_TRUE(t.http->sent().empty());
}

TEST(UploaderModule, ThePhotoButtonFollowsTheRunningPlatform) {
    struct Row {
        common::RuntimePlatform platform;
        std::size_t browses;
        std::vector<std::string> said;
        bool open;
    };
    using P = common::RuntimePlatform;
    // A press asks the picker on Linux and Android, does nothing visible on iPhone, and on WebGL
    // closes the pop-up with an error. No script is set for browsing, so no picture follows even
    // where browses is 1.
    const Row rows[] = {
        {P::LinuxPlayer, 1, {}, true},
        {P::Android, 1, {}, true},
        {P::IPhonePlayer, 0, {}, true},
        {P::WebGLPlayer, 0, failed("Not Supported For WegGL"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.platform));
        UploaderModule t;
        common::setCurrentPlatform(row.platform);
        t.start();
        t.showUploader();
        t.uploader().PhotoButton->onClick();
        t.frame();
        EXPECT_EQ(t.picker->browses().size(), row.browses);
        EXPECT_EQ(t.said, row.said);
        EXPECT_EQ(t.popup() != nullptr, row.open);
    }
}

TEST(UploaderModule, OnePickReachesThePopUpAndAPreviewButtonUntilTheyAreGone) {
    UploaderModule t;
    t.start();
    t.showUploader();
    auto& object = t.view->gameObject().createChild("PreviewButton");
    auto& image = object.addComponent<ui::Image>();
    auto& button = object.addComponent<ui::Button>();
    auto& preview = object.addComponent<UploaderButtonView>();
    preview.pictureInScene = &image;
    preview.ClickButton = &button;
    t.frame();
    ASSERT_EQ(t.picker->subscribers(), 2u);

    button.onClick();
    EXPECT_EQ(t.picker->browses().size(), 1u);
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->texture->width(), 64) << "the placeholder until a picture comes";

    const auto path = (t.dir / "pick-2.png").string();
    write(path, png(48, 48));
    // One pick is announced once and both views follow: their pictures become 48 pixels wide, in
    // place of the preview's 64 pixel placeholder.
    t.picker->produced(path);
    t.picker->selected(path);
    t.picker->loaded(path, *image::decodePng(png(48, 48)));
    t.frame();
    EXPECT_EQ(t.uploader().ImageFilePath, path);
    EXPECT_EQ(t.uploader().pictureInScene->sprite()->texture->width(), 48);
    EXPECT_EQ(image.sprite()->texture->width(), 48);

    t.uploader().CloseButton->onClick();
    // Destroying the object ends the preview's subscription, as closing ends the pop-up's. image
    // and button must not be used after this.
    object.scene()->destroy(object);
    t.frame();
    EXPECT_EQ(t.popup(), nullptr);
    EXPECT_EQ(t.picker->subscribers(), 0u);
    t.picker->selected(path);
    t.picker->error("after both are gone");
    t.frame();
    EXPECT_TRUE(t.said.empty());
}

}  // namespace
}  // namespace quorva::account::testing
