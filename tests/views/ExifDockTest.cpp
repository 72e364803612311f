/*
 * Tests how showExposureSeries fills the dock's collapsible sections from an exposure's metadata.
 * The metadata is either read from a file written here or preset in the exposure's title and HTML
 * maps, and the tests check which sections show, which start open and the heights they take.
 * WriteCameraJpeg encodes a small bitmap with a camera Exif block through the shared fixtures,
 * Rows builds an HTML table of a chosen row count, and ShownSections reports the visible sections
 * by 1-based number. Further tests cover collapsing, resetting, the dock's size limits and its
 * close signal.
 */
#include "views/HDRExifDockwidget.h"

#include "DockFixture.h"
#include "tests/common/ExifFixtures.h"
#include "toolkit/HDRCollapsible.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {
// A JPEG with main, advanced and GPS data and no maker note (that one needs the make).
QString WriteCameraJpeg(const QString& folder)
{
    FIBITMAP* bitmap = FreeImage_Allocate(64, 48, 24);
    const std::vector<uint8_t> bytes = jpegWithExif(bitmap, exifCameraBlock(false));
    // The JPEG bytes are held in the vector, so the bitmap can be freed before writing.
    FreeImage_Unload(bitmap);
    const QString path = folder + "/kamera.jpg";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    // The QFile closes when it goes out of scope on return, so the data is on disk before the dock
    // opens the path.
    return path;
}

QString Rows(int count)
{
    QString table = "<table>";
    for (int i = 0; i < count; ++i)
        table += "<TR><TD>Tag</TD><TD>Wert</TD></TR>";
    return table + "</table>";
}

QList<int> ShownSections(const HDRExifDockwidget& dock)
{
    QList<int> shown;
    // Sections are reported as i + 1, so the first one is 1.
    for (int i = 0; i < HDRExifDockwidget::SectionCount; ++i)
        if (!dock.section(i)->isHidden())
            shown << i + 1;
    return shown;
}
} // namespace

using ExifDockTest = DockTest;

TEST_F(ExifDockTest, ACameraJpegShowsItsThreeSectionsTheFirstTwoOpen)
{
    QTemporaryDir folder;
    CExposure exposure;
    exposure.m_sFilePath = WriteCameraJpeg(folder.path());
    exposure.m_sFileName = "kamera.jpg";
    HDRExifDockwidget dock("Exif-Informationen", nullptr);
    {
        CoutCapture quiet;
        // The output from reading the file is captured, which keeps the test log quiet.
        dock.showExposureSeries(&exposure);
    }
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: kamera.jpg");
    EXPECT_EQ(ShownSections(dock), QList<int>({1, 2, 3}));
    EXPECT_TRUE(dock.section(0)->IsOpened());
    EXPECT_TRUE(dock.section(1)->IsOpened());
    EXPECT_FALSE(dock.section(2)->IsOpened());
    EXPECT_EQ(dock.section(0)->titleLabel()->text(), "Exif - main info");
    EXPECT_EQ(dock.section(2)->titleLabel()->text(), "Exif GPS");
    EXPECT_TRUE(dock.browser(0)->toPlainText().contains("NIKON D800"));
    // The GPS section is shown but starts collapsed, so it is only 50 high.
    EXPECT_EQ(dock.section(2)->height(), 50);
}

TEST_F(ExifDockTest, AnExposureWithoutMetadataHidesEverySection)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/leer.png";
    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 24);
    // The PNG is saved with no metadata, so no section has content.
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(bitmap);
    CExposure exposure;
    exposure.m_sFilePath = path;
    exposure.m_sFileName = "leer.png";
    HDRExifDockwidget dock("Exif-Informationen", nullptr);
    {
        CoutCapture quiet;
        dock.showExposureSeries(&exposure);
    }
    EXPECT_TRUE(ShownSections(dock).isEmpty());
    // With every section hidden, the content area is 600 by 50 and the dock's width is capped at
    // 620.
    EXPECT_EQ(dock.contentWidget()->height(), 50);
    EXPECT_EQ(dock.contentWidget()->width(), 600);
    EXPECT_EQ(dock.maximumWidth(), 620);
}

TEST_F(ExifDockTest, SectionHeightsFollowTheRowsAndACollapseShrinksAtOnce)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->m_sFileName = "tabellen.jpg";
    // With m_bExifLoaded set and no file path, the dock builds its sections from these maps. Keys
    // 0 and 7 never show, while keys 1 and 8 appear as sections 1 and 8.
    exposure->m_bExifLoaded = true;
    exposure->m_mapExifTitles = {{0, "Comments"}, {1, "Exif - main info"}, {7, "sieben"}, {8, "GEOTIFF"}};
    exposure->m_mapExifHtml = {{0, Rows(3)}, {1, Rows(12)}, {7, Rows(2)}, {8, Rows(1)}};
    HDRExifDockwidget dock("Exif-Informationen", nullptr);
    dock.show();
    dock.showExposureSeries(exposure.get());
    EXPECT_EQ(ShownSections(dock), QList<int>({1, 8})) << "section 7 and the comments never show";
    // Twelve rows give an open section 271 high and one row gives 50, and the content height adds
    // both plus another 50.
    EXPECT_EQ(dock.section(0)->height(), 271);
    EXPECT_EQ(dock.section(7)->height(), 50);
    EXPECT_EQ(dock.contentWidget()->height(), 271 + 50 + 50);

    // The dock keeps its own tables: the exposure may go with its series.
    exposure.reset();
    // One header click collapses section 1 to 50 at once. A second click restores 271, which
    // survives hiding and showing the dock.
    QTest::mouseClick(dock.section(0)->header(), Qt::LeftButton);
    EXPECT_FALSE(dock.section(0)->IsOpened());
    EXPECT_EQ(dock.section(0)->height(), 50);
    EXPECT_EQ(dock.contentWidget()->height(), 50 + 50 + 50);
    QTest::mouseClick(dock.section(0)->header(), Qt::LeftButton);
    EXPECT_EQ(dock.section(0)->height(), 271);
    dock.hide();
    dock.show();
    EXPECT_EQ(dock.section(0)->height(), 271);

    // resetSections opens sections 1 and 2 and closes section 8.
    dock.resetSections();
    EXPECT_TRUE(dock.section(0)->IsOpened());
    EXPECT_TRUE(dock.section(1)->IsOpened());
    EXPECT_FALSE(dock.section(7)->IsOpened());
    EXPECT_EQ(dock.section(7)->height(), 50) << "a reset does not resize";
}

TEST_F(ExifDockTest, TheDockIsSizedWhenShownAndClosingIsReported)
{
    HDRExifDockwidget dock("Exif-Informationen", nullptr);
    // The minimum height is 282 before the dock is shown. Once shown, its width is 282 unless it
    // floats, and its minimum width is 282.
    EXPECT_EQ(dock.minimumHeight(), 282);
    dock.show();
    EXPECT_TRUE(dock.isFloating() || dock.width() == 282);
    EXPECT_EQ(dock.minimumWidth(), 282);
    // A null exposure restores the bare title and hides every section.
    dock.showExposureSeries(nullptr);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen");
    EXPECT_TRUE(ShownSections(dock).isEmpty());
    QSignalSpy closes(&dock, &HDRExifDockwidget::closeClicked);
    // close returns true and emits closeClicked exactly once.
    EXPECT_TRUE(dock.close());
    EXPECT_EQ(closes.count(), 1);
}
