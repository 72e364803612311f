// The history view over entries written into a temporary HOME: filtering by
// days back and search text through the real controls, moving through the
// list with the buttons, drags, timeline presses and auto-play, the texts of
// the hovered entry, the empty list, the thumbnail cache, and choosing an
// entry with a double click.
#include "HistoryViewFixture.h"

#include "app/HDROptionsWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/MessageBoxFacts.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_StyleColors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace HistoryFixture;

namespace {
// Lists are compared by file name alone, so the expected values do not depend on the path of the
// temporary HOME.
QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// Chooses the days-back entry with the keyboard, as a user does.
void ChooseDaysBack(GUI::CComboBox* combo, int index)
{
    combo->setFocus();
    // Home goes back to the first item whatever the previous case chose, so after it, index
    // presses of Down land on index.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void TypeSearch(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Select-all and Backspace clear the previous search before typing, so an empty text leaves
    // the field empty; each character then reaches the edit as a key press.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Presses the left button at from, moves to to and releases there.
void Drag(QWidget* target, QPoint from, QPoint to)
{
    // There is just one move between press and release, so the drag is exactly from minus to.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
}

// This is the colour WriteImageEntry gives every thumbnail, so a pixel of exactly this colour
// means the thumbnail was drawn without blending.
bool IsThumbnailGreen(QRgb pixel)
{
    return qRed(pixel) == 40 && qGreen(pixel) == 200 && qBlue(pixel) == 60;
}

using HistoryView = HistoryViewFixture;
} // namespace

// Days-back choices 0 to 5 widen the window. Choice 0 keeps today, 1 adds yesterday, 2 adds the
// project from 20 days back, and 4 adds the one from 100 days back. Undated entries pass every
// choice. An entry without images and the damaged day never pass. The search matches the image
// paths without regard to case, so "IMG" and "img" find the same entries, and the project passes
// "IMG" through its image path.
TEST_F(HistoryView, DaysBackAndSearchTextNarrowTheListsAndTheCaptionsCountThem)
{
    const qint64 today = Today();
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_a_today.ini", {"d:/photos/img_0001.jpg"}, today));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_b_yesterday.ini", {"d:/photos/dsc_0002.jpg"}, today - 1));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_c_undated.ini", {"e:/x/dsc_1.jpg", "e:/other/IMG_0003.tif"},
                                QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_d_old.ini", {"d:/photos/pic.jpg"}, today - 100));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_e_noimages.ini", {}, today));
    // A damaged day long before any other: the difference needs 64 bits.
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_ea_damagedday.ini", {"d:/photos/img_7.jpg"}, -2147483647 - 1));
    // An entry with a ProjectPath key joins the project list, not the image list, even though it
    // holds images.
    ASSERT_TRUE(WriteEntry(m_folder + "hist_f_project.ini", {{"ProjectPath", "d:/p/first.zavaveRudizProject"},
                                                             {"Images", 1},
                                                             {"ImagePath_00000", "d:/photos/img_0009.jpg"},
                                                             {"NumberOfDay", today - 20}}));
    // Not entries: no "hist" in the name, or not ".ini".
    ASSERT_TRUE(WriteImageEntry(m_folder, "photo.ini", {"d:/photos/img_0005.jpg"}, today));
    ASSERT_TRUE(WriteBytes(m_folder + "hist_g.txt", "Images=1\nImagePath_00000=d:/photos/img_0006.jpg\n"));
    Open();
    // The unfiltered list is in name order and still holds the entry without images and the
    // damaged day; only the filtered lists drop them.
    EXPECT_EQ(FileNames(m_view->m_slAllImageEntries),
              QStringList({"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini", "hist_d_old.ini",
                           "hist_e_noimages.ini", "hist_ea_damagedday.ini"}));
    EXPECT_EQ(FileNames(m_view->m_slAllProjectEntries), QStringList({"hist_f_project.ini"}));
    ASSERT_EQ(m_view->m_pDaysBackCombo->count(), 6);
    for (int i = 0; i < m_view->m_pDaysBackCombo->count(); ++i)
        EXPECT_FALSE(m_view->m_pDaysBackCombo->itemIcon(i).isNull()) << i;

    const struct
    {
        int daysIndex;
        QString search;
        QStringList images;
        int projects;
    } cases[] = {
        {0, "", {"hist_a_today.ini", "hist_c_undated.ini"}, 0},
        {1, "", {"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini"}, 0},
        {2, "", {"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini"}, 1},
        {3, "", {"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini"}, 1},
        {4, "", {"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini", "hist_d_old.ini"}, 1},
        {5, "", {"hist_a_today.ini", "hist_b_yesterday.ini", "hist_c_undated.ini", "hist_d_old.ini"}, 1},
        {5, "IMG", {"hist_a_today.ini", "hist_c_undated.ini"}, 1},
        {0, "img", {"hist_a_today.ini", "hist_c_undated.ini"}, 0},
        {5, "dsc", {"hist_b_yesterday.ini", "hist_c_undated.ini"}, 0},
        {5, "nothing like it", {}, 0},
    };
    for (const auto& c : cases) {
        ChooseDaysBack(m_view->m_pDaysBackCombo, c.daysIndex);
        TypeSearch(m_view->m_pSearchEdit, c.search);
        const std::string label = std::to_string(c.daysIndex) + " '" + c.search.toStdString() + "'";
        ASSERT_EQ(m_view->m_pDaysBackCombo->currentIndex(), c.daysIndex) << label;
        EXPECT_EQ(FileNames(m_view->m_slImageEntries), c.images) << label;
        EXPECT_EQ(m_view->m_slProjectEntries.size(), c.projects) << label;
        // The captions count the filtered lists. The image position's maximum is the last index,
        // which is -1 when the search finds nothing.
        EXPECT_EQ(m_view->m_pImageButton->text(), QString("Bilder (%1)").arg(c.images.size())) << label;
        EXPECT_EQ(m_view->m_pProjectButton->text(), QString("Projekte (%1)").arg(c.projects)) << label;
        EXPECT_EQ(m_view->m_ImagePosition.maximum, float(c.images.size() - 1)) << label;
    }
}

TEST_F(HistoryView, TheListStartsAtItsLastEntryAndTheButtonsMoveTheTarget)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(WriteImageEntry(m_folder, QString::asprintf("hist_%02d.ini", i), {"d:/a.jpg"}, QVariant()));
    const Keys project = {{"ProjectPath", "d:/p.zavaveRudizProject"}, {"Images", 1}, {"ImagePath_00000", "d:/a"}};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(WriteEntry(m_folder + QString::asprintf("hist_p%d.ini", i), project));
    Open();
    // At opening, each list targets its last entry while the shown position sits a quarter entry
    // before it: 8.75 of 9, and 0.75 of 1.
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.displayed, 8.75f);
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 9.0f);
    EXPECT_FLOAT_EQ(m_view->m_ProjectPosition.displayed, 0.75f);
    EXPECT_FLOAT_EQ(m_view->m_ProjectPosition.target, 1.0f);

    const struct
    {
        const char* name;
        // A pointer to member lets each row name its button; the loop applies it to the view.
        QPushButton* HDRHistoryView::*button;
        float from;
        float to;
    } cases[] = {
        {"previous page", &HDRHistoryView::m_pPreviousPageButton, 5.0f, 2.0f},
        {"next page", &HDRHistoryView::m_pNextPageButton, 5.0f, 8.0f},
        {"previous", &HDRHistoryView::m_pToPrevButton, 5.5f, 4.0f},
        {"next", &HDRHistoryView::m_pToNextButton, 5.5f, 6.0f},
        {"previous of a whole", &HDRHistoryView::m_pToPrevButton, 5.0f, 4.0f},
        {"start", &HDRHistoryView::m_pToStartButton, 5.0f, 0.0f},
        {"end", &HDRHistoryView::m_pToEndButton, 5.0f, 9.0f},
        {"next page at the end", &HDRHistoryView::m_pNextPageButton, 8.0f, 9.0f},
        {"previous page at the start", &HDRHistoryView::m_pPreviousPageButton, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        m_view->m_ImagePosition.target = c.from;
        QTest::mouseClick(m_view.get()->*c.button, Qt::LeftButton);
        EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, c.to) << c.name;
    }

    // The project list moves on its own once its button is checked.
    m_view->m_ImagePosition.target = 5.0f;
    // The image and project buttons act as a pair: checking one unchecks the other, and the
    // navigation buttons move only the checked list's position.
    QTest::mouseClick(m_view->m_pProjectButton, Qt::LeftButton);
    EXPECT_TRUE(m_view->m_pProjectButton->isChecked());
    EXPECT_FALSE(m_view->m_pImageButton->isChecked());
    QTest::mouseClick(m_view->m_pToStartButton, Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_view->m_ProjectPosition.target, 0.0f);
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 5.0f);
    QTest::mouseClick(m_view->m_pImageButton, Qt::LeftButton);
    EXPECT_TRUE(m_view->m_pImageButton->isChecked());
    EXPECT_FALSE(m_view->m_pProjectButton->isChecked());
}

TEST_F(HistoryView, ADragMovesByItsLengthAndAPressOnTheTimelineJumpsBothStoppingAutoPlay)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(WriteImageEntry(m_folder, QString::asprintf("hist_%02d.ini", i), {"d:/a.jpg"}, QVariant()));
    Open();
    QTest::mouseClick(m_view->m_pAutoPlayButton, Qt::LeftButton);
    ASSERT_TRUE(m_view->m_pAutoPlayButton->isChecked());
    m_view->m_ImagePosition.target = 5.0f;
    // Dragging 350 px to the left moves the target forward by 1.25 entries, which is 280 px per
    // entry in this 1400 px frame. The drag also stops auto-play. Dragging back returns it to 5,
    // since the 20 px of vertical movement adds nothing.
    Drag(Frame(), QPoint(900, 300), QPoint(550, 300));
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 6.25f);
    EXPECT_FALSE(m_view->m_pAutoPlayButton->isChecked());
    Drag(Frame(), QPoint(550, 300), QPoint(900, 320));
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 5.0f);
    // 1290 px would move the target by about 4.6 entries, to 9.6, so it stops at the last index,
    // 9.
    Drag(Frame(), QPoint(1300, 300), QPoint(10, 300));
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 9.0f) << "clamped to the last entry";

    // The timeline strip's bounds are set while a frame is computed, so one frame is rendered
    // before they are read. The strip runs from 10 px above 0.96 of the height to 10 px below the
    // bottom.
    Render();
    EXPECT_EQ(m_view->m_iTimelineTop, int(0.96f * float(H())) - 10);
    EXPECT_EQ(m_view->m_iTimelineBottom, H() + 10);
    QTest::mouseClick(m_view->m_pAutoPlayButton, Qt::LeftButton);
    ASSERT_TRUE(m_view->m_pAutoPlayButton->isChecked());
    // A press inside the strip maps x / W onto the range 0 to 9: a quarter of the width gives
    // 2.25. The press at the strip's top row shows that the top row counts, and the press one row
    // above it changes nothing.
    QTest::mouseClick(Frame(), Qt::LeftButton, Qt::NoModifier, QPoint(W() / 4, H() - 5));
    EXPECT_FLOAT_EQ(m_view->m_ImagePosition.target, 9.0f * 0.25f);
    EXPECT_FALSE(m_view->m_pAutoPlayButton->isChecked());
    QTest::mouseClick(Frame(), Qt::LeftButton, Qt::NoModifier, QPoint(W() - 1, m_view->m_iTimelineTop));
    EXPECT_NEAR(m_view->m_ImagePosition.target, 9.0f * float(W() - 1) / float(W()), 1e-5f);
    QTest::mouseClick(Frame(), Qt::LeftButton, Qt::NoModifier, QPoint(W() / 4, m_view->m_iTimelineTop - 1));
    EXPECT_NEAR(m_view->m_ImagePosition.target, 9.0f * float(W() - 1) / float(W()), 1e-5f) << "above the strip";
}

TEST_F(HistoryView, AutoPlaySwingsFromTheLastEntryTowardsTheFirst)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(WriteImageEntry(m_folder, QString::asprintf("hist_%02d.ini", i), {"d:/a.jpg"}, QVariant()));
    Open();
    QTest::mouseClick(m_view->m_pAutoPlayButton, Qt::LeftButton);
    // Auto-play follows (cos(2 pi phase) + 1) / 2 * 9, starting at 9. The phase grows by 0.007
    // divided by the last index each frame, so after about 200 frames the target is near 7, and
    // the shown position trails behind it but is below 8.
    float phase = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        const float expected = (std::cos(phase * 6.28318530717958647692f) + 1.0f) * 0.5f * 9.0f;
        m_view->calcView();
        ASSERT_NEAR(m_view->m_ImagePosition.target, expected, 1e-3f) << frame;
        phase += 0.007f / 9.0f;
    }
    EXPECT_LT(m_view->m_ImagePosition.displayed, 8.0f);

    // The window's own timer drives it too.
    const float before = m_view->m_ImagePosition.target;
    // Restarting the timer lets the window compute frames by itself during the wait, so the target
    // keeps falling.
    m_view->m_pTimer->start();
    QTest::qWait(300);
    EXPECT_LT(m_view->m_ImagePosition.target, before);
}

TEST_F(HistoryView, TheHoveredEntryIsDescribedAndItsTitleFadesIn)
{
    // 3 + 196 + 4 = 203 characters, far more than a title line at 1400 px holds.
    const QString longPath = "d:/" + QString(196, QChar('x')) + ".jpg";
    ASSERT_EQ(longPath.size(), 203);
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/first.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_1.ini", {longPath}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_2.ini", {"d:/photos/a.jpg", "d:/photos/b.jpg", "d:/photos/c.jpg"},
                                QVariant()));
    // A second write to the same file adds keys beside the images the first write stored, because
    // the settings library keeps the keys already in the file.
    ASSERT_TRUE(WriteEntry(m_folder + "hist_2.ini", {{"Width", 4000},
                                                     {"Height", 3000},
                                                     {"CameraData", "Unknown"},
                                                     {"Date", "12.12.2026"},
                                                     {"Time", "18:30"}}));
    for (int i = 3; i < 7; ++i)
        ASSERT_TRUE(WriteImageEntry(m_folder, QString::asprintf("hist_%d.ini", i), {"d:/more.jpg"}, QVariant()));
    ASSERT_TRUE(WriteEntry(m_folder + "hist_3.ini", {{"CameraData", "Camera X, 35 mm"}, {"Width", 0}}));
    ASSERT_TRUE(WriteEntry(m_folder + "hist_4.ini", {{"CameraData", "an UNKNOWN one"}}));
    Open();
    SteppingClock clock;
    clock.SetStep(40.0);

    // The pointer stays where it is while the resting entry changes, so the hovered entry is
    // whichever thumbnail lies under the fixed point.
    RestAt(2.0f);
    HoverAt(CentreThumbnailPoint());
    QImage frame = Render();
    EXPECT_TRUE(m_view->m_strHoveredEntry.endsWith("/hist_2.ini"));
    EXPECT_TRUE(IsThumbnailGreen(frame.pixel(CentreThumbnailPoint()))) << "hovered at full opacity";
    // The bands show what each text holds. The title is the first path plus the number of further
    // images. The counter is 1-based out of 7. The resolution is 4000 x 3000 = 12.00 megapixels.
    // Camera data holding "Unknown" is hidden, and in row 4 "UNKNOWN" is hidden too, so case is
    // ignored. The added line always shows date and time joined by ", ".
    EXPECT_EQ(TextAt(0.08f), "d:/photos/a.jpg (+2)");
    EXPECT_EQ(TextAt(0.03f), "Eintrag 3 / 7");
    EXPECT_EQ(TextAt(0.13f), "Auflösung: 4000 x 3000  - 12.00 Megapixel");
    EXPECT_EQ(TextAt(0.85f), QString()) << "camera data holding Unknown";
    EXPECT_EQ(TextAt(0.9f), "Hinzugefügt: 12.12.2026, 18:30");
    // The title starts invisible on the frame that first finds the hover. Each further 40 ms frame
    // adds 0.2, and the opacity is capped at 1 after five.
    EXPECT_FLOAT_EQ(m_view->m_fTitleOpacity, 0.0f);
    Render();
    // Each frame measured 40 ms on the stepping clock.
    EXPECT_NEAR(m_view->m_fTitleOpacity, 0.2f, 1e-5f);
    for (int i = 0; i < 5; ++i)
        Render();
    EXPECT_FLOAT_EQ(m_view->m_fTitleOpacity, 1.0f);
    for (const HDRHistoryView::SFrameText& text : m_view->m_vFrameTexts)
        EXPECT_FLOAT_EQ(text.opacity, 1.0f) << text.text.toStdString();

    const struct
    {
        float at;
        QString title;
        QString counter;
        QString resolution;
        QString camera;
    } cases[] = {
        {0.0f, "d:/first.jpg", "Eintrag 1 / 7", "", ""},
        {1.0f, longPath.left(48) + " ... " + longPath.right(48), "Eintrag 2 / 7", "", ""},
        {3.0f, "d:/more.jpg", "Eintrag 4 / 7", "", "Kameradaten: Camera X, 35 mm"},
        {4.0f, "d:/more.jpg", "Eintrag 5 / 7", "", ""},
    };
    for (const auto& c : cases) {
        RestAt(c.at);
        Render();
        EXPECT_EQ(TextAt(0.08f), c.title) << c.at;
        EXPECT_EQ(TextAt(0.03f), c.counter) << c.at;
        EXPECT_EQ(TextAt(0.13f), c.resolution) << c.at;
        EXPECT_EQ(TextAt(0.85f), c.camera) << c.at;
        EXPECT_EQ(TextAt(0.9f), "Hinzugefügt: , ") << c.at;
    }

    // Away from every thumbnail nothing is described.
    HoverAt(QPoint(5, 5));
    Render();
    // Moving off every thumbnail clears the hover, the texts and the shown title, and resets the
    // fade to 0.
    EXPECT_TRUE(m_view->m_strHoveredEntry.isEmpty());
    EXPECT_TRUE(m_view->m_vFrameTexts.empty());
    EXPECT_TRUE(m_view->m_strShownTitle.isEmpty());
    EXPECT_FLOAT_EQ(m_view->m_fTitleOpacity, 0.0f);
}

TEST_F(HistoryView, AProjectEntryIsTitledByItsProjectAndATitleFitsNarrowFrames)
{
    const QString project = "d:/projects/summer/evening_at_the_lake.zavaveRudizProject";
    // WriteEntry writes no thumbnail, so one is written by hand under the name the thumbnail rule
    // gives this entry.
    ASSERT_TRUE(WriteEntry(m_folder + "hist_p.ini", {{"ProjectPath", project},
                                                     {"Images", 2},
                                                     {"ImagePath_00000", "d:/a.jpg"},
                                                     {"ImagePath_00001", "d:/b.jpg"}}));
    ASSERT_TRUE(WriteThumbnail(m_folder + "image_p.png", QSize(64, 48), 40, 200, 60));
    Open(QSize(560, 315));
    QTest::mouseClick(m_view->m_pProjectButton, Qt::LeftButton);
    RestAt(0.0f);
    HoverAt(CentreThumbnailPoint());
    Render();
    // 560 / 14 = 40 characters at most: the first and last 18 are kept.
    EXPECT_EQ(TextAt(0.08f), project.left(18) + " ... " + project.right(18));
    EXPECT_EQ(TextAt(0.03f), "Eintrag 1 / 1");
}

TEST_F(HistoryView, AnEmptyListSaysSoAndDrawsNoTimelineDot)
{
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_1.ini", {"d:/b.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_2.ini", {"d:/c.jpg"}, QVariant()));
    ASSERT_TRUE(WriteEntry(m_folder + "hist_p.ini",
                           {{"ProjectPath", "d:/p.zavaveRudizProject"}, {"Images", 1}, {"ImagePath_00000", "d:/a"}}));
    Open();
    // The timeline line lies at 0.98 of the height. The lambda counts pure white pixels in the
    // seven rows around it.
    const int line = int(0.98f * float(H()));
    auto whiteAroundTheLine = [&](const QImage& frame) {
        int white = 0;
        for (int y = line - 3; y <= line + 3; ++y)
            for (int x = 0; x < W(); ++x)
                white += frame.pixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
        return white;
    };

    RestAt(1.0f);
    QImage frame = Render();
    // The dot's left edge is int((W - 11) * position / maximum) + 1, so position 1 of 2 puts it
    // halfway: 1389 * 0.5 gives 694, plus 1 is 695. It is 6 px square and centred on the line.
    const QRect dot(int(float(W() - 11) * 1.0f / 2.0f) + 1, line - 3, 6, 6);
    EXPECT_EQ(m_view->m_rectTimelineDot, dot);
    EXPECT_EQ(frame.pixel(dot.center()), 0xFFFFFFFFu);
    EXPECT_GT(whiteAroundTheLine(frame), 10);
    EXPECT_EQ(TextAt(0.45f), QString());

    // One project: no dot, and no message either.
    QTest::mouseClick(m_view->m_pProjectButton, Qt::LeftButton);
    frame = Render();
    // With one project the maximum is 0, and neither the dot nor the line is drawn.
    EXPECT_TRUE(m_view->m_rectTimelineDot.isNull());
    EXPECT_EQ(whiteAroundTheLine(frame), 0);
    EXPECT_TRUE(m_view->m_vFrameTexts.empty());

    // A search that finds no project empties the list.
    TypeSearch(m_view->m_pSearchEdit, "nowhere");
    frame = Render();
    EXPECT_EQ(m_view->m_pProjectButton->text(), "Projekte (0)");
    ASSERT_EQ(m_view->m_vFrameTexts.size(), 1U);
    EXPECT_EQ(m_view->m_vFrameTexts[0].text, "keine Einträge gefunden");
    // The message band starts at 0.45 of the height, is 0.1 of the height tall and spans the full
    // width.
    EXPECT_EQ(m_view->m_vFrameTexts[0].band, QRect(0, int(0.45f * float(H())), W(), int(0.1f * float(H()))));
    EXPECT_TRUE(m_view->m_rectTimelineDot.isNull());
    EXPECT_EQ(whiteAroundTheLine(frame), 0);
    // Nothing of the other list is drawn: the row of the thumbnails is background.
    const QRgb background = frame.pixel(3, CentreThumbnailPoint().y());
    for (int x = 0; x < W(); x += 7)
        ASSERT_EQ(frame.pixel(x, CentreThumbnailPoint().y()), background) << x;
}

TEST_F(HistoryView, TheBackgroundRunsFromTheThemeBackgroundTowardsItsSixthShadeInTheLowerHalf)
{
    QColor a;
    QColor b;
    ASSERT_TRUE(GUI::StylePlaceholderColor("STYLE_BACKGROUND", a));
    ASSERT_TRUE(GUI::StylePlaceholderColor("STYLE_BACKGROUND+6", b));
    ASSERT_NE(a, b);
    for (const QSize size : {QSize(560, 315), QSize(480, 191), QSize(1400, 788)}) {
        Open(size);
        const QImage frame = Render();
        // Rows above the middle show the theme background. Below it, each channel moves toward the
        // sixth shade by integer steps of t / h2. With height 191, h2 is 95 and the last row
        // reaches the sixth shade exactly; with even heights the last row stops one step short.
        const int h2 = H() / 2;
        const int line = int(0.98f * float(H()));
        for (int r = 0; r < H(); ++r) {
            // The timeline line is drawn over this row, so the background cannot be checked here.
            if (r == line)
                continue;
            const int t = std::max(0, r - h2);
            const QRgb expected = qRgb(a.red() + t * (b.red() - a.red()) / h2,
                                       a.green() + t * (b.green() - a.green()) / h2,
                                       a.blue() + t * (b.blue() - a.blue()) / h2);
            ASSERT_EQ(frame.pixel(0, r), expected) << size.height() << " row " << r;
            ASSERT_EQ(frame.pixel(W() - 1, r), expected) << size.height() << " row " << r;
        }
        // The view is dropped before the next Open builds a new one at the next size.
        m_view.reset();
    }
}

TEST_F(HistoryView, TheCacheFillsFreeSlotsThenReusesThemInTurn)
{
    Open(QSize(320, 180));
    const QString real = m_home.Path() + "/real.png";
    ASSERT_TRUE(WriteThumbnail(real, QSize(20, 10), 1, 2, 3));
    // The returned value is a slot index. A missing file still takes a slot, holding a null image.
    EXPECT_EQ(m_view->cachedImage(real), 0);
    EXPECT_FALSE(m_view->m_aCache[0].image.isNull());
    for (int i = 1; i < HDRHistoryView::CacheSlotCount; ++i)
        ASSERT_EQ(m_view->cachedImage(QString("/missing/%1.png").arg(i)), i);
    EXPECT_TRUE(m_view->m_aCache[7].image.isNull());
    EXPECT_EQ(m_view->cachedImage(real), 0) << "found, not loaded again";
    // Once every slot is taken, new paths replace slots in turn, starting at 0. Taking slot 0
    // evicts the real thumbnail, and after slot 1 the next slot to replace is 2.
    EXPECT_EQ(m_view->m_iReplaceSlot, 0);
    EXPECT_EQ(m_view->cachedImage("/missing/500.png"), 0) << "the 501st thumbnail";
    EXPECT_EQ(m_view->findCachedImage(real), -1);
    EXPECT_TRUE(m_view->m_aCache[0].image.isNull());
    EXPECT_EQ(m_view->cachedImage("/missing/501.png"), 1);
    EXPECT_EQ(m_view->m_iReplaceSlot, 2);

    m_view->m_aCache[3].path = "twice";
    m_view->m_aCache[7].path = "twice";
    // When two slots hold the same path, the higher slot is found. An empty path is never found.
    EXPECT_EQ(m_view->findCachedImage("twice"), 7);
    EXPECT_EQ(m_view->findCachedImage("never"), -1);
    EXPECT_EQ(m_view->findCachedImage(QString()), -1);

    // Clearing forgets every path and restarts the replacement at slot 0, so the next load goes
    // into slot 0 again.
    m_view->clearImageCache();
    EXPECT_EQ(m_view->m_iReplaceSlot, 0);
    EXPECT_EQ(m_view->findCachedImage("/missing/9.png"), -1);
    EXPECT_EQ(m_view->cachedImage(real), 0);
    EXPECT_FALSE(m_view->m_aCache[0].image.isNull());
}

TEST_F(HistoryView, AThumbnailThatCannotBeLoadedIsNeitherDrawnNorHoverable)
{
    // An empty size writes no thumbnail. hist_0 then gets 300 bytes that are not an image, and
    // hist_1 gets no file at all.
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant(), QSize()));
    ASSERT_TRUE(WriteBytes(m_folder + "image_0.png", QByteArray(300, char(0x5A))));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_1.ini", {"d:/b.jpg"}, QVariant(), QSize()));
    Open();
    for (float at : {0.0f, 1.0f}) {
        RestAt(at);
        HoverAt(CentreThumbnailPoint());
        const QImage frame = Render();
        EXPECT_TRUE(m_view->m_strHoveredEntry.isEmpty()) << at;
        EXPECT_EQ(TextAt(0.08f), QString()) << at;
        const int y = CentreThumbnailPoint().y();
        // The whole thumbnail row matches its first pixel, so nothing was drawn over the
        // background.
        for (int x = 0; x < W(); x += 5)
            ASSERT_EQ(frame.pixel(x, y), frame.pixel(1, y)) << at << " " << x;
    }
    const int slot = m_view->findCachedImage(m_folder + "image_0.png");
    ASSERT_GE(slot, 0);
    // The failed load is still recorded, as a slot holding a null image.
    EXPECT_TRUE(m_view->m_aCache[size_t(slot)].image.isNull());
}

TEST_F(HistoryView, EveryThumbnailIsFoundUnderAHomeWhosePathHoldsHist)
{
    // The HOME path holds "hist". If the thumbnail rule rewrote folders as well as file names, the
    // thumbnail paths would point into a folder that does not exist.
    QTemporaryDir histology(QDir::tempPath() + "/histology-XXXXXX");
    ASSERT_TRUE(histology.isValid());
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", histology.path().toLocal8Bit());
    const QString folder = histology.path() + "/ZavaveRudiz 1/History/";
    ASSERT_TRUE(WriteImageEntry(folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(folder, "hist_1.ini", {"d:/b.jpg"}, QVariant()));
    Open();
    // The entries are listed during Open, so the real HOME can be put back right after it.
    qputenv("HOME", saved);
    ASSERT_EQ(m_view->m_slImageEntries.size(), 2);
    for (float at : {0.0f, 1.0f}) {
        RestAt(at);
        HoverAt(CentreThumbnailPoint());
        const QImage frame = Render();
        EXPECT_EQ(m_view->m_strHoveredEntry, folder + QString("hist_%1.ini").arg(int(at))) << at;
        EXPECT_TRUE(IsThumbnailGreen(frame.pixel(CentreThumbnailPoint()))) << at;
    }
}

TEST_F(HistoryView, ADoubleClickOnAThumbnailChoosesItsEntryAndOnNothingKeepsTheDialogOpen)
{
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_1.ini", {"d:/b.jpg"}, QVariant()));
    Open();
    RestAt(1.0f);
    HoverAt(QPoint(5, 5));
    Render();
    QTest::mouseDClick(Frame(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(m_view->isVisible());
    EXPECT_TRUE(m_view->selectedEntry().isEmpty());

    // The wheel changes nothing.
    const HDRHistoryView::SListPosition before = m_view->m_ImagePosition;
    QTest::mouseClick(m_view->m_pAutoPlayButton, Qt::LeftButton);
    QWheelEvent wheel(QPointF(100, 100), QPointF(Frame()->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The wheel event is marked spontaneous so the view receives it as real user input rather than
    // a synthetic event.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(Frame(), &wheel);
    EXPECT_EQ(m_view->m_ImagePosition.target, before.target);
    EXPECT_EQ(m_view->m_ImagePosition.displayed, before.displayed);
    EXPECT_TRUE(m_view->m_pAutoPlayButton->isChecked());

    HoverAt(CentreThumbnailPoint());
    Render();
    QTest::mouseDClick(Frame(), Qt::LeftButton, Qt::NoModifier, CentreThumbnailPoint());
    // Choosing an entry accepts and hides the dialog, stops auto-play and deletes the timer.
    EXPECT_FALSE(m_view->isVisible());
    EXPECT_EQ(m_view->result(), int(QDialog::Accepted));
    EXPECT_EQ(m_view->selectedEntry(), m_folder + "hist_1.ini");
    EXPECT_FALSE(m_view->m_pAutoPlayButton->isChecked());
    EXPECT_EQ(m_view->m_pTimer, nullptr);
}

namespace {
// The view as a child of a real main window, whose options hold the
// confirmation switch.
class HistoryViewInWindow : public HistoryViewFixture
{
protected:
    void SetUp() override
    {
        HistoryViewFixture::SetUp();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    void TearDown() override
    {
        // The view is a child of the window when Open is given it as parent. Deleting the view
        // first takes it out of the window's children, so the window does not delete it a second
        // time.
        m_view.reset();
        CoutCapture quiet;
        m_window.reset();
    }
    // Only files are listed, in name order, so folders do not count.
    QStringList HistoryFiles() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<HDRMainWindow> m_window;
};
} // namespace

TEST_F(HistoryViewInWindow, ClearingAsksFirstAndNeinChangesNothing)
{
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    ASSERT_TRUE(WriteBytes(m_folder + "notes.txt", "keep"));
    // The confirmation is on by default; it decides whether clearing asks first.
    ASSERT_TRUE(g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->isChecked());
    const QStringList before = HistoryFiles();
    Open(QSize(560, 315), m_window.get());
    RestAt(0.0f);
    Render();
    // Rendering one frame loads the thumbnail into the cache, so the cache can be checked after
    // each answer.
    ASSERT_GE(m_view->findCachedImage(m_folder + "image_0.png"), 0);

    {
        // With false the box is answered with no: files, view and cache stay as they were. With
        // true the entry and its thumbnail go, the other file stays, and the view closes with its
        // cache cleared and no entry chosen.
        MessageBoxFactsRecorder boxes(false);
        QTest::mouseClick(m_view->m_pClearButton, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1U);
        const SMessageBoxFacts& box = boxes.boxes[0];
        EXPECT_EQ(box.title, "History löschen?");
        EXPECT_EQ(box.text, "Wollen Sie alle History Einträge endgültig löschen?");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, QStringList({"Ja", "Nein"}));
        EXPECT_EQ(box.defaultButton, "Ja");
        EXPECT_EQ(box.styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    }
    EXPECT_EQ(HistoryFiles(), before);
    EXPECT_TRUE(m_view->isVisible());
    EXPECT_GE(m_view->findCachedImage(m_folder + "image_0.png"), 0);

    {
        MessageBoxFactsRecorder boxes(true);
        QTest::mouseClick(m_view->m_pClearButton, Qt::LeftButton);
        EXPECT_EQ(boxes.boxes.size(), 1U);
    }
    EXPECT_EQ(HistoryFiles(), QStringList({"notes.txt"}));
    EXPECT_FALSE(m_view->isVisible());
    EXPECT_EQ(m_view->findCachedImage(m_folder + "image_0.png"), -1);
    EXPECT_TRUE(m_view->selectedEntry().isEmpty());
}

TEST_F(HistoryViewInWindow, WithTheConfirmationOffClearingAsksNothing)
{
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_1.ini", {"d:/b.jpg"}, QVariant()));
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    Open(QSize(560, 315), m_window.get());
    MessageBoxFactsRecorder boxes(false);
    QTest::mouseClick(m_view->m_pClearButton, Qt::LeftButton);
    // With the switch off no box appears, and both entries with their thumbnails are deleted right
    // away.
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(HistoryFiles().isEmpty());
    EXPECT_FALSE(m_view->isVisible());
}

TEST_F(HistoryViewInWindow, TheExitButtonClosesWithoutAChoice)
{
    ASSERT_TRUE(WriteImageEntry(m_folder, "hist_0.ini", {"d:/a.jpg"}, QVariant()));
    Open(QSize(560, 315), m_window.get());
    QTest::mouseClick(m_view->m_pExitButton, Qt::LeftButton);
    EXPECT_FALSE(m_view->isVisible());
    EXPECT_EQ(m_view->result(), int(QDialog::Rejected));
    EXPECT_TRUE(m_view->selectedEntry().isEmpty());
    EXPECT_EQ(m_view->m_pTimer, nullptr);
    // The entry and its thumbnail make two files, both untouched by leaving.
    EXPECT_EQ(HistoryFiles().size(), 2);
}
