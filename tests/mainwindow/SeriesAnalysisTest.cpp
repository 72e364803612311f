// The exposure series analysis: the classification, the report, the
// sharpness measure and its window search as plain functions, and the whole
// analysis on the main road with the report box answered.
#include "SeriesToolsFixture.h"

#include "mainwindow/ExposureAnalysis.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

namespace {
// Builds a record whose file name is one-based, e.g. index 0 gives "bild1.jpg", matching the
// numbers the report prints.
SAnalysedImage Analysed(int index, double luminance, double sharpness)
{
    SAnalysedImage image;
    image.index = index;
    image.fileName = QString("bild%1.jpg").arg(index + 1);
    image.luminance = luminance;
    image.sharpness = sharpness;
    return image;
}

// Interleaved RGB where pixel (x, y) is high when x + y is odd and low otherwise, e.g. (0,0) low
// and (1,0) high. All three channels are equal.
std::vector<uint16_t> Checkerboard(int width, int height, uint16_t low, uint16_t high)
{
    std::vector<uint16_t> image(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] = ((x + y) % 2) ? high : low;
    return image;
}
} // namespace

TEST(SeriesAnalysisClasses, BrightnessFollowsTheShadowAndLightThresholds)
{
    const struct
    {
        double luminance;
        int cls;
        const char* text;
    } cases[] = {
        {0.009, -2, " - sehr dunkel"}, {0.015, -1, " - dunkel"},  {0.5, 0, ""},
        {0.92, 1, " - hell"},          {0.96, 2, " - sehr hell"},
    };
    for (const auto& c : cases) {
        std::vector<SAnalysedImage> images = {Analysed(0, c.luminance, 0.5)};
        int luminanceFindings = 0, sharpnessFindings = 0;
        ClassifyAnalysedImages(images, SAnalysisThresholds(), &luminanceFindings, &sharpnessFindings);
        EXPECT_EQ(images[0].luminanceClass, c.cls) << c.luminance;
        EXPECT_EQ(images[0].line, c.text) << c.luminance;
        EXPECT_EQ(luminanceFindings, c.cls != 0 ? 1 : 0) << c.luminance;
        EXPECT_EQ(sharpnessFindings, 0) << "one image has no neighbour";
    }
    // An inactive image keeps class 0.
    std::vector<SAnalysedImage> images = {Analysed(0, 0.001, 0.5)};
    // Inactive images are not classified, even at luminance 0.001. Null counters are also
    // accepted.
    images[0].active = false;
    ClassifyAnalysedImages(images, SAnalysisThresholds(), nullptr, nullptr);
    EXPECT_EQ(images[0].luminanceClass, 0);
}

TEST(SeriesAnalysisClasses, BlurIsJudgedAgainstTheNeighbours)
{
    // The middle image of three, its neighbours at sharpness 1.0; threshold 0.25.
    const struct
    {
        double previous, own, next;
        int cls;
    } cases[] = {
        {1.0, 0.5, 1.0, 2},       // far below both
        {1.0, 0.85, 1.0, 1},      // a little below both
        {1.0, 0.9, 1.0, 0},       // close to the previous one
        {0.0005, 0.5, 1.0, 2},    // the previous one counts as none
        {1.0, 0.0009, 1.0, 0},    // its own sharpness too small to judge
        {0.0005, 0.5, 0.0005, 0}, // no neighbour counts
    };
    for (const auto& c : cases) {
        std::vector<SAnalysedImage> images = {Analysed(0, 0.5, c.previous), Analysed(1, 0.5, c.own),
                                              Analysed(2, 0.5, c.next)};
        int sharpnessFindings = 0;
        ClassifyAnalysedImages(images, SAnalysisThresholds(), nullptr, &sharpnessFindings);
        EXPECT_EQ(images[1].sharpnessClass, c.cls) << c.previous << " " << c.own << " " << c.next;
        // The text appended to the line follows the class: 2, 1 and 0 each have their own suffix.
        EXPECT_EQ(images[1].line, c.cls == 2 ? " - unscharf" : c.cls == 1 ? " - leicht unscharf" : "");
    }
}

TEST(SeriesAnalysisReport, FourteenFlaggedImagesShowTheFirstAndLastFiveWithDotsOnce)
{
    std::vector<SAnalysedImage> images;
    for (int i = 0; i < 14; ++i) {
        images.push_back(Analysed(i, 0.005, 0.5));
        images.back().luminanceClass = -2;
    }
    // With 14 flagged images, numbers 1 to 5 and 10 to 14 are listed (i = 9 is number 10). The six
    // in between are replaced by a single run of dots.
    const QString report = ExposureAnalysisReport(images);
    for (int i = 0; i < 14; ++i) {
        const bool listed = i < 5 || i >= 9;
        // Each listed entry reads ": N - bildN.jpg", with N one-based.
        EXPECT_EQ(report.contains(QString(": %1 - bild%1.jpg").arg(i + 1)), listed) << i;
    }
    EXPECT_EQ(report.count("<br/>.<br/>.<br/>"), 1);
    EXPECT_TRUE(report.endsWith(
        QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: mind. 1 Bild aktiv") + "<br/>"));

    // Both kinds of finding on one image are joined by a comma.
    images.resize(2);
    // After resize(2) both images keep luminance class -2. Image 2 also gets sharpness class 1,
    // and the two findings must be joined by ", ".
    images[1].sharpnessClass = 1;
    EXPECT_TRUE(ExposureAnalysisReport(images).contains(
        QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: Lum -2") + ", " +
        QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: Sharp 1")));
    // No finding among several active images.
    for (SAnalysedImage& image : images)
        image.luminanceClass = image.sharpnessClass = 0;
    EXPECT_TRUE(ExposureAnalysisReport(images).contains(
        QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den "
                                                     "aktiven Bildern der Belichtungsreihe gefunden.")));
}

TEST(SeriesAnalysisMeasure, SharpnessIsZeroOnAFlatImageAndPositiveOnACheckerboard)
{
    EngineScreen screen;
    const int w = 32, h = 24;
    const std::vector<uint16_t> mask(size_t(w) * h, 65535);
    const std::vector<uint16_t> flat(size_t(w) * h * 3, 30000);
    EXPECT_EQ(HDRMainWindow::measureImageSharpness(flat.data(), mask.data(), w, h, 0, w, 0, h), 0.0);
    const std::vector<uint16_t> board = Checkerboard(w, h, 20000, 40000);
    const double sharp = HDRMainWindow::measureImageSharpness(board.data(), mask.data(), w, h, 0, w, 0, h);
    EXPECT_GT(sharp, 0.0);
    // Softer contrast measures less; too dark a board is not measured.
    const std::vector<uint16_t> soft = Checkerboard(w, h, 28000, 32000);
    EXPECT_LT(HDRMainWindow::measureImageSharpness(soft.data(), mask.data(), w, h, 0, w, 0, h), sharp);
    const std::vector<uint16_t> dark = Checkerboard(w, h, 100, 900);
    EXPECT_EQ(HDRMainWindow::measureImageSharpness(dark.data(), mask.data(), w, h, 0, w, 0, h), 0.0);
}

TEST(SeriesAnalysisMeasure, TheWindowSearchKeepsTheEarlierOfTwoEqualWindows)
{
    const int w = 64, h = 48;
    // Uniform: every window scores the same, the first stays.
    std::vector<uint16_t> mask(size_t(w) * h, 30000);
    // Starting from the whole image with best at 0. Uniform detail gives every window the same
    // score, so the first one found, at the origin, must be kept.
    SDetailRect rect{0, w, 0, h};
    double best = 0.0;
    FindMostDetailedRect(mask.data(), w, h, rect, best);
    EXPECT_EQ(rect.x0, 0);
    EXPECT_EQ(rect.x1, 12); // 64 / 8 + 4
    EXPECT_EQ(rect.y0, 0);
    EXPECT_EQ(rect.y1, 9); // 48 / 8 + 3
    // A detailed patch in the lower right wins.
    for (int y = 40; y < 48; ++y)
        for (int x = 56; x < 64; ++x)
            mask[size_t(y) * w + size_t(x)] = 65535;
    // best is reset before the second search; otherwise the earlier score would carry over. The
    // 65535 patch in the last 8 x 8 corner moves the window so it ends at (64, 48).
    best = 0.0;
    FindMostDetailedRect(mask.data(), w, h, rect, best);
    EXPECT_EQ(rect.x1, 64);
    EXPECT_EQ(rect.y1, 48);
}

class SeriesAnalysis : public SeriesToolsFixture
{
};

TEST_F(SeriesAnalysis, OneDarkImageIsReportedAloneAndStaysActive)
{
    const QString dark = m_work + "/dunkel.tiff";
    // One flat 200 x 150 TIFF at 400 of 65535, which is dark enough for class -2.
    ASSERT_TRUE(WriteFlat16(dark, 200, 150, 400));
    Open({dark});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    DialogRecorder dialogs;
    QStringList buttons;
    // When the shown widget is a message box, its button texts are collected so the test can check
    // which actions were offered.
    dialogs.inspect = [&](const GUI::SDialogRequest& request) {
        if (auto* box = qobject_cast<QMessageBox*>(request.widget))
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
    };
    const QString deactivate =
        QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren");
    // The queued click answers the report box with the button that deactivates exposure problems.
    dialogs.answers.push_back(ClickButton(deactivate));
    std::string log;
    {
        CoutCapture out;
        m_window->analyseExposureSeries();
        log = out.Text();
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].label.contains(
        QCoreApplication::translate("HDRMainWindow", "Belichtungsreihenanalyse: Nur 1 Bild aktiv")));
    EXPECT_TRUE(buttons.contains(deactivate)) << buttons.join("|").toStdString();
    EXPECT_FALSE(buttons.contains(
        QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren")));
    EXPECT_NE(log.find(" - sehr dunkel"), std::string::npos) << log;
    EXPECT_NE(log.find("Most detailed rectangle: "), std::string::npos);
    // One luminance finding and no sharpness finding, since a single image has no neighbour to be
    // compared with.
    EXPECT_NE(log.find("luminance_count: 1 - sharpness_count: 0"), std::string::npos) << log;
    // Even after the deactivate button is clicked, the only image stays active. The preview mode
    // is also restored to what it was before.
    EXPECT_TRUE(m_window->m_pExposureSeries->m_vExposures[0]->m_bActive);
    EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, preview);
}

TEST_F(SeriesAnalysis, ResetSwitchesEveryImageOnAndCloseChangesNothing)
{
    Open({Photo("mitte.jpg")});
    CExposure* only = m_window->m_pExposureSeries->m_vExposures[0];
    only->m_bActive = false;
    {
        CoutCapture quiet;
        // Reset switches every exposure back on, including this one that was turned off by hand.
        m_window->resetAnalyseExposureSeries();
    }
    EXPECT_TRUE(only->m_bActive);

    // A normal photo: no finding, one image active; "Schließen" ends at once.
    DialogRecorder dialogs;
    // "Schließen" closes the report box after its single request and leaves the active state as it
    // was.
    dialogs.answers.push_back(
        ClickButton(QCoreApplication::translate("CExposureSeries", "Belichtungsreihenanalyse: Schließen")));
    {
        CoutCapture quiet;
        m_window->analyseExposureSeries();
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(only->m_bActive);
}
