/*
 * Tests how a chosen file becomes the picker's own copy: takePhoto checks it, cuts a centred
 * square and stores that as a new PNG, or gives a reason and stores nothing. The PickedFiles
 * object passed to it then decides which stored files may be read back. Most cases are table rows
 * that build a file in a fresh temporary folder, so no row sees what another left behind. The
 * expected error texts are compared exactly, so rewording one means changing the rows too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "platform/photopicker/PhotoIntake.h"
#include "tests/platform/photopicker/PhotoFiles.h"

namespace quorva::photopicker::testing {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, since the error code makes the iterator start
// at its end. A refused photo may therefore leave the folder uncreated.
std::vector<fs::path> picks(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        found.push_back(e.path());
    }
    return found;
}

// Takes the file `make` writes: refused with `error`, or (empty error) taken
// as a fresh private PNG square of `side`.
void check(const std::function<fs::path(const fs::path&)>& make, const std::string& error,
           int side) {
    TempDir dir;
    // Neither level exists yet, so an accepted photo also proves that takePhoto creates the folder
    // with its parents.
    const auto folder = dir.path / "data" / "picker";
    PickedFiles files;
    const auto intake = takePhoto(make(dir.path), folder, files);
    EXPECT_EQ(intake.error, error);
    // A refusal must leave nothing to clean up: no path in the result and no file in the folder.
    if (!error.empty()) {
        EXPECT_TRUE(intake.path.empty());
        EXPECT_TRUE(picks(folder).empty());
        return;
    }
    EXPECT_EQ(intake.path.parent_path(), folder);
    EXPECT_EQ(intake.picture.width, side);
    EXPECT_EQ(intake.picture.height, side);
    // The file is a fresh PNG of that square, private to the user.
    const auto stored = read(intake.path);
    EXPECT_EQ(sniff(stored), PictureKind::Png);
    // PNG is lossless, so the stored file has to decode to exactly the picture handed back in
    // memory.
    EXPECT_EQ(image::decodePng(stored), intake.picture);
    // The mask keeps only the read, write and execute bits: 0600 for the file and, below, 0700 for
    // its folder.
    EXPECT_EQ(fs::status(intake.path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(files.read(intake.path.string()), stored);
}

TEST(PhotoIntake, AcceptsPicturesByTheirBytesAndRefusesTheRestWithAReason) {
    struct Row {
        const char* name;
        // Makes the chosen file in dir; returns its path.
        std::function<fs::path(const fs::path& dir)> make;
        std::string error;  // empty: accepted
        // Rows that expect an error leave this at 0, as check returns before it looks at the side.
        int side = 0;       // of the square that comes out
    };
    const Row rows[] = {
        {"a landscape JPEG",
         [](const fs::path& d) {
             // The shorter side, 600, is over the largest square, so the result is scaled down to
             // 512. The rows with smaller pictures keep their shorter side and are never enlarged.
             write(d / "p.jpg", jpeg(gradient(800, 600)));
             return d / "p.jpg";
         },
         "", 512},
        {"a small PNG keeps its side",
         [](const fs::path& d) {
             write(d / "s.png", image::encodePng(gradient(100, 60)));
             return d / "s.png";
         },
         "", 60},
        {"a PNG named .jpg",
         [](const fs::path& d) {
             // The content decides the kind, so a PNG under a JPEG name is accepted.
             write(d / "x.jpg", image::encodePng(gradient(40, 80)));
             return d / "x.jpg";
         },
         "", 40},
        {"a name without extension, with .. and non-UTF-8 bytes",
         [](const fs::path& d) {
             // The bytes FF and FE occur in no valid UTF-8 text, and the two dots are part of a
             // plain file name, not a step to the parent folder.
             const auto p = d / "a..b\xff\xfe";
             write(p, jpeg(gradient(64, 64)));
             return p;
         },
         "", 64},
        {"an empty file",
         [](const fs::path& d) {
             write(d / "e.png", {});
             return d / "e.png";
         },
         "Not a PNG or JPEG picture"},
        {"a text file named .png",
         [](const fs::path& d) {
             const std::string t = "hello, not a picture";
             write(d / "t.png", {t.begin(), t.end()});
             return d / "t.png";
         },
         "Not a PNG or JPEG picture"},
        {"a truncated JPEG",
         [](const fs::path& d) {
             auto bytes = jpeg(gradient(300, 300));
             // The first half still starts like a JPEG, so a check of the signature alone would
             // let it through; the refusal has to come from decoding.
             bytes.resize(bytes.size() / 2);
             write(d / "cut.jpg", bytes);
             return d / "cut.jpg";
         },
         "Not a PNG or JPEG picture"},
        {"a 20000 x 20000 PNG header",
         [](const fs::path& d) {
             // The file is only 33 bytes long, so the refusal must come from the announced size:
             // 20000 * 20000 pixels of four bytes would be 1.6 GB.
             write(d / "h.png", pngHeaderOnly(20000, 20000));
             return d / "h.png";
         },
         "Picture too large"},
        {"a file over 10 MiB",
         [](const fs::path& d) {
             auto bytes = jpeg(gradient(16, 16));
             // One byte over the limit. The padding follows a complete picture, and the next row
             // shows that such padding does no harm at exactly 10 MiB.
             bytes.resize(10 * 1024 * 1024 + 1, 0);
             write(d / "big.jpg", bytes);
             return d / "big.jpg";
         },
         "Picture too large"},
        {"a file of exactly 10 MiB",
         [](const fs::path& d) {
             auto bytes = jpeg(gradient(16, 16));
             bytes.resize(10 * 1024 * 1024, 0);
             write(d / "ten.jpg", bytes);
             return d / "ten.jpg";
         },
         "", 16},
        {"a FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "f.png").c_str(), 0600);
             // Opening a FIFO for reading normally waits for a writer, and none ever comes, so a
             // file that was opened before its type is known could hang the test.
             return d / "f.png";
         },
         "Not a regular file"},
        {"a link to /dev/zero",
         [](const fs::path& d) {
             // This device never reaches an end, so reading it until the end would not finish.
             fs::create_symlink("/dev/zero", d / "z.png");
             return d / "z.png";
         },
         "Not a regular file"},
        {"a link to a good picture",
         [](const fs::path& d) {
             // The target would be accepted on its own; it is the link itself that is refused.
             write(d / "real.png", image::encodePng(gradient(20, 20)));
             fs::create_symlink(d / "real.png", d / "l.png");
             return d / "l.png";
         },
         "Not a regular file"},
        {"no file", [](const fs::path& d) { return d / "missing.png"; }, "Picture not found"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        check(row.make, row.error, row.side);
    }
}

// Each side is held to 4,096 pixels, whichever side it is, in PNG and JPEG
// alike; a picture of exactly 4,096 × 4,096 passes the size check (these
// files hold only a header, so they fail later as no picture).
TEST(PhotoIntake, EachSideOfAPictureIsHeldTo4096) {
    struct Row {
        std::uint16_t w, h;
        std::string error;
    };
    const Row rows[] = {
        {16, 4097, "Picture too large"},
        {4097, 16, "Picture too large"},
        {4096, 4096, "Not a PNG or JPEG picture"},
    };
    for (const auto& row : rows) {
        // Both formats are tried because each announces its size in a header of its own layout.
        for (const bool png : {true, false}) {
            SCOPED_TRACE(std::to_string(row.w) + " x " + std::to_string(row.h) +
                         (png ? " PNG" : " JPEG"));
            check(
                [&](const fs::path& d) {
                    const auto path = d / (png ? "side.png" : "side.jpg");
                    write(path, png ? pngHeaderOnly(row.w, row.h) : jpegHeaderSaying(row.w, row.h));
                    return path;
                },
                row.error, 0);
        }
    }
}

TEST(PhotoIntake, TheSquareIsTheCentreAndNoLocationLeavesTheDevice) {
    // The gradient's red grows along x and its green along y: the middle of
    // the square carries the middle of the picture's long side.
    struct Row {
        const char* name;
        int w, h;
        int channel;
    };
    // The channel is the one that grows along the long side, which is the side that gets cut: red
    // for landscape, green for portrait.
    const Row rows[] = {{"landscape", 900, 300, 0}, {"portrait", 300, 900, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto chosen = dir.path / "holiday.jpg";
        auto bytes = withLocation(jpeg(gradient(row.w, row.h)));
        // Makes sure the marker is in the source file, since its absence from the result would
        // otherwise prove nothing. The end is moved back by one to leave out the literal's closing
        // zero.
        ASSERT_NE(std::search(bytes.begin(), bytes.end(), std::begin("GPSLatitude"),
                              std::end("GPSLatitude") - 1),
                  bytes.end());
        write(chosen, bytes);
        PickedFiles files;
        const auto intake = takePhoto(chosen, dir.path / "picker", files);
        ASSERT_EQ(intake.error, "");
        ASSERT_EQ(intake.picture.width, 300);
        ASSERT_EQ(intake.picture.height, 300);
        // Pixel (150, 150) of the square. Cutting 900 down to 300 drops 300 on each side, so it
        // comes from position 450 of the long side.
        const auto middle = intake.picture.pixels[(150 * 300 + 150) * 4 + row.channel];
        // The expected value is 127, with 6 to spare for JPEG loss. A square cut from the start of
        // the picture would give about 42 and fail.
        EXPECT_NEAR(middle, 450 * 255 / 899, 6);
        const auto stored = read(intake.path);
        const std::string text(stored.begin(), stored.end());
        EXPECT_EQ(text.find("GPS"), std::string::npos);
        EXPECT_EQ(text.find("Exif"), std::string::npos);
    }
}

TEST(PhotoIntake, OnePickStaysAndReadPickedTrustsOnlyTheUnchangedFile) {
    TempDir dir;
    const auto folder = dir.path / "picker";
    write(dir.path / "a.png", image::encodePng(gradient(30, 30)));
    PickedFiles files;
    const auto first = takePhoto(dir.path / "a.png", folder, files);
    // The same source is taken twice on purpose: the second pick must get a file of its own and
    // remove the first.
    const auto second = takePhoto(dir.path / "a.png", folder, files);
    ASSERT_EQ(second.error, "");
    EXPECT_EQ(picks(folder), std::vector<fs::path>{second.path});
    EXPECT_EQ(files.read(first.path.string()), std::nullopt) << "an older pick is gone";

    const auto good = files.read(second.path.string());
    ASSERT_TRUE(good.has_value());
    // The file is a valid picture, but only paths that takePhoto produced may be read back.
    EXPECT_EQ(files.read((dir.path / "a.png").string()), std::nullopt)
        << "not written by the picker";

    struct Change {
        const char* name;
        std::function<void(const fs::path&)> apply;
    };
    const Change changes[] = {
        {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "x"; }},
        {"another type of the same size",
         [&](const fs::path& p) {
             // Keeping the length equal means that a check of the size alone would miss this
             // change.
             std::vector<std::uint8_t> same(good->size(), 'A');
             write(p, same);
         }},
        {"a link in its place",
         [&](const fs::path& p) {
             fs::remove(p);
             // The link leads to exactly the original bytes, so the content cannot give it away;
             // the link itself has to be noticed.
             write(dir.path / "elsewhere.png", *good);
             fs::create_symlink(dir.path / "elsewhere.png", p);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // Puts the original bytes back for each row and checks that they are readable again, so
        // the refusal below can only come from the change.
        write(second.path, *good);
        ASSERT_TRUE(files.read(second.path.string()).has_value());
        change.apply(second.path);
        EXPECT_EQ(files.read(second.path.string()), std::nullopt);
        // Removes the link or the changed file itself, so that a following write creates a regular
        // file instead of writing through a link.
        fs::remove(second.path);
    }
}

TEST(PhotoIntake, LogPathsHideTheHomeDirectory) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(withoutHome(std::string(home) + "/Pictures/me.jpg"), "~/Pictures/me.jpg");
    // The home folder must match as a whole path component: with a home of /home/u, the path
    // /home/ux/me.jpg stays as it is.
    EXPECT_EQ(withoutHome(std::string(home) + "x/me.jpg"), std::string(home) + "x/me.jpg");
    EXPECT_EQ(withoutHome("/tmp/me.jpg"), "/tmp/me.jpg");
}

}  // namespace
}  // namespace quorva::photopicker::testing
