/*
 * Packs are built in memory with PackWriter, loaded as AssetPack and asked for their contents by
 * name and kind. Loading checks the pack's frame, digest and manifest and gives null with a reason
 * when one fails; pictures are decoded only when a sprite or picture is asked for. The tests count
 * these decodes and check that what was handed out outlives the pack's contents. Packs that the
 * writer would not produce are put together by hand, with a matching digest.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetPack.h"

namespace quorva::assets {
namespace {

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Four bytes a pixel, all with the same value, since the tests look only at sizes and sharing and
// not at colours.
Bytes png(int w, int h) {
    image::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 90)};
    return image::encodePng(img);
}

Bytes samplePack() {
    PackWriter w;
    w.add("Screens/Login", AssetKind::Template, text(R"({"root":{}})"), "json");
    // The picture is 20 wide, so the first two slices fill it exactly, while "bad" spans 15 to 25
    // and reaches outside. The writer and the loader both accept it; it is left out only when the
    // sprites are made.
    w.add("cards", AssetKind::Sprite, png(20, 10), "png",
          {{"card_a", {0, 0, 10, 10}, {}, {}},
           {"card_b", {10, 0, 10, 10}, {}, {}},
           {"bad", {15, 0, 10, 10}, {}, {}}});
    w.add("logo", AssetKind::Sprite, png(4, 3), "png");
    w.add("click", AssetKind::Audio, Bytes{1, 2, 3}, "ogg");
    w.add("dealer", AssetKind::Skeleton, text("{}"), "json");
    w.add("about", AssetKind::Text, text("hello"), "txt");
    return w.finish();
}

std::shared_ptr<AssetPack> load(Bytes bytes) {
    std::string why;
    auto pack = AssetPack::load(std::move(bytes), &why);
    // An ASSERT cannot be used in a function that returns a value, so a failed load is reported
    // here with its reason and null still goes back to the caller.
    EXPECT_TRUE(pack) << why;
    return pack;
}

TEST(AssetPack, EachNameAnswersOnlyUnderItsKind) {
    auto pack = load(samplePack());
    ASSERT_TRUE(pack);
    struct Row {
        const char* name;
        AssetKind kind;
    } rows[] = {{"Screens/Login", AssetKind::Template},
                {"cards", AssetKind::Sprite},
                {"click", AssetKind::Audio},
                {"dealer", AssetKind::Skeleton},
                {"about", AssetKind::Text}};
    // Every name is put to every getter, and only the getter of its own kind may answer. The
    // others must give their empty result and not bytes read as the wrong kind.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(pack->contains(row.name));
        EXPECT_EQ(pack->kindOf(row.name), row.kind);
        EXPECT_EQ(pack->templateText(row.name).has_value(), row.kind == AssetKind::Template);
        EXPECT_EQ(pack->sprite(row.name) != nullptr, row.kind == AssetKind::Sprite);
        EXPECT_EQ(pack->sprites(row.name).empty(), row.kind != AssetKind::Sprite);
        EXPECT_EQ(pack->audio(row.name).has_value(), row.kind == AssetKind::Audio);
        EXPECT_EQ(pack->skeleton(row.name).has_value(), row.kind == AssetKind::Skeleton);
        EXPECT_EQ(pack->text(row.name).has_value(), row.kind == AssetKind::Text);
    }
    // Names match only in full, so the last part of a path finds nothing.
    EXPECT_FALSE(pack->contains("Login"));
    EXPECT_FALSE(pack->contains("missing"));
    EXPECT_EQ(*pack->templateText("Screens/Login"), R"({"root":{}})");
    EXPECT_EQ(*pack->text("about"), "hello");
    const auto clip = pack->audio("click");
    EXPECT_EQ(clip->format, "ogg");
    EXPECT_EQ(*clip->bytes, (Bytes{1, 2, 3}));
}

TEST(AssetPack, SpritesGiveTheWholePictureOrItsSlices) {
    auto pack = load(samplePack());
    const auto whole = pack->sprite("cards");
    ASSERT_TRUE(whole);
    // The single getter gives the whole picture even when the manifest slices it; the slices come
    // only from the plural one.
    EXPECT_EQ(whole->rect, (Rect{0, 0, 20, 10}));
    EXPECT_EQ(whole->texture->width, 20);

    const auto slices = pack->sprites("cards");
    ASSERT_EQ(slices.size(), 2u);  // "bad" reaches outside the picture
    EXPECT_EQ(slices[0]->name, "card_a");
    EXPECT_EQ(slices[1]->rect, (Rect{10, 0, 10, 10}));
    // Both slices point to one texture, so a sheet is held in memory once however many slices it
    // has.
    EXPECT_EQ(slices[0]->texture, slices[1]->texture);

    // A picture without slices gives one sprite covering all of it, so callers need no special
    // case.
    const auto unsliced = pack->sprites("logo");
    ASSERT_EQ(unsliced.size(), 1u);
    EXPECT_EQ(unsliced[0]->rect, (Rect{0, 0, 4, 3}));

    // The manifest's names, read without decoding: a slice reaching outside is still named.
    const auto cards = pack->spriteLayout("cards");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->slices, (std::vector<std::string>{"card_a", "card_b", "bad"}));
    const auto logo = pack->spriteLayout("logo");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->slices.empty());
    EXPECT_EQ(logo->scale, 1);
    EXPECT_FALSE(pack->spriteLayout("about")) << "a text is no sprite";
}

// The places of a picture's sprites, read from the manifest and the picture's header, are
// those of its decoded sprites; nothing is decoded for them.
TEST(AssetPack, PictureLayoutsMatchTheDecodedSpritesWithoutDecoding) {
    auto pack = load(samplePack());
    for (const char* name : {"cards", "logo"}) {
        SCOPED_TRACE(name);
        const auto layout = pack->pictureLayout(name);
        ASSERT_TRUE(layout);
        EXPECT_EQ(pack->decodes(), 0u);
        // Holding these sprites keeps the texture alive, which is what lets the later picture call
        // return the same one without decoding again.
        const auto decoded = pack->sprites(name);
        // The counts must agree before the loop uses one index for both lists. For "cards" that is
        // two, so the layout drops the slice reaching outside just as decoding does.
        ASSERT_EQ(layout->sprites.size(), decoded.size());
        EXPECT_EQ(layout->width, decoded[0]->texture->width);
        EXPECT_EQ(layout->height, decoded[0]->texture->height);
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_EQ(layout->sprites[i].name, decoded[i]->name);
            EXPECT_EQ(layout->sprites[i].rect, decoded[i]->rect);
            EXPECT_EQ(layout->sprites[i].texture, nullptr);
        }
        // One decode serves both slices of "cards".
        EXPECT_EQ(pack->decodes(), 1u);
        EXPECT_EQ(pack->picture(name), decoded[0]->texture) << "shared while held";
        EXPECT_EQ(pack->decodes(), 1u);
        // A fresh pack sets the decode count back to zero, which the next name's check relies on.
        pack = load(samplePack());
    }
    EXPECT_FALSE(pack->pictureLayout("about"));
    EXPECT_FALSE(pack->picture("about"));
}

TEST(AssetPack, UnloadKeepsWhatWasMadeAndAnswersNothingMore) {
    auto pack = load(samplePack());
    const auto sprite = pack->sprite("logo");
    const auto clip = pack->audio("click");
    // Unloading empties the pack's own tables, but the sprite and the clip taken before share
    // ownership of their data. The logo still has its 4 * 3 pixels of four bytes, 48 in all.
    pack->unload();
    EXPECT_FALSE(pack->loaded());
    EXPECT_FALSE(pack->contains("logo"));
    EXPECT_EQ(pack->sprite("logo"), nullptr);
    EXPECT_FALSE(pack->text("about"));
    EXPECT_EQ(pack->assetCount(), 0u);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->pixels.size(), 4u * 3u * 4u);
    EXPECT_EQ(*clip->bytes, (Bytes{1, 2, 3}));
}

// Rewrites a pack's manifest and seals it with a correct digest, to reach the
// checks behind the digest.
Bytes withManifest(const std::string& manifest, const Bytes& data) {
    Bytes body;
    const auto n = static_cast<std::uint32_t>(manifest.size());
    // The manifest's length goes first as four bytes, lowest first: a length of 300 is written as
    // 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) {
        body.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    }
    body.insert(body.end(), manifest.begin(), manifest.end());
    body.insert(body.end(), data.begin(), data.end());
    // The digest covers the length, the manifest and the data, but neither the magic nor itself.
    // It has to be taken after the body is complete, or the load would stop at the digest and
    // never reach the manifest checks.
    const Digest d = sha256(body);
    Bytes out;
    out.reserve(36 + body.size());
    for (char c : kPackMagic) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    out.insert(out.end(), d.begin(), d.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(AssetPack, DamagedOrMalformedPacksAreRefused) {
    auto flipped = samplePack();
    // One changed bit in the last byte leaves the magic and the sizes intact, so only the digest
    // can notice it.
    flipped.back() ^= 0x01;
    auto badMagic = samplePack();
    badMagic[0] = 'X';
    auto cut = samplePack();
    // Thirty bytes cannot even hold the 32 bytes of the digest, so the length must be checked
    // before anything is read.
    cut.resize(30);
    // Every hand-made manifest is measured against these eight bytes. Offset 4 with size 5 ends at
    // 9, one too far. In the overflow row, 1 plus the largest 64-bit value wraps to 0, so a plain
    // check of offset plus size would let it through.
    const Bytes data(8, 0);
    const struct {
        const char* label;
        Bytes bytes;
        const char* error;
    } rows[] = {
        {"digest mismatch", flipped, "pack digest mismatch"},
        {"bad magic", badMagic, "not an asset pack"},
        {"too short", cut, "not an asset pack"},
        {"manifest not json", withManifest("{", data), "pack manifest unreadable"},
        {"entry past the data",
         withManifest(R"({"assets":[{"name":"a","kind":"text","offset":4,"size":5}]})", data),
         "pack manifest entry malformed"},
        {"size overflow",
         withManifest(
             R"({"assets":[{"name":"a","kind":"text","offset":1,"size":18446744073709551615}]})",
             data),
         "pack manifest entry malformed"},
        {"unknown kind",
         withManifest(R"({"assets":[{"name":"a","kind":"movie","offset":0,"size":1}]})", data),
         "pack manifest entry malformed"},
        {"negative slice",
         withManifest(R"({"assets":[{"name":"a","kind":"sprite","offset":0,"size":1,)"
                      R"("slices":[{"name":"s","x":-1,"y":0,"w":1,"h":1}]}]})",
                      data),
         "pack manifest entry malformed"},
        {"slice without pixels",
         withManifest(R"({"assets":[{"name":"a","kind":"sprite","offset":0,"size":1,)"
                      R"("slices":[{"name":"s","x":0,"y":0,"w":1,"h":1,"density":0}]}]})",
                      data),
         "pack manifest entry malformed"},
        {"name twice",
         withManifest(R"({"assets":[{"name":"a","kind":"text","offset":0,"size":1},)"
                      R"({"name":"a","kind":"sprite","offset":1,"size":1}]})",
                      data),
         "pack holds the name a twice"},
    };
    for (const auto& row : rows) {
        // The reason starts empty for each row, so a text left from the row before cannot satisfy
        // the comparison.
        std::string why;
        EXPECT_EQ(AssetPack::load(row.bytes, &why), nullptr) << row.label;
        EXPECT_EQ(why, row.error) << row.label;
    }
}

TEST(AssetPack, WriterRefusesEmptyAndRepeatedNames) {
    PackWriter w;
    EXPECT_TRUE(w.add("a", AssetKind::Text, text("1")));
    // A name is unique across kinds, so the second "a" is refused although it is a sprite. A
    // refused add returns false and leaves the entries as they were, hence the size of 1.
    EXPECT_FALSE(w.add("a", AssetKind::Sprite, text("2")));
    EXPECT_FALSE(w.add("", AssetKind::Text, text("3")));
    EXPECT_EQ(w.size(), 1u);
}

TEST(AssetPack, UnreadablePictureGivesNoSprite) {
    PackWriter w;
    w.add("broken", AssetKind::Sprite, text("not a png"));
    auto pack = load(w.finish());
    // Loading does not look inside pictures, so the pack is accepted and the name is known. The
    // failure shows only when the picture is read, as null or an empty list, and callers must
    // expect that even for a name the pack contains.
    EXPECT_TRUE(pack->contains("broken"));
    EXPECT_EQ(pack->sprite("broken"), nullptr);
    EXPECT_TRUE(pack->sprites("broken").empty());
    EXPECT_FALSE(pack->pictureLayout("broken"));
    EXPECT_EQ(pack->picture("broken"), nullptr);
}

}  // namespace
}  // namespace quorva::assets
