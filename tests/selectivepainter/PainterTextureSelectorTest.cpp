// The texture selector page of the selective painter, driven with real clicks
// on its cells, their small buttons and the set controls, over user texture
// files written into the temporary per-user folder.
#include "selectivepainter/CSePa_CentralControls.h"
#include "selectivepainter/CSePa_Selector.h"
#include "selectivepainter/CSePa_TextureDatabaseControls.h"
#include "selectivepainter/CSePa_TextureThumbnail.h"
#include "engine/core/MP_State.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// 1024 rows of 1024 * 6 bytes each, which is 6,291,456 bytes. WriteUserTexture checks each file it
// writes against this size, and the load test checks a filled slot against it too.
constexpr qint64 kUserTextureBytes = 1024LL * 1024 * 6;

// Each test gets its own central controls, shown and exposed, on top of the main window fixture
// that supplies m_window, m_work and Photo.
class PainterTextureSelector : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, because the helpers below read the user texture
        // folder from m_window.
        MainRoadFixture::SetUp();
        // The central area takes the view into its stack and owns it.
        m_central = std::make_unique<CSePa_CentralControls>(new QWidget(), nullptr);
        m_central->resize(900, 800);
        m_central->show();
        // Clicks from QTest reach only a mapped window, so the test stops here if the widget never
        // gets exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_central.get()));
    }
    void TearDown() override
    {
        // The central controls are destroyed before the base fixture tears down, the reverse of
        // the order in SetUp.
        m_central.reset();
        MainRoadFixture::TearDown();
    }
    CSePa_Selector* Selector() const { return m_central->Selector(); }
    // Cell ids start at 800, so the file number is id - 800, padded to three digits. For example,
    // 803 gives "sp_003.dat" and 863 gives "sp_063.dat".
    QString TextureFile(int id) const
    {
        return m_window->userTextureFolder() + QString::asprintf("sp_%03d.dat", id - 800);
    }
    // A grey raw RGB48 texture of the user texture size.
    bool WriteUserTexture(int id) const
    {
        // The folder may not exist yet in a fresh per-user location. mkpath creates it with any
        // missing parents.
        QDir().mkpath(m_window->userTextureFolder());
        QFile file(TextureFile(id));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Every byte of every row is 0x40. A short or failed write shows up as a size different
        // from kUserTextureBytes, and the callers ASSERT on the return value.
        const QByteArray row(1024 * 6, char(0x40));
        for (int y = 0; y < 1024; ++y)
            file.write(row);
        return file.size() == kUserTextureBytes;
    }
    void Open(int id)
    {
        // Output logged while the page opens is captured so it stays out of the test output. The
        // short wait then lets queued events run before the caller inspects the page.
        CoutCapture quiet;
        m_central->OnOpenSelector(id);
        QTest::qWait(10);
    }
    void ClickCell(int index, QPoint at = QPoint(32, 32))
    {
        // The position is in cell coordinates. The default (32, 32) lands inside the cell, away
        // from its edges.
        QTest::mouseClick(Selector()->Cell(index), Qt::LeftButton, {}, at);
    }
    void ClickOverlay(int index, int overlay)
    {
        // The click is sent to the cell itself, at the centre of the overlay's rectangle. This
        // means the cell's own mouse handling decides which button, if any, was hit.
        ClickCell(index, Selector()->Cell(index)->Overlay(overlay)->Rect().center());
    }

    std::unique_ptr<CSePa_CentralControls> m_central;
};

TEST_F(PainterTextureSelector, PicksAndClosingReportTheTexture)
{
    struct Case
    {
        int openedWith;
        int clickedCell; // -1: the back button instead of a cell
        QList<int> reported;
    };
    // Each case is {opened with, clicked cell, reported ids}. An opened value of -1 opens with no
    // texture. {803, -1, {803}}: opened on 803, the back button reports 803. {-1, -1, {}}: back
    // with nothing open reports nothing. {810, 63, {863}}: cell 63 reports 800 + 63.
    const Case cases[] = {{-1, 5, {805}}, {803, 5, {805}}, {803, -1, {803}}, {-1, -1, {}}, {810, 63, {863}}};
    for (const Case& c : cases) {
        // The trace label combines both numbers, for example 803 * 100 + 5 = 80305, or -1 * 100 -
        // 1 = -101.
        SCOPED_TRACE(c.openedWith * 100 + c.clickedCell);
        // New spies for each case keep the counts per case. Opening gives one stop and one update,
        // and closing must add exactly one more update.
        QSignalSpy stops(m_central.get(), &CSePa_CentralControls::SigStopPainting);
        QSignalSpy updates(m_central.get(), &CSePa_CentralControls::SigUpdate);
        Open(c.openedWith);
        EXPECT_EQ(m_central->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR);
        EXPECT_TRUE(Selector()->isVisible());
        EXPECT_TRUE(m_central->BackButton()->isEnabled());
        EXPECT_EQ(stops.count(), 1);
        ASSERT_EQ(updates.count(), 1);
        // These spies are made after Open, so they count only what the click or the back button
        // causes.
        QSignalSpy picks(Selector(), &CSePa_Selector::SigTextureSelect);
        QSignalSpy closes(Selector(), &CSePa_Selector::SigClose);
        {
            CoutCapture quiet;
            if (c.clickedCell >= 0)
                ClickCell(c.clickedCell);
            else
                QTest::mouseClick(m_central->BackButton(), Qt::LeftButton);
        }
        QList<int> reported;
        // The first signal argument is the texture id. Collecting them all also catches a doubled
        // pick.
        for (const QList<QVariant>& args : picks)
            reported.append(args.at(0).toInt());
        EXPECT_EQ(reported, c.reported);
        // Every case closes exactly once and returns to the view page, whether it ended with a
        // cell or the back button.
        EXPECT_EQ(closes.count(), 1);
        EXPECT_EQ(m_central->CurrentPage(), CSePa_CentralControls::ePAGE_VIEW);
        EXPECT_EQ(updates.count(), 2);
    }
}

TEST_F(PainterTextureSelector, TheOpenedTextureIsShownSelectedAndInvalidCellsOnlyLog)
{
    // 806 is cell index 6, so only that cell may be flagged as selected. Cell i holds id 800 + i.
    Open(806);
    for (int i = 0; i < Selector()->CellCount(); ++i) {
        const CSePa_TextureThumbnail* cell = Selector()->Cell(i);
        EXPECT_EQ(cell->m_Content.m_iTextureId, 800 + i);
        EXPECT_EQ(cell->m_Content.m_bSelected, i == 6);
        EXPECT_EQ(cell->DrawnForm(), CSePa_Thumbnail::eFORM_TEXTURE);
        EXPECT_TRUE(cell->isEnabled());
    }
    EXPECT_EQ(Selector()->CellCount(), 64);
    QSignalSpy picks(Selector(), &CSePa_Selector::SigTextureSelect);
    QSignalSpy closes(Selector(), &CSePa_Selector::SigClose);
    CoutCapture log;
    // With 64 cells, 64 is one past the last index and -1 is one before the first. Neither call
    // reports a pick. Between them one close is seen, and the log names only the raw index, with
    // no "Index:" line.
    Selector()->OnTextureSelect(64);
    Selector()->OnTextureDelete(-1);
    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_NE(log.Text().find("CSePa_Selector::OnTextureSelect() -> 64"), std::string::npos);
    EXPECT_NE(log.Text().find("CSePa_Selector::OnTextureDelete() -> -1"), std::string::npos);
    EXPECT_EQ(log.Text().find("Index:"), std::string::npos);
}

TEST_F(PainterTextureSelector, AnExistingTextureHasTheAccentBorderUntilDeletedThroughItsButtons)
{
    ASSERT_TRUE(WriteUserTexture(803));
    // 0x12A4F0 splits into 0x12, 0xA4 and 0xF0, which are 18, 164 and 240. These are the numbers
    // expected in the border style sheet below.
    MP_UI_SetAccentColor(0x12A4F0);
    Open(-1);
    const QString border = "QWidget { border-color: rgb( 18, 164, 240 ); }";
    // Cell 3 has its file on disk and so gets the accent border. Cell 4 has no file and keeps an
    // empty style sheet.
    EXPECT_EQ(Selector()->Cell(3)->styleSheet(), border);
    EXPECT_TRUE(Selector()->Cell(3)->m_Content.m_bExists);
    EXPECT_TRUE(Selector()->Cell(4)->styleSheet().isEmpty());
    EXPECT_TRUE(Selector()->HasAnyTexture());

    CSePa_TextureThumbnail* cell = Selector()->Cell(3);
    // While the menu is closed only the open button is shown. Delete is not reachable yet.
    EXPECT_TRUE(cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_OPEN));
    EXPECT_FALSE(cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_DELETE));
    QSignalSpy picks(Selector(), &CSePa_Selector::SigTextureSelect);
    // A press on the hidden delete button is a press on the cell: nothing is deleted.
    {
        CoutCapture quiet;
        ClickOverlay(3, CSePa_TextureThumbnail::eOVL_OPEN);
    }
    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(m_central->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR);
    // Opening the menu swaps the open button for the four action buttons. It picks no texture and
    // stays on the selector page.
    EXPECT_FALSE(cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_OPEN));
    for (int o : {CSePa_TextureThumbnail::eOVL_LOAD, CSePa_TextureThumbnail::eOVL_SAVE,
                  CSePa_TextureThumbnail::eOVL_DELETE, CSePa_TextureThumbnail::eOVL_CLOSE})
        EXPECT_TRUE(cell->IsOverlayShown(o)) << o;
    {
        CoutCapture log;
        // Delete works on cell 3, which is id 803. The file is removed and the border, the exists
        // flag and HasAnyTexture all clear, with still no pick.
        ClickOverlay(3, CSePa_TextureThumbnail::eOVL_DELETE);
        EXPECT_NE(log.Text().find("CSePa_Selector::OnTextureDelete() -> Index: 803"), std::string::npos);
    }
    EXPECT_EQ(picks.count(), 0);
    EXPECT_FALSE(QFile::exists(TextureFile(803)));
    EXPECT_TRUE(cell->styleSheet().isEmpty());
    EXPECT_FALSE(cell->m_Content.m_bExists);
    EXPECT_FALSE(Selector()->HasAnyTexture());
}

TEST_F(PainterTextureSelector, CloseBringsTheOpenButtonBackAfterItsDelayAndTheResetClosesEveryMenu)
{
    Open(-1);
    CSePa_TextureThumbnail* cell = Selector()->Cell(10);
    {
        CoutCapture quiet;
        ClickOverlay(10, CSePa_TextureThumbnail::eOVL_OPEN);
        ClickOverlay(10, CSePa_TextureThumbnail::eOVL_CLOSE);
    }
    // Right after close, no overlay at all is shown on the cell.
    for (int o = 0; o < CSePa_TextureThumbnail::eOVL_COUNT; ++o)
        EXPECT_FALSE(cell->IsOverlayShown(o)) << o;
    // The open button comes back only after a delay, so this polls for up to 2000 ms instead of
    // checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_OPEN); }, 2000));
    {
        CoutCapture quiet;
        ClickOverlay(20, CSePa_TextureThumbnail::eOVL_OPEN);
        // The reset must close the menu just opened on cell 20, and leave cell 10 with nothing
        // shown, including its open button.
        m_central->OnResetSelector();
    }
    for (int i : {10, 20})
        for (int o = 0; o < CSePa_TextureThumbnail::eOVL_COUNT; ++o)
            EXPECT_FALSE(Selector()->Cell(i)->IsOverlayShown(o)) << i << " " << o;
}

TEST_F(PainterTextureSelector, DimmingStepsTowardsItsTargetAndSparesTexturesAndCorners)
{
    ASSERT_TRUE(WriteUserTexture(812));
    Open(-1);
    Selector()->SetDimTarget(0.5f);
    // The timer is stopped so that each tick is driven by hand, and each tick's result can be
    // checked in turn.
    Selector()->DimTimer()->stop();
    // The levels fall by 0.2 per tick and are clamped at the 0.5 target: 0.8, 0.6, then 0.5 twice.
    const float expected[] = {0.8f, 0.6f, 0.5f, 0.5f};
    for (int tick = 0; tick < 4; ++tick) {
        Selector()->OnDimTimeot();
        EXPECT_NEAR(Selector()->DimLevel(), expected[tick], 1e-6) << tick;
        // The timer is still running after the tick that reaches 0.5. It stops only on the tick
        // after that (tick 3).
        EXPECT_EQ(Selector()->DimTimer()->isActive(), tick < 3) << tick;
        Selector()->DimTimer()->stop();
        for (int i = 0; i < Selector()->CellCount(); ++i) {
            // Cell 12 holds the written texture. Cells 0, 7, 56 and 63 are the corner cells. All
            // of these stay fully opaque while the other cells follow the dim level.
            const bool kept = i == 12 || i == 0 || i == 7 || i == 56 || i == 63;
            EXPECT_NEAR(Selector()->Cell(i)->Opacity(), kept ? 1.0f : expected[tick], 1e-6) << tick << " " << i;
        }
    }
    // Opening the page again brings the dimmed cells back to full opacity.
    Open(-1);
    EXPECT_EQ(Selector()->Cell(1)->Opacity(), 1.0f);
}

TEST_F(PainterTextureSelector, SetControlsNeedATextureToSaveOrResetAndLoadingAsksOnlyOverOne)
{
    for (const bool withTexture : {false, true}) {
        SCOPED_TRACE(withTexture);
        if (withTexture) {
            // The second pass keeps the file from this write. The first pass runs with no user
            // texture at all.
            ASSERT_TRUE(WriteUserTexture(800));
        }
        Open(-1);
        CSePa_TextureDatabaseControls* set = Selector()->SetControls();
        // The set buttons stay hidden until the open button is clicked. The open button then stays
        // disabled until a load finishes.
        EXPECT_FALSE(set->SetButton(CSePa_TextureDatabaseControls::eSET_LOAD)->isVisible());
        QTest::mouseClick(set->OpenButton(), Qt::LeftButton);
        EXPECT_FALSE(set->OpenButton()->isEnabled());
        EXPECT_TRUE(set->SetButton(CSePa_TextureDatabaseControls::eSET_LOAD)->isVisible());
        EXPECT_TRUE(set->SetButton(CSePa_TextureDatabaseControls::eSET_LOAD)->isEnabled());
        // Save and reset are enabled only when at least one user texture exists.
        EXPECT_EQ(set->SetButton(CSePa_TextureDatabaseControls::eSET_SAVE)->isEnabled(), withTexture);
        EXPECT_EQ(set->SetButton(CSePa_TextureDatabaseControls::eSET_RESET)->isEnabled(), withTexture);

        DialogRecorder dialogs;
        // Every dialog is answered with a refusal, so a load never goes through.
        dialogs.defaultAnswer = GUI::SDialogAnswer(false);
        {
            CoutCapture quiet;
            QTest::mouseClick(set->SetButton(CSePa_TextureDatabaseControls::eSET_LOAD), Qt::LeftButton);
        }
        ASSERT_FALSE(dialogs.requests.empty());
        // Over an existing texture, the first request is a question titled like the load button
        // and is not a file chooser. Without a texture, no such question comes first.
        const bool asked = dialogs.requests.front().title == QStringLiteral("Texturdatenbank laden") &&
                           dialogs.requests.front().kind != GUI::EDialogKind::OpenFile;
        EXPECT_EQ(asked, withTexture);
        EXPECT_TRUE(set->OpenButton()->isEnabled());
        EXPECT_FALSE(set->SetButton(CSePa_TextureDatabaseControls::eSET_LOAD)->isVisible());
        // Refusing leaves texture 800 on disk in the second pass.
        EXPECT_EQ(QFile::exists(TextureFile(800)), withTexture);
    }
}

TEST_F(PainterTextureSelector, ResettingTheSetDeletesEveryTextureOnlyWhenConfirmed)
{
    ASSERT_TRUE(WriteUserTexture(801));
    ASSERT_TRUE(WriteUserTexture(840));
    Open(-1);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        DialogRecorder dialogs;
        // The first pass refuses and the second accepts. Both run on the same opened page.
        dialogs.QueueAccept(confirm);
        {
            CoutCapture quiet;
            Selector()->OnResetSet();
        }
        // Exactly one confirmation is asked for each reset, whatever the answer.
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests.front().title, QStringLiteral("Texturdatenbank zurücksetzen"));
        EXPECT_EQ(QFile::exists(TextureFile(801)), !confirm);
        EXPECT_EQ(QFile::exists(TextureFile(840)), !confirm);
        EXPECT_EQ(Selector()->HasAnyTexture(), !confirm);
        // Cell 40 is id 840. Its accent border disappears only once the confirmed reset has
        // deleted the file.
        EXPECT_EQ(Selector()->Cell(40)->styleSheet().isEmpty(), confirm);
    }
}
} // namespace

namespace {
TEST_F(PainterTextureSelector, TheSaveButtonOfACellWritesItsTextureAsAnImage)
{
    ASSERT_TRUE(WriteUserTexture(807));
    {
        CoutCapture quiet;
        // The main window reloads its user textures after the file is written, so the page opens
        // with texture 807 in place.
        m_window->reloadUserTextures();
    }
    Open(-1);
    const QString target = m_work + "/slot807.png";
    DialogRecorder dialogs;
    // The queued path answers the save dialog, so the image is written to the work folder.
    dialogs.QueuePath(target);
    {
        CoutCapture log;
        ClickOverlay(7, CSePa_TextureThumbnail::eOVL_OPEN);
        // The menu has to be opened first, because the save button is shown only while it is open.
        ClickOverlay(7, CSePa_TextureThumbnail::eOVL_SAVE);
        EXPECT_NE(log.Text().find("CSePa_Selector::OnTextureSave() -> Index: 807"), std::string::npos);
    }
    EXPECT_FALSE(dialogs.requests.empty());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(m_central->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR) << "saving picks nothing";
}
} // namespace

TEST_F(PainterTextureSelector, CellButtonsAndSetButtonsCarryThemeIconsAndKeepTheirTips)
{
    Open(-1);
    ASSERT_GT(Selector()->CellCount(), 0);
    // Every cell button on every cell must carry an icon.
    for (int index = 0; index < Selector()->CellCount(); ++index)
        for (int overlay = 0; overlay < CSePa_TextureThumbnail::eOVL_COUNT; ++overlay)
            EXPECT_FALSE(Selector()->Cell(index)->OverlayIcon(overlay).isNull()) << index << " " << overlay;
    const CSePa_TextureDatabaseControls* set = Selector()->SetControls();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->OpenButton()->icon().isNull());
    EXPECT_EQ(set->OpenButton()->toolTip(), QStringLiteral("Texturdatenbank"));
    // The expected tips are in set button order: 0 is load, 1 is save, 2 is reset.
    const QString tips[3] = {QStringLiteral("Texturdatenbank laden"), QStringLiteral("Texturdatenbank speichern"),
                             QStringLiteral("Texturdatenbank zurücksetzen")};
    for (int which = 0; which < 3; ++which) {
        EXPECT_FALSE(set->SetButton(which)->icon().isNull()) << which;
        EXPECT_EQ(set->SetButton(which)->toolTip(), tips[which]);
    }
}

TEST_F(PainterTextureSelector, TheLoadButtonOfACellFillsItsSlotFromAnImage)
{
    const QString image = Photo("Stoff.png", 96, 64);
    // Builds an accepted answer that names the button chosen in a question dialog.
    auto click = [](const QString& button) {
        GUI::SDialogAnswer answer(true);
        answer.text = button;
        return answer;
    };
    struct Case
    {
        const char* name;
        QString chosen;
        QStringList buttons;
        bool filled;
    };
    // Each case answers one file dialog and then one question per listed button. That makes 1, 2
    // and 3 requests. An empty path cancels at the file dialog, and "Abbrechen" cancels at the
    // question.
    const Case cases[] = {
        {"open dialog cancelled", QString(), {}, false},
        {"question cancelled", image, {"Abbrechen"}, false},
        {"filled", image, {"Kein Kantenangleich", "nicht angleichen"}, true},
    };
    Open(-1);
    CSePa_TextureThumbnail* cell = Selector()->Cell(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRecorder dialogs;
        dialogs.QueuePath(c.chosen);
        for (const QString& button : c.buttons)
            dialogs.answers.push_back(click(button));
        {
            CoutCapture log;
            // A cancelled case may leave the menu open, so the open button is clicked only when
            // load is not already shown.
            if (!cell->IsOverlayShown(CSePa_TextureThumbnail::eOVL_LOAD))
                ClickOverlay(5, CSePa_TextureThumbnail::eOVL_OPEN);
            ClickOverlay(5, CSePa_TextureThumbnail::eOVL_LOAD);
            EXPECT_NE(log.Text().find("CSePa_Selector::OnTextureLoad() -> 5"), std::string::npos);
        }
        EXPECT_TRUE(dialogs.answers.empty()) << "every dialog was asked";
        ASSERT_EQ(dialogs.requests.size(), 1 + c.buttons.size());
        // Cell index 5 is id 805. Only the last case creates its file, marks the cell as existing
        // and gives it the border.
        EXPECT_EQ(QFile::exists(TextureFile(805)), c.filled);
        EXPECT_EQ(Selector()->HasAnyTexture(), c.filled);
        EXPECT_EQ(cell->m_Content.m_bExists, c.filled);
        EXPECT_EQ(cell->styleSheet().isEmpty(), !c.filled);
        // Cell 4, next to the filled slot, must stay empty.
        EXPECT_FALSE(Selector()->Cell(4)->m_Content.m_bExists);
    }
    // The 96 x 64 source still yields a file of the full user texture size.
    EXPECT_EQ(QFileInfo(TextureFile(805)).size(), kUserTextureBytes);
    EXPECT_EQ(m_central->CurrentPage(), CSePa_CentralControls::ePAGE_SELECTOR) << "filling a slot picks nothing";
}
