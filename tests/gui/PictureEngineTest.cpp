// The picture engine: files identified by their content within each
// format's limits, decoded upright, in sRGB, on white, fitted with a
// Lanczos-3 filter; encodings for shows; the shared decode budget.
#include "pictures/PictureEngine.h"
#include "QuarterColors.h"
#include "TestPictures.h"
#include "core/PrintQt.h"
#include "core/TestFiles.h"
#include "pictures/ui/PictureImage.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The colour of the top left quarter's middle, named as QuarterColors names it.
std::string TopLeft(const QImage& image) {
    const std::string all = QuarterColors(image);
    return all.substr(0, all.find(' '));
}

// The HEIC's declared size (its ispe box) made `side` x `side`: the pixels
// stay a small picture's, as in a decompression bomb.
bool DeclareSide(const QString& path, quint32 side) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf("ispe");
    if (at < 0)
        return false;
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            bytes[at + 8 + i * 4 + b] = char(side >> (24 - 8 * b));
    f.seek(0);
    return f.write(bytes) == bytes.size();
}

class PictureEngineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};
} // namespace

TEST(PictureFormat, TheContentDecides) {
    const struct {
        QByteArray head;
        std::optional<PictureFormat> format;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0", PictureFormat::Jpeg},
        {"\x89PNG\r\n\x1A\n", PictureFormat::Png},
        {"GIF89a", PictureFormat::Gif},
        {"BM6\0\0\0", PictureFormat::Bmp},
        {QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), PictureFormat::WebP},
        {QByteArray("II*\0", 4), PictureFormat::Tiff},
        {QByteArray("MM\0*", 4), PictureFormat::Tiff},
        {QByteArray("\0\0\0\x18"
                    "ftypheic\0\0\0\0mif1heic",
                    24),
         PictureFormat::Heif},
        {QByteArray("\0\0\0\x18"
                    "ftypmif1\0\0\0\0mif1heic",
                    24),
         PictureFormat::Heif},
        {QByteArray("\0\0\0\x1C"
                    "ftypavif\0\0\0\0avifmif1",
                    24),
         PictureFormat::Avif},
        {QByteArray("\0\0\0\x18"
                    "ftypisom\0\0\0\0isommp41",
                    24),
         std::nullopt}, // a video
        {QByteArray("RIFF\0\0\0\0WAVEfmt ", 16), std::nullopt},
        {"P6\n4 4\n255\n", std::nullopt},
        {"<svg xmlns=", std::nullopt},
        {"%PDF-1.7", std::nullopt},
        {"https://user:token@github.com", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOfContent(c.head), c.format) << c.head.toHex().toStdString();
}

TEST_F(PictureEngineTest, IdentifiesEachFormatByContentWhateverItsName) {
    const QImage picture = Quarters({64, 48});
    ASSERT_TRUE(WriteWithVips(picture, path("a.png")));
    ASSERT_TRUE(WriteWithVips(picture, path("a.jpg")));
    ASSERT_TRUE(WriteWithVips(picture, path("a.gif")));
    ASSERT_TRUE(WriteWithVips(picture, path("a.webp")));
    ASSERT_TRUE(WriteWithVips(picture, path("a.tif")));
    ASSERT_TRUE(WriteWithVips(picture, path("a.avif"), "[compression=av1,effort=0]"));
    WriteFile(path("a.bmp"), BitmapBytes(picture, false, false));
    const bool heic = CanWriteHeic() && WriteHeic(picture, path("a.heic"));
    const struct {
        const char* name;
        PictureFormat format;
    } cases[] = {{"a.png", PictureFormat::Png},  {"a.jpg", PictureFormat::Jpeg},
                 {"a.gif", PictureFormat::Gif},  {"a.webp", PictureFormat::WebP},
                 {"a.tif", PictureFormat::Tiff}, {"a.avif", PictureFormat::Avif},
                 {"a.bmp", PictureFormat::Bmp},  {"a.heic", PictureFormat::Heif}};
    for (const auto& c : cases) {
        if (!heic && c.format == PictureFormat::Heif)
            continue;
        // Named as another format: the content still decides.
        const QString misnamed = path(QStringLiteral("misnamed-%1.jpg").arg(c.name));
        ASSERT_TRUE(QFile::copy(path(c.name), misnamed));
        const Identified id = IdentifyPicture(misnamed);
        ASSERT_TRUE(id.ok()) << c.name << " " << id.refusal.toStdString();
        EXPECT_EQ(id.info->format, c.format) << c.name;
        EXPECT_EQ(id.info->upright, QSize(64, 48)) << c.name;
        const Decoded decoded = DecodePicture(misnamed, {QSize(32, 32)});
        ASSERT_TRUE(decoded.ok()) << c.name << " " << decoded.refusal.toStdString();
        EXPECT_EQ(decoded.picture->size(), QSize(32, 24)) << c.name;
        EXPECT_EQ(TopLeft(ToImage(*decoded.picture)), "red") << c.name;
    }
}

TEST_F(PictureEngineTest, RefusesWhatIsNoPictureItReads) {
    WriteFile(path("key"), "-----BEGIN OPENSSH PRIVATE KEY-----\nb3Blbn\n");
    ASSERT_TRUE(QFile::link(path("key"), path("sunset.jpg")));
    WriteFile(path("creds.jpg"), "https://user:token@github.com\n");
    WriteFile(path("pic.ppm"), "P6\n2 2\n255\n............");
    WriteFile(path("cut.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0", 10));
    WriteFile(path("svg.jpg"), "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    QFile sparse(path("sparse.jpg"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(512LL << 20));
    sparse.close();
    ASSERT_TRUE(MakeFifo(path("fifo.jpg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    for (const char* name : {"sunset.jpg", "creds.jpg", "pic.ppm", "cut.png", "svg.jpg",
                             "sparse.jpg", "fifo.jpg", "folder.jpg", "missing.jpg"}) {
        const Identified id = IdentifyPicture(path(name));
        EXPECT_FALSE(id.ok()) << name;
        EXPECT_FALSE(id.refusal.isEmpty()) << name;
        EXPECT_FALSE(DecodePicture(path(name), {QSize(10, 10)}).ok()) << name;
    }
    // The loaders that are not ours stay blocked even when libvips is asked
    // directly (the engine has started it above).
    EXPECT_FALSE(VipsOpensFile(path("pic.ppm")));
    EXPECT_FALSE(VipsOpensFile(path("svg.jpg")));
    // Nor are the libraries of libvips' other modules (ImageMagick, PDF)
    // loaded at all: only the HEIF one is.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("vips-heif.so"));
    for (const char* other : {"vips-magick.so", "vips-poppler.so", "vips-openslide.so"})
        EXPECT_FALSE(mapped.contains(other)) << other;
}

TEST_F(PictureEngineTest, HeifPastItsLimitIsRefusedFromTheHeader) {
    if (!CanWriteHeic())
        GTEST_SKIP() << "no HEIC encoder";
    ASSERT_TRUE(WriteHeic(Quarters({64, 64}), path("bomb.heic")));
    ASSERT_TRUE(DeclareSide(path("bomb.heic"), 15000));
    const Identified id = IdentifyPicture(path("bomb.heic"));
    ASSERT_FALSE(id.ok());
    EXPECT_EQ(id.refusal, "The picture is 15000 x 15000 pixels; HEIF pictures are read up to 130 "
                          "megapixels and 40000 pixels a side");
    DecodeBudget budget;
    EXPECT_FALSE(DecodePicture(path("bomb.heic"), {QSize(100, 100)}, &budget).ok());
    EXPECT_EQ(budget.held(), 0);
}

TEST_F(PictureEngineTest, JpegOrientationsAreTurnedUpright) {
    const QImage upright = Quarters({60, 40});
    for (int o = 1; o <= 8; ++o) {
        const QString file = path(QStringLiteral("o%1.jpg").arg(o));
        ASSERT_TRUE(WriteWithVips(StoredFor(upright, o), file, "[Q=95]", o));
        const Identified id = IdentifyPicture(file);
        ASSERT_TRUE(id.ok());
        EXPECT_EQ(id.info->orientation, o);
        EXPECT_EQ(id.info->upright, QSize(60, 40)) << o;
        const Decoded d = DecodePicture(file, {QSize(30, 30)});
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.picture->size(), QSize(30, 20)) << o;
        EXPECT_EQ(TopLeft(ToImage(*d.picture)), "red") << o;
        // Its JPEG holds no orientation tag to turn it again.
        const QString copy = path(QStringLiteral("c%1.jpg").arg(o));
        WriteFile(copy, d.picture->jpeg(90));
        EXPECT_EQ(IdentifyPicture(copy).info->orientation, 1) << o;
    }
}

TEST_F(PictureEngineTest, HeicRotationAppliedOnce) {
    if (!CanWriteHeic())
        GTEST_SKIP() << "no HEIC encoder";
    const QImage upright = Quarters({64, 48});
    for (int o : {1, 3, 6, 8, 2}) {
        const QString file = path(QStringLiteral("o%1.heic").arg(o));
        ASSERT_TRUE(WriteHeic(upright, file, 80, o));
        const Identified id = IdentifyPicture(file);
        ASSERT_TRUE(id.ok());
        EXPECT_EQ(id.info->upright, QSize(64, 48)) << o;
        const Decoded d = DecodePicture(file, {});
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.picture->size(), QSize(64, 48)) << o;
        EXPECT_EQ(TopLeft(ToImage(*d.picture)), "red") << o;
    }
}

TEST_F(PictureEngineTest, ColourAlphaDepthAndFrames) {
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(QColor(117, 179, 48));
    ASSERT_TRUE(WriteWithVips(green, path("cmyk.jpg"), "[Q=95]", 0, "cmyk"));
    ASSERT_EQ(IdentifyPicture(path("cmyk.jpg")).info->cmyk, true);
    QImage faded(40, 40, QImage::Format_ARGB32);
    faded.fill(QColor(0, 0, 0, 0));
    ASSERT_TRUE(WriteWithVips(faded, path("clear.png")));
    ASSERT_TRUE(WriteWithVips(faded, path("clear.webp")));
    WriteFile(path("clear.bmp"), BitmapBytes(faded, true, false));
    WriteFile(path("down.bmp"), BitmapBytes(Quarters({40, 30}), false, true));
    WriteFile(path("downalpha.bmp"), BitmapBytes(Quarters({40, 30}), true, true));
    ASSERT_TRUE(Quarters({40, 30}).convertToFormat(QImage::Format_RGBX64).save(path("deep.png")));
    ASSERT_TRUE(WriteWithVips(Quarters({40, 30}), path("interlaced.png"), "[interlace]"));
    QImage second = Quarters({40, 30});
    second.fill(Qt::black);
    ASSERT_TRUE(WriteAnimatedWebp({Quarters({40, 30}), second}, path("anim.webp")));
    const struct {
        const char* name;
        const char* topLeft;
        bool severalFrames;
    } cases[] = {{"cmyk.jpg", "#75b330", false}, {"clear.png", "white", false},
                 {"clear.webp", "white", false}, {"clear.bmp", "white", false},
                 {"down.bmp", "red", false},     {"downalpha.bmp", "red", false},
                 {"deep.png", "red", false},     {"interlaced.png", "red", false},
                 {"anim.webp", "red", true}};
    for (const auto& c : cases) {
        const Decoded d = DecodePicture(path(c.name), {QSize(20, 20), false});
        ASSERT_TRUE(d.ok()) << c.name << " " << d.refusal.toStdString();
        EXPECT_EQ(d.picture->firstFrameOnly(), c.severalFrames) << c.name;
        const QImage shown = ToImage(*d.picture);
        if (QString(c.topLeft).startsWith('#')) {
            const QColor got = shown.pixelColor(5, 5), want(c.topLeft);
            EXPECT_LT(ColorDistance(got, want), 30) << c.name << " " << got.name().toStdString();
            // The CMYK profile does not go along with sRGB pixels.
            EXPECT_TRUE(d.picture->iccProfile().isEmpty());
        } else {
            EXPECT_EQ(TopLeft(shown), c.topLeft) << c.name;
        }
    }
}

TEST(DecodeBudget, DecodesWaitForTheirShare) {
    DecodeBudget budget(100);
    DecodeBudget::Ticket first = budget.take(80);
    std::atomic<bool> taken = false;
    std::thread second([&] {
        DecodeBudget::Ticket t = budget.take(50);
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(taken);
    first.shrinkTo(40); // a decode done keeps only its result
    second.join();
    EXPECT_TRUE(taken);
    EXPECT_EQ(budget.held(), 40);
    first = {};
    EXPECT_EQ(budget.held(), 0);
    // Larger than the whole budget: it runs, alone.
    DecodeBudget::Ticket huge = budget.take(500);
    EXPECT_EQ(budget.held(), 500);
}

TEST(FittedSize, KeepsProportionsAndNeverEnlarges) {
    EXPECT_EQ(FittedSize({4000, 3000}, {240, 180}), QSize(240, 180));
    EXPECT_EQ(FittedSize({100, 3000}, {240, 180}), QSize(6, 180));
    EXPECT_EQ(FittedSize({10000, 10}, {240, 180}), QSize(240, 1));
    EXPECT_EQ(FittedSize({1600, 2400}, {1000, 1000}), QSize(667, 1000));
    EXPECT_EQ(FittedSize({200, 100}, {240, 180}), QSize(200, 100));
}

// Sizes made from one decode (the formats decoded whole) are the pictures a
// decode per size gives: upright, in sRGB for CMYK, on white, same size.
TEST_F(PictureEngineTest, SizesFromOneDecodeEqualADecodePerSize) {
    const QImage upright = Quarters({120, 80});
    ASSERT_TRUE(WriteWithVips(StoredFor(upright, 6), path("o6.tif"), "", 6));
    ASSERT_TRUE(WriteWithVips(upright, path("cmyk.tif"), "", 0, "cmyk"));
    ASSERT_TRUE(WriteWithVips(Quarters({120, 80}, true), path("clear.png")));
    ASSERT_TRUE(upright.convertToFormat(QImage::Format_RGBX64).save(path("deep.png")));
    ASSERT_TRUE(WriteWithVips(upright, path("o1.jpg"), "[Q=95]"));
    QStringList files = {"o6.tif", "cmyk.tif", "clear.png", "deep.png", "o1.jpg"};
    if (CanWriteHeic() && WriteHeic(upright, path("o6.heic"), 90, 6))
        files << "o6.heic";
    const std::vector<QSize> boxes = {QSize(90, 90), QSize(24, 24)};
    for (const QString& name : files) {
        const DecodedSizes sizes = DecodePictureSizes(path(name), boxes);
        ASSERT_TRUE(sizes.ok()) << name.toStdString() << " " << sizes.refusal.toStdString();
        ASSERT_EQ(sizes.pictures.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Decoded one = DecodePicture(path(name), {boxes[i], false});
            ASSERT_TRUE(one.ok()) << name.toStdString();
            const QImage a = ToImage(sizes.pictures[i]), b = ToImage(*one.picture);
            ASSERT_EQ(a.size(), b.size()) << name.toStdString();
            const QColor ca = a.pixelColor(a.width() / 4, a.height() / 4);
            const QColor cb = b.pixelColor(b.width() / 4, b.height() / 4);
            EXPECT_LT(ColorDistance(ca, cb), 24) << name.toStdString() << " " << i;
            // CMYK's red is a printer's red, further from pure red than the
            // named colours allow.
            if (name != "cmyk.tif")
                EXPECT_EQ(TopLeft(a), "red") << name.toStdString() << " " << i;
            EXPECT_EQ(sizes.pictures[i].iccProfile().isEmpty(), one.picture->iccProfile().isEmpty())
                << name.toStdString();
        }
    }
}
