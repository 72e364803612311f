/*
 * Drives the post-processing dock inside a full main window. PresetOf writes a preset file from
 * catalogue entries at their defaults and reads it back into a fresh stack, so the tests see what
 * the preset reader produced. The main window is then handed that stack, and the dock's list,
 * parameter page and slider are checked against it. The first test ends by dragging a slider with
 * the mouse and checks that the value reaches the stack and marks it changed. The second saves a
 * stack holding an operator the dock knows but offers no page for, before and after the dock shows
 * it, and compares the two files byte for byte.
 */
#include "PPStackFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "platform/Helper_StableHash.h"
#include "postprocessing/_QListWidget.h"

#include "tests/common/QtPrinters.h"
#include "tests/common/WidgetInput.h"

#include <QDomDocument>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

namespace {
using Dock = HDRPostProcessingDockWidget;

// The kernel of the first operator of the built-in catalogue with this version.
QString BuiltInKernelOfVersion(const QString& version)
{
    // The catalogue is read from the Qt resource system; if it cannot be opened, the empty result
    // makes the caller's ASSERT fail.
    QFile file(":/operators/PPOperators.xml");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDomDocument document;
    document.setContent(&file);
    const QDomNodeList operators = document.documentElement().elementsByTagName("operator");
    // Returns the kernel of the first element whose version attribute matches, or an empty string
    // when none does.
    for (int i = 0; i < operators.count(); ++i) {
        const QDomElement element = operators.at(i).toElement();
        if (element.attribute("version") == version)
            return element.attribute("kernel");
    }
    return QString();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class PPMainRoad : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        // The dock belongs to the window, so m_dock is a non-owning pointer and only the window is
        // released in TearDown.
        m_dock = m_window->m_pPostProcessingDockWidget;
    }
    void TearDown() override
    {
        // The window and its dock are destroyed before the base fixture's own TearDown runs.
        m_window.reset();
        PPDockTest::TearDown();
    }
    // A preset file of these kernels at their defaults, read back as a stack.
    std::unique_ptr<CPostProcessing> PresetOf(const QStringList& kernels, const QString& path)
    {
        // Callers must pass a first kernel with at least two parameters, because the second one is
        // written below without a check.
        CPostProcessing written;
        for (const QString& kernel : kernels)
            written.operators().append(PPEntryFor(*m_dock, kernel));
        // Fattal's "Intensität" (its second slider) at the catalogue's default.
        written.operators()[0].Params[1].pfValues[0] = 0.501f;
        // The stack is loaded from the saved file rather than returned as written, so callers test
        // what the reader produced.
        EXPECT_TRUE(written.savePresetTo(path, true));
        auto stack = std::make_unique<CPostProcessing>();
        stack->setFilePath(path);
        CoutCapture quiet;
        EXPECT_TRUE(stack->loadPreset());
        return stack;
    }
    std::unique_ptr<HDRMainWindow> m_window;
    Dock* m_dock = nullptr;
};

TEST_F(PPMainRoad, AnAppliedPresetIsListedShownAndEditedWithTheMouse)
{
    const QString path = m_files.path() + "/road.ini";
    std::unique_ptr<CPostProcessing> stack = PresetOf({"MP_calcPixelTMfattal", "MP_calcPixelSharpen"}, path);
    // Expert mode is switched on before SetupDockWidgetByMode, so the layout is built for that
    // mode.
    m_dock->m_pExpertModeButton->setChecked(true);
    m_dock->m_pFinishModeButton->setChecked(false);
    m_dock->SetupDockWidgetByMode();
    m_window->updatePostProcessing(stack.get(), nullptr, false);
    // The window keeps the caller's own object, so values the dock writes are visible through
    // stack.
    EXPECT_EQ(m_window->m_pPostProcessing, stack.get());

    _QListWidget* list = m_dock->stackList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Tonemapping Fattal");
    EXPECT_EQ(list->item(1)->text(), "Schärfen");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(list->item(row)->checkState(), Qt::Checked);
        // The icon name is held in UserRole + 1; with default values both rows carry the normal
        // layer icon.
        EXPECT_EQ(list->item(row)->data(Qt::UserRole + 1).toString(), "Layer_00_normal");
        EXPECT_FALSE(list->item(row)->icon().isNull());
    }
    EXPECT_EQ(list->currentRow(), 0);
    // Pages are indexed by catalogue position, so the row is first mapped to its operator index.
    const int fattal = m_dock->operatorIndexForRow(0);
    EXPECT_EQ(m_dock->parameterStack()->currentIndex(), fattal);
    const SParameterPage& page = m_dock->parameterPage(fattal);
    // The second slider of the catalogue entry, "Intensität"; the first is hidden.
    ASSERT_GE(page.vpSliders.size(), 2);
    const int slot = 1;
    HDRSlider* intensity = page.vpSliders[slot];
    EXPECT_TRUE(intensity->title().contains("Intensit")) << intensity->title().toStdString();
    EXPECT_FALSE(intensity->isHidden());
    EXPECT_NEAR(intensity->valueFraction(), 0.501f, 0.01f); // a slider of 100 steps
    EXPECT_NEAR(stack->operators()[0].Params[slot].pfValues[0], 0.501f, 0.0001f);

    // Drag the handle with the mouse.
    m_window->show();
    m_dock->show();
    auto* bar = intensity->findChild<QSlider*>();
    ASSERT_NE(bar, nullptr);
    // A 200 px groove makes the 60 px drag move the value well past the 0.52 checked below.
    bar->resize(200, bar->sizeHint().height());
    // The flag is cleared first so that changed() reflects the drag alone.
    stack->setChanged(false);
    DragHandle(bar, 60, 6);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    const float stored = stack->operators()[0].Params[slot].pfValues[0];
    EXPECT_GT(stored, 0.52f);
    // Exact equality shows the stack receives the slider's own quantised fraction.
    EXPECT_FLOAT_EQ(stored, intensity->valueFraction());
    EXPECT_TRUE(stack->changed());
}

TEST_F(PPMainRoad, AHiddenOperatorOfAPresetIsSavedAgainUnchanged)
{
    // The kernel is taken from the built-in catalogue by its version attribute rather than named
    // here.
    const QString hiddenKernel = BuiltInKernelOfVersion("14");
    ASSERT_FALSE(hiddenKernel.isEmpty());
    ASSERT_TRUE(m_dock->isKnownKernel(hiddenKernel));
    // The dock knows the kernel, yet its catalogue index is negative, so it has no page in the
    // editor.
    EXPECT_LT(m_dock->findCatalogueIndex(Helper::StableStringHash(hiddenKernel)), 0);

    // A preset naming the hidden operator beside an offered one.
    CPostProcessing written;
    written.operators().append(PPEntryFor(*m_dock, "MP_calcPixelSharpen"));
    SPPOperator hidden;
    hidden.Kernel = hiddenKernel;
    hidden.KernelId = Helper::StableStringHash(hiddenKernel);
    SPPParameter slider;
    slider.eType = eSLIDER;
    slider.pfValues[0] = 0.375f;
    SPPParameter combo;
    combo.eType = eCOMBO;
    // Mode 48 is not among the ids the blend combo offers, so no combo entry could hold it.
    combo.pfValues[0] = 48.0f;
    combo.pfValues[1] = 55.0f;
    hidden.Params = {slider, combo};
    written.operators().append(hidden);
    const QString first = m_files.path() + "/hidden.ini";
    ASSERT_TRUE(written.savePresetTo(first, true));

    CPostProcessing stack;
    stack.setFilePath(first);
    {
        CoutCapture quiet;
        ASSERT_TRUE(stack.loadPreset());
    }
    // What the preset reader made of the file, before the dock sees it.
    const QString reference = m_files.path() + "/hidden-read.ini";
    ASSERT_TRUE(stack.savePresetTo(reference, true));
    m_window->updatePostProcessing(&stack, nullptr, false);
    // With no Name set, the row shows the kernel string.
    EXPECT_EQ(m_dock->stackList()->item(1)->text(), hiddenKernel);
    // Selecting the row and then leaving it runs the page switches that could write widget values
    // into the entry.
    m_dock->stackList()->setCurrentRow(1);
    m_dock->stackList()->setCurrentRow(0);
    const QString second = m_files.path() + "/hidden-again.ini";
    ASSERT_TRUE(stack.savePresetTo(second, true));
    // Byte equality covers every value the preset writer saves for both entries.
    EXPECT_EQ(FileBytes(second), FileBytes(reference));
}
