/*
 * Runs the asset service against a real HTTP host on the local machine, with game time stepped by
 * hand. SetUp fills temporary folders, starts the host and points the configuration at it. The
 * service fetches over the curl client, stores results in models shared with the fixture and
 * reports through the dispatcher, whose events are recorded as text in heard. A test arranges
 * files or failures, calls a load, waits, then compares heard, the models and the host's request
 * list. Transfers need polling and delays need frames, so a wait has to do both.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "common/assets/AssetBundleModel.h"
#include "common/assets/QuorvaAssetService.h"
#include "common/config/ConfigItem.h"
#include "common/config/ConfigModel.h"
#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/views/ViewModel.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/image/Image.h"
#include "tests/support/Poll.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::common {
namespace {

namespace fs = std::filesystem;
using devserver::Failure;

// The routine host: the component of the context's view object.
class HostView : public engine::Component, public IModuleContextView {
  public:
    explicit HostView(std::shared_ptr<ioc::EventDispatcher> d) : dispatcher_(std::move(d)) {}
    std::string Id() const override { return "Test"; }
    void SetId(std::string) override {}
    std::uint8_t Code() const override { return 9; }
    void SetCode(std::uint8_t) override {}
    ioc::EventDispatcher& Dispatcher() override { return *dispatcher_; }
    ModuleContext* Context() override { return nullptr; }

  private:
    std::shared_ptr<ioc::EventDispatcher> dispatcher_;
};

// Missing parent folders are made first, since a file stream does not create them. The temporary
// stream closes the file before the host can be asked for it.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The pack holds one text asset whose content is its own name. The target folder must exist
// already, unlike with write().
void writePack(const fs::path& file, const std::string& asset) {
    assets::PackWriter w;
    w.add(asset, assets::AssetKind::Text, assets::Bytes(asset.begin(), asset.end()));
    const auto bytes = w.finish();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The one second low-speed time bounds a stalled transfer; a longer one would hold up the packs
// below it on the stack in the failure test.
http::HttpOptions shortTimeouts() {
    http::HttpOptions o;
    o.connectTimeout = std::chrono::milliseconds(2000);
    o.lowSpeedTime = std::chrono::seconds(1);
    return o;
}

class QuorvaAssetServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            writePack(packs.path() / (std::string(name) + ".qpak"), std::string("in_") + name);
        }
        write(content.path() / "configs" / "Modules" / "One.json",
              R"({"Id":"1","Name":"One","AssetBundles":["a"]})");
        write(content.path() / "configs" / "Modules" / "Two.json", R"({"id":"2","name":"Two"})");
        write(content.path() / "configs" / "Modules" / "Bad.json", R"({"Id":)");
        // Two pixels wide and three high at four bytes each makes 24 bytes. The unequal sides let
        // the picture test tell width from height.
        const auto png = image::encodePng({2, 3, std::vector<std::uint8_t>(2 * 3 * 4, 200)});
        write(content.path() / "images" / "avatars" / "05.png",
              std::string(png.begin(), png.end()));
        write(content.path() / "images" / "gift" / "9.png", "not a picture");
        resources->add<ui::Sprite>("Images/defaultAvatar", std::make_shared<const ui::Sprite>(
                                                               ui::Sprite{"avatar", {}, {}}));
        ASSERT_TRUE(host.start());
        // The configuration host is static state that outlives the fixture, so the earlier value
        // is kept for TearDown to restore.
        savedHost = ConfigItem::Host();
        ConfigItem::SetHost("127.0.0.1:" + std::to_string(host.port()));

        // The version is appended directly to a pack's address to form its registry key: Android
        // pack a gets a key ending in /assets/bundles/Android/a3.
        auto packConfig = std::make_shared<AssetBundleConfigItem>();
        packConfig->assetVersion = 3;
        packConfig->baseUrl = host.origin() + "/assets/bundles";
        configModel->AssetBundleConfig(packConfig);

        object.addComponent<HostView>(dispatcher);
        for (auto name : {LoadingEvent::CONFIG_COMPLETED.key(), LoadingEvent::CONFIG_ERROR.key(),
                          LoadingEvent::ASSET_CONFIG_COMPLETED.key(),
                          LoadingEvent::ASSET_COMPLETED.key(), LoadingEvent::PROGRESS.key()}) {
            // Adds one line per event in order of arrival: the bare name, or name=value for text
            // and float payloads. A progress of 1 prints as 1.000000 and is cut to 1.00.
            dispatcher->addListener(name, [this, name](const ioc::Event& e) {
                std::string line(name.name());
                if (const auto* text = e.dataAs<std::string>()) {
                    line += "=" + *text;
                } else if (const auto* f = e.dataAs<float>()) {
                    line += "=" + std::to_string(*f).substr(0, 4);
                }
                heard.push_back(line);
            });
        }
    }
    void TearDown() override { ConfigItem::SetHost(savedHost); }

    QuorvaAssetService::Dependencies deps(RuntimePlatform platform = RuntimePlatform::Android) {
        return {object, dispatcher, bundles,  configModel,          viewModel,
                http,   cache,      platform, [] { return 1234u; }, resources};
    }

    // Compares only the start of a line, so config_error matches config_error=HTTP/1.1 404. A name
    // that begins another event's name would match that too.
    bool heardEvent(ioc::EventKeyView name) const {
        for (const auto& h : heard) {
            if (h.rfind(name.name(), 0) == 0) {
                return true;
            }
        }
        return false;
    }

    // Frames of 50 ms of game time, until the event arrives.
    bool runUntil(ioc::EventKeyView name) {
        // The check runs a frame before it looks, so game-time delays advance between polls of the
        // real transfers. An event left in heard by an earlier load ends the wait after one frame,
        // so clear heard before waiting for it again.
        return testing::pollUntil(*http, [&] {
            engine::runFrames(scene, clock, 0.05);
            return heardEvent(name);
        });
    }

    std::vector<std::string> packRequests() const {
        std::vector<std::string> out;
        for (const auto& r : host.requests()) {
            if (r.rfind("/assets/bundles/", 0) == 0) {
                out.push_back(r.substr(16));
            }
        }
        return out;
    }

    // Declaration order matters from here: the host uses the folders' paths, the scene the clock
    // and the cache the client, so each must be built before its user and destroyed after it.
    testing::TempDir content;
    testing::TempDir packs;
    testing::TempDir disk;
    devserver::ConfigHost host{{content.path(), packs.path(), "127.0.0.1", 5055, 0}};
    std::string savedHost;

    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& object = scene.createObject("TestContext");
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<http::CurlHttpClient> http =
        std::make_shared<http::CurlHttpClient>(shortTimeouts());
    std::shared_ptr<assets::PackCache> cache =
        std::make_shared<assets::PackCache>(disk.path() / "packs", *http);
    std::shared_ptr<AssetBundleModel> bundles = std::make_shared<AssetBundleModel>();
    std::shared_ptr<ConfigModel> configModel = std::make_shared<ConfigModel>();
    std::shared_ptr<ViewModel> viewModel = std::make_shared<ViewModel>();
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>();
    std::vector<std::string> heard;
};

TEST_F(QuorvaAssetServiceTest, ConfigurationWithOrWithoutTheMark) {
    write(content.path() / "configs" / "ConfigProduction.json", R"({"ChatConfig":{}})");
    QuorvaAssetService service(deps());
    service.LoadConfig();
    ASSERT_TRUE(runUntil(LoadingEvent::CONFIG_COMPLETED));
    EXPECT_EQ(heard.back(), R"(config_completed={"ChatConfig":{}})");
    EXPECT_EQ(host.requests().back(),
              "/assets/configs/config.php?file=ConfigProduction&random=1234");
}

TEST_F(QuorvaAssetServiceTest, ConfigurationFailureIsReported) {
    QuorvaAssetService service(deps());
    service.LoadConfig();  // no configuration file on the host
    ASSERT_TRUE(runUntil(LoadingEvent::CONFIG_ERROR));
    // The missing file ends the load in an error event whose payload is the protocol and status
    // code, without a reason phrase.
    EXPECT_EQ(heard.back(), "config_error=HTTP/1.1 404");
}

TEST_F(QuorvaAssetServiceTest, RandomNumberStaysInItsRange) {
    write(content.path() / "configs" / "ConfigProduction.json", "{}");
    auto d = deps();
    d.random = nullptr;
    QuorvaAssetService service(d);
    service.LoadConfig();
    ASSERT_TRUE(runUntil(LoadingEvent::CONFIG_COMPLETED));
    const std::string target = host.requests().back();
    const auto n = std::stoll(target.substr(target.rfind('=') + 1));
    EXPECT_GE(n, 10);
    EXPECT_LT(n, 40000000);
}

TEST_F(QuorvaAssetServiceTest, ViewDescriptionsOneAfterAnotherFailuresSkipped) {
    QuorvaAssetService service(deps());
    // Missing has no file and Bad is cut-off JSON; neither adds a view or an event of its own. One
    // is asked for twice but listed once, which leaves two views in the order of the request.
    service.LoadAssetConfig({"One", "Missing", "Bad", "Two", "One"});
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_CONFIG_COMPLETED));
    ASSERT_EQ(viewModel->Views().size(), 2u);
    EXPECT_EQ(viewModel->Views()[0]->Id, "1");
    EXPECT_EQ(viewModel->Views()[1]->Name, "Two");  // names matched without regard to case
    EXPECT_EQ(heard, (std::vector<std::string>{"asset_config_completed"}));
}

TEST_F(QuorvaAssetServiceTest, EmptyViewListCompletesAtOnce) {
    QuorvaAssetService service(deps());
    service.LoadAssetConfig({});
    // Checked without a frame or a poll: for an empty list the event is sent inside the call. An
    // empty pack list waits a second instead.
    EXPECT_EQ(heard, (std::vector<std::string>{"asset_config_completed"}));
    EXPECT_TRUE(host.requests().empty());
}

TEST_F(QuorvaAssetServiceTest, PacksComeOffTheStackLastNameFirst) {
    QuorvaAssetService service(deps());
    service.LoadAssetBundle(std::vector<std::string>{"a", "b", "c"});
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_COMPLETED));
    // The names go onto a stack and are taken from the top, so the last one given is requested
    // first.
    EXPECT_EQ(packRequests(), (std::vector<std::string>{"Android/c", "Android/b", "Android/a"}));
    const std::string base = host.origin() + "/assets/bundles/Android/";
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(bundles->ContainsKey(base + name + "3")) << name;
        EXPECT_EQ(service.AssetBundle(base + name, 3)->BundleName, name);
    }
    // The pack holds a text asset, so asking for it as an image gives null, although a search by
    // asset name does find the pack.
    EXPECT_EQ(bundles->loadImage("in_a"), nullptr);
    EXPECT_NE(bundles->FindBundleByAssetName("in_a"), nullptr);
    // The last progress is 1 and comes before the completion.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], "progress=1.00");
    EXPECT_EQ(heard.back(), "asset_completed");
}

TEST_F(QuorvaAssetServiceTest, RegisteredPacksAreSkippedWithoutProgress) {
    QuorvaAssetService service(deps());
    service.LoadAssetBundle(std::vector<std::string>{"a", "b"});
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_COMPLETED));
    heard.clear();
    host.clearRequests();
    // All entries, the repeated b included, are registered by now: no request and no progress, yet
    // the completion still comes.
    service.LoadAssetBundle(std::vector<std::string>{"a", "b", "b"});
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_COMPLETED));
    EXPECT_TRUE(packRequests().empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"asset_completed"}));
}

TEST_F(QuorvaAssetServiceTest, CompletionOnlyASecondAfterTheStackEmpties) {
    QuorvaAssetService service(deps());
    service.LoadAssetBundle(std::vector<std::string>{});
    // 19 frames make 0.95 s and two more make 1.05 s, so the checks fall on either side of the one
    // second delay and do not hang on rounding.
    engine::runFrames(scene, clock, 0.05, 19);
    EXPECT_FALSE(heardEvent(LoadingEvent::ASSET_COMPLETED));
    engine::runFrames(scene, clock, 0.05, 2);
    EXPECT_TRUE(heardEvent(LoadingEvent::ASSET_COMPLETED));
}

TEST_F(QuorvaAssetServiceTest, FailedPacksAreSkippedAndCompletionStillComes) {
    auto damaged = std::string("x");
    writePack(packs.path() / "d.qpak", "in_d");
    {
        // Opening for both reading and writing keeps the existing bytes, and only the last is
        // replaced. The pack is still requested but not registered.
        std::fstream f(packs.path() / "d.qpak", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-1, std::ios::end);
        f.put('!');
    }
    host.fail("/assets/bundles/Android/b", {Failure::Kind::HttpError, 503});
    host.fail("/assets/bundles/Android/s", {Failure::Kind::Stall, 0});
    QuorvaAssetService service(deps());
    service.LoadAssetBundle(std::vector<std::string>{"a", "b", "s", "d", "c"});
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_COMPLETED));
    // Each pack is asked for once: a failure is not retried and does not stop the packs below it
    // on the stack.
    EXPECT_EQ(packRequests(), (std::vector<std::string>{"Android/c", "Android/d", "Android/s",
                                                        "Android/b", "Android/a"}));
    const std::string base = host.origin() + "/assets/bundles/Android/";
    EXPECT_TRUE(bundles->ContainsKey(base + "a3"));
    EXPECT_TRUE(bundles->ContainsKey(base + "c3"));
    EXPECT_FALSE(bundles->ContainsKey(base + "b3"));
    EXPECT_FALSE(bundles->ContainsKey(base + "s3"));
    EXPECT_FALSE(bundles->ContainsKey(base + "d3"));
    EXPECT_EQ(heard.back(), "asset_completed");
}

TEST_F(QuorvaAssetServiceTest, PlatformWithoutAFolderGivesADoubleSeparator) {
    QuorvaAssetService service(deps(RuntimePlatform::Editor));
    service.LoadAssetBundle("a");
    ASSERT_TRUE(runUntil(LoadingEvent::ASSET_COMPLETED));
    // The empty folder name leaves its separator behind, and the same double slash becomes part of
    // the registry key.
    EXPECT_EQ(packRequests(), (std::vector<std::string>{"/a"}));
    EXPECT_TRUE(bundles->ContainsKey(host.origin() + "/assets/bundles//a3"));
}

TEST_F(QuorvaAssetServiceTest, RoutinesDieWithTheContextObject) {
    QuorvaAssetService service(deps());
    service.LoadAssetBundle("a");
    scene.destroy(object);
    // 40 frames are 2 s of game time, longer than the completion delay, and polling gives the
    // transfer its chance to finish too.
    for (int i = 0; i < 40; ++i) {
        http->poll();
        engine::runFrames(scene, clock, 0.05);
    }
    EXPECT_FALSE(heardEvent(LoadingEvent::ASSET_COMPLETED));
}

TEST_F(QuorvaAssetServiceTest, PictureRoutinePutsThePictureOrTheDefaultAvatar) {
    const auto avatar = resources->find<ui::Sprite>("Images/defaultAvatar");
    const struct {
        const char* path;
        bool arrives;
    } rows[] = {
        {"/images/avatars/05.png", true},
        {"/images/avatars/06.png", false},  // 404
        {"/images/gift/9.png", false},      // no picture
    };
    QuorvaAssetService service(deps());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // A new element for each row starts without a sprite, so a sprite of either kind shows
        // that the routine has finished.
        auto& image = scene.createObject("Picture").addComponent<ui::Image>();
        service.LoadRemoteImage(host.origin() + row.path, image);
        ASSERT_TRUE(testing::pollUntil(*http, [&] {
            engine::runFrames(scene, clock, 0.05);
            return image.sprite() != nullptr;
        }));
        if (row.arrives) {
            ASSERT_NE(image.sprite()->texture, nullptr);
            EXPECT_EQ(image.sprite()->texture->width(), 2);
            EXPECT_EQ(image.sprite()->rect.height, 3.0f);
        } else {
            EXPECT_EQ(image.sprite(), avatar);
        }
    }
}

TEST_F(QuorvaAssetServiceTest, PictureForADestroyedElementIsDropped) {
    QuorvaAssetService service(deps());
    engine::GameObject& closing = scene.createObject("Closing");
    service.LoadRemoteImage(host.origin() + "/images/avatars/05.png",
                            closing.addComponent<ui::Image>());
    scene.destroy(closing);
    ASSERT_TRUE(testing::pollUntil(*http, [&] {
        engine::runFrames(scene, clock, 0.05);
        // No active transfer is also the state before the request has gone out, so the host must
        // have seen it as well.
        return http->active() == 0 && !host.requests().empty();
    }));
    // The extra frames let a routine still waiting on the transfer resume while its element is
    // gone; it must not touch the element.
    engine::runFrames(scene, clock, 0.05, 3);
    EXPECT_EQ(host.requests().back(), "/images/avatars/05.png");
}

}  // namespace
}  // namespace quorva::common
