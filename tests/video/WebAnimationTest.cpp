// The before/after wipe shared by both animations, the web page's text, and
// the web export on the real main window: frames written through the image
// writer, the page beside them, opened once.
#include "AnimationExportFixture.h"

#include "video/export/AnimationFrames.h"
#include "video/export/WebAnimationPage.h"

#include <gtest/gtest.h>

#include "app/HDROptionsWindow.h"
#include "toolkit/HDRSlider.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

TEST(AnimationFrames, SplitColumnsAndSidesOfA1003PixelWidePair)
{
    const int width = 1003;
    const int height = 2;
    // Processed pixels hold 1, unprocessed ones 2.
    const std::vector<uint16_t> processed(size_t(width) * height * 3, 1);
    const std::vector<uint16_t> unprocessed(size_t(width) * height * 3, 2);
    struct SCase {
        int frame;
        int column;
        uint16_t left;
        uint16_t right;
    };
    // Frames 0 to 4 wipe with processed pixels left of the split. Frames 5 to 9 have column 0, so
    // every pixel takes the processed right side. Frames 10 to 13 wipe again with the sides
    // swapped. The split is width x k / 5 rounded down, for example 1003 x 3 / 5 = 601.8 -> 601.
    const SCase cases[] = {{0, 0, 1, 2},    {1, 200, 1, 2},  {2, 401, 1, 2},  {3, 601, 1, 2},  {4, 802, 1, 2},
                           {5, 0, 2, 1},    {7, 0, 2, 1},    {9, 0, 2, 1},    {10, 200, 2, 1}, {11, 401, 2, 1},
                           {12, 601, 2, 1}, {13, 802, 2, 1}};
    // One output buffer is reused, so each frame must write every pixel or stale values from the
    // last case fail the check.
    std::vector<uint16_t> frame(processed.size(), 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(AnimationFrameSplit(c.frame, width).column, c.column);
        BuildAnimationFrame(c.frame, processed.data(), unprocessed.data(), width, height, frame.data());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(frame[(size_t(y) * width + x) * 3 + ch], x < c.column ? c.left : c.right)
                        << "x " << x << " y " << y;
    }
}

TEST(AnimationFrames, SizesOfThePageAndTheMovie)
{
    struct SWebCase {
        int width, height, frameWidth, frameHeight;
    };
    // Web frames shrink to fit 1280 x 1024, keeping the aspect and rounding down: 2000 x 1024 /
    // 3000 = 682.7 -> 682. Smaller images are not enlarged.
    for (const SWebCase& c : {SWebCase{4000, 3000, 1280, 960}, SWebCase{2000, 3000, 682, 1024},
                              SWebCase{1024, 768, 1024, 768}}) {
        int w = 0;
        int h = 0;
        WebAnimationFrameSize(c.width, c.height, w, h);
        EXPECT_EQ(QSize(w, h), QSize(c.frameWidth, c.frameHeight)) << c.width << " x " << c.height;
    }
    struct SMovieCase {
        int width, height, w, h, x, y;
    };
    // Movie frames fit an 800 x 600 canvas and are centred in it. A width of 450 leaves (800 -
    // 450) / 2 = 175 on the left, and a height of 450 leaves 75 above.
    for (const SMovieCase& c : {SMovieCase{4000, 3000, 800, 600, 0, 0}, SMovieCase{3000, 4000, 450, 600, 175, 0},
                                SMovieCase{1920, 1080, 800, 450, 0, 75}}) {
        const SMovieFrameGeometry g = MovieAnimationGeometry(c.width, c.height);
        EXPECT_EQ(QRect(g.x, g.y, g.width, g.height), QRect(c.x, c.y, c.w, c.h)) << c.width << " x " << c.height;
    }
}

namespace {
// Builds a page from fixed texts and returns its lines. Every page must use bare line feeds and
// end with the closing html tag.
QStringList webPageLines(const QString& title, const QString& author)
{
    SWebAnimationPageTexts texts;
    texts.pageTitle = "Product Edition - V1.16.03607";
    texts.title = title;
    texts.author = author;
    texts.date = "Sun Dec 13 2026";
    texts.time = "05:20:00";
    texts.madeWith = "Made with";
    texts.home = "www.example.org";
    const QByteArray page = WebAnimationPage(texts);
    EXPECT_FALSE(page.contains('\r'));
    EXPECT_TRUE(page.endsWith("</html>\n"));
    QStringList lines = QString::fromLocal8Bit(page).split('\n');
    lines.removeLast(); // after the last line feed
    return lines;
}
} // namespace

TEST(WebAnimationPageText, CaptionLineByTitleAndAuthor)
{
    struct SCase {
        QString title;
        QString author;
        QString caption; // empty: no caption line
    };
    // An empty title or author drops the separator, and HTML special characters in either are
    // escaped as entities.
    const SCase cases[] = {{"Harbour", "Kim", "Harbour - Kim"},
                           {"", "Kim", "Kim"},
                           {"Harbour", "", "Harbour"},
                           {"", "", ""},
                           {"Rock & Roll <live>", "\"Jo\"", "Rock &amp; Roll &lt;live&gt; - &quot;Jo&quot;"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " / " + c.author.toStdString());
        const QStringList lines = webPageLines(c.title, c.author);
        // The caption is one extra line inserted before the frame div, so every later line moves
        // down by one.
        ASSERT_EQ(lines.size(), c.caption.isEmpty() ? 83 : 84);
        const int shift = c.caption.isEmpty() ? 0 : 1;
        EXPECT_EQ(lines[58], "<font face=Arial,Verdana>");
        if (shift) {
            EXPECT_EQ(lines[59], " <font size=\"6\" color=\"#cfcfcf\"> " + c.caption + "</br>");
        }
        EXPECT_EQ(lines[59 + shift], "<div id=\"frame\">");
        EXPECT_EQ(lines[73 + shift], " <font size=\"4\" color=\"#cfcfcf\">Sun Dec 13 2026, 05:20:00</font></br></br>");
        EXPECT_EQ(lines[74 + shift], " <font size=\"5\" color=\"#cfcfcf\">Made with <a "
                                     "href=\"http://www.example.org\">Product Edition - V1.16.03607</a></font></br>");
        EXPECT_EQ(lines[78 + shift], "    window.onload = function() \t{");
    }
}

TEST(WebAnimationPageText, ScriptAndFrameList)
{
    const QStringList lines = webPageLines("", "");
    EXPECT_TRUE(lines[0].startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\""));
    EXPECT_EQ(lines[1], "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    EXPECT_EQ(lines[3], " <title>Product Edition - V1.16.03607</title>");
    EXPECT_EQ(lines[4], "<SCRIPT language=\"JavaScript\">;");
    EXPECT_EQ(lines[5], "var DelayMs = 1000;");
    // This 14 matches the 14 images listed on the frame line.
    EXPECT_EQ(lines[8], "    AnimationArr[0][1] = 14;");
    EXPECT_EQ(lines[30], "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);");
    // Without a caption this line holds one img per frame, files 0000 to 0013 with ids FP0 to
    // FP13.
    const QString list = lines[72];
    EXPECT_TRUE(list.startsWith("<div id=\"LoadAllImages\"> <img src=\"ImageSequence/0000.jpg\" id=\"FP0\"/>"));
    EXPECT_TRUE(list.endsWith(" <img src=\"ImageSequence/0013.jpg\" id=\"FP13\"/></div>"));
    EXPECT_EQ(list.count("<img "), 14);
}

class WebAnimationExport : public AnimationExportFixture
{
protected:
    // The one export folder made below the target.
    QString ExportFolder() const
    {
        // An empty path means the export made no folder or more than one.
        const QStringList made = QDir(m_target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return made.size() == 1 ? m_target + "/" + made.first() : QString();
    }
};

TEST_F(WebAnimationExport, WritesTheFramesAndThePageAndOpensIt)
{
    OpenPhoto();
    const int before = Counter("m_iWebAnimCreated");
    ProgressRecorder progress;
    // The queued path answers the directory dialog that the export opens.
    m_dialogs.QueuePath(m_target);
    {
        CoutCapture quiet;
        // The arguments are quality, author and title, so the caption comes out as title - author.
        m_window->saveWebAnimation(80, "Kim", "Harbour");
    }
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::Directory);
    // The expected dialog title is the German text.
    EXPECT_EQ(m_dialogs.requests[0].title, "Speicherpfad auswählen");
    EXPECT_EQ(Counter("m_iWebAnimCreated"), before + 1);
    EXPECT_TRUE(progress.Titles().contains("Web-Animation"));

    const QString folder = ExportFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The folder name ends in _html_ followed by eight and six digits.
    EXPECT_TRUE(QRegularExpression("/[^/]+_html_\\d{8}_\\d{6}$").match(folder).hasMatch()) << folder.toStdString();
    QStringList expected;
    for (int n = 0; n < 14; ++n)
        expected << QStringLiteral("ImageSequence/%1.jpg").arg(n, 4, 10, QChar('0'));
    // The tree lists paths relative to the export folder, the subfolder itself included, sorted.
    expected << "ImageSequence" << "Web.html";
    expected.sort();
    EXPECT_EQ(Tree(folder), expected);
    for (int n = 0; n < 14; ++n)
        EXPECT_EQ(JpegSize(folder + QStringLiteral("/ImageSequence/%1.jpg").arg(n, 4, 10, QChar('0'))),
                  QSize(1003, 600));
    const QStringList lines = QString::fromLocal8Bit(Read(folder + "/Web.html")).split('\n');
    EXPECT_EQ(lines.size(), 85); // 84 lines and the empty rest after the last line feed
    EXPECT_TRUE(lines.contains(" <font size=\"6\" color=\"#cfcfcf\"> Harbour - Kim</br>"));
    // The page is opened exactly once, as a local file URL.
    ASSERT_EQ(m_urls.urls.size(), 1u);
    EXPECT_EQ(m_urls.urls[0], QUrl::fromLocalFile(folder + "/Web.html"));
}

TEST_F(WebAnimationExport, ACancelledDialogWritesAndCountsNothing)
{
    OpenPhoto();
    const int before = Counter("m_iWebAnimCreated");
    // Cancelling the directory dialog stops the export before any file, counter change or URL.
    m_dialogs.QueueAccept(false);
    m_window->saveWebAnimation(80, "", "");
    EXPECT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(Counter("m_iWebAnimCreated"), before);
    EXPECT_TRUE(Tree(m_target).isEmpty());
    EXPECT_TRUE(m_urls.urls.empty());
}

TEST_F(WebAnimationExport, AnUnwritableFolderShowsTheWritersErrorAndLeavesNoPage)
{
    OpenPhoto();
    m_dialogs.QueuePath(m_target);
    ProgressRecorder progress;
    {
        CoutCapture quiet;
        UnwritableFolder locked(m_target);
        m_window->saveWebAnimation(80, "", "Harbour");
    }
    int errors = 0;
    // Errors are counted from the progress messages. At least one must carry the German file error
    // prefix.
    for (const auto& [message, overall] : progress.Messages())
        errors += message.strText.startsWith("Dateifehler:");
    EXPECT_GE(errors, 1) << "the image writer reports its error";
    // Only the page's absence is checked, and no URL may be opened.
    for (const QString& entry : Tree(m_target))
        EXPECT_FALSE(entry.endsWith("Web.html")) << entry.toStdString();
    EXPECT_TRUE(m_urls.urls.empty());
}

TEST_F(WebAnimationExport, WithoutASeriesNothingHappens)
{
    // No photo series is open, so neither export asks for a path or opens anything.
    m_window->saveWebAnimation(80, "Kim", "Harbour");
    m_window->saveAnimationVideo(80, "Kim", "Harbour");
    EXPECT_TRUE(m_dialogs.requests.empty());
    EXPECT_TRUE(m_urls.urls.empty());
}

TEST_F(WebAnimationExport, QualityHundredIsTheBestQualityNotTheOptionsSlider)
{
    OpenPhoto(320, 240);
    ASSERT_NE(g_pHDROptionsWindow, nullptr);
    g_pHDROptionsWindow->m_pJpegQualitySlider->setValueFraction(0.0f); // the options say quality 10
    qint64 frameSize[2] = {0, 0};
    const int qualities[2] = {10, 100};
    // Each run exports into its own subfolder, so the first frames of the two runs can be compared
    // by file size.
    for (int i = 0; i < 2; ++i) {
        const QString target = m_target + QStringLiteral("/q%1").arg(qualities[i]);
        ASSERT_TRUE(QDir().mkpath(target));
        m_dialogs.QueuePath(target);
        {
            CoutCapture quiet;
            m_window->saveWebAnimation(qualities[i], "", "");
        }
        const QStringList made = QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(made.size(), 1);
        frameSize[i] = QFileInfo(target + "/" + made.first() + "/ImageSequence/0000.jpg").size();
    }
    EXPECT_GT(frameSize[0], 0);
    // Over twice the bytes at 100 shows the argument, not the slider, sets the JPEG quality.
    EXPECT_GT(frameSize[1], 2 * frameSize[0]) << "quality 100 is far larger than quality 10";
}
