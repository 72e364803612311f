/*
 * Tests how the dock filters its post-process list by category toggles, the panorama toggle and a
 * name search, what the context menus of both lists offer, what double-clicks and hovering do, the
 * counts in the list headers, and how list heights follow the screen class. PPFilters builds one
 * dock from PPFilterCatalogue, with fourteen post-process and two tone-mapping operators, and
 * releases it before the base fixture tears down. The last three tests build their own docks, from
 * the built-in catalogue or from fourteen tone-mapping operators.
 */
#include "PPListsFixture.h"

#include "postprocessing/HDRPostProcessListWidget.h"
#include "postprocessing/HDRTonemappingListWidget.h"
#include "postprocessing/_QListWidget.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRCollapsible.h"

#include "tests/common/QtPrinters.h"
#include "tests/common/BuildPaths.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {
using Dock = HDRPostProcessingDockWidget;

// Collects the text of each row not hidden, in row order; filtering hides rows instead of removing
// them, so the list's count stays 14.
QStringList VisibleNames(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            names << list->item(row)->text();
    return names;
}

// The title of the collapsible post-process area, which shows visible rows over total rows.
QString PostHeader(const Dock& dock)
{
    return dock.postProcessArea()->titleLabel()->text();
}

QPoint RowCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// A point of the list below its last row.
QPoint BelowRows(QListWidget* list)
{
    // A point 20 pixels under the last row's bottom edge, so a menu opens over empty list space;
    // the list must be tall enough for this point to lie inside it.
    return QPoint(5, list->visualItemRect(list->item(list->count() - 1)).bottom() + 20);
}
} // namespace

class PPFilters : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        GUI::SelectIconTheme();
        CoutCapture quiet;
        // Keeps the dock's build summary off the test output.
        m_dock = DockWith(PPFilterCatalogue());
    }
    void TearDown() override
    {
        m_dock.reset();
        PPDockTest::TearDown();
    }
    std::unique_ptr<Dock> m_dock;
};

TEST_F(PPFilters, AllTogglesAndNoSearchShowEveryRowAndNoneHidesThem)
{
    QListWidget* list = m_dock->postProcessList();
    ASSERT_EQ(list->count(), 14);
    // Every category toggle starts checked and panorama unchecked, so all 14 rows show.
    for (int which : {Dock::eFilterMask, Dock::eFilterEnhance, Dock::eFilterGeometry, Dock::eFilterExposure,
                      Dock::eFilterColorize, Dock::eFilterSmooth, Dock::eFilterArtistic})
        EXPECT_TRUE(m_dock->filterButton(which)->isChecked()) << which;
    EXPECT_FALSE(m_dock->filterButton(Dock::eFilterPanorama)->isChecked());
    EXPECT_EQ(VisibleNames(list).size(), 14);
    EXPECT_EQ(PostHeader(*m_dock), "Post-Processing Filter (14/14)");

    // None unchecks every category, hiding all rows, while the header still counts the total.
    m_dock->filterButton(Dock::eFilterNone)->click();
    EXPECT_TRUE(VisibleNames(list).isEmpty());
    EXPECT_EQ(PostHeader(*m_dock), "Post-Processing Filter (0/14)");

    // Panorama is checked while no category is on; All then turns every category back on and
    // leaves panorama as it was.
    m_dock->filterButton(Dock::eFilterPanorama)->click(); // checked now
    m_dock->filterButton(Dock::eFilterAll)->click();
    EXPECT_TRUE(m_dock->filterButton(Dock::eFilterPanorama)->isChecked());
    // Only the panorama operators, whatever their category.
    EXPECT_EQ(VisibleNames(list), (QStringList{"Maske - Details", "Schärfen", "Offset", "Belichtung einstellen",
                                               "Negativ", "Warp", "Pinselzeichnung"}));
    // Unchecking panorama again shows all 14 rows.
    m_dock->filterButton(Dock::eFilterPanorama)->click();
    EXPECT_EQ(VisibleNames(list).size(), 14);
}

TEST_F(PPFilters, SearchIgnoresCaseMatchesTheTranslatedNameAndKeepsCategoriesHidden)
{
    QListWidget* list = m_dock->postProcessList();
    // The search ignores case and matches anywhere in the shown name, so "maske" finds three
    // names.
    QTest::keyClicks(m_dock->filterSearchEdit(), "maske");
    EXPECT_EQ(VisibleNames(list), (QStringList{"Maske - Details", "Maske - Luminanz", "Farbmaske"}));
    EXPECT_EQ(PostHeader(*m_dock), "Post-Processing Filter (3/14)");
    // Search and category toggles apply together: unchecking colour also hides Farbmaske.
    m_dock->filterButton(Dock::eFilterColorize)->click(); // unchecks colour
    EXPECT_EQ(VisibleNames(list), (QStringList{"Maske - Details", "Maske - Luminanz"}));
    // The kernel name is not searched.
    m_dock->filterSearchEdit()->setText("MaskDetail");
    EXPECT_TRUE(VisibleNames(list).isEmpty());
    m_dock->filterSearchEdit()->clear();
    // Clearing the search leaves colour unchecked, so 12 of 14 rows show.
    EXPECT_EQ(VisibleNames(list).size(), 12);
}

TEST_F(PPFilters, ContextMenusOfferAddOnlyOverRowsAndNeverThePanoramaFilter)
{
    QListWidget* post = m_dock->postProcessList();
    QListWidget* tone = m_dock->tonemappingList();
    // Fixed heights leave room for a point below the last row of each list.
    post->setFixedHeight(600);
    tone->setFixedHeight(300);
    const QPoint empty = BelowRows(post);
    // Over empty space the menu has neither the add entry nor the panorama action; it starts with
    // the All and None actions and has ten entries in all.
    const std::vector<PPMenuEntry> overEmpty = PPContextMenuAt(post, empty);
    ASSERT_FALSE(overEmpty.empty());
    for (const PPMenuEntry& entry : overEmpty) {
        EXPECT_NE(entry.text, "hinzufügen");
        EXPECT_NE(entry.text, "m_pFilterPanoramaAct");
    }
    EXPECT_EQ(overEmpty[0].text, "m_pFilterAllAct");
    EXPECT_EQ(overEmpty[1].text, "m_pFilterNoneAct");
    EXPECT_EQ(overEmpty.size(), 10u);

    const std::vector<PPMenuEntry> overRow = PPContextMenuAt(post, RowCentre(post, 0));
    // Over a row the menu grows to twelve entries and starts with add, whose second field is its
    // object name.
    ASSERT_EQ(overRow.size(), 12u);
    EXPECT_EQ(overRow[0], (PPMenuEntry{"hinzufügen", "KontextMenuTMadd"}));

    // The tone-mapping list offers no menu over empty space and only add over a row.
    EXPECT_TRUE(PPContextMenuAt(tone, BelowRows(tone)).empty());
    const std::vector<PPMenuEntry> toneRow = PPContextMenuAt(tone, RowCentre(tone, 0));
    ASSERT_EQ(toneRow.size(), 1u);
    EXPECT_EQ(toneRow[0].text, "hinzufügen");
}

TEST_F(PPFilters, CategoryActionsShowTheirToggleAndToggleIt)
{
    QListWidget* post = m_dock->postProcessList();
    post->setFixedHeight(600);
    m_dock->filterButton(Dock::eFilterSmooth)->click(); // unchecked
    const std::vector<PPMenuEntry> menu = PPContextMenuAt(post, BelowRows(post));
    // The first three entries are All, None and one other; the seven category actions follow in
    // toggle order.
    const std::vector<PPMenuEntry> categories(menu.begin() + 3, menu.end());
    // The second field names each toggle's state, so the unchecked smooth toggle shows InActive.
    const std::vector<PPMenuEntry> expected = {
        {"m_pFilterMaskAct", "FilterListMaskActive"},         {"m_pFilterEnhanceAct", "FilterListEnhanceActive"},
        {"m_pFilterGeometryAct", "FilterListGeometryActive"}, {"m_pFilterExposureAct", "FilterListLuminanceActive"},
        {"m_pFilterColorizeAct", "FilterListColorActive"},    {"m_pFilterSmoothAct", "FilterListSmoothInActive"},
        {"m_pFilterArtisticAct", "FilterListArtisticActive"},
    };
    EXPECT_EQ(categories, expected);

    // Choosing an entry clicks its toggle, which filters the list again.
    auto* postList = m_dock->postProcessList();
    // Triggering a category action clicks its toggle; with mask and smooth both off, 10 of 14 rows
    // remain.
    postList->filterAction(Dock::eFilterMask)->trigger();
    EXPECT_FALSE(m_dock->filterButton(Dock::eFilterMask)->isChecked());
    EXPECT_FALSE(VisibleNames(post).contains("Maske - Details"));
    EXPECT_EQ(PostHeader(*m_dock), "Post-Processing Filter (10/14)");
    // All checks every category again, smooth included.
    postList->filterAction(Dock::eFilterAll)->trigger();
    EXPECT_EQ(PostHeader(*m_dock), "Post-Processing Filter (14/14)");
}

TEST_F(PPFilters, DoubleClickingACatalogueRowChangesNothing)
{
    QListWidget* post = m_dock->postProcessList();
    post->resize(230, 400);
    const QStringList before = VisibleNames(post);
    // A double-click on a catalogue row adds nothing to the stack and sets no current stack.
    QTest::mouseDClick(post->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(post, 0));
    EXPECT_EQ(VisibleNames(post), before);
    EXPECT_EQ(m_dock->stackList()->count(), 0);
    EXPECT_EQ(m_dock->currentPostProcessing(), nullptr);
}

TEST_F(PPFilters, HoveringARowShowsItsTranslatedToolTipAndUnknownIdsTheFirstOne)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(build_paths::ppTestTranslations) + "/pp_tooltips.qm"));
    QCoreApplication::installTranslator(&translator);
    QListWidget* post = m_dock->postProcessList();
    const int sharpen = VisibleNames(post).indexOf("Schärfen");
    // Hovering emits itemEntered; the tool tip is looked up through the row's id and translated by
    // the loaded translator.
    emit post->itemEntered(post->item(sharpen));
    EXPECT_EQ(post->toolTip(), "<H4><p>Makes edges crisp.</p></H4><p></p>");

    QListWidgetItem stranger("Stranger");
    // This id belongs to no operator, so the lookup falls back to catalogue index 0.
    stranger.setData(Qt::UserRole, 4711u);
    emit m_dock->tonemappingList()->itemEntered(&stranger);
    // Catalogue index 0 is the first operator read: Fattal.
    EXPECT_EQ(m_dock->tonemappingList()->toolTip(), "<H4><p>Compresses the dynamics.</p></H4><p></p>");
    // Removing the translator keeps later tests from seeing these translations.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(PPFilters, TheToneMappingHeaderCountsItsRows)
{
    EXPECT_EQ(m_dock->tonemappingArea()->titleLabel()->text(), "Tonemapping (2/2)");
    // The chosen-filter box counts the stack's entries, of which there are none yet.
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (0/0)");
}

TEST_F(PPDockTest, TheBuiltInToneMappingListIsCountedInItsHeader)
{
    HDRPostProcessingDockWidget::builtInCataloguePath() = m_savedPath;
    CoutCapture quiet;
    auto dock = std::make_unique<Dock>("Expertenmodus", nullptr);
    EXPECT_EQ(dock->tonemappingArea()->titleLabel()->text(), "Tonemapping (14/14)");
    // With 14 tone-mapping rows the list is 250 high, the same height as in the 1920 case below.
    EXPECT_EQ(dock->tonemappingList()->height(), 250);
}

TEST_F(PPDockTest, ListSizesFollowTheScreenClass)
{
    struct SSizeCase
    {
        int screen;
        // Expected heights per screen width: the tone-mapping and post-process lists, then the
        // stack list when empty, with three rows and with forty rows.
        int toneMapping, postProcess, stackEmpty, stackThree, stackThirty;
    };
    const SSizeCase cases[] = {{1920, 250, 207, 19, 73, 539}, {2560, 320, 262, 24, 93, 689},
                               {3840, 390, 317, 29, 113, 839}};
    QStringList fourteen;
    for (int i = 0; i < 14; ++i)
        fourteen << PPOperatorXml(QString("Tone %1").arg(i), QString("MP_calcPixelTone%1").arg(i), "tonemapping");
    for (const SSizeCase& c : cases) {
        // The screen class is set before each build, since the heights are checked right after
        // construction.
        m_screen.Set(c.screen);
        CoutCapture quiet;
        auto dock = DockWith(fourteen);
        EXPECT_EQ(dock->tonemappingList()->height(), c.toneMapping) << c.screen;
        EXPECT_EQ(dock->postProcessList()->height(), c.postProcess) << c.screen;
        _QListWidget* stack = dock->stackList();
        // updateListHeader sizes the stack list from its row count; at 1920 it is 19 when empty,
        // 73 with three rows and 539 with forty.
        dock->updateListHeader();
        EXPECT_EQ(stack->height(), c.stackEmpty) << c.screen;
        for (int row = 0; row < 3; ++row)
            stack->addItem(QString("Row %1").arg(row));
        dock->updateListHeader();
        EXPECT_EQ(stack->height(), c.stackThree) << c.screen;
        for (int row = 3; row < 40; ++row)
            stack->addItem(QString("Row %1").arg(row));
        dock->updateListHeader();
        EXPECT_EQ(stack->height(), c.stackThirty) << c.screen;
    }
}
