// The exchange file of a host application: which image elements are read and
// in which order, what a damaged or oversized file gives, and the filter
// hand-over that only the first instance's command line may start.
#include "MainRoadFixture.h"

#include "app/HDRStatistic.h"

#include <QElapsedTimer>

// Each test gets an import folder with two 48 x 32 photo-like pictures named a.png and b.png.
class ExchangeFile : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        m_import = m_work + "/import";
        ASSERT_TRUE(QDir().mkpath(m_import));
        ASSERT_TRUE(WritePhotoLikeImage(m_import + "/a.png", 48, 32));
        ASSERT_TRUE(WritePhotoLikeImage(m_import + "/b.png", 48, 32));
    }
    // Writes name.lif into the work folder; "%IMPORT%" stands for the import folder.
    QString Lif(const QString& name, QByteArray body)
    {
        // The body is a copy, so the replacement does not touch the caller's bytes; the folder
        // name is put in as the file system encodes it.
        body.replace("%IMPORT%", QFile::encodeName(m_import));
        const QString path = m_work + "/" + name + ".lif";
        Write(path, body);
        return path;
    }
    // Reads one usage counter by its key.
    int Counter(const char* key) { return m_window->m_pHDRStatistic->Value(key); }

    QString m_import;
};

namespace {
// Wraps the elements in an XML declaration and the LIF root element.
QByteArray Document(const QByteArray& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LIF>" + elements + "</LIF>\n";
}
} // namespace

TEST_F(ExchangeFile, ImageElementsAreReadByTheirNumberInDocumentOrder)
{
    struct SCase
    {
        const char* name;
        QByteArray body;
        QStringList images; // in the order the loader gets them
        bool invalid;
    };
    const QByteArray import = "<ImportPath>%IMPORT%</ImportPath>";
    // Each case gives a document, the images the loader should get in that order, and whether the
    // parser reports an invalid token.
    const SCase cases[] = {
        {"two images, the second first", Document(import + "<ImageCount>2</ImageCount><Image0001>b.png</Image0001>"
                                                  "<Image0000>a.png</Image0000>"),
         {"b.png", "a.png"}, false},
        {"Image0001 before the count", Document(import + "<Image0001>b.png</Image0001><ImageCount>2</ImageCount>"
                                                "<Image0000>a.png</Image0000>"),
         {"a.png"}, false},
        {"names that are not Image%04d", Document(import + "<ImageCount>3</ImageCount><Image1>b.png</Image1>"
                                                  "<Image00000>b.png</Image00000><Image0000>a.png</Image0000>"
                                                  "<Imagex>b.png</Imagex>"),
         {"a.png"}, false},
        {"a broken document keeps what came before", "<LIF>" + import + "<Image0000>a.png</Image0000><ExportPath>x</Exp",
         {"a.png"}, true},
        {"a damaged count", Document(import + "<ImageCount>2000000000</ImageCount><Image0000>a.png</Image0000>"
                                     "<Image0001>b.png</Image0001>"),
         {"a.png", "b.png"}, false},
        {"a count that is no number", Document(import + "<ImageCount>zwei</ImageCount><Image0000>a.png</Image0000>"),
         {}, false},
    };
    for (const SCase& c : cases) {
        const QString path = Lif("table", c.body);
        const int before = Counter("m_iLIFImagesLoaded");
        CoutCapture out;
        DialogRecorder dialogs;
        QElapsedTimer timer;
        timer.start();
        m_window->InterpretReceivedMessage(path, false);
        // A huge count must not keep the reader busy for 20 seconds.
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
        const std::string log = out.Text();
        // Each expected image is logged as "Path of Image i: " with the import folder and its
        // name, numbered in the order the loader gets them.
        for (qsizetype i = 0; i < c.images.size(); ++i) {
            const std::string line = "Path of Image " + std::to_string(i) + ": " + m_import.toStdString() + "/" +
                                     c.images[i].toStdString() + "\n";
            EXPECT_NE(log.find(line), std::string::npos) << c.name << ": " << line;
        }
        // No line with the next number, so no extra image was passed on.
        EXPECT_EQ(log.find("Path of Image " + std::to_string(c.images.size())), std::string::npos) << c.name;
        EXPECT_EQ(log.find("Invalid token found") != std::string::npos, c.invalid) << c.name;
        // The counter rises by exactly the number of images loaded.
        EXPECT_EQ(Counter("m_iLIFImagesLoaded") - before, c.images.size()) << c.name;
        if (c.images.isEmpty()) {
            // An empty list asks for a series, as the loader does.
            ASSERT_EQ(dialogs.requests.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.requests[0].title, "Bildsequenz laden") << c.name;
        } else {
            ASSERT_NE(m_window->m_pExposureSeries, nullptr) << c.name;
            EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures[0]->GetFileName(), c.images[0]) << c.name;
        }
    }
}

TEST_F(ExchangeFile, ValuesEnterTheWindowAsPlainText)
{
    // The &amp; entity must arrive in the window as a plain ampersand.
    const QString path = Lif("values", Document("<ImportPath>%IMPORT%</ImportPath><Image0000>a.png</Image0000>"
                                                "<ExportPath>/tmp/aus</ExportPath><ExportImage>Bild &amp; Co.tif"
                                                "</ExportImage><SourcePath>/quelle/ordner</SourcePath>"
                                                "<SourceApplication>Photoshop</SourceApplication>"));
    {
        CoutCapture quiet;
        m_window->InterpretReceivedMessage(path, false);
    }
    EXPECT_EQ(m_window->m_strExportImage, "Bild & Co.tif");
    // The source path gains a trailing slash; the export path is kept as written.
    EXPECT_EQ(m_window->m_strSourcePath, "/quelle/ordner/");
    EXPECT_EQ(m_window->m_strExportPath, "/tmp/aus");
    EXPECT_EQ(m_window->m_strImportPath, m_import);
    EXPECT_EQ(m_window->m_strImportApplication, "Photoshop");
    // A document without a PluginType element leaves the plugin type empty.
    EXPECT_TRUE(m_window->m_strPluginType.isEmpty());
    EXPECT_EQ(Counter("m_iLIFImports"), 1);

    // A source path of NA is stored as an empty path.
    const QString na = Lif("na", Document("<ImportPath>%IMPORT%</ImportPath><Image0000>b.png</Image0000>"
                                          "<SourcePath>NA</SourcePath>"));
    {
        CoutCapture quiet;
        m_window->InterpretReceivedMessage(na, false);
    }
    EXPECT_TRUE(m_window->m_strSourcePath.isEmpty());
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures[0]->GetFileName(), "b.png");
    // Outside filter mode the title names the loaded file.
    EXPECT_TRUE(m_window->windowTitle().contains("b.png"));
}

TEST_F(ExchangeFile, AFileAboveAMegabyteLoadsNothing)
{
    QByteArray body = Document("<ImportPath>%IMPORT%</ImportPath><Image0000>a.png</Image0000>");
    // A 2 MiB comment pushes the file over a megabyte; no image may be read and the empty-series
    // dialog appears.
    body.append("<!--" + QByteArray(2 * 1024 * 1024, 'x') + "-->");
    const QString path = Lif("gross", body);
    CoutCapture out;
    DialogRecorder dialogs;
    m_window->InterpretReceivedMessage(path, false);
    EXPECT_EQ(out.Text().find("Path of Image"), std::string::npos);
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Bildsequenz laden");
}

TEST_F(ExchangeFile, AFilterHandOverStartsOnlyFromTheFirstCommandLine)
{
    const QString path = Lif("filter", Document("<ImportPath>%IMPORT%</ImportPath><Image0000>a.png</Image0000>"
                                                "<PluginType>FILTER</PluginType><ExportPath>/tmp/aus</ExportPath>"
                                                "<ExportImage>x.tif</ExportImage>"));
    // Later: a second instance's message is refused with code 4.
    {
        CoutCapture quiet;
        DialogRecorder dialogs;
        UsageEventRecorder usage;
        // receiveMessage is the way a later instance's message arrives: it must show the refusal,
        // send no event and store none of the file's values.
        m_window->receiveMessage(path);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.startsWith("Bilddaten aus dem Filter-Plugin können nicht"));
        EXPECT_TRUE(usage.events.isEmpty());
    }
    EXPECT_FALSE(m_window->isFilterPlugin());
    EXPECT_TRUE(m_window->m_strExportPath.isEmpty());
    EXPECT_TRUE(m_window->m_strExportImage.isEmpty());
    EXPECT_TRUE(m_window->m_strImportPath.isEmpty());
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(Counter("m_iLIFImports"), 0);

    // At start the mode begins.
    {
        CoutCapture quiet;
        UsageEventRecorder usage;
        // true marks the first instance's own command line; only there does filter mode start,
        // with the series loaded and the export path kept.
        m_window->InterpretReceivedMessage(path, true);
        EXPECT_TRUE(usage.events.contains("0002_StartAsFilterPlugin"));
    }
    EXPECT_TRUE(m_window->isFilterPlugin());
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_strExportPath, "/tmp/aus");
    // The title names no document in filter mode.
    EXPECT_FALSE(m_window->windowTitle().contains("a.png"));
}

TEST_F(ExchangeFile, OnlyLightroomWrittenSoIsRecordedAsLightroom)
{
    // Both spellings are stored as given, but only the capitalised one records the import event.
    for (const QString& host : QStringList{"Lightroom", "lightroom"}) {
        const QString path = Lif("host", Document("<ImportPath>%IMPORT%</ImportPath><Image0000>a.png</Image0000>"
                                                  "<SourceApplication>" + host.toUtf8() + "</SourceApplication>"));
        CoutCapture quiet;
        UsageEventRecorder usage;
        m_window->InterpretReceivedMessage(path, false);
        EXPECT_EQ(usage.events.contains("0116_ImportFromLightroom"), host == "Lightroom") << host.toStdString();
        EXPECT_EQ(m_window->m_strImportApplication, host);
    }
}
