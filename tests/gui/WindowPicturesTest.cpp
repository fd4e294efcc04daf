// The windows read pictures through the picture engine: every format shows
// upright, in sRGB and on white in the preview, the background swatch and
// the sorter's thumbnails; a file whose content is no picture is refused
// wherever it comes in, whatever its name.
#include "MainWindowFixture.h"
#include "QuarterColors.h"
#include "TestPictures.h"
#include "core/PrintQt.h"
#include "editor/ui/PictureView.h"
#include "editor/ui/WindowDrops.h"
#include "pictures/ui/ShownPictures.h"

#include <QPushButton>
#include <functional>

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QSize kSize(320, 240);
const std::string kUpright = "red green blue yellow";

// One picture file of the table: its name, how it is written, and what an
// upright reader shows.
struct FormatCase {
    QString name;
    std::function<bool(const QString&)> write;
    std::string shows = kUpright;
};

std::vector<FormatCase> FormatCases() {
    std::vector<FormatCase> cases;
    for (int o = 1; o <= 8; ++o)
        cases.push_back({QStringLiteral("orientation%1.jpg").arg(o), [o](const QString& path) {
                             return WriteWithVips(StoredFor(Quarters(kSize), o), path, {}, o);
                         }});
    if (CanWriteHeic())
        for (int o : {3, 6, 8})
            cases.push_back({QStringLiteral("irot%1.heic").arg(o), [o](const QString& path) {
                                 return WriteHeic(Quarters(kSize), path, 80, o);
                             }});
    cases.push_back({"deep.png", [](const QString& path) {
                         return Quarters(kSize).convertToFormat(QImage::Format_RGBX64).save(path);
                     }});
    cases.push_back({"interlaced.png", [](const QString& path) {
                         return WriteWithVips(Quarters(kSize), path, "[interlace]");
                     }});
    cases.push_back({"top-down.bmp", [](const QString& path) {
                         return WriteBytes(path, BitmapBytes(Quarters(kSize), false, true));
                     }});
    cases.push_back({"alpha.bmp",
                     [](const QString& path) {
                         return WriteBytes(path, BitmapBytes(Quarters(kSize, true), true, false));
                     },
                     "red green blue white"});
    cases.push_back({"animated.webp", [](const QString& path) {
                         QImage second(kSize, QImage::Format_RGB32);
                         second.fill(Qt::black);
                         return WriteAnimatedWebp({Quarters(kSize), second}, path);
                     }});
    cases.push_back(
        {"still.tif", [](const QString& path) { return SavePicture(Quarters(kSize), path); }});
    cases.push_back({"still.avif", [](const QString& path) {
                         return WriteWithVips(Quarters(kSize), path, "[compression=av1]");
                     }});
    cases.push_back(
        {"tiny.gif", [](const QString& path) { return WriteWithVips(Quarters(kSize), path); }});
    return cases;
}

using WindowPicturesTest = MainWindowTest;
} // namespace

TEST_F(WindowPicturesTest, EveryFormatShowsUprightInThePreviewTheSwatchAndTheSorter) {
    for (const FormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(c.write(path));

        AddThroughDialog({path});
        ASSERT_EQ(form->ui.Image1->path(), path) << ui.messages().size();
        const QImage shown = form->ui.Image1->image();
        EXPECT_EQ(QuarterColors(shown), c.shows);
        EXPECT_GT(shown.width(), shown.height());

        ui.queueFiles({path});
        form->ui.cmdPicBakColorOrPic[1]->click();
        ASSERT_EQ(form->ui.picBackPicture->path(), path);
        EXPECT_EQ(QuarterColors(form->ui.picBackPicture->image()), c.shows);

        // The sorter's thumbnails, stretched to the slot as they are shown.
        const QImage thumb = DecodeToSize(path, {51, 41});
        EXPECT_EQ(thumb.size(), QSize(51, 41));
        EXPECT_EQ(QuarterColors(thumb), c.shows);
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(WindowPicturesTest, ABigTiffIsShown) {
    const QString path = dir.filePath("big.tif");
    ASSERT_TRUE(WriteWithVips(Quarters({7360, 4912}), path, "[compression=deflate]"));
    AddThroughDialog({path});
    ASSERT_EQ(project().SlideCount(), 1);
    EXPECT_EQ(form->ui.Image1->path(), path);
    EXPECT_EQ(QuarterColors(form->ui.Image1->image()), kUpright);
}

// A file that names itself a picture is taken for its content only: a
// credential file or a link to one is refused by the dialogs and by drops
// with the "File Error" message, and nothing of it is stored.
TEST_F(WindowPicturesTest, ACredentialNamedAsAPictureIsRefusedWhereverItComesIn) {
    const QString secret = dir.filePath("git-credentials");
    ASSERT_TRUE(WriteBytes(secret, "https://ann:ghp_secret@github.com\n"));
    const QString named = dir.filePath("holiday.jpg");
    ASSERT_TRUE(QFile::copy(secret, named));
    const QString link = dir.filePath("sunset.jpg");
    ASSERT_TRUE(QFile::link(secret, link));
    const QString good = MakePicture(dir.filePath("good"), "good.png");
    const auto perFile = [](const QString& path) {
        return "There was a problem with picture file " + path + " this file will not be used.";
    };

    AddThroughDialog({named, good, link});
    ASSERT_EQ(project().SlideCount(), 1);
    EXPECT_EQ(project().slide(1).PicturePath, good);
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, perFile(named));
    EXPECT_EQ(ui.messages()[1].text, perFile(link));
    EXPECT_EQ(ui.messages()[1].title, "File Error");

    const struct {
        const char* how;
        std::function<void()> pick;
        std::function<QString()> stored;
    } singles[] = {
        {"Add", [&] { AddThroughDialog({named}); },
         [&] { return project().slide(project().SlideCount()).PicturePath; }},
        {"Change Picture",
         [&] {
             ui.queueFiles({link});
             form->ui.cmdChangePic->click();
         },
         [&] { return project().slide(1).PicturePath; }},
        {"background",
         [&] {
             ui.queueFiles({named});
             form->ui.cmdPicBakColorOrPic[1]->click();
         },
         [&] { return project().settings.NewBkPicture; }},
        {"opening page",
         [&] {
             project().flags.OpenPgBkPicChanged = true;
             form->editing().PickOutFileNameFromPath(link);
         },
         [&] { return project().settings.OpenPgBkPic; }},
    };
    for (const auto& single : singles) {
        SCOPED_TRACE(single.how);
        const auto before = ui.messages().size();
        single.pick();
        ASSERT_EQ(ui.messages().size(), before + 1);
        EXPECT_EQ(ui.messages().back().text,
                  "There was a problem with this file, please try again.");
        EXPECT_EQ(ui.messages().back().title, "File Error");
        EXPECT_NE(single.stored(), named);
        EXPECT_NE(single.stored(), link);
    }
    EXPECT_EQ(project().SlideCount(), 1);

    // Drops: each refused file is named in a "File Error" message; a
    // picture is taken whatever its name.
    const QString scan = dir.filePath("scan");
    ASSERT_TRUE(QFile::copy(good, scan));
    const auto before = ui.messages().size();
    auto* drops = form->findChild<WindowDrops*>();
    ASSERT_NE(drops, nullptr);
    drops->Drop({named, scan, link});
    RunEventsFor(50);
    ASSERT_EQ(project().SlideCount(), 2);
    EXPECT_EQ(project().slide(2).PicturePath, scan);
    const auto messages = ui.messages();
    ASSERT_GT(messages.size(), before);
    QString said;
    for (auto m = messages.begin() + qsizetype(before); m != messages.end(); ++m) {
        EXPECT_EQ(m->title, "File Error");
        said += m->text + m->details; // the drop names refused files in its details
    }
    EXPECT_TRUE(said.contains(named)) << said.toStdString();
    EXPECT_TRUE(said.contains(link)) << said.toStdString();
}
