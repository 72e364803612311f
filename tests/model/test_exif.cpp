/*
 * Checks how an exposure reads a file's metadata: GetExifTables opens the file at m_sFilePath, and
 * ReadExifTables turns a bitmap's tags into a title and an HTML table for each metadata model
 * while picking camera values such as ISO, exposure time, resolution and GPS. The fixture writes
 * its own sources: a JPEG with a camera EXIF block, PNGs with an optional comment, and bare
 * in-memory bitmaps carrying hand-set tags. Tables are compared row by row with FreeImage's own
 * key order. Once read, tables stay cached until Reload, and a file that cannot be read leaves
 * every earlier value in place.
 */
#include "model/exposure/CExposure.h"
#include "model/exposure/ExifValues.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CExposureSeries.h"
#include "engine/core/MP_State.h"
#include "ModelFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <cstring>
#include <string>

namespace {
class ExifTest : public KernelRecordingTest
{
protected:
    // A 200 x 150 JPEG with the camera's EXIF; its JFIF header says 72 dpi.
    QString cameraJpeg(const QString& name = QStringLiteral("camera.jpg"), bool withMake = true)
    {
        // A diagonal grey ramp: (x + y) & 0xFF is copied into all three channels by multiplying
        // with 0x010101.
        FIBITMAP* b = makeRGB8(200, 150, [](int x, int y) { return uint32_t((x + y) & 0xFF) * 0x010101u; });
        EXPECT_TRUE(writeBytes(path(name), jpegWithExif(b, exifCameraBlock(withMake))));
        FreeImage_Unload(b);
        return path(name);
    }
    // A 200 x 150 PNG, with one text comment when one is given.
    QString png(const QString& name, const char* comment = nullptr)
    {
        FIBITMAP* b = makeRGB8(200, 150, [](int, int) { return 0x406080u; });
        if (comment)
            setTag(b, FIMD_COMMENTS, "Comment", comment);
        EXPECT_TRUE(saveBitmap(b, FIF_PNG, path(name)));
        FreeImage_Unload(b);
        return path(name);
    }
    // An ASCII tag of the model; with a description it shows as a known tag.
    static void setTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key, const char* text,
                       const char* description = nullptr)
    {
        FITAG* tag = FreeImage_CreateTag();
        // The length counts the terminating NUL, and both count and length use it because an ASCII
        // tag holds one byte per character.
        const DWORD length = DWORD(std::strlen(text) + 1);
        FreeImage_SetTagKey(tag, key);
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagCount(tag, length);
        FreeImage_SetTagLength(tag, length);
        FreeImage_SetTagValue(tag, text);
        if (description)
            FreeImage_SetTagDescription(tag, description);
        FreeImage_SetMetadata(model, b, key, tag);
        // FreeImage_SetMetadata stores its own copy of the tag, so the local tag is deleted here.
        FreeImage_DeleteTag(tag);
    }
    // A bitmap without resolution and without metadata.
    static FIBITMAP* bareBitmap()
    {
        FIBITMAP* b = FreeImage_Allocate(4, 4, 24);
        // Zero dots per metre mean the bitmap carries no resolution; the resolution test expects
        // 300 dpi in that case.
        FreeImage_SetDotsPerMeterX(b, 0);
        FreeImage_SetDotsPerMeterY(b, 0);
        return b;
    }
    // Reads the file's metadata into the exposure without the verbose line.
    static CExposure::SExifTables read(CExposure& e, const QString& file)
    {
        e.m_sFilePath = file;
        ::testing::internal::CaptureStdout();
        CExposure::SExifTables tables = e.GetExifTables();
        ::testing::internal::GetCapturedStdout();
        return tables;
    }
    // The keys of one model in FreeImage's order, from a header-only load.
    static QStringList freeImageKeys(const QString& file, FREE_IMAGE_MDMODEL model)
    {
        QStringList keys;
        // FIF_LOAD_NOPIXELS reads only the header and metadata. The FindFirst/FindNext order gives
        // the row order a table must follow.
        FIBITMAP* b = LoadFIBitmap(GetFileType(file), file, FIF_LOAD_NOPIXELS);
        FITAG* tag = nullptr;
        if (FIMETADATA* search = b ? FreeImage_FindFirstMetadata(model, b, &tag) : nullptr) {
            do
                keys << QString::fromLatin1(FreeImage_GetTagKey(tag));
            while (FreeImage_FindNextMetadata(search, &tag));
            FreeImage_FindCloseMetadata(search);
        }
        if (b)
            FreeImage_Unload(b);
        return keys;
    }
    // The first cells of a table's rows.
    static QStringList rowKeys(const QString& table)
    {
        QStringList keys;
        // The non-greedy capture takes only the first cell of each row. The expression is static
        // so it is compiled once.
        static const QRegularExpression row(QStringLiteral("<TR><TD width=\"125\">(.*?)</TD>"));
        for (const auto& m : row.globalMatch(table))
            keys << m.captured(1);
        return keys;
    }
    static QString row(const char* key, const char* value, const char* description)
    {
        // A row has three cells: key, value and description. Nothing is escaped here, so callers
        // pass the value already escaped as the table should show it.
        return QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
            .arg(QLatin1String(key), QString::fromUtf8(value), QLatin1String(description));
    }
};
} // namespace

TEST_F(ExifTest, ACameraJpegGivesOneTitledTableForEachModelItHolds)
{
    const QString file = cameraJpeg();
    CExposure e;
    const CExposure::SExifTables t = read(e, file);
    EXPECT_TRUE(e.m_bExifLoaded);
    // Keys 1 to 4 are FreeImage's main, advanced, GPS and makernote models, the four this JPEG
    // holds. The comments model 0 is absent.
    EXPECT_EQ(t.titles.keys(), (QList<unsigned>{1, 2, 3, 4}));
    EXPECT_EQ(t.html.keys(), t.titles.keys());
    EXPECT_EQ(t.titles.value(FIMD_EXIF_MAIN), "Exif - main info");
    EXPECT_EQ(t.titles.value(FIMD_EXIF_EXIF), "Exif - advanced info");
    EXPECT_EQ(t.titles.value(FIMD_EXIF_GPS), "Exif GPS");
    EXPECT_EQ(t.titles.value(FIMD_EXIF_MAKERNOTE), "NIKON CORPORATION Makernote");
    for (unsigned model : t.html.keys()) {
        SCOPED_TRACE(model);
        const QString& table = t.html[model];
        EXPECT_TRUE(table.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\"><TR>"));
        EXPECT_TRUE(table.endsWith("</TD></TR></table>"));
        const QStringList keys = freeImageKeys(file, FREE_IMAGE_MDMODEL(model));
        EXPECT_FALSE(keys.isEmpty());
        // Rows must follow FreeImage's iteration order one to one, each with exactly three cells.
        EXPECT_EQ(rowKeys(table), keys);
        EXPECT_EQ(table.count("<TR>"), keys.size());
        EXPECT_EQ(table.count("</TD>"), 3 * keys.size());
    }
    // A known tag shows FreeImage's description, the makernote's unknown one a blank.
    EXPECT_TRUE(t.html[FIMD_EXIF_MAIN].contains(row("Make", "NIKON CORPORATION", "Image input equipment manufacturer")));
    EXPECT_TRUE(t.html[FIMD_EXIF_EXIF].contains(row("ExposureTime", "1/250 sec", "Exposure time")));
    // The makernote ISO shows FreeImage's rendering "0 100"; an unknown tag has no description, so
    // its cell is &nbsp;.
    EXPECT_TRUE(t.html[FIMD_EXIF_MAKERNOTE].contains(row("ISO", "0 100", "&nbsp;")));
}

TEST_F(ExifTest, TheCameraValuesArePickedFromTheTags)
{
    CExposure e;
    read(e, cameraJpeg());
    EXPECT_EQ(e.GetMake(), "NIKON CORPORATION");
    EXPECT_EQ(e.GetModel(), "NIKON D800");
    EXPECT_EQ(e.GetFilePath(), path("camera.jpg"));
    EXPECT_EQ(e.m_iIso, 100);
    EXPECT_EQ(e.m_sFNumber, "F2.8");
    EXPECT_EQ(e.m_sFocalLength, "50.0 mm");
    EXPECT_EQ(e.m_sExposureTime, "1/250 sec");
    // 1/250 s is 0.004 s.
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
    EXPECT_EQ(e.m_sDateTime, "2016:03:01 12:00:00");
    EXPECT_EQ(e.m_sDateTimeOriginal, "2016:03:01 11:59:58");
    EXPECT_EQ(e.m_sGPSLatitudeRef, "N");
    EXPECT_EQ(e.m_sGPSLongitudeRef, "E");
    EXPECT_EQ(e.m_sGPSLatitude, "48:8:3.50");
    EXPECT_EQ(e.m_sGPSLongitude, "11:34:30.00");
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "48.13430405");
}

TEST_F(ExifTest, TheSeriesCaptionNamesTheMastersCamera)
{
    CExposureSeries series;
    VecSExp list{SExp{cameraJpeg(), nullptr, -1.0f}};
    ::testing::internal::CaptureStdout();
    series.LoadImageFiles(list);
    ::testing::internal::GetCapturedStdout();
    ASSERT_NE(series.m_pMaster, nullptr);
    EXPECT_TRUE(series.m_pMaster->m_bExifLoaded);
    // The caption is built from the master exposure, so the series' load must already have read
    // its EXIF.
    EXPECT_EQ(series.CameraCaption(true), "Nikon D800 - ISO 100");
}

TEST_F(ExifTest, ACommentedPngGivesOneCommentsTableWithItsTextEscaped)
{
    CExposure e;
    const CExposure::SExifTables t = read(e, png("note.png", "Grüße <b>&amp; \"x\""));
    EXPECT_EQ(t.titles.keys(), QList<unsigned>{FIMD_COMMENTS});
    EXPECT_EQ(t.titles.value(FIMD_COMMENTS), "Comments");
    // <, >, & and double quotes become entities: the existing "&amp;" is escaped again to
    // "&amp;amp;", while the umlauts pass through as UTF-8.
    EXPECT_EQ(t.html.value(FIMD_COMMENTS),
              "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">" +
                  row("Comment", "Grüße &lt;b&gt;&amp;amp; &quot;x&quot;", "&nbsp;") + "</table>");
}

TEST_F(ExifTest, AMakernoteTableNeedsTheMainInfosMake)
{
    FIBITMAP* b = bareBitmap();
    setTag(b, FIMD_EXIF_MAKERNOTE, "Quality", "FINE");
    CExposure e;
    // ReadExifTables works on the bitmap in memory, with no file involved.
    e.ReadExifTables(b);
    // A makernote without a main-info Make yields no table at all, not even a titled empty one.
    EXPECT_TRUE(e.m_mapExifTitles.isEmpty());
    EXPECT_TRUE(e.m_mapExifHtml.isEmpty());
    setTag(b, FIMD_EXIF_MAIN, "Make", "Acme & Co");
    e.ReadExifTables(b);
    EXPECT_EQ(e.m_mapExifTitles.value(FIMD_EXIF_MAKERNOTE), "Acme & Co Makernote");
    EXPECT_TRUE(e.m_mapExifHtml.value(FIMD_EXIF_MAKERNOTE).contains(row("Quality", "FINE", "&nbsp;")));
    // The title uses the raw Make, while the table cell escapes its ampersand.
    EXPECT_TRUE(e.m_mapExifHtml.value(FIMD_EXIF_MAIN).contains(row("Make", "Acme &amp; Co", "&nbsp;")));
    FreeImage_Unload(b);

    // The camera's own file without a Make has no makernote table either.
    CExposure f;
    const CExposure::SExifTables t = read(f, cameraJpeg("nomake.jpg", false));
    // Without Make only the main, advanced and GPS models (1 to 3) remain.
    EXPECT_EQ(t.titles.keys(), (QList<unsigned>{1, 2, 3}));
}

TEST_F(ExifTest, AFileWithoutMetadataLeavesBothMapsEmpty)
{
    CExposure e;
    const CExposure::SExifTables t = read(e, png("plain.png"));
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_TRUE(t.titles.isEmpty());
    EXPECT_TRUE(t.html.isEmpty());
    EXPECT_EQ(e.m_sMake, "");
    EXPECT_EQ(e.m_iIso, -1);
}

TEST_F(ExifTest, TablesAreReadOnceUntilTheFileIsReloaded)
{
    const QString file = cameraJpeg();
    CExposure e;
    FIBITMAP* b = LoadImageToFiBitmap(file, nullptr);
    ASSERT_TRUE(e.LoadFile(file, b));
    ::testing::internal::CaptureStdout();
    // Prepare does not read the metadata, so the loaded flag stays false until the first table
    // request.
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(e.m_bExifLoaded);
    EXPECT_EQ(read(e, file).titles.size(), 4);

    // Later requests do not open the file again: neither a changed file nor a
    // deleted one changes the tables.
    ASSERT_TRUE(QFile::remove(file));
    // The camera file is replaced by a PNG whose only metadata is the comment "second file".
    ASSERT_TRUE(QFile::rename(png("note.png", "second file"), file));
    const CExposure::SExifTables again = read(e, file);
    EXPECT_EQ(again.titles.keys(), (QList<unsigned>{1, 2, 3, 4}));
    EXPECT_TRUE(again.html.value(FIMD_EXIF_MAIN).contains("NIKON D800"));

    // A reload reads the file anew at the next request.
    ::testing::internal::CaptureStdout();
    // Reload clears the loaded flag, so the next request opens the file again.
    ASSERT_TRUE(e.Reload());
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(e.m_bExifLoaded);
    const CExposure::SExifTables reread = read(e, file);
    EXPECT_EQ(reread.titles.keys(), QList<unsigned>{FIMD_COMMENTS});
    EXPECT_TRUE(reread.html.value(FIMD_COMMENTS).contains("second file"));
    ASSERT_TRUE(QFile::remove(file));
    // Reading the now-deleted file fails and keeps the comments table from the PNG.
    EXPECT_EQ(read(e, file).titles.keys(), QList<unsigned>{FIMD_COMMENTS});
    EXPECT_EQ(e.m_sMake, "NIKON CORPORATION") << "a value the new file lacks keeps its content";
}

TEST_F(ExifTest, ExposureTimesAreShownAsStandardSpeedsAndCountedInSeconds)
{
    struct Case
    {
        const char* text;
        const char* shown;
        float seconds;
    };
    // The displayed row rewrites the time as a standard speed, e.g. 10/2500 shows as 1/250, while
    // m_sExposureTime keeps the tag's text unchanged. Unparsable text stays as it is and counts as
    // 0 s.
    const Case cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f},    {"1/1250 sec", "1/1250 sec", 0.0008f},
        {"1/320 sec", "1/320 sec", 1 / 320.0f}, {"1/8 sec", "1/8 sec", 0.125f},
        {"1/7 sec", "1/7 sec", 1 / 7.0f},       {"1/3200 sec", "1/3200 sec", 1 / 3200.0f},
        {"10/2500 sec", "1/250 sec", 0.004f},   {"10/80 sec", "1/10 sec", 0.125f},
        {"3/1000 sec", "1/325 sec", 0.003f},    {"2 sec", "2 sec", 2.0f},
        {"5/2 sec", "2 sec", 2.5f},             {"0/0 sec", "0/0 sec", 0.0f},
        {"1/0 sec", "1/0 sec", 0.0f},           {"0/4 sec", "0/4 sec", 4.0f},
        {"10/2500", "1/250", 0.004f},           {"abc", "abc", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FIBITMAP* b = bareBitmap();
        // The description marks the tag as a known one, which is what makes the shown value get
        // rewritten.
        setTag(b, FIMD_EXIF_EXIF, "ExposureTime", c.text, "Exposure time");
        CExposure e;
        e.ReadExifTables(b);
        FreeImage_Unload(b);
        EXPECT_EQ(e.m_sExposureTime, c.text);
        EXPECT_FLOAT_EQ(e.m_fExposureTime, c.seconds);
        EXPECT_TRUE(e.m_mapExifHtml.value(FIMD_EXIF_EXIF).contains(row("ExposureTime", c.shown, "Exposure time")))
            << e.m_mapExifHtml.value(FIMD_EXIF_EXIF).toStdString();
    }
    // Without a description the row shows FreeImage's own text.
    FIBITMAP* b = bareBitmap();
    // Without a description the row keeps the raw text, yet the seconds are still computed as
    // 10/2500 = 0.004.
    setTag(b, FIMD_EXIF_EXIF, "ExposureTime", "10/2500 sec");
    CExposure e;
    e.ReadExifTables(b);
    FreeImage_Unload(b);
    EXPECT_TRUE(e.m_mapExifHtml.value(FIMD_EXIF_EXIF).contains(row("ExposureTime", "10/2500 sec", "&nbsp;")));
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.004f);
}

TEST_F(ExifTest, ResolutionComesFromTheBitmapUnlessATagGivesIt)
{
    struct Case
    {
        unsigned dotsPerMetreX, dotsPerMetreY;
        int dpi;
    };
    // 11811 dots per metre × 0.0254 ≈ 300 dpi and 5906 ≈ 150 dpi. With Y at 2835 (≈ 72 dpi) both
    // axes are still expected at 150. The zero case has no file and expects 300.
    for (const Case& c : {Case{11811, 11811, 300}, Case{5906, 2835, 150}, Case{0, 0, 300}}) {
        SCOPED_TRACE(c.dotsPerMetreX);
        FIBITMAP* b = makeRGB8(8, 8, [](int, int) { return 0u; });
        FreeImage_SetDotsPerMeterX(b, c.dotsPerMetreX);
        FreeImage_SetDotsPerMeterY(b, c.dotsPerMetreY);
        CExposure e;
        if (c.dotsPerMetreX) {
            // Nonzero cases go through a TIFF file so the resolution is read from what was saved;
            // the zero case uses the bare bitmap directly.
            ASSERT_TRUE(saveBitmap(b, FIF_TIFF, path("res.tif")));
            read(e, path("res.tif"));
        } else {
            e.ReadExifTables(b);
        }
        FreeImage_Unload(b);
        EXPECT_EQ(e.m_iDpiX, c.dpi);
        EXPECT_EQ(e.m_iDpiY, c.dpi);
    }
    // The JPEG's header says 72 dpi, its XResolution tag 240.
    CExposure e;
    read(e, cameraJpeg());
    // The XResolution tag of 240 wins over the JFIF header's 72.
    EXPECT_EQ(e.m_iDpiX, 240);
    EXPECT_EQ(e.m_iDpiY, 240);
}

TEST_F(ExifTest, CaptureTimeCountsSecondsSince1980)
{
    struct Case
    {
        const char* text;
        int64_t seconds;
    };
    // Seconds since 1980-01-01 00:00:00. For example, 1980:03:01 is 31 + 29 days (1980 is a leap
    // year) × 86400 = 5184000. Times before 1980 or after 2054-12-31 23:59:59, a month or day out
    // of range, a short text or an empty one all give −1; leading text before the date is skipped.
    const Case cases[] = {
        {"1980:01:01 00:00:00", 0},
        {"1980:03:01 00:00:00", 5184000},
        {"2016:03:01 12:00:00", 1141300800},
        {"2050:06:01 00:00:00", 2222121600LL},
        {"2054:12:31 23:59:59", 2366841599LL},
        {"1979:12:31 23:59:59", -1},
        {"2055:01:01 00:00:00", -1},
        {"2014:13:01 00:00:00", -1},
        {"2014:00:01 00:00:00", -1},
        {"2014:05:32 00:00:00", -1},
        {"2014:05:00 00:00:00", -1},
        {"2014:05", -1},
        {"", -1},
        {"x 2014:05:06 13:45:10", 1083851110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FIBITMAP* b = bareBitmap();
        setTag(b, FIMD_EXIF_MAIN, "DateTime", c.text);
        CExposure e;
        // Presetting 77 shows that every case writes the field, including failures, which write
        // −1.
        e.m_iCaptureTime = 77;
        e.ReadExifDateTime(b);
        FreeImage_Unload(b);
        EXPECT_EQ(e.m_iCaptureTime, c.seconds);
    }
    CExposure e;
    e.m_iCaptureTime = 77;
    FIBITMAP* bare = bareBitmap();
    e.ReadExifDateTime(bare);
    FreeImage_Unload(bare);
    // A bitmap with no DateTime tag also resets the field to −1.
    EXPECT_EQ(e.m_iCaptureTime, -1) << "no DateTime tag";

    FIBITMAP* loaded = LoadImageToFiBitmap(cameraJpeg(), nullptr);
    ASSERT_NE(loaded, nullptr);
    e.ReadExifDateTime(loaded);
    FreeImage_Unload(loaded);
    EXPECT_EQ(e.m_iCaptureTime, 1141300800);
}

TEST_F(ExifTest, RawFilesAreReadThroughTheirEmbeddedPreview)
{
    ASSERT_TRUE(writeBytes(path("camera.dng"), smallDng(64, 48)));
    CExposure e;
    const CExposure::SExifTables t = read(e, path("camera.dng"));
    EXPECT_TRUE(e.m_bExifLoaded);
    // The preview JPEG carries the orientation in its main info.
    EXPECT_EQ(t.titles.value(FIMD_EXIF_MAIN), "Exif - main info");
    // The preview JPEG's main info is expected to contain an Orientation row.
    EXPECT_TRUE(t.html.value(FIMD_EXIF_MAIN).contains(">Orientation<"));
}

TEST_F(ExifTest, BadFilesLeaveEverythingAsItWas)
{
    // Every fixture, cut inside its header, and files FreeImage cannot or
    // may not read here.
    QStringList files;
    FIBITMAP* b = makeRGB8(40, 30, [](int, int) { return 0x808080u; });
    ASSERT_TRUE(saveBitmap(b, FIF_TIFF, path("res.tif")));
    ASSERT_TRUE(saveBitmap(b, FIF_BMP, path("picture.bmp")));
    FIBITMAP* f = makeFloat(FIT_RGBF, 8, 8, [](int, int, int) { return 0.5f; });
    ASSERT_TRUE(saveBitmap(f, FIF_EXR, path("scene.exr")));
    FreeImage_Unload(f);
    FreeImage_Unload(b);
    ASSERT_TRUE(writeBytes(path("camera.dng"), smallDng(64, 48)));
    // Cuts inside the header: the JPEG's EXIF segment ends after byte 300, the
    // PNGs' picture data begins after byte 60, the TIFF's and the DNG's
    // directories sit in their second half.
    const struct
    {
        QString file;
        qsizetype longCut; // 0: half the file
    } sources[] = {{cameraJpeg(), 300},
                   {png("note.png", "text"), 60},
                   {png("plain.png"), 60},
                   {path("res.tif"), 0},
                   {path("camera.dng"), 0}};
    for (const auto& [source, longCut] : sources) {
        QFile in(source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        // Each source is cut to 2, 8 and 20 bytes and once more inside its header: at longCut, or
        // at half the file when longCut is 0. The assertion makes sure every cut is shorter than
        // the file.
        for (qsizetype length : {qsizetype(2), qsizetype(8), qsizetype(20), longCut ? longCut : bytes.size() / 2}) {
            ASSERT_LT(length, bytes.size());
            const QString cut = source + QStringLiteral(".%1.cut").arg(length);
            QFile out(cut);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes.left(length));
            files << cut;
        }
    }
    ASSERT_TRUE(writeBytes(path("noise.jpg"), std::vector<uint8_t>(300, 0x5A)));
    // Also a JPEG name full of noise bytes, a missing file, the test folder itself, a BMP, an EXR
    // and an empty path.
    files << path("noise.jpg") << path("missing.jpg") << dir.path() << path("picture.bmp") << path("scene.exr")
          << QString();

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        CExposure e;
        // Sentinel values for every field the read can set: each one must survive a failed read.
        e.m_mapExifTitles[1] = "before";
        e.m_mapExifHtml[1] = "<table></table>";
        e.m_iDpiX = e.m_iDpiY = 17;
        e.m_iIso = 5;
        e.m_sMake = "Make before";
        e.m_sExposureTime = "1/2 sec";
        e.m_fExposureTime = 0.5f;
        read(e, file);
        // The flag is set even after a failure, so the file is not tried again.
        EXPECT_TRUE(e.m_bExifLoaded);
        EXPECT_EQ(e.m_mapExifTitles, (QMap<unsigned, QString>{{1, "before"}}));
        EXPECT_EQ(e.m_mapExifHtml, (QMap<unsigned, QString>{{1, "<table></table>"}}));
        EXPECT_EQ(e.m_iDpiX, 17);
        EXPECT_EQ(e.m_iDpiY, 17);
        EXPECT_EQ(e.m_iIso, 5);
        EXPECT_EQ(e.m_sMake, "Make before");
        EXPECT_EQ(e.m_sExposureTime, "1/2 sec");
        EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.5f);
    }
    // A failed read posts no progress message.
    EXPECT_TRUE(progress.records.empty()) << progress.texts().join("; ").toStdString();
}

TEST_F(ExifTest, TheVerboseFlagTimesTheRead)
{
    const QString file = png("plain.png");
    const int verbose = MP_UI_GetVerbose();
    // With verbose 1 exactly one line such as "  12.3456 ms LoadExif()" is printed; with 0 nothing
    // is. The original flag is restored afterwards.
    for (int flag : {1, 0}) {
        MP_UI_SetVerbose(flag);
        CExposure e;
        e.m_sFilePath = file;
        ::testing::internal::CaptureStdout();
        e.LoadExif();
        const std::string out = ::testing::internal::GetCapturedStdout();
        static const QRegularExpression line(QStringLiteral("^ *\\d+\\.\\d{4} ms LoadExif\\(\\)\n$"));
        EXPECT_EQ(line.match(QString::fromStdString(out)).hasMatch(), flag == 1) << out;
    }
    MP_UI_SetVerbose(verbose);
}
