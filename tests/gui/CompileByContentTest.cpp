// The compile takes pictures and songs by their content through the picture
// engine: names by content, nothing copied that is not what it claims,
// every written size upright and in sRGB, pages naming only what was
// written, the player's data upright, and the cache of sizes reused,
// bounded and mended.
#include "TestPictures.h"
#include "compiler/CompileCommand.h"
#include "compiler/PictureCopies.h"
#include "compiler/SizeCache.h"
#include "core/SourceShow.h"
#include "core/TestFiles.h"
#include "pictures/PictureEngine.h"
#include "pictures/ui/PictureImage.h"
#include "platform/LocalFileSystem.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The copy as a browser shows it (decoded upright, in sRGB) and its colour a
// quarter in from the top left.
QColor TopLeftOf(const QString& path) {
    const QImage image = DecodeImage(path, {});
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 4, image.height() / 4);
}

// A show compiled by the command line from a folder of sources.
class CompileByContent : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
        for (const char* name : {"ssbc.jpg", "ssbnoc.jpg", "ssnobnoc.jpg", "catalog.jpg",
                                 "fraleft.jpg", "fraright.jpg", "photo.jar"})
            WriteFile(dir.filePath("program/") + name, name);
        WriteFile(dir.filePath("program/wood.gif"), TinyPicture(".gif"));
        QDir(dir.path()).mkdir("out");
        QDir(dir.path()).mkdir("src");
    }
    QString src(const QString& name) const { return dir.filePath("src/" + name); }
    // Compiles the slides (paths under src/) with the settings given into
    // out/<folder>; the exit status.
    int compile(const QStringList& slides, const QString& folder, QJsonObject settings = {}) {
        return CompileSourceShow(dir.path(), slides, folder, settings, outText, errText);
    }
    QString pix(const QString& folder) const { return dir.filePath("out/" + folder + "/pix/"); }
    QString playerData(const QString& folder) const {
        const QString script = QString::fromUtf8(ReadFile(pix(folder) + "player.js"));
        return script.left(script.indexOf("]};"));
    }

    QTemporaryDir dir;
    QString outText, errText;
};
} // namespace

// Each format through the compile: the full copy named by content (byte for
// byte for JPEG, PNG, GIF and BMP, orientation tag and CMYK included), the
// thumbnail upright and in sRGB, and the player's sizes upright.
TEST_F(CompileByContent, EveryFormatUprightAndInSrgb) {
    const QImage upright = Quarters({600, 400});
    QStringList slides;
    for (int o = 1; o <= 8; ++o) {
        ASSERT_TRUE(
            WriteWithVips(StoredFor(upright, o), src(QString("o%1.jpg").arg(o)), "[Q=95]", o));
        slides << QString("o%1.jpg").arg(o);
    }
    QImage green(400, 300, QImage::Format_RGB32);
    green.fill(QColor(117, 179, 48));
    ASSERT_TRUE(WriteWithVips(green, src("cmyk.jpg"), "[Q=95]", 0, "cmyk"));
    ASSERT_TRUE(upright.convertToFormat(QImage::Format_RGBX64).save(src("deep.png")));
    ASSERT_TRUE(WriteWithVips(upright, src("interlaced.png"), "[interlace]"));
    WriteFile(src("down.bmp"), BitmapBytes(upright, false, true));
    QImage clear = upright.convertToFormat(QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    WriteFile(src("alpha.bmp"), BitmapBytes(clear, true, false));
    QImage black = upright;
    black.fill(Qt::black);
    ASSERT_TRUE(WriteAnimatedWebp({upright, black}, src("anim.webp")));
    ASSERT_TRUE(WriteWithVips(upright, src("photo.avif"), "[compression=av1,effort=0]"));
    slides << "cmyk.jpg"
           << "deep.png"
           << "interlaced.png"
           << "down.bmp"
           << "alpha.bmp"
           << "anim.webp"
           << "photo.avif";
    const bool heic = CanWriteHeic() && WriteHeic(upright, src("phone.heic"), 80, 6);
    if (heic)
        slides << "phone.heic";

    EXPECT_EQ(compile(slides, "all"), 0) << errText.toStdString();
    const QString p = pix("all");
    const QString data = playerData("all");
    for (int k = 1; k <= slides.size(); ++k) {
        const QString name = slides[k - 1];
        const bool kept =
            !name.endsWith(".webp") && !name.endsWith(".avif") && !name.endsWith(".heic");
        const QString copy =
            QString("pic%1%2").arg(k).arg(kept ? "." + QFileInfo(name).suffix() : ".jpg");
        ASSERT_TRUE(QFile::exists(p + copy)) << copy.toStdString();
        if (kept)
            EXPECT_EQ(ReadFile(p + copy), ReadFile(src(name))) << name.toStdString();
        const QString thumb = p + QString("thumbs/pic%1.jpg").arg(k);
        const QColor want = name == "cmyk.jpg"    ? QColor(117, 179, 48)
                            : name == "alpha.bmp" ? QColor(Qt::white)
                                                  : QColor(Qt::red);
        EXPECT_LT(Distance(TopLeftOf(thumb), want), 60) << name.toStdString();
        EXPECT_LT(Distance(TopLeftOf(p + copy), want), 60) << name.toStdString();
        const QSize size = IdentifyPicture(thumb).info->upright;
        EXPECT_EQ(size, name == "cmyk.jpg" ? QSize(240, 180) : QSize(240, 160))
            << name.toStdString();
        // The player's data: the copy's name and its upright size.
        EXPECT_TRUE(data.contains(
            QString("[\"%1\",%2,").arg(copy).arg(name == "cmyk.jpg" ? "400,300" : "600,400")))
            << name.toStdString();
    }
    // A CMYK profile never goes along with RGB pixels.
    EXPECT_TRUE(DecodePicture(p + "thumbs/pic9.jpg", {{}, false}).picture->iccProfile().isEmpty());
    EXPECT_TRUE(errText.isEmpty() || !errText.contains("error")) << errText.toStdString();
}

// Fault of names: a PNG named ".jpg" becomes pic<k>.png; a credential file
// or a link named ".jpg" that points at a key, a show file and a sparse file
// are never copied; each is named, and the command fails.
TEST_F(CompileByContent, OnlyPicturesAreCopied) {
    ASSERT_TRUE(WriteWithVips(Quarters({60, 40}), src("png.jpg.png")));
    ASSERT_TRUE(QFile::rename(src("png.jpg.png"), src("png.jpg")));
    WriteFile(dir.filePath("home/.ssh/id_ed25519"), "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    ASSERT_TRUE(QFile::link(dir.filePath("home/.ssh/id_ed25519"), src("sunset.jpg")));
    WriteFile(dir.filePath("home/.git-credentials"), "https://me:token@github.com\n");
    QFile sparse(src("big.jpg"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(512LL << 20));
    sparse.close();
    EXPECT_EQ(compile({"png.jpg", "sunset.jpg", "../home/.git-credentials", "big.jpg", "png.jpg"},
                      "safe"),
              1);
    QStringList copies;
    for (QDirIterator it(pix("safe"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        copies << QDir(pix("safe")).relativeFilePath(it.next());
    copies.sort();
    EXPECT_TRUE(copies.contains("pic1.png"));
    EXPECT_TRUE(copies.contains("pic5.png"));
    for (const QString& c : copies)
        EXPECT_FALSE(c.startsWith("pic2") || c.startsWith("pic3") || c.startsWith("pic4") ||
                     c.contains("credentials"))
            << c.toStdString();
    for (const char* named : {"sunset.jpg", ".git-credentials", "big.jpg"})
        EXPECT_TRUE(errText.contains(named)) << named;
    // The classic pages name the thumbnail where one was written, the picture
    // itself otherwise; the player leaves the missing pictures out.
    const QString catalog = QString::fromUtf8(ReadFile(pix("safe") + "catalog.htm"));
    EXPECT_TRUE(catalog.contains("<IMG SRC=\"thumbs/pic1.jpg\""));
    EXPECT_TRUE(catalog.contains("<IMG SRC=\"pic2.jpg\""));
    EXPECT_FALSE(catalog.contains("thumbs/pic2.jpg"));
    EXPECT_TRUE(playerData("safe").contains("[\"\",0,0,\"sunset.jpg\""));
}

// Pictures past Qt's limits are fitted and sized; a picture whose header
// declares more than its format's limit is refused from the header and
// named with the limit.
TEST_F(CompileByContent, LargePicturesAndBombs) {
    QImage big(8256, 5504, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(WriteWithVips(big, src("big.jpg"), "[Q=70]"));
    QStringList slides{"big.jpg", "big.jpg", "big.jpg"};
    if (CanWriteHeic() && WriteHeic(Quarters({64, 64}), src("bomb.heic"))) {
        QFile f(src("bomb.heic"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf("ispe");
        ASSERT_GT(at, 0);
        for (int i = 0; i < 2; ++i)
            for (int b = 0; b < 4; ++b)
                bytes[at + 8 + i * 4 + b] = char(15000 >> (24 - 8 * b));
        f.seek(0);
        f.write(bytes);
        f.close();
        slides << "bomb.heic";
    }
    const int status =
        compile(slides, "big", {{"FitPictures", true}, {"FitWidth", 2560}, {"FitHeight", 1440}});
    EXPECT_EQ(IdentifyPicture(pix("big") + "pic1.jpg").info->upright, QSize(2160, 1440));
    EXPECT_EQ(IdentifyPicture(pix("big") + "thumbs/pic1.jpg").info->upright, QSize(240, 160));
    EXPECT_EQ(IdentifyPicture(pix("big") + "phone/pic1.jpg").info->upright, QSize(1280, 853));
    if (slides.size() == 4) {
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(errText.contains("bomb.heic")) << errText.toStdString();
        EXPECT_FALSE(QFile::exists(pix("big") + "pic4.jpg"));
    }
}

// Every scaled copy is as close to a Lanczos-3 reduction as vipsthumbnail's
// own, within 1.2 times its error, on a zone plate (where aliasing shows).
TEST_F(CompileByContent, ScaledCopiesAreAsGoodAsVipsthumbnail) {
    QImage zone(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < zone.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(zone.scanLine(y));
        for (int x = 0; x < zone.width(); ++x) {
            const double dx = x - 2000.0, dy = y - 1500.0;
            const int v = int(127.5 + 127.5 * std::cos((dx * dx + dy * dy) * M_PI / 8000.0));
            line[x] = qRgb(v, v, v);
        }
    }
    ASSERT_TRUE(WriteWithVips(zone, src("zone.png")));
    ASSERT_EQ(compile({"zone.png", "zone.png", "zone.png"}, "zone",
                      {{"FitPictures", true}, {"FitWidth", 1920}, {"FitHeight", 1920}}),
              0);
    const struct {
        const char* copy;
        QSize box;
    } cases[] = {
        {"pic1.png", {1920, 1920}}, {"phone/pic1.jpg", kPhoneBox}, {"thumbs/pic1.jpg", {240, 180}}};
    for (const auto& c : cases) {
        const double ours = LanczosError(src("zone.png"), pix("zone") + c.copy);
        const double peer = VipsThumbnailError(src("zone.png"), c.box);
        EXPECT_GE(ours, 0) << c.copy; // 0: the very reduction of the reference
        EXPECT_LE(ours, 1.2 * peer + 0.05)
            << c.copy << " ours " << ours << " vipsthumbnail " << peer;
    }
}

// The cache of sizes: an entry is used as it is (a planted one is copied),
// a damaged one is made again, and the cache keeps within its bound.
TEST_F(CompileByContent, CacheIsReusedMendedAndBounded) {
    ASSERT_TRUE(WriteWithVips(Quarters({2000, 1500}), src("a.jpg")));
    ASSERT_EQ(compile({"a.jpg", "a.jpg", "a.jpg"}, "first"), 0);
    const QByteArray thumb = ReadFile(pix("first") + "thumbs/pic1.jpg");
    QStringList entries;
    for (QDirIterator it(dir.filePath("cache"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        entries << it.next();
    ASSERT_EQ(entries.size(), 2); // a thumbnail and a phone size, shared by the three slides

    // Damaged: made again, never copied broken.
    for (const QString& e : entries) {
        QByteArray bytes = ReadFile(e);
        bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 0x55);
        WriteFile(e, bytes);
    }
    ASSERT_EQ(compile({"a.jpg", "a.jpg", "a.jpg"}, "second"), 0);
    EXPECT_EQ(ReadFile(pix("second") + "thumbs/pic1.jpg"), thumb);

    // Reused: what the cache holds is what the show gets.
    SizeCache cache(dir.filePath("cache/Pevrano/Pevrano Slide Show/sizes"), 1 << 30);
    const QString key = SizeCache::key(src("a.jpg"), "engine 1;2000x1500;phone q85");
    ASSERT_TRUE(cache.find(key)) << "the key names the source and the size's parameters";
    cache.store(key, {"planted", {1280, 960}});
    ASSERT_EQ(compile({"a.jpg", "a.jpg", "a.jpg"}, "third"), 0);
    EXPECT_EQ(ReadFile(pix("third") + "phone/pic2.jpg"), "planted");

    // Bounded: the least recently used go first.
    SizeCache small(dir.filePath("bounded"), 250);
    for (int i = 0; i < 5; ++i)
        small.store(SizeCache::key(src("a.jpg"), QString::number(i)),
                    {QByteArray(100, 'x'), {1, 1}});
    small.trim();
    int left = 0;
    for (QDirIterator it(dir.filePath("bounded"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++left;
    EXPECT_EQ(left, 1); // each entry is 100 bytes and its 44-byte header
}
