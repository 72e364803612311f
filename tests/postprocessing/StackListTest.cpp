// The stack list's context menu and row moves, opened and chosen with real
// right clicks through the window system of the offscreen platform, and the
// rows' blend-mode icons.
#include "PPStackFixture.h"

#include "platform/Helper_StableHash.h"
#include "postprocessing/_QListWidget.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_ComboBox.h"
#include "tests/common/BuildPaths.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWindow>

namespace {
// Right-clicks pos of the list's viewport through the window system and
// returns the menu that opened; chooses the entry with the text choose, if
// given, else closes the menu.
std::vector<PPMenuEntry> RightClickMenu(_QListWidget* list, QPoint pos, const QString& choose = QString())
{
    // Filled by the timer callback below while the menu is open.
    std::vector<PPMenuEntry> entries;
    // Queued before the click, so it runs from the event loop once the popup is open; if no popup
    // is active it records nothing and the caller gets an empty vector.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // Separators are recorded as "-" with an empty icon name, which matches the expected
            // lists.
            entries.push_back({action->isSeparator() ? "-" : action->text(), action->icon().name()});
            if (!choose.isEmpty() && action->text() == choose)
                chosen = action;
        }
        // The menu is closed before the chosen action fires, so the action runs with no popup
        // open.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QWindow* window = list->window()->windowHandle();
    // QTest::mouseClick on a QWindow takes window coordinates, so the viewport point is mapped out
    // to global coordinates and back into the window.
    const QPoint inWindow = window->mapFromGlobal(list->viewport()->mapToGlobal(pos));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, inWindow);
    // Lets the queued callback and any triggered action finish before the entries are returned.
    QApplication::processEvents();
    return entries;
}

QPoint StackRowCentre(QListWidget* list, int row)
{
    // The rectangle is in viewport coordinates, which is what RightClickMenu expects.
    return list->visualItemRect(list->item(row)).center();
}

std::vector<int> StackOrder()
{
    return std::vector<int>(g_vStackOrder.begin(), g_vStackOrder.end());
}
} // namespace

class PPStackList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application must exist before any widget is made, which is why the list is built
        // here rather than as a plain member.
        EnsureQtApp();
        GUI::SelectIconTheme();
        m_owned = std::make_unique<_QListWidget>();
        m_list = m_owned.get();
        for (const char* name : {"P", "Q", "R"}) {
            // Checkable and checked rows P, Q and R, so a row's menu opens with "deaktivieren".
            auto* item = new QListWidgetItem(name, m_list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        m_list->resize(200, 200);
        m_list->show();
        // The list must be exposed so that it has a window handle to receive the clicks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list));
    }
    void TearDown() override { m_owned.reset(); }
    // A point 30 px below the last row, where no item lies.
    QPoint Empty() { return QPoint(5, m_list->visualItemRect(m_list->item(2)).bottom() + 30); }

    // Made once the application exists.
    std::unique_ptr<_QListWidget> m_owned;
    _QListWidget* m_list = nullptr;
};

TEST_F(PPStackList, TheMenuOffersWhatTheClickedPlaceAllows)
{
    const std::vector<PPMenuEntry> empty = RightClickMenu(m_list, Empty());
    // Empty space offers only the two whole-list switches and a separator.
    EXPECT_EQ(empty, (std::vector<PPMenuEntry>{{"m_pFilterAllActivateAct", "StacklistAllActive"},
                                               {"m_pFilterAllDeactivateAct", "StacklistAllInActive"},
                                               {"-", ""}}));
    const std::vector<PPMenuEntry> checked = RightClickMenu(m_list, StackRowCentre(m_list, 1));
    // A checked row adds its own switch, the four whole-list commands and reset.
    EXPECT_EQ(checked, (std::vector<PPMenuEntry>{{"deaktivieren", "KontextMenuActive"},
                                                 {"-", ""},
                                                 {"m_pFilterAllActivateAct", "StacklistAllActive"},
                                                 {"m_pFilterAllToggleAct", "StacklistUptothis"},
                                                 {"m_pFilterAllSingleAct", "StacklistOnlythis"},
                                                 {"m_pFilterAllDeactivateAct", "StacklistAllInActive"},
                                                 {"-", ""},
                                                 {"zurücksetzen", "KontextMenuToDefault"}}));
    m_list->item(1)->setCheckState(Qt::Unchecked);
    const std::vector<PPMenuEntry> unchecked = RightClickMenu(m_list, StackRowCentre(m_list, 1));
    ASSERT_FALSE(unchecked.empty());
    // On an unchecked row the first entry switches it back on instead.
    EXPECT_EQ(unchecked[0], (PPMenuEntry{"aktivieren", "KontextMenuInactive"}));
}

TEST_F(PPStackList, MenuCommandsSwitchTheRowOrReportToTheDock)
{
    m_list->item(2)->setCheckState(Qt::Unchecked);
    // Each switch through the menu must emit itemChanged exactly once for its row.
    QSignalSpy changed(m_list, &QListWidget::itemChanged);
    RightClickMenu(m_list, StackRowCentre(m_list, 2), "aktivieren");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QListWidgetItem*>(), m_list->item(2));
    EXPECT_EQ(m_list->item(2)->checkState(), Qt::Checked);
    RightClickMenu(m_list, StackRowCentre(m_list, 0), "deaktivieren");
    EXPECT_EQ(m_list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(changed.count(), 2);

    QSignalSpy reset(m_list, &_QListWidget::itemContextResetClicked);
    QSignalSpy allOn(m_list, &_QListWidget::contextFilterAllActivate);
    QSignalSpy upTo(m_list, &_QListWidget::contextFilterAllToggle);
    QSignalSpy single(m_list, &_QListWidget::contextFilterAllSingle);
    QSignalSpy allOff(m_list, &_QListWidget::contextFilterAllDeactivate);
    // Reset reports the clicked row rather than changing it.
    RightClickMenu(m_list, StackRowCentre(m_list, 1), "zurücksetzen");
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset[0][0].value<QListWidgetItem*>(), m_list->item(1));
    RightClickMenu(m_list, Empty(), "m_pFilterAllActivateAct");
    RightClickMenu(m_list, StackRowCentre(m_list, 1), "m_pFilterAllToggleAct");
    RightClickMenu(m_list, StackRowCentre(m_list, 1), "m_pFilterAllSingleAct");
    RightClickMenu(m_list, Empty(), "m_pFilterAllDeactivateAct");
    // Each whole-list command emits only its own signal, once.
    EXPECT_EQ((std::vector<int>{int(allOn.count()), int(upTo.count()), int(single.count()), int(allOff.count())}),
              (std::vector<int>{1, 1, 1, 1}));
    // These commands leave every check state alone, so itemChanged stays at the two switches
    // above.
    EXPECT_EQ(changed.count(), 2);

    // The commands that are never in the menu still report their row.
    QSignalSpy copied(m_list, &_QListWidget::itemContextCopyClicked);
    QSignalSpy removed(m_list, &_QListWidget::itemContextRemoveClicked);
    QSignalSpy removedAll(m_list, &_QListWidget::itemContextRemoveAllClicked);
    // Right-clicking row 1 and closing the menu makes row 1 the row that the actions below refer
    // to.
    RightClickMenu(m_list, StackRowCentre(m_list, 1));
    m_list->action(_QListWidget::eCopy)->trigger();
    m_list->action(_QListWidget::eRemove)->trigger();
    m_list->action(_QListWidget::eRemoveAll)->trigger();
    EXPECT_EQ(copied[0][0].value<QListWidgetItem*>(), m_list->item(1));
    EXPECT_EQ(removed[0][0].value<QListWidgetItem*>(), m_list->item(1));
    EXPECT_EQ(removedAll.count(), 1);
}

TEST_F(PPStackList, MovingARowGivesTheOrderOfTheOldRows)
{
    // Cleared so that the results reflect the moves alone.
    g_vStackOrder.clear();
    QSignalSpy orderChanged(m_list, &_QListWidget::orderChanged);
    // R (the last row) to the top.
    RightClickMenu(m_list, StackRowCentre(m_list, 2));
    QSignalSpy rowChanged(m_list, &QListWidget::currentRowChanged);
    m_list->action(_QListWidget::eTop)->trigger();
    // Old row indexes in their new order: R was 2, P was 0, Q was 1.
    EXPECT_EQ(StackOrder(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(orderChanged.count(), 1);
    // Only the current row is set after the move, without currentRowChanged being emitted.
    EXPECT_EQ(rowChanged.count(), 0); // the move itself is silent
    EXPECT_EQ(m_list->item(0)->text(), "R");
    EXPECT_EQ(m_list->currentRow(), 0);

    // The last row (Q) to the bottom: nothing moves.
    RightClickMenu(m_list, StackRowCentre(m_list, 2));
    m_list->action(_QListWidget::eBottom)->trigger();
    // A move that changes nothing leaves the identity order and does not emit orderChanged.
    EXPECT_EQ(StackOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(orderChanged.count(), 1);
    EXPECT_EQ(m_list->currentRow(), 2);

    // P (now the middle row) to the bottom.
    RightClickMenu(m_list, StackRowCentre(m_list, 1));
    m_list->action(_QListWidget::eBottom)->trigger();
    // Rows R, P, Q become R, Q, P; measured against the rows before this move, that is 0, 2, 1.
    EXPECT_EQ(StackOrder(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(orderChanged.count(), 2);
}

TEST_F(PPStackList, AChangeThatAddsOrRemovesRowsIsNoMove)
{
    // What a drop from elsewhere does to the rows: the order of the old rows
    // stays as it was and nothing is reported.
    g_vStackOrder = {1, 0, 2};
    QSignalSpy orderChanged(m_list, &_QListWidget::orderChanged);
    QVector<QListWidgetItem*> snapshot = m_list->itemSnapshot();
    m_list->insertItem(0, "S");
    // The row count now differs from the snapshot, so no order is computed.
    m_list->computeOrder(snapshot);
    EXPECT_EQ(StackOrder(), (std::vector<int>{1, 0, 2}));
    snapshot = m_list->itemSnapshot();
    delete m_list->takeItem(0);
    delete m_list->takeItem(0);
    m_list->computeOrder(snapshot);
    EXPECT_EQ(StackOrder(), (std::vector<int>{1, 0, 2}));
    // The same number of rows, one of them new.
    snapshot = m_list->itemSnapshot();
    // The taken item is owned here so it is deleted at the end of the test.
    std::unique_ptr<QListWidgetItem> gone(m_list->takeItem(0));
    m_list->insertItem(0, "T");
    m_list->computeOrder(snapshot);
    // The count matches, but one item is new, so this is not treated as a move either.
    EXPECT_EQ(StackOrder(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(orderChanged.count(), 0);
}

class PPRowIcons : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        GUI::SelectIconTheme();
        CoutCapture quiet;
        // The sharpen entry has a visible combo and a visible geometry parameter; the other entry
        // has neither.
        m_dock = DockWith(QStringList{
            PPOperatorXml("Schärfen", "MP_calcPixelSharpen", "enhance", "",
                          "<combo visible=\"1\"/><geometry visible=\"1\"/>"),
            PPOperatorXml("Ohne", "MP_calcPixelWithout", "color"),
        });
    }
    void TearDown() override
    {
        m_dock.reset();
        PPDockTest::TearDown();
    }
    std::unique_ptr<HDRPostProcessingDockWidget> m_dock;
};

TEST_F(PPRowIcons, EachCodeShowsItsIconWordAndTheOperatorsToolTip)
{
    QTranslator translator;
    // The translation supplies the operator's tooltip text checked below.
    ASSERT_TRUE(translator.load(QString(build_paths::ppTestTranslations) + "/pp_tooltips.qm"));
    QCoreApplication::installTranslator(&translator);
    QListWidgetItem item("Schärfen");
    // UserRole holds the kernel hash, which is how setStackItemIcon finds the operator for the
    // tooltip.
    item.setData(Qt::UserRole, QVariant::fromValue<unsigned int>(Helper::StableStringHash("MP_calcPixelSharpen")));
    struct SIconCase
    {
        int code;
        const char* icon;
        const char* word;
    };
    // 128 adds "+selective" to the icon of the remaining code, so 130 = 128 + 2 shows the lighten
    // icon with "+selective"; 0xFFFF gives the impossible icon.
    const SIconCase cases[] = {{0, "Layer_00_normal", "normal"},
                               {2, "Layer_02_lighten", "aktiv"},
                               {130, "Layer_02_lighten+selective", "aktiv"},
                               {128, "Layer_00_normal+selective", "normal"},
                               {4, "Layer_04_lighten", "aktiv"},
                               {0xFFFF, "Layer_xx_impossible", "nicht verfügbar"}};
    for (const SIconCase& c : cases) {
        m_dock->setStackItemIcon(&item, c.code);
        EXPECT_EQ(item.icon().name(), c.icon) << c.code;
        EXPECT_EQ(item.toolTip(), QString("<H4><p>Layer Effekt: ") + c.word +
                                      "<br/><br/>Makes edges crisp.</p></H4><p></p>")
            << c.code;
    }
    QCoreApplication::removeTranslator(&translator);
    // A null item is accepted and leaves no lasting state behind.
    m_dock->setStackItemIcon(nullptr, 0);
}

TEST_F(PPRowIcons, RefreshingTheRowsReportsNoChange)
{
    CPostProcessing stack;
    stack.operators() = {PPEntryFor(*m_dock, "MP_calcPixelSharpen"), PPEntryFor(*m_dock, "MP_calcPixelWithout")};
    stack.operators()[0].Params[0].pfValues[0] = 38.0f; // green channel
    stack.operators()[0].Params[1].pfValues[8] = 0.5f;  // a shape
    m_dock->loadPostProcessing(&stack);
    QSignalSpy changed(m_dock->stackList(), &QListWidget::itemChanged);
    m_dock->updateStackIcons();
    // Refreshing the icons emits no itemChanged, so it does not reach the dock's change handling.
    EXPECT_EQ(changed.count(), 0);
    // The icon reflects both the combo's mode and the shape in the geometry slot.
    EXPECT_EQ(m_dock->stackList()->item(0)->icon().name(), "Layer_03_lighten+selective");
    // An operator without a combo gets the impossible icon.
    EXPECT_EQ(m_dock->stackList()->item(1)->icon().name(), "Layer_xx_impossible");
}

TEST_F(PPRowIcons, TheBlendComboHoldsThe66ModesBehindWhatItHas)
{
    GUI::CComboBox combo(nullptr, false);
    QSignalSpy emptyChanged(&combo, &QComboBox::currentIndexChanged);
    m_dock->fillLayerEffectComboBox(&combo);
    // Ids 0 to 68 without 48, 49 and 59: 69 − 3 = 66 entries.
    ASSERT_EQ(combo.count(), 66);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(emptyChanged.count(), 1) << "as when the modes are added one by one";
    std::vector<int> ids;
    for (int i = 0; i < combo.count(); ++i)
        ids.push_back(combo.itemData(i, Qt::UserRole).toInt());
    std::vector<int> expected;
    for (int id = 0; id <= 68; ++id)
        if (id != 48 && id != 49 && id != 59)
            expected.push_back(id);
    // Sorted before comparing, because the combo's order is not the id order; index 7 holds id 3.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(combo.itemText(7), "Blendmode Multiplizieren");
    EXPECT_EQ(combo.itemData(7, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(combo.itemText(65), "Blendmode HSL Maximum Farbe");
    EXPECT_TRUE(combo.itemIcon(0).isNull());

    GUI::CComboBox filled(nullptr, false);
    filled.addItem("eins");
    filled.addItem("zwei");
    filled.setCurrentIndex(1);
    QSignalSpy filledChanged(&filled, &QComboBox::currentIndexChanged);
    m_dock->fillLayerEffectComboBox(&filled);
    // The 66 modes are appended after the two existing items, giving 68; the current index and its
    // signal stay untouched.
    ASSERT_EQ(filled.count(), 68);
    EXPECT_EQ(filled.currentIndex(), 1);
    EXPECT_EQ(filledChanged.count(), 0);
    EXPECT_EQ(filled.itemText(1), "zwei");
    EXPECT_EQ(filled.itemText(2), "Blendmode Normal");
    // Everything shifts by the two existing items, so id 3 moves from index 7 to index 9.
    EXPECT_EQ(filled.itemData(9, Qt::UserRole).toInt(), 3);
}
