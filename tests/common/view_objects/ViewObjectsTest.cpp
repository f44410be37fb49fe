/*
 * Checks small display components: a gender frame, a status dot, a hover caption, a shortened text
 * and a gift picture loaded over HTTP. Badges supplies a scene on a manual clock and builds each
 * component from a template whose fields are set before the copy is made. The tests then call the
 * component and read the sprite or text on the copy. In the picture test a fake client lets the
 * replies arrive out of order, and frames are run by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/images/LoadRemoteImage.h"
#include "common/images/UrlHelper.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/HoverInfoVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/http/FakeHttpClient.h"

namespace quorva::common {
namespace {

// Each call makes a separate object, so sprites can be told apart by pointer as well as by name.
ui::SpritePtr sprite(const char* name) {
    return std::make_shared<const ui::Sprite>(ui::Sprite{name});
}

struct Badges {
    Badges() { RegisterViewObjectClasses(ui::ClassRegistry::global()); }
    // Must be declared before the scene, which is built on it.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    ui::SpritePtr start = sprite("start");
    ui::SpritePtr gay = sprite("gay"), male = sprite("male"), female = sprite("female");
    ui::SpritePtr active = sprite("active"), away = sprite("away"), invisible = sprite("invisible");

    // A badge made from a template, as screens make them: the fields are set before creation.
    template <class T, class Fill>
    T& make(Fill fill, bool caption = true) {
        // The image and caption are added before the component, so fill can look them up on the
        // template. Fields set here point into the template, and the tests rely on the copy using
        // its own caption. The returned reference belongs to the scene, so it must not outlive
        // this Badges.
        auto proto = engine::GameObject::makeTemplate("Badge");
        proto->addComponent<ui::Image>().setSprite(start);
        if (caption) {
            auto& panel = proto->createChild("Caption");
            auto& info = proto->addComponent<HoverInfoVO>();
            info.PanelInfo = panel;
            info.mText = panel.addComponent<ui::Text>();
        }
        fill(proto->addComponent<T>());
        return *scene.instantiate(*proto).template getComponent<T>();
    }
    static std::string captionOf(const engine::GameObject& badge) {
        // Needs a badge made with a caption, since neither lookup is checked for null.
        const auto* text = badge.findChild("Caption")->getComponent<ui::Text>();
        return text->text();
    }
};

TEST(AvatarBorderVO, ShowsTheFrameOfAKnownGenderKeyAndKeepsItOtherwise) {
    struct Row {
        const char* key;
        const char* shown;  // after a "male" frame
    };
    // Matching is exact: "Male" and "robot" are unknown and leave the earlier male frame, while an
    // empty key and "none" choose the gay frame.
    const Row rows[] = {{"", "gay"},          {"none", "gay"},  {"male", "male"},
                        {"female", "female"}, {"Male", "male"}, {"robot", "male"}};
    for (const auto& row : rows) {
        Badges t;
        auto& vo = t.make<AvatarBorderVO>(
            [&](AvatarBorderVO& b) {
                b.BorderGay = t.gay;
                b.BorderMale = t.male;
                b.BorderFemale = t.female;
            },
            false);
        ASSERT_NE(vo.BorderImage.get(), nullptr) << "the badge's own image";
        vo.ChangeGender("male");
        vo.ChangeGender(row.key);
        EXPECT_EQ(vo.BorderImage->sprite()->name, row.shown) << row.key;
    }
}

TEST(UserStatusVO, ShowsTheDotAndCaptionOfTheStatus) {
    struct Row {
        bool isLogin;
        const char* key;
        const char* dot;
        const char* caption;
    };
    // When not logged in, the key is ignored: "away" still gives the invisible dot and Offline.
    // When logged in, "offline" and the empty key change the caption but leave the starting dot.
    const Row rows[] = {
        {false, "away", "invisible", "Offline"},
        {true, "away", "away", "Away"},
        {true, "active", "active", "Active"},
        {true, "offline", "start", "Offline"},
        {true, "", "start", ""},
    };
    for (const auto& row : rows) {
        // Without a caption InfoVO stays unset, and the dot must still change.
        for (const bool caption : {true, false}) {
            Badges t;
            auto& vo = t.make<UserStatusVO>(
                [&](UserStatusVO& s) {
                    s.SprActive = t.active;
                    s.SprAway = t.away;
                    s.SprInvisible = t.invisible;
                    if (caption) {
                        s.InfoVO = s.gameObject().getComponent<HoverInfoVO>();
                    }
                },
                caption);
            vo.ChangeStatus(row.isLogin, row.key);
            EXPECT_EQ(vo.StatusImage->sprite()->name, row.dot) << row.key;
            if (caption) {
                EXPECT_EQ(Badges::captionOf(vo.gameObject()), row.caption) << row.key;
                EXPECT_FALSE(vo.gameObject().findChild("Caption")->activeSelf())
                    << "no caption before the pointer enters";
            }
        }
    }
}

TEST(HoverInfoVO, ShowsItsCaptionWhileThePointerIsOver) {
    Badges t;
    auto& info = t.make<HoverInfoVO>([](HoverInfoVO&) {}, true);
    auto& caption = *info.gameObject().findChild("Caption");
    EXPECT_FALSE(caption.activeSelf());
    info.onPointerEnter({});
    EXPECT_TRUE(caption.activeSelf());
    info.onPointerExit({});
    EXPECT_FALSE(caption.activeSelf());
}

TEST(SubTextVO, CutsLongTextsToTheLimit) {
    struct Row {
        const char* msg;
        int limit;
        const char* shown;
    };
    // The limit counts characters and the dots come on top: 12 of 15 letters remain, then "...". A
    // text of exactly 12 is untouched and -1 means no limit. Accented letters count once each, and
    // tags count like other text, so a cut at 5 ends right after the opening tag.
    const Row rows[] = {
        {"fifteen letters", 12, "fifteen lett..."},
        {"twelve chars", 12, "twelve chars"},
        {"fifteen letters", -1, "fifteen letters"},
        {"", 12, ""},
        {"\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage", 4, "\xC3\xA9t\xC3\xA9 ..."},  // whole characters
        {"a <b>bold</b> line", 5, "a <b>..."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SubTextVO::Cut(row.msg, row.limit), row.shown) << row.msg;
    }
    Badges t;
    auto proto = engine::GameObject::makeTemplate("Line");
    proto->addComponent<ui::Text>();
    proto->addComponent<SubTextVO>();
    auto& line = *t.scene.instantiate(*proto).getComponent<SubTextVO>();
    // Before any data is set the line shows three dots.
    EXPECT_EQ(line.TxtMessage->text(), "...");
    line.SetData("a <b>bold</b> line", -1);
    // SetData escapes the angle brackets, so markup in a message appears as plain text, whereas
    // Cut leaves it as it is.
    EXPECT_EQ(line.TxtMessage->text(), "a &lt;b&gt;bold&lt;/b&gt; line");
}

std::vector<std::uint8_t> picture(const char* name) {
    // Binary mode keeps the image bytes unchanged. If the file cannot be opened, the result is an
    // empty vector.
    std::ifstream in(std::filesystem::path(QUORVA_SOURCE_DIR) / "content/images" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GiftAvatarVO, KeepsOnlyTheLatestPictureLoad) {
    auto http = std::make_shared<http::FakeHttpClient>();
    auto resources = std::make_shared<engine::Resources>();
    // The loader's services are shared by all users of the class, so the end of the test resets
    // them.
    LoadRemoteImage::Use({http, resources, {}, {}});
    Badges t;
    auto& gift = t.make<GiftAvatarVO>([](GiftAvatarVO& g) {
        g.ImgGift = g.gameObject().getComponent<ui::Image>();
        g.PanelInfo = g.gameObject().findChild("Caption");
        g.mText = g.gameObject().findChild("Caption")->getComponent<ui::Text>();
    });
    protocol::PlayGiftItem first;
    first.GiftId = std::string("1");
    first.SenderName = std::string("Mira");
    protocol::PlayGiftItem second;
    second.GiftId = std::string("2");
    // Both loads are started before either is answered, so the first is already outdated when its
    // reply comes.
    gift.SetData("https://img.test", first);
    gift.SetData("https://img.test", second);
    // The second gift has no sender, so nothing follows the prefix and the first sender's name is
    // gone.
    EXPECT_EQ(Badges::captionOf(gift.gameObject()), "from: ");

    const std::string one = UrlHelper::GetGiftUrl("https://img.test", "1");
    const std::string two = UrlHelper::GetGiftUrl("https://img.test", "2");
    const auto ok = [](std::vector<std::uint8_t> body) {
        return http::HttpResult{http::Outcome::Success, 200, "", std::move(body), std::nullopt};
    };
    ASSERT_TRUE(http->respond(two, ok(picture("avatars/03.png"))));
    // Two frames of 0.05 seconds let the finished load reach the image.
    engine::runFrames(t.scene, t.clock, 0.05, 2);
    const auto shown = gift.ImgGift->sprite();
    // Proves that the second picture really arrived; otherwise the last comparison would also hold
    // if neither load had any effect.
    ASSERT_NE(shown, t.start);
    ASSERT_TRUE(http->respond(one, ok(picture("gift/1.png"))));  // the earlier one lands last
    engine::runFrames(t.scene, t.clock, 0.05, 2);
    EXPECT_EQ(gift.ImgGift->sprite(), shown);
    LoadRemoteImage::Use({});
}

}  // namespace
}  // namespace quorva::common
