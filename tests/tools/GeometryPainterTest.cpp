// The geometry painter on the main window of the main road: a real geometry
// picker, the real canvas render, real mouse, key, enter and leave events.
#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/ModalRun.h"
#include "tests/common/WidgetInput.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "postprocessing/HDRPositionPicker.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/ShortcutRegistry.h"
#include "tools/geometry/CGePaBottomControls.h"
#include "tools/geometry/CGePaTopControls.h"
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"
#include "tools/geometry/CGeometryPainter.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <array>
#include <memory>

// The painter runs on the main window of MainRoadFixture. It edits a geometry picker inside a
// separate group box, whose 32 records start out zeroed.
class GeometryPainter : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        m_box = std::make_unique<QGroupBox>();
        auto* layout = new QVBoxLayout(m_box.get());
        // The box parents the picker, so destroying the box destroys the picker.
        m_picker = new HDRPositionPicker(HDRPositionPicker::eGeometry, "Titel", m_box.get(), 0);
        layout->addWidget(m_picker);
        // Clears each of the 32 records to eight zeros. The first field of a record later reads 1
        // for a positive shape, 2 for a negative one and 0 when empty.
        for (unsigned q = 0; q < 32; ++q)
            m_picker->setQuad(0, 0, 0, 0, 0, 0, 0, 0, q);
    }
    void TearDown() override
    {
        // The test's own painter has the main window as its Qt parent. Deleting it first detaches
        // it from that parent, so the window torn down by the base fixture does not delete it a
        // second time.
        m_own.reset();
        m_box.reset();
        MainRoadFixture::TearDown();
    }
    // The main window's painter, or one of the test's own (whose shortcuts
    // come only from the test's file).
    CGeometryPainter* Painter() const { return m_own ? m_own.get() : m_window->m_pGeometryPainter; }
    CGePaBottomControls* Bottom() const { return Painter()->BottomControls(); }
    CGePaTopControls* Top() const { return Painter()->TopControls(); }
    CGeometryLabel* Canvas() const { return Painter()->Canvas(); }

    // Shows the painter on the picker; `during` acts while it is open.
    bool Run(const std::function<void()>& during)
    {
        // Show blocks while the painter is modal. RunWhileModal runs `during` in the meantime, and
        // the painter's console output is captured so it stays out of the test log.
        bool result = false;
        CoutCapture quiet;
        EXPECT_TRUE(RunWhileModal(Painter(), [&] { result = Painter()->Show(m_picker, "Operator"); }, during));
        return result;
    }
    void Enter()
    {
        const QPointF inside(20, 20);
        // The real cursor is moved as well as the event sent, so the painter's MouseInside sees
        // the pointer inside.
        QCursor::setPos(Painter()->mapToGlobal(QPoint(20, 20)));
        QEnterEvent event(inside, inside, Painter()->mapToGlobal(inside));
        QApplication::sendEvent(Painter(), &event);
    }
    void Leave()
    {
        // Places the cursor 200 px beyond the painter's bottom-right corner before sending the
        // leave event.
        QCursor::setPos(Painter()->geometry().bottomRight() + QPoint(200, 200));
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(Painter(), &event);
    }
    std::array<float, 8> Record(unsigned q) const
    {
        std::array<float, 8> r{};
        // Reads the eight floats of record q, in the same order that setQuad writes them.
        m_picker->getQuad(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], q);
        return r;
    }
    // The options window's checkbox decides whether reset asks for confirmation, as the reset test
    // shows.
    void SetConfirmations(bool on) { m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }

    std::unique_ptr<CGeometryPainter> m_own;
    std::unique_ptr<QGroupBox> m_box;
    HDRPositionPicker* m_picker = nullptr;
};

TEST_F(GeometryPainter, ShowAnswersAndLogsHowThePainterEnded)
{
    {
        CoutCapture out;
        // A null picker is refused: Show returns false, logs a return value of 0 and never shows
        // the painter.
        EXPECT_FALSE(Painter()->Show(nullptr, "Operator"));
        EXPECT_NE(out.Text().find("CGeometryPainter::Show() -> Return value: 0"), std::string::npos);
        EXPECT_FALSE(Painter()->isVisible());
    }
    // The title bar's close after an edit keeps the edit.
    EXPECT_TRUE(Run([&] {
        EXPECT_EQ(Painter()->TitleLabel()->text(), "Operator");
        Bottom()->AddPositiveButton()->click();
        Painter()->close();
    }));
    EXPECT_FLOAT_EQ(Record(0)[0], 1.0f);
    EXPECT_TRUE(Run([&] { Bottom()->FinishButton()->click(); }));
    // Only CloseControlled ends the painter with false; closing from the title bar and Finish both
    // return true.
    EXPECT_FALSE(Run([&] { Painter()->CloseControlled(); }));
    EXPECT_EQ(Painter()->windowTitle(), "Geometry Painter");
}

TEST_F(GeometryPainter, AddingShapesWritesBackAndEnablesTheButtons)
{
    QSignalSpy updated(m_picker, &HDRPositionPicker::valueUpdated);
    Run([&] {
        // With no shape yet, invert and reset are disabled, and so is the roundness slider or its
        // bar.
        EXPECT_FALSE(Bottom()->InvertButton()->isEnabled());
        EXPECT_FALSE(Bottom()->ResetButton()->isEnabled());
        EXPECT_FALSE(Top()->Roundness()->isEnabled() && Top()->Roundness()->Bar()->isEnabled());
        Bottom()->AddPositiveButton()->click();
        // Each added shape writes back once at once, selected, and with the defaults checked
        // below.
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(Canvas()->SelectedIndex(), 0);
        const SGeometryData data = Canvas()->SelectedData();
        EXPECT_FLOAT_EQ(data.centreX, 0.5f);
        EXPECT_FLOAT_EQ(data.centreY, 0.5f);
        EXPECT_FLOAT_EQ(data.halfWidth, 0.25f);
        EXPECT_FLOAT_EQ(data.halfHeight, 0.25f);
        EXPECT_EQ(Top()->Roundness()->Value(), 50);
        EXPECT_EQ(Top()->Sharpness()->Value(), 50);
        EXPECT_EQ(Top()->Intensity()->Value(), 100);
        const auto stored = Record(0);
        EXPECT_FLOAT_EQ(stored[0], 1.0f);
        // OnUpdate refreshes the enabled state of the buttons; a single shape leaves nothing to
        // step to with next and previous.
        Painter()->OnUpdate();
        for (QPushButton* b : {Bottom()->InvertButton(), Bottom()->DuplicateButton(), Bottom()->DeleteButton(),
                               Bottom()->ResetButton(), Bottom()->InvertAllButton()})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(Bottom()->SelectNextButton()->isEnabled());
        EXPECT_FALSE(Bottom()->SelectPreviousButton()->isEnabled());
        Bottom()->AddNegativeButton()->click();
        Painter()->OnUpdate();
        EXPECT_TRUE(Bottom()->SelectNextButton()->isEnabled());
        EXPECT_TRUE(Bottom()->SelectPreviousButton()->isEnabled());
        // Brings the count up to 32, the number of records. At that point add and duplicate are
        // disabled, and the 32 writes match one per added shape.
        for (int k = 2; k < 32; ++k)
            Bottom()->AddPositiveButton()->click();
        Painter()->OnUpdate();
        EXPECT_EQ(Canvas()->GeometryCount(), 32);
        EXPECT_FALSE(Bottom()->AddPositiveButton()->isEnabled());
        EXPECT_FALSE(Bottom()->AddNegativeButton()->isEnabled());
        EXPECT_FALSE(Bottom()->DuplicateButton()->isEnabled());
        EXPECT_EQ(updated.count(), 32);
        Bottom()->FinishButton()->click();
    });
    EXPECT_FLOAT_EQ(Record(1)[0], 2.0f);
    EXPECT_FLOAT_EQ(Record(31)[0], 1.0f);
}

TEST_F(GeometryPainter, SliderDragRendersAndOnlyTheReleaseWritesBack)
{
    // A stored shape with values between whole percent.
    m_picker->setQuad(1, 0.2f, 0.2f, 0.333f, 0.5f, 0.756f, 0.5f, 0.5f, 0);
    QSignalSpy updated(m_picker, &HDRPositionPicker::valueUpdated);
    Run([&] {
        Canvas()->SelectGeometry(0);
        EXPECT_EQ(Top()->Sharpness()->Value(), 33);
        EXPECT_EQ(Top()->Intensity()->Value(), 76);
        Painter()->OnUpdate();
        QSlider* bar = Top()->Roundness()->Bar();
        const QPoint middle = bar->rect().center();
        QSignalSpy rendered(Canvas(), &CGeometryLabel::SigUpdate);
        QSignalSpy topUpdate(Top(), &CGePaTopControls::SigUpdate);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, middle);
        // While the bar is dragged, the top controls signal and the shape's roundness changes, but
        // the picker is not written to.
        SendMouseMove(bar, middle + QPoint(60, 0), Qt::LeftButton);
        EXPECT_GE(topUpdate.count(), 1);
        EXPECT_EQ(updated.count(), 0);
        EXPECT_GT(Canvas()->Shape(0).Data().roundness, 0.5f);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, middle + QPoint(60, 0));
        EXPECT_EQ(updated.count(), 1);
        const auto stored = Record(0);
        EXPECT_FLOAT_EQ(stored[4], float(Top()->Roundness()->Value()) / 100.0f);
        // On release all three values are written back as whole percents, so 0.333 becomes 0.33
        // and 0.756 becomes 0.76.
        EXPECT_FLOAT_EQ(stored[3], 0.33f);
        EXPECT_FLOAT_EQ(stored[5], 0.76f);
        Bottom()->FinishButton()->click();
    });
}

TEST_F(GeometryPainter, ResetAsksUnlessConfirmationsAreOff)
{
    DialogRecorder dialogs;
    SetConfirmations(true);
    Run([&] {
        Bottom()->AddPositiveButton()->click();
        Bottom()->AddNegativeButton()->click();
        Painter()->OnUpdate();
        QSignalSpy updated(m_picker, &HDRPositionPicker::valueUpdated);
        // The queued answer declines the dialog, so both shapes and the picker stay unchanged.
        dialogs.QueueAccept(false);
        Bottom()->ResetButton()->click();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, "Alle Geometrien löschen");
        EXPECT_EQ(dialogs.requests[0].text, "Sollen alle Geometrien wirklich gelöscht werden?");
        EXPECT_EQ(Canvas()->GeometryCount(), 2);
        EXPECT_EQ(updated.count(), 0);
        SetConfirmations(false);
        // With confirmations off, reset clears at once, asks nothing and writes back once.
        Bottom()->ResetButton()->click();
        EXPECT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(Canvas()->GeometryCount(), 0);
        EXPECT_EQ(updated.count(), 1);
        Bottom()->FinishButton()->click();
    });
    EXPECT_FLOAT_EQ(Record(0)[0], 0.0f);
    EXPECT_FLOAT_EQ(Record(1)[0], 0.0f);
}

TEST_F(GeometryPainter, ShortcutsActOnlyWithThePointerInside)
{
    const QString file = m_home.Path() + "/shortcuts.ini";
    // moveDown is left empty on purpose, and the file holds two bottom-control shortcuts:
    // deleteSelected and displayAll.
    Write(file, "[GeometryPainter]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
                "moveDown=\ndeleteSelected=Del\ndisplayAll=Alt+3\n");
    m_own = std::make_unique<CGeometryPainter>(m_window.get());
    {
        // The registry exists only while the shortcuts are created; the painter keeps no use of it
        // afterwards.
        ShortcutRegistry registry(file);
        Painter()->CreateShortCuts(&registry);
    }
    EXPECT_EQ(Painter()->MoveShortcut(3), nullptr); // moveDown has no key
    EXPECT_EQ(Bottom()->Shortcuts().size(), 2);
    // A 400 x 300 photo gives the canvas a real image to move the shape on.
    Open({Photo("bild.png", 400, 300)});
    QSignalSpy updated(m_picker, &HDRPositionPicker::valueUpdated);
    Run([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Painter()));
        Bottom()->AddPositiveButton()->click();
        Enter();
        ASSERT_TRUE(Painter()->MouseInside());
        ASSERT_FALSE(Painter()->MoveShortcut(9)->signalsBlocked());
        const struct
        {
            Qt::KeyboardModifiers modifiers;
            Qt::Key key;
            QPoint step;
        } keys[] = {{Qt::ControlModifier, Qt::Key_Right, {10, 0}},
                    {Qt::ShiftModifier, Qt::Key_Left, {-5, 0}},
                    {Qt::NoModifier, Qt::Key_Up, {0, -1}},
                    {Qt::NoModifier, Qt::Key_Down, {0, 0}}};
        // Ctrl moves 10 px, Shift 5 and no modifier 1. Down has no key, so it neither moves nor
        // writes back.
        for (const auto& key : keys) {
            const QPoint before = Canvas()->Shape(0).CentrePixel();
            const int writes = int(updated.count());
            QTest::keyClick(Painter(), key.key, key.modifiers);
            EXPECT_EQ(Canvas()->Shape(0).CentrePixel(), before + key.step) << key.key;
            EXPECT_EQ(updated.count(), writes + (key.step.isNull() ? 0 : 1)) << key.key;
        }
        // During a drag a move key writes back without moving.
        Canvas()->Shape(0).SetState(eMOVING);
        const QPoint held = Canvas()->Shape(0).CentrePixel();
        int writes = int(updated.count());
        QTest::keyClick(Painter(), Qt::Key_Right);
        EXPECT_EQ(Canvas()->Shape(0).CentrePixel(), held);
        EXPECT_EQ(updated.count(), writes + 1);
        Canvas()->Shape(0).SetState(eSELECTED);

        QTest::keyClick(Painter(), Qt::Key_3, Qt::AltModifier);
        EXPECT_EQ(Bottom()->DisplayMode(), eSHOW_ALL);

        Leave();
        EXPECT_FALSE(Painter()->MouseInside());
        writes = int(updated.count());
        // With the pointer outside, move and delete keys change nothing and write nothing.
        QTest::keyClick(Painter(), Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(Painter(), Qt::Key_Delete);
        EXPECT_EQ(updated.count(), writes);
        EXPECT_EQ(Canvas()->GeometryCount(), 1);
        // Outside, the canvas shows the plain image: no shape outline is drawn.
        const QImage outside = Canvas()->grab().toImage();
        Enter();
        const QImage inside = Canvas()->grab().toImage();
        // The two grabs differ because the outline is drawn only while the pointer is inside.
        EXPECT_NE(outside, inside);
        QTest::keyClick(Painter(), Qt::Key_Delete);
        EXPECT_EQ(Canvas()->GeometryCount(), 0);
        Bottom()->FinishButton()->click();
    });
}

TEST_F(GeometryPainter, StrengthMenuStandsAboveTheClickAndPersists)
{
    Open({Photo("bild.png", 400, 300)});
    QSignalSpy updated(m_picker, &HDRPositionPicker::valueUpdated);
    Run([&] {
        Bottom()->AddPositiveButton()->click();
        Enter();
        Bottom()->DisplayButton(eSHOW_ALL)->click();
        EXPECT_EQ(Painter()->DisplayMode(), eSHOW_ALL);
        const QImage normal = Canvas()->grab().toImage();
        const int writes = int(updated.count());
        QStringList texts;
        QString checked;
        // The timer is queued before the context-menu event, so it runs while the menu is open. It
        // records the entries and the checked one, then picks the first entry with Return.
        QTimer::singleShot(50, [&] {
            QMenu* menu = Bottom()->OpenMenu();
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions()) {
                texts << a->text();
                if (a->isChecked())
                    checked = a->text();
            }
            menu->setActiveAction(menu->actions()[0]);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        GUI::CContextMenuPushButton* all = Bottom()->DisplayButton(eSHOW_ALL);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), all->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(all, &event);
        EXPECT_EQ(texts, (QStringList{"Darstellung stark", "Darstellung normal", "Darstellung schwach"}));
        EXPECT_EQ(checked, "Darstellung normal");
        // "Darstellung stark" sets the display strength to 0.7 and changes the drawn canvas, but
        // nothing is written back to the picker.
        EXPECT_FLOAT_EQ(Painter()->DisplayStrength(), 0.7f);
        EXPECT_NE(Canvas()->grab().toImage(), normal);
        EXPECT_EQ(updated.count(), writes);
        Bottom()->FinishButton()->click();
    });
    Run([&] {
        // Display mode and strength carry over to the next time the painter is shown.
        EXPECT_EQ(Painter()->DisplayMode(), eSHOW_ALL);
        EXPECT_TRUE(Bottom()->DisplayButton(eSHOW_ALL)->isChecked());
        EXPECT_FLOAT_EQ(Painter()->DisplayStrength(), 0.7f);
        Bottom()->FinishButton()->click();
    });
}

TEST_F(GeometryPainter, TimerAndRefreshOnlyWhileVisible)
{
    // While hidden, the painter neither runs its timer nor refreshes.
    EXPECT_FALSE(Painter()->UpdateIfVisible());
    EXPECT_FALSE(Painter()->TimerActive());
    Open({Photo("bild.png", 400, 300)});
    Run([&] {
        EXPECT_TRUE(Painter()->TimerActive());
        const float phase = Canvas()->Phase();
        // Within 250 ms the running timer has moved the canvas phase on.
        QTest::qWait(250);
        EXPECT_NE(Canvas()->Phase(), phase);
        // The pixmap is cleared so the refresh below is seen to render it again.
        Canvas()->setPixmap(QPixmap());
        EXPECT_TRUE(Painter()->UpdateIfVisible());
        EXPECT_FALSE(Canvas()->pixmap().isNull());
        Bottom()->FinishButton()->click();
    });
    EXPECT_FALSE(Painter()->TimerActive());
    EXPECT_FALSE(Painter()->UpdateIfVisible());
}

TEST_F(GeometryPainter, EachRecalculationRefreshesTheShownPainter)
{
    Open({Photo("bild.png", 400, 300)});
    Run([&] {
        Canvas()->setPixmap(QPixmap());
        {
            CoutCapture quiet;
            // A post-processing pass of the main window renders the shown painter's canvas again.
            m_window->updateCurrentPostProcessing();
        }
        EXPECT_FALSE(Canvas()->pixmap().isNull());
        Bottom()->FinishButton()->click();
    });
    // Hidden, the painter is left alone.
    Canvas()->setPixmap(QPixmap());
    {
        CoutCapture quiet;
        m_window->updateCurrentPostProcessing();
    }
    // Once the painter is hidden, the same pass leaves the cleared pixmap empty.
    EXPECT_TRUE(Canvas()->pixmap().isNull());
}
