/*
 * Builds the post-processing dock from a generated operator catalogue while standard output is
 * captured, then checks the timing log and the state the new dock starts in. The first test
 * matches the " <ms> ms - <phase>" lines against kDockPhases and reads default values back through
 * the dock's accessors. The second checks that a live dock is in IProject::s_vParticipants and in
 * g_PostProcessingDock, and that destroying it takes it out of both. PPDockAddons adds a main
 * window whose add-on slots name catalogue files in the user's Addons/xml folder, so active
 * add-ons are read after the built-in catalogue.
 */
#include "PPCatalogueFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/IProject.h"
#include "postprocessing/_QListWidget.h"

#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {
// The whole vector is compared for equality, so adding, dropping, renaming or reordering a phase
// in the dock fails the first test.
const std::vector<std::string> kDockPhases = {
    "Clear Data",
    "SetupOptimizerTrends",
    "InitializeEditingMode",
    "InitializeExportArea",
    "InitializeVideoSplitArea",
    "InitializeRadarLabel",
    "InitializeExpertInfoArea",
    "InitializeTonemappingPostprocessList",
    "InitializeGreyConversion",
    "InitializeFilmtypes",
    "InitializeMultipleTonemapping",
    "InitializeStructureDetection",
    "InitializeUnderWaterArea",
    "InitializeOptimizerArea",
    "InitializeColorTones",
    "InitializeStencilPainter",
    "InitializeWebAnimArea",
    "InitializeFilterStack",
    "AddEffectsToStackedWidget",
    "Addons AddEffectsToStackedWidget",
    "AddEffectsToListWidgets",
    "RecalcExpertInfoArea",
    "updateListHeader",
    "SetDynamicStyleSheets",
    "ResetAllFilterButtons",
    "SetupDockWidgetByMode",
};

// The phase names of the lines " <digits> ms - <phase>", in order.
std::vector<std::string> DockPhaseLines(const std::string& text)
{
    // The regex is static, so it is compiled once. regex_match must match the whole line, so the
    // single leading space and " ms - " are required: " 12 ms - Clear Data" yields "Clear Data",
    // while "12 ms - Clear Data" yields nothing.
    static const std::regex phase("^ \\d+ ms - (.+)$");
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, phase))
            found.push_back(match[1]);
    return found;
}

// rfind(start, 0) only looks at position 0, which makes it a prefix test: "Addon XML a successful"
// matches "Addon XML ", but " Addon XML a" does not.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(start, 0) == 0)
            found.push_back(line);
    return found;
}
} // namespace

TEST_F(PPDockTest, ConstructionLogsItsPhasesInOrderAndStartsEmpty)
{
    CoutCapture out;
    // The catalogue has one operator, yet the stack list must stay empty and no post-processing
    // may be current.
    auto dock = DockWith(QStringList{PPOperatorXml("One", "MP_calcPixelOne", "color")});
    const std::string text = out.Text();
    // The add-on phase is logged even though no add-on is present.
    EXPECT_EQ(DockPhaseLines(text), kDockPhases);
    // No add-on line without add-ons, and no main window to ask.
    EXPECT_EQ(text.find("Addon XML"), std::string::npos);
    // Construction sets the global to the new dock, and the registry test checks that destruction
    // clears it.
    EXPECT_EQ(g_PostProcessingDock, dock.get());
    EXPECT_EQ(dock->stackList()->count(), 0);
    EXPECT_EQ(dock->currentPostProcessing(), nullptr);
    // Every optimizer group from 0 to eOptCount - 1 starts with trend 0 and optimum 0.5.
    for (int group = 0; group < HDRPostProcessingDockWidget::eOptCount; ++group) {
        EXPECT_EQ(dock->optimizerEntry(group).fTrend, 0.0f);
        EXPECT_EQ(dock->optimizerEntry(group).fOptimum, 0.5f);
    }
    for (int type = 0; type < 11; ++type)
        for (int slider = 0; slider < 4; ++slider)
            EXPECT_EQ(dock->structureRecoverValue(type, slider), 1.0f);
    EXPECT_EQ(dock->videoSplitMode(), 0);
    EXPECT_EQ(dock->videoSplitStep(), 1);
    EXPECT_EQ(dock->videoFrameCombineMethod(), 0);
    // Finishing mode after construction: the chosen-filter box is hidden.
    EXPECT_TRUE(dock->m_pFinishModeButton->isChecked());
    EXPECT_FALSE(dock->m_pExpertModeButton->isChecked());
    ASSERT_NE(dock->titleBarWidget(), nullptr);
    // The title bar is 10 pixels narrower than the dock, so a DockWidth() of 300 needs a width of
    // 290.
    EXPECT_EQ(dock->titleBarWidget()->width(), HDRDockWidget::DockWidth() - 10);
    const QMargins margins = dock->contentLayout()->contentsMargins();
    EXPECT_EQ(margins, QMargins(9, 11, 7, 11));
    EXPECT_EQ(dock->contentLayout()->spacing(), 5);
}

TEST_F(PPDockTest, TheDockJoinsTheProjectRegistryAndLeavesIt)
{
    CoutCapture quiet;
    auto dock = DockWith(QStringList{});
    // The search uses the IProject* that the registry stores, not the dock's own pointer type.
    IProject* participant = dock.get();
    auto& list = IProject::s_vParticipants;
    EXPECT_NE(std::find(list.begin(), list.end(), participant), list.end());
    // After the reset, participant is only compared by address and never dereferenced.
    dock.reset();
    EXPECT_EQ(std::find(list.begin(), list.end(), participant), list.end());
    EXPECT_EQ(g_PostProcessingDock, nullptr);
}

class PPDockAddons : public PPDockTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first. The window is built under CoutCapture so its output stays out
        // of the test, and the add-on folder is created below the window's user folder.
        PPDockTest::SetUp();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        ASSERT_TRUE(QDir().mkpath(AddonFolder()));
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown, which is the reverse of SetUp.
        m_window.reset();
        PPDockTest::TearDown();
    }
    // The plain concatenation relies on userFolder() ending in a separator.
    QString AddonFolder() const { return m_window->userFolder() + "Addons/xml/"; }
    void WriteAddon(const QString& name, const QByteArray& text)
    {
        QFile file(AddonFolder() + name);
        // An ASSERT in a void helper only returns from the helper, so the test goes on after a
        // failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void SetSlot(int slot, const QString& file, bool active)
    {
        // There is no range check here, so slot must be inside the table, which has 128 slots
        // according to the last test.
        m_window->m_aAddonInfo[size_t(slot)].strCatalogueFile = file;
        m_window->m_aAddonInfo[size_t(slot)].bAccepted = active;
    }
    std::unique_ptr<HDRMainWindow> m_window;
};

TEST_F(PPDockAddons, ActiveAddonsAreReadAfterTheBuiltInOneAndCannotReplaceItsOperators)
{
    // The second operator reuses the built-in kernel in a different case, and only two operators
    // end up in the dock. So kernel clashes are found without regard to case, and the add-on copy
    // is dropped.
    WriteAddon("good.xml", PPCatalogueXml({PPOperatorXml("Addon Op", "MP_calcPixelAddon", "color"),
                                           PPOperatorXml("Clash", "mp_calcpixelbuiltin", "color")})
                               .toUtf8());
    WriteAddon("broken.xml", "<operators><operator visible=\"0\"></operators>");
    // inactive.xml and outside.xml are malformed like broken.xml. Finding exactly one ERROR line
    // shows that neither the inactive slot nor the refused name was read.
    WriteAddon("inactive.xml", "<operators><broken></operators>");
    SetSlot(0, "good.xml", true);
    SetSlot(3, "broken.xml", true);
    SetSlot(5, "inactive.xml", false);
    // A slot that is active but has an empty file name must produce no "Addon XML" line.
    SetSlot(6, "", true);
    SetSlot(7, "../outside.xml", true);
    WriteFile("outside.xml", "<operators><broken></operators>");

    CoutCapture out;
    auto dock = DockWith(QStringList{PPOperatorXml("Built in", "MP_calcPixelBuiltIn", "color")});
    const std::string text = out.Text();
    const std::string good = (AddonFolder() + "good.xml").toStdString();
    const std::string broken = (AddonFolder() + "broken.xml").toStdString();
    // Only good.xml gives an "Addon XML" line, carrying its full path and ending in " successful".
    EXPECT_EQ(LinesStartingWith(text, "Addon XML "), std::vector<std::string>{"Addon XML " + good + " successful"});
    const std::vector<std::string> errors = LinesStartingWith(text, "ERROR in ");
    ASSERT_EQ(errors.size(), 1u) << text;
    // The error line starts with the full path of broken.xml and gives a line and column position.
    EXPECT_EQ(errors[0].rfind("ERROR in " + broken + ": ", 0), 0u);
    EXPECT_NE(errors[0].find(" at line 1 column "), std::string::npos);
    EXPECT_NE(text.find("Addon catalogue name refused: ../outside.xml"), std::string::npos);
    // The add-on lines come before the add-on phase's own line.
    EXPECT_LT(text.find("Addon XML " + good), text.find(" ms - Addons AddEffectsToStackedWidget"));

    // The built-in operator comes first and the add-on second. The parameter stack has one page
    // for each of them.
    ASSERT_EQ(dock->operatorCount(), 2);
    EXPECT_EQ(dock->operatorDescriptor(0).Name, "Built in");
    EXPECT_EQ(dock->operatorDescriptor(1).Name, "Addon Op");
    EXPECT_EQ(dock->parameterStack()->count(), 2);
    EXPECT_TRUE(dock->isKnownKernel("MP_calcPixelAddon"));
}

TEST_F(PPDockAddons, SlotsOutsideTheTableAreInactiveAndEmpty)
{
    // Slot 127 is the last one inside the table. The slots -1 and 128 report inactive and an empty
    // name instead of indexing past the table.
    SetSlot(127, "last.xml", true);
    EXPECT_TRUE(m_window->isAddonActive(127));
    EXPECT_EQ(m_window->addonPpXml(127), "last.xml");
    for (int slot : {-1, 128}) {
        EXPECT_FALSE(m_window->isAddonActive(slot));
        EXPECT_TRUE(m_window->addonPpXml(slot).isEmpty());
    }
}
