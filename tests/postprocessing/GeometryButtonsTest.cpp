/*
 * Tests the geometry buttons on the dock's parameter pages: copy and paste through the dock's
 * clipboard, clearing, editing in the geometry painter, and the stack-row icons that reflect blend
 * mode and shapes. The fixture builds a main window and a dock inside it, gives the stack two
 * operators and loads it. Dialogs, toolkit options and usage events are replaced by recorders, and
 * the painter's Show is replaced by PPPainterAnswer. The preview-mode flag lives in the
 * CProgramState singleton, so tests that change it rely on TearDown to set it back.
 */
#include "PPStackFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/_QListWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "tools/geometry/CGePaBottomControls.h"
#include "tools/geometry/CGeometryPainter.h"
#include "views/HDRImagePreview.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/ModalRun.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/UsageEventRecorder.h"

#include <QPushButton>

namespace {
using Dock = HDRPostProcessingDockWidget;

// Shape q of a geometry picker from its eight values.
void SetShape(HDRPositionPicker* picker, unsigned q, const float* shape)
{
    // The eight coordinates go first and the shape index q last.
    picker->setQuad(shape[0], shape[1], shape[2], shape[3], shape[4], shape[5], shape[6], shape[7], q);
}

// Answers CGeometryPainter::Show in the painter's place while it lives.
class PPPainterAnswer
{
public:
    explicit PPPainterAnswer(bool answer)
    {
        // While the object lives, Show is answered here. The responder records the global preview
        // flag at the moment of the call and the title it received, makes shape 0 a square from
        // 0.1 to 0.9, and returns the fixed answer. The lambda captures this, which is why copying
        // is deleted.
        CGeometryPainter::SetShowResponder([this, answer](HDRPositionPicker* picker, const QString& title) {
            previewModeDuringShow = CProgramState::Instance()->m_bPreviewMode;
            titles << title;
            const float shape[8] = {0.1f, 0.1f, 0.9f, 0.1f, 0.9f, 0.9f, 0.1f, 0.9f};
            SetShape(picker, 0, shape);
            return answer;
        });
    }
    // The destructor installs an empty responder, ending the replacement when the object goes out
    // of scope.
    ~PPPainterAnswer() { CGeometryPainter::SetShowResponder({}); }
    PPPainterAnswer(const PPPainterAnswer&) = delete;
    PPPainterAnswer& operator=(const PPPainterAnswer&) = delete;
    QStringList titles;
    bool previewModeDuringShow = false;
};
} // namespace

class PPGeometry : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        // Construction output is captured to keep the test log quiet.
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        m_dock = DockWith(PPEditorCatalogue(), m_window.get());
        m_stack.operators() = {PPEntryFor(*m_dock, "MP_calcPixelEverything"),
                               PPEntryFor(*m_dock, "MP_calcPixelSimple")};
        m_dock->loadPostProcessing(&m_stack);
    }
    void TearDown() override
    {
        // The dock is destroyed before the window it was built in. The preview flag is set back to
        // true for later tests, because the edit test turns it off.
        m_dock.reset();
        m_window.reset();
        CProgramState::Instance()->m_bPreviewMode = true;
        PPDockTest::TearDown();
    }
    const SParameterPage& PageOfRow(int row)
    {
        // The row is selected first, then the page is looked up by the operator index that the row
        // maps to.
        m_dock->stackList()->setCurrentRow(row);
        return m_dock->parameterPage(m_dock->operatorIndexForRow(row));
    }
    // The icon name is stored under Qt::UserRole + 1 on the list item.
    QString RowIcon(int row) const { return m_dock->stackList()->item(row)->data(Qt::UserRole + 1).toString(); }

    std::unique_ptr<HDRMainWindow> m_window;
    std::unique_ptr<Dock> m_dock;
    CPostProcessing m_stack;
};

TEST_F(PPGeometry, CopyAndPasteCarryAllShapesIntoAnotherOperator)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    UsageEventRecorder usage;
    const SParameterPage& source = PageOfRow(0);
    float shape[8] = {0.2f, 0.2f, 0.4f, 0.2f, 0.4f, 0.4f, 0.2f, 0.4f};
    // Shape index 3 at eight values per shape starts at value 24, which the clipboard check below
    // reads.
    SetShape(source.vpGeometryPickers[0], 3, shape);
    // Paste stays disabled until something has been copied.
    EXPECT_FALSE(source.vpGeometryPasteButtons[0]->isEnabled());
    CoutCapture out;
    source.vpGeometryCopyButtons[0]->click();
    EXPECT_NE(out.Text().find("corresponding GeometryPicker found"), std::string::npos);
    EXPECT_FLOAT_EQ(m_dock->geometryClipboard()[24], 0.2f);

    const SParameterPage& target = PageOfRow(1);
    EXPECT_TRUE(target.vpGeometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(RowIcon(1), "Layer_00_normal");
    dialogs.QueueAccept(true);
    target.vpGeometryPasteButtons[0]->click();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Geometrien einfügen");
    EXPECT_EQ(dialogs.requests[0].text, "Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?");
    const SPPParameter& geometry = m_stack.operators()[1].Params.last();
    // After the paste is confirmed, all 256 values of the target's last parameter equal the
    // clipboard, and the row icon gains "+selective".
    EXPECT_TRUE(std::equal(geometry.pfValues, geometry.pfValues + 256, m_dock->geometryClipboard().begin()));
    EXPECT_EQ(RowIcon(1), "Layer_00_normal+selective");
    EXPECT_EQ(usage.events, (QStringList{"0708_GeometryEditCopy", "0709_GeometryEditPaste"}));

    // Declined, nothing is pasted.
    const float before = geometry.pfValues[24];
    m_dock->stackList()->setCurrentRow(1);
    float other[8] = {0.7f, 0.7f, 0.8f, 0.7f, 0.8f, 0.8f, 0.7f, 0.8f};
    // A different shape is copied, and the paste is declined. Value 24 of the target must keep the
    // earlier paste.
    SetShape(source.vpGeometryPickers[0], 3, other);
    PageOfRow(0).vpGeometryCopyButtons[0]->click();
    dialogs.QueueAccept(false);
    PageOfRow(1).vpGeometryPasteButtons[0]->click();
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params.last().pfValues[24], before);
}

TEST_F(PPGeometry, ClearAsksAndADeclinedClearOnlyRefreshesTheIcons)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    UsageEventRecorder usage;
    const SParameterPage& page = PageOfRow(1);
    float shape[8] = {0.2f, 0.2f, 0.4f, 0.2f, 0.4f, 0.4f, 0.2f, 0.4f};
    SetShape(page.vpGeometryPickers[0], 0, shape);
    // emitValueUpdated pushes the picker's shape into the operator's last parameter. The icon data
    // is then cleared, so the declined clear can be seen to restore it.
    page.vpGeometryPickers[0]->emitValueUpdated();
    m_dock->stackList()->item(1)->setIcon(QIcon());
    m_dock->stackList()->item(1)->setData(Qt::UserRole + 1, QString());

    dialogs.QueueAccept(false);
    page.vpGeometryClearButtons[0]->click();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Alle Geometrien löschen");
    EXPECT_EQ(dialogs.requests[0].text, "Sollen alle Geometrien für diesen Effekt entfernt werden?");
    EXPECT_EQ(usage.events, QStringList{"0711_GeometryEditDelete"});
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params.last().pfValues[0], 0.2f);
    // A declined clear leaves the values alone but still rebuilds the row icon.
    EXPECT_EQ(RowIcon(1), "Layer_00_normal+selective");

    dialogs.QueueAccept(true);
    page.vpGeometryClearButtons[0]->click();
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params.last().pfValues[0], 0.0f);
    EXPECT_EQ(RowIcon(1), "Layer_00_normal");

    // Without the confirmation nothing is asked.
    options.safety = false;
    SetShape(page.vpGeometryPickers[0], 0, shape);
    page.vpGeometryPickers[0]->emitValueUpdated();
    page.vpGeometryClearButtons[0]->click();
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params.last().pfValues[0], 0.0f);
}

TEST_F(PPGeometry, EditSwitchesThePreviewModeOnForThePainterAndBackWhenItEndsNormally)
{
    UsageEventRecorder usage;
    const SParameterPage& page = PageOfRow(0);
    // Unchecking the preview button clears the global preview flag.
    m_window->m_pImagePreview->previewModeButton()->setChecked(false);
    ASSERT_FALSE(CProgramState::Instance()->m_bPreviewMode);
    {
        PPPainterAnswer painter(true);
        CoutCapture out;
        page.vpGeometryEditButtons[0]->click();
        EXPECT_NE(out.Text().find("CGeometryPainter::Show() -> Return value: 1"), std::string::npos);
        // The flag is on while the painter shows. After an accepted edit it returns to off, and
        // the painter receives the operator title "Alles".
        EXPECT_TRUE(painter.previewModeDuringShow);
        EXPECT_EQ(painter.titles, QStringList{"Alles"});
    }
    EXPECT_FALSE(CProgramState::Instance()->m_bPreviewMode);
    EXPECT_EQ(RowIcon(0), "Layer_00_normal");
    {
        // When the painter returns false, the preview flag stays on.
        PPPainterAnswer painter(false);
        page.vpGeometryEditButtons[0]->click();
    }
    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    EXPECT_EQ(usage.events, (QStringList{"0707_GeometryEditOpen", "0707_GeometryEditOpen"}));
}

TEST_F(PPGeometry, RowIconsFollowTheBlendModeAndTheShapes)
{
    struct SIconCase
    {
        int mode;
        bool shape;
        const char* icon;
        const char* word;
    };
    // Params[1] holds the blend mode and Params[2] a shape value, where 0.5 counts as a shape.
    // Mode 0 gives the normal icon, mode 37 the Layer_02 lighten icon and mode 3 the Layer_01
    // lighten icon. A shape appends "+selective".
    const SIconCase cases[] = {{0, false, "Layer_00_normal", "normal"},
                               {37, false, "Layer_02_lighten", "aktiv"},
                               {37, true, "Layer_02_lighten+selective", "aktiv"},
                               {0, true, "Layer_00_normal+selective", "normal"},
                               {3, false, "Layer_01_lighten", "aktiv"}};
    for (const SIconCase& c : cases) {
        SPPOperator& entry = m_stack.operators()[1];
        entry.Params[1].pfValues[0] = float(c.mode);
        entry.Params[2].pfValues[0] = c.shape ? 0.5f : 0.0f;
        m_dock->updateStackIcons();
        EXPECT_EQ(RowIcon(1), c.icon) << c.mode;
        EXPECT_TRUE(m_dock->stackList()->item(1)->toolTip().contains(QString("Layer Effekt: ") + c.word)) << c.mode;
    }
    // With no parameters at all, the row shows the impossible icon and a tooltip saying the layer
    // is not available.
    m_stack.operators()[1].Params.clear();
    m_dock->updateStackIcons();
    EXPECT_EQ(RowIcon(1), "Layer_xx_impossible");
    EXPECT_TRUE(m_dock->stackList()->item(1)->toolTip().contains("nicht verfügbar"));

    GUI::CComboBox combo(nullptr, false);
    combo.addItem("first");
    // Starting from one item, the fill leaves 67 rows; row 8 carries blend mode 3 as its data. A
    // null combo is also accepted.
    m_dock->fillLayerEffectComboBox(&combo);
    ASSERT_EQ(combo.count(), 67);
    EXPECT_EQ(combo.itemText(8), "Blendmode Multiplizieren");
    EXPECT_EQ(combo.itemData(8, Qt::UserRole).toInt(), 3);
    m_dock->fillLayerEffectComboBox(nullptr);
}

TEST_F(PPGeometry, EachFinishedEditInTheRealPainterRecalculatesOnce)
{
    const SParameterPage& page = PageOfRow(0);
    CGeometryPainter* painter = m_window->m_pGeometryPainter;
    PPRecomputeCounter recomputes;
    bool result = false;
    int afterAdd = -1;
    CoutCapture quiet;
    // RunWhileModal runs the first function, which opens the painter modally, and runs the second
    // while the painter is open. Only the added positive shape causes a recompute; the display
    // change and the finish add none, so the count stays at 1.
    EXPECT_TRUE(RunWhileModal(
        painter, [&] { page.vpGeometryEditButtons[0]->click(); },
        [&] {
            painter->BottomControls()->AddPositiveButton()->click();
            afterAdd = recomputes.count;
            // Selecting and changing the display re-render only.
            painter->BottomControls()->DisplayButton(eSHOW_ALL)->click();
            painter->BottomControls()->FinishButton()->click();
            result = true;
        }));
    EXPECT_TRUE(result);
    EXPECT_EQ(afterAdd, 1);
    EXPECT_EQ(recomputes.count, 1);
    const SPPParameter& geometry = m_stack.operators()[0].Params.last();
    EXPECT_FLOAT_EQ(geometry.pfValues[0], 1.0f);
    EXPECT_FLOAT_EQ(geometry.pfValues[1], 0.25f);
    EXPECT_FLOAT_EQ(geometry.pfValues[6], 0.5f);
}
