// The options dialog as a user sees it: tabs, groups, sizes, the opening
// state, and the accessors other windows read.
#include "OptionsDialogSupport.h"

#include "engine/core/MP_Maths.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <thread>

namespace {
QStringList OptionsVisibleGroupTitles(QWidget* page)
{
    QStringList titles;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        if (group->isVisibleTo(page))
            titles << group->title();
    return titles;
}
} // namespace

TEST_F(OptionsDialogTest, TheTabsShowTheProgramAndTheAutomaticsPages)
{
    // The dialog has no parent, so it is a top-level window that the stack destroys at the end of
    // the test.
    HDROptionsWindow options(nullptr);
    // ASSERT instead of EXPECT, because tabText(1) and widget(1) below would read past the end if
    // fewer tabs existed.
    ASSERT_EQ(options.m_pTabWidget->count(), 2);
    // The tab texts carry two trailing spaces, and the comparison is literal.
    EXPECT_EQ(options.m_pTabWidget->tabText(0), "Programm  ");
    EXPECT_EQ(options.m_pTabWidget->tabText(1), "Automatiken  ");
    EXPECT_EQ(options.m_pTabWidget->widget(1), options.m_pAutomaticsPage);
    EXPECT_EQ(options.m_pTabWidget->objectName(), "options_programm_tab");
    EXPECT_EQ(options.m_pProgramPage->objectName(), "properties_program");
    EXPECT_EQ(options.m_pCalcPage->objectName(), "properties_calc");
    EXPECT_EQ(options.m_pFileFormatPage->objectName(), "properties_fileformat");
    EXPECT_EQ(options.m_pAutomaticsPage->objectName(), "properties_automatics");
    EXPECT_EQ(options.windowTitle(), "Einstellungen");
    // The dialog must be shown before the checks below, because QWidget::isVisible() stays false
    // for every child until its top-level window is shown.
    options.show();
    // The order of the titles matters, so this check depends on the order in which findChildren
    // yields the groups.
    EXPECT_EQ(OptionsVisibleGroupTitles(options.m_pProgramPage),
              QStringList({"Standardpfade", "Sprache", "GPU Beschleunigung", "Groupbox ToolTips",
                           "Fortschrittsanzeige", "Undo"}));
    EXPECT_EQ(OptionsVisibleGroupTitles(options.m_pAutomaticsPage), QStringList({"Sicherheitsabfragen"}));
    EXPECT_EQ(options.m_pPathLabel[0]->text(), "Projekte");
    EXPECT_EQ(options.m_pPathLabel[3]->text(), "Ergebnisvideos");
    // Rows 1, 2 and 4 hide their label, line edit and button together. The index is streamed into
    // each failure message so the failing row can be seen.
    for (int hidden : {1, 2, 4}) {
        EXPECT_FALSE(options.m_pPathLabel[hidden]->isVisible()) << hidden;
        EXPECT_FALSE(options.m_pPathLineEdit[hidden]->isVisible()) << hidden;
        EXPECT_FALSE(options.m_pPathButton[hidden]->isVisible()) << hidden;
    }
    // Row 0 is visible in the same shown window. This proves the hidden rows above are hidden on
    // purpose and not just because the window is closed.
    EXPECT_TRUE(options.m_pPathLineEdit[0]->isVisible());
    // The tooltip wraps an untranslated key in H4 markup, followed by an empty paragraph, and is
    // compared as exact text.
    EXPECT_EQ(options.m_pPathLineEdit[0]->toolTip(), "<H4><p>PATH_PROJECTS</p></H4><p></p>");
    options.close();
}

TEST_F(OptionsDialogTest, HiddenRowsStillKeepAndSaveTheirFolders)
{
    // Real temporary folders are needed because the path accessors fall back to the working folder
    // when a folder does not exist (see PathAccessorsFallBackToTheWorkingFolder).
    QTemporaryDir series;
    QTemporaryDir single;
    QTemporaryDir presets;
    WriteIni({{"paths/series", series.path()}, {"paths/single", single.path()}, {"paths/presets", presets.path()}});
    HDROptionsWindow options(nullptr);
    EXPECT_EQ(options.seriesPath(), series.path());
    EXPECT_EQ(options.singlePath(), single.path());
    EXPECT_EQ(options.presetsPath(), presets.path());
    // The values are already in options.ini right after construction, with no apply. So building
    // the dialog writes the hidden rows back as well.
    EXPECT_EQ(Stored("paths/series").toString(), series.path());
    EXPECT_EQ(Stored("paths/presets").toString(), presets.path());
}

TEST_F(OptionsDialogTest, SizesFollowTheScreenClass)
{
    for (int width : {1920, 3840}) {
        SCOPED_TRACE(width);
        // The screen width is set before the dialog is built, so each new window starts in that
        // screen class.
        m_screen.Set(width);
        // Only 3840 counts as wide here. 1920 gives groups of 689 px and 34 px buttons, while 3840
        // gives 877 px and 42 px.
        const bool wide = width >= 3840;
        HDROptionsWindow options(nullptr);
        options.show();
        for (QGroupBox* group : options.m_pAutomaticsPage->findChildren<QGroupBox*>())
            EXPECT_EQ(group->width(), wide ? 877 : 689) << group->title().toStdString();
        EXPECT_EQ(options.m_pDefaultButton->size(), wide ? QSize(42, 42) : QSize(34, 34));
        // The text buttons keep their height and at least their width; a
        // text that needs more grows its button ("Übernehmen" at the default
        // font; without the window's style sheet the plain style asks 80 px
        // of every text button).
        for (QPushButton* button : {options.m_pConfirmButton, options.m_pCancelButton, options.m_pApplyButton}) {
            EXPECT_EQ(button->height(), wide ? 42 : 34);
            EXPECT_GE(button->width(), wide ? 126 : 76);
            // A strictly greater width leaves room around the text beyond its measured advance.
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
        }
        EXPECT_EQ(options.m_pPathLabel[0]->width(), wide ? 240 : 160);
        EXPECT_EQ(options.m_pPathLineEdit[0]->size(), wide ? QSize(500, 32) : QSize(400, 24));
        EXPECT_EQ(options.m_pPathButton[0]->height(), wide ? 32 : 24);
        EXPECT_GE(options.m_pPathButton[0]->width(), 64);
        // On wide screens the larger fonts come from style sheets on the tab widget and on every
        // group. The normal class leaves both empty, so the application default font applies.
        EXPECT_EQ(options.m_pTabWidget->styleSheet(), wide ? "QTabBar { font: 24px; }" : "");
        for (QWidget* page : {options.m_pProgramPage, options.m_pExternalPage, options.m_pCalcPage,
                              options.m_pFileFormatPage, options.m_pAutomaticsPage})
            for (QGroupBox* group : page->findChildren<QGroupBox*>())
                EXPECT_EQ(group->styleSheet(), wide ? "QGroupBox { font: 20px; }" : "")
                    << group->title().toStdString();
        EXPECT_EQ(options.m_pQualitySlider->width(), wide ? 300 : 266);
        // The groups that line up with the folders take their width.
        int pathWidth = 0;
        for (QGroupBox* group : options.m_pProgramPage->findChildren<QGroupBox*>())
            if (group->title() == "Standardpfade")
                pathWidth = group->width();
        EXPECT_GT(pathWidth, 0);
        for (QWidget* page : {options.m_pProgramPage, options.m_pCalcPage})
            for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
                // Only these four groups, on the program and calc pages, must have a minimum width
                // equal to the folder group's width.
                if (QStringList({"Sprache", "Qualität", "HDR Optionen", "Luminanzkonvertierung"})
                        .contains(group->title())) {
                    EXPECT_EQ(group->minimumWidth(), pathWidth) << group->title().toStdString();
                }
            }
        options.close();
    }
}

TEST_F(OptionsDialogTest, TheUndoSafetyValueIsATenthOfTheDrive)
{
    HDROptionsWindow options(nullptr);
    // Bytes are divided by 1024 and then by 1048576, which means by 2^30. A drive of 500·2^30
    // bytes would give a default of 50, a maximum of 500 and a minimum of 1.
    const double total = double(QStorageInfo(m_home.UserFolder()).bytesTotal()) / 1024.0 / 1048576.0;
    ASSERT_GT(total, 0.0);
    EXPECT_DOUBLE_EQ(options.m_pUndoSafetySpinBox->value(), std::trunc(total / 10.0));
    EXPECT_DOUBLE_EQ(options.m_pUndoSafetySpinBox->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(options.m_pUndoSafetySpinBox->maximum(), std::trunc(total));
}

TEST_F(OptionsDialogTest, EveryOpeningStartsOnProgramWithApplyDisabled)
{
    FakeInfoDock dock;
    dock.setInfoText("before");
    HDROptionsWindow options(nullptr);
    // The loop opens the dialog twice to prove that each show resets the tab, the Apply button and
    // m_bApplied, even after the previous opening applied and was then left dirty.
    for (int opening = 0; opening < 2; ++opening) {
        options.show();
        EXPECT_EQ(options.m_pTabWidget->currentIndex(), 0);
        EXPECT_FALSE(options.m_pApplyButton->isEnabled());
        EXPECT_FALSE(options.m_bApplied);
        // While the dialog is open, the dock shows the dialog's own info text. The text it had
        // before is kept in dock.saved.
        EXPECT_TRUE(dock.current.startsWith("HDROptionsWindow Programm MAC lumvexvideo"));
        EXPECT_EQ(dock.saved, "before");
        options.m_pTabWidget->setCurrentIndex(1);
        options.m_pToolTipsCheckBox->toggle();
        EXPECT_TRUE(options.m_pApplyButton->isEnabled());
        options.applyClicked();
        // The second toggle leaves an unapplied change when the dialog is rejected. The next
        // opening must still start with Apply disabled.
        options.m_pToolTipsCheckBox->toggle();
        options.done(QDialog::Rejected);
        // Rejecting restores the dock text that was there before the dialog opened.
        EXPECT_EQ(dock.current, "before");
        EXPECT_TRUE(options.isHidden());
    }
}

TEST_F(OptionsDialogTest, PathAccessorsFallBackToTheWorkingFolder)
{
    HDROptionsWindow options(nullptr);
    QString gone;
    {
        QTemporaryDir folder;
        gone = folder.path();
        options.m_pPathLineEdit[0]->setText(gone);
        EXPECT_EQ(options.projectPath(), gone);
    }
    EXPECT_EQ(options.projectPath(), QDir::currentPath());
    options.m_pPathLineEdit[3]->setText(QString());
    // An empty entry returns an empty string and does not fall back to the working folder.
    EXPECT_EQ(options.resultsPath(), "");
    // Indices out of range, 5 and -1, return an empty string instead of failing.
    EXPECT_EQ(options.defaultPath(5), "");
    EXPECT_EQ(options.defaultPath(-1), "");
}

TEST_F(OptionsDialogTest, EditorAccessorsTakeOnlyAnExistingExecutable)
{
    HDROptionsWindow options(nullptr);
    const QString program = m_home.Path() + "/editor";
    const QString plain = m_home.Path() + "/notes.exe";
    // Both files are created with the same content. Only the first one gets the owner-execute bit
    // below.
    for (const QString& path : {program, plain}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct
    {
        QString path;
        bool accepted;
    } cases[] = {{program, true}, {plain, false}, {m_home.Path() + "/missing", false}, {m_home.Path(), false}};
    for (const auto& c : cases) {
        options.m_pExternalPathLineEdit[4]->setText(c.path);
        EXPECT_EQ(options.externalEditorPath(4), c.accepted ? c.path : QString()) << c.path.toStdString();
    }
    options.setExportTarget(4);
    EXPECT_EQ(options.currentExternalEditorPath(), options.externalEditorPath(4));
    // Index 12 lies past the last editor slot and gives an empty string.
    EXPECT_EQ(options.externalEditorPath(12), "");
}

TEST_F(OptionsDialogTest, ExportTargetOutsideTheTwelveChangesNothing)
{
    HDROptionsWindow options(nullptr);
    options.setExportTarget(3);
    for (int bad : {12, -1}) {
        // An index of 12 or -1 is ignored. The selection stays at 3, and the check boxes stay
        // exclusive, with only box 3 checked.
        options.setExportTarget(bad);
        EXPECT_EQ(options.m_iExternalIndex, 3);
        for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
            EXPECT_EQ(options.m_pExternalCheckBox[i]->isChecked(), i == 3) << i;
    }
    options.m_pExportPrefixLineEdit->setText("Pre");
    EXPECT_EQ(options.exportPrefix(), "Pre");
    // No suffix was set, so the default suffix is returned.
    EXPECT_EQ(options.exportSuffix(), "LUMVEX Video");
}

TEST_F(OptionsDialogTest, LuminanceWeightsReachTheEngineSnappedAndNormalised)
{
    HDROptionsWindow options(nullptr);
    // The values are snapped to two decimals: 0.299 becomes 0.30, 0.587 becomes 0.59 and 0.114
    // becomes 0.11.
    options.setLuminanceWeights(0.299f, 0.587f, 0.114f);
    const float r = options.m_pLuminanceRSlider->valueFraction();
    const float g = options.m_pLuminanceGSlider->valueFraction();
    const float b = options.m_pLuminanceBSlider->valueFraction();
    EXPECT_FLOAT_EQ(r, 0.30f);
    EXPECT_FLOAT_EQ(g, 0.59f);
    EXPECT_FLOAT_EQ(b, 0.11f);
    // The engine is reset first, so any weights read afterwards can only come from
    // applyLuminanceWeights.
    MP_ResetLuminanceWeights();
    options.applyLuminanceWeights();
    const float sum = r + g + b;
    // Each weight is divided by the sum of all three. Here 0.30 + 0.59 + 0.11 = 1.00, so the
    // values barely change.
    ExpectOptionsEngineWeights(r / sum, g / sum, b / sum);
}

TEST_F(OptionsDialogTest, LuminanceWeightsAreReadOffTheGuiThreadWithoutWidgets)
{
    HDROptionsWindow options(nullptr);
    options.setLuminanceWeights(1.0f, 0.0f, 0.0f);
    MP_ResetLuminanceWeights();
    // The weights are applied from a plain std::thread. The thread is joined before the engine is
    // read.
    std::thread worker([&] { options.applyLuminanceWeights(); });
    worker.join();
    ExpectOptionsEngineWeights(1.0f, 0.0f, 0.0f);
}

TEST_F(OptionsDialogTest, TheDefaultLuminancePresetIsLinear)
{
    HDROptionsWindow options(nullptr);
    EXPECT_EQ(options.m_pLuminancePresetsComboBox->currentText(), "Linear");
    MP_ResetLuminanceWeights();
    options.applyLuminanceWeights();
    // The Linear preset gives equal weights of one third each.
    ExpectOptionsEngineWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}
