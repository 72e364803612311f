/*
 * Tests the dock's stack commands, which check or uncheck rows of the stack list and copy those
 * states into the current CPostProcessing. The fixture builds the dock from the filter catalogue.
 * FillStack keeps stack entries and list rows in step, one checkable row per entry, and then makes
 * m_stack current. PPRecomputeCounter installs a hook that counts the recomputations the dock
 * requests. Each command can therefore be checked to recompute once, emit no itemChanged, mark the
 * stack changed and update the "gewählte Filter (checked/total)" title. Further tests cover the
 * list's context signals, an empty or missing stack, the header count and double-clicks.
 */
#include "PPListsFixture.h"

#include "model/postprocessing/CPostProcessing.h"
#include "postprocessing/_QListWidget.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
using Dock = HDRPostProcessingDockWidget;

// Counts the recomputations the dock asks the main window for.
class PPRecomputeCounter
{
public:
    PPRecomputeCounter()
    {
        // The hook captures this, so the destructor must clear it before the counter dies, or a
        // later command would call into a destroyed object.
        Dock::setRecomputeHook([this] { ++count; });
    }
    ~PPRecomputeCounter() { Dock::setRecomputeHook({}); }
    // Copying is deleted because a copy would clear the hook in its destructor while the original
    // still expects to count.
    PPRecomputeCounter(const PPRecomputeCounter&) = delete;
    PPRecomputeCounter& operator=(const PPRecomputeCounter&) = delete;
    int count = 0;
};

std::vector<bool> CheckedRows(const QListWidget* list)
{
    std::vector<bool> rows;
    for (int row = 0; row < list->count(); ++row)
        rows.push_back(list->item(row)->checkState() == Qt::Checked);
    return rows;
}

std::vector<bool> ActiveEntries(const CPostProcessing& stack)
{
    std::vector<bool> entries;
    for (const SPPOperator& entry : stack.operators())
        entries.push_back(entry.bActive);
    return entries;
}
} // namespace

class PPStackCommands : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        CoutCapture quiet;
        m_dock = DockWith(PPFilterCatalogue());
    }
    void TearDown() override
    {
        // The dock holds a pointer to m_stack, so it is destroyed explicitly while m_stack is
        // still alive.
        m_dock.reset();
        PPDockTest::TearDown();
    }
    // A current stack of n entries with rows whose check states are given.
    void FillStack(const std::vector<bool>& checked)
    {
        // Entry i and row i share an index, and the commands rely on row i matching
        // operators()[i].
        for (size_t i = 0; i < checked.size(); ++i) {
            SPPOperator entry;
            entry.Kernel = QString("MP_calcPixelRow%1").arg(i);
            entry.bActive = checked[i];
            m_stack.operators().append(entry);
            auto* item = new QListWidgetItem(entry.Kernel);
            // Without ItemIsUserCheckable, the check state would be neither shown nor changed by
            // the user.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(checked[i] ? Qt::Checked : Qt::Unchecked);
            m_dock->stackList()->addItem(item);
        }
        m_dock->setCurrentPostProcessing(&m_stack);
    }
    void Select(std::initializer_list<int> rows)
    {
        // The previous case's selection is cleared first. MultiSelection keeps every row set here
        // selected instead of only the last one.
        m_dock->stackList()->clearSelection();
        m_dock->stackList()->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int row : rows)
            m_dock->stackList()->item(row)->setSelected(true);
    }
    std::unique_ptr<Dock> m_dock;
    CPostProcessing m_stack;
};

TEST_F(PPStackCommands, EachCommandSetsTheRowsCopiesThemIntoTheStackAndRecomputesOnce)
{
    struct SCommandCase
    {
        int command;
        std::initializer_list<int> selected;
        std::vector<bool> expected;
    };
    // The cases run in sequence on the same rows, starting from {F, T, F, T}. eStackOnlyThis with
    // rows 0 and 2 checks only those rows. eStackUpToThis with no selection checks row 0 alone.
    // With rows 0 and 2 selected, it checks every row up to row 2. The two "all" commands ignore
    // the selection.
    const SCommandCase cases[] = {
        {Dock::eStackOnlyThis, {0, 2}, {true, false, true, false}},
        {Dock::eStackUpToThis, {}, {true, false, false, false}},
        {Dock::eStackUpToThis, {0, 2}, {true, true, true, false}},
        {Dock::eStackAllActive, {1}, {true, true, true, true}},
        {Dock::eStackAllInActive, {1}, {false, false, false, false}},
    };
    FillStack({false, true, false, true});
    for (const SCommandCase& c : cases) {
        Select(c.selected);
        // The flag is cleared before each command, so changed() being true shows that this command
        // set it.
        m_stack.setChanged(false);
        PPRecomputeCounter recomputed;
        QSignalSpy changes(m_dock->stackList(), &QListWidget::itemChanged);
        m_dock->stackCommandButton(c.command)->click();
        EXPECT_EQ(CheckedRows(m_dock->stackList()), c.expected) << c.command;
        EXPECT_EQ(ActiveEntries(m_stack), c.expected) << c.command;
        EXPECT_EQ(changes.count(), 0) << c.command;
        EXPECT_EQ(recomputed.count, 1) << c.command;
        EXPECT_TRUE(m_stack.changed()) << c.command;
    }
    // The last case unchecked every row, which gives 0 of 4. Row 1 is still selected, so
    // eStackOnlyThis then checks one row.
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (0/4)");
    m_dock->stackCommandButton(Dock::eStackOnlyThis)->click();
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (1/4)");
}

TEST_F(PPStackCommands, TheListsContextSignalsClickTheHiddenCommands)
{
    FillStack({true, false, true});
    PPRecomputeCounter recomputed;
    emit m_dock->stackList()->contextFilterAllDeactivate();
    EXPECT_EQ(ActiveEntries(m_stack), (std::vector<bool>{false, false, false}));
    emit m_dock->stackList()->contextFilterAllActivate();
    EXPECT_EQ(ActiveEntries(m_stack), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(recomputed.count, 2);
    // Every command button is hidden, and the context signals reach the commands through them.
    for (int command = 0; command < Dock::eStackCommandCount; ++command)
        EXPECT_TRUE(m_dock->stackCommandButton(command)->isHidden());
}

TEST_F(PPStackCommands, AnEmptyListStillRecomputesTheCurrentStackOnce)
{
    // A current stack with no rows still recomputes once when a command is clicked.
    m_dock->setCurrentPostProcessing(&m_stack);
    PPRecomputeCounter recomputed;
    m_dock->stackCommandButton(Dock::eStackAllActive)->click();
    EXPECT_EQ(recomputed.count, 1);
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (0/0)");

    m_dock->setCurrentPostProcessing(nullptr);
    // With no current stack, the command does not recompute at all.
    m_dock->stackCommandButton(Dock::eStackAllActive)->click();
    EXPECT_EQ(recomputed.count, 1);
}

TEST_F(PPStackCommands, TheHeaderCountsCheckedRows)
{
    FillStack({true, false, true});
    m_dock->updateListHeader();
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (2/3)");
}

TEST_F(PPStackCommands, DoubleClickingAStackRowRemovesNothing)
{
    FillStack({true, true});
    // The resize gives the row a real rectangle, so the double-click lands on it.
    m_dock->stackList()->resize(230, 200);
    const QPoint centre = m_dock->stackList()->visualItemRect(m_dock->stackList()->item(0)).center();
    QTest::mouseDClick(m_dock->stackList()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(m_dock->stackList()->count(), 2);
    EXPECT_EQ(m_stack.operators().size(), 2);
}
