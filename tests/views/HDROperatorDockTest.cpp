// The HDR method dock: catalogue, list, presets, smoothing and the hand-over
// of the selected method.
#include "HDROperatorDockFixture.h"

#include "toolkit/HDRInnerSlider.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

using HDROperatorDock = HDROperatorDockTest;

// The compiled-in catalogue lists two operators and five presets. Construction applies preset 0,
// which selects row 0 with noise 0.2 and leaves the smoothing combo disabled. The dock is 90
// pixels high with only the preset group visible. The dynamics curve is drawn at 286 by 187. The
// global dock pointer refers to the new dock.
TEST_F(HDROperatorDock, AfterConstructionTheAveragePresetIsApplied)
{
    Build();
    auto* list = m_dock->operatorList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Durchschnitt");
    EXPECT_EQ(list->item(1)->text(), "Entropie");
    const QStringList presets = {"HDR Preset Durchschintt", "HDR Preset Entropie scharf",
                                 "HDR Preset Entropie normal", "HDR Preset Entropie weich",
                                 "HDR Preset Entropie sehr weich"};
    ASSERT_EQ(Presets()->count(), presets.size());
    for (int i = 0; i < presets.size(); ++i)
        EXPECT_EQ(Presets()->itemText(i), presets[i]);
    EXPECT_EQ(Presets()->currentIndex(), 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(m_dock->parameterStack()->currentIndex(), 0);
    ASSERT_NE(Slider(0, 2), nullptr);
    EXPECT_EQ(Slider(0, 2)->title(), "Entrauschung");
    EXPECT_FLOAT_EQ(Slider(0, 2)->valueFraction(), 0.2f);
    EXPECT_FALSE(Smoothing()->isEnabled());
    EXPECT_EQ(m_dock->height(), 90);
    EXPECT_TRUE(m_dock->presetGroupBox()->isVisibleTo(m_dock.get()));
    EXPECT_FALSE(m_dock->operatorList()->isVisibleTo(m_dock.get()));
    EXPECT_FALSE(m_dock->smoothingGroupBox()->isVisibleTo(m_dock.get()));
    EXPECT_FALSE(m_dock->parameterGroupBox()->isVisibleTo(m_dock.get()));
    for (QPushButton* button : m_dock->greenButtons())
        EXPECT_FALSE(button->isVisibleTo(m_dock.get()));
    EXPECT_FALSE(m_dock->cancelButton()->isVisibleTo(m_dock.get()));
    for (QGroupBox* box : {m_dock->m_pFusionModeGroupBox, m_dock->m_pFusionSumGroupBox, m_dock->m_pDeGhostGroupBox,
                           m_dock->m_pDepthmapGroupBox, m_dock->m_pDynamicsGroupBox})
        EXPECT_FALSE(box->isVisibleTo(m_dock.get())) << box->title().toStdString();
    // The dynamics curve is drawn once, at the size of a screen below 2560.
    EXPECT_EQ(m_dock->m_pSigmoidCurveLabel->pixmap().size(), QSize(286, 187));
    EXPECT_TRUE(m_dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(m_dock->m_pDeGhostSlider->value(), 50);
    EXPECT_EQ(m_dock->m_pDeGhostBlendSlider->value(), 0);
    EXPECT_EQ(m_dock->m_pSigmoidSlider->value(), 0);
    EXPECT_EQ(g_pHDROperatorDock, m_dock.get());
}

// A reset after construction selects Entropie but keeps the preset combo at 0. Row 0's noise drops
// to 0 rather than preset 0's 0.2, and smoothing becomes enabled with "weich".
TEST_F(HDROperatorDock, AFurtherResetSelectsEntropyWithoutApplyingThePreset)
{
    Build();
    Slider(0, 2)->initValueFraction(0.7f);
    m_dock->resetAll();
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Presets()->currentIndex(), 0);
    EXPECT_FLOAT_EQ(Slider(0, 2)->valueFraction(), 0.0f);
    EXPECT_TRUE(Smoothing()->isEnabled());
    EXPECT_EQ(Smoothing()->currentText(), "weich");
}

// The block is prefilled with -1, so the check also proves that all 11*256 entries are written.
// Only slots 3 and 4 hold 0.5; every other entry is 0.
TEST_F(HDROperatorDock, TheHandOverAtTheEntropyDefaults)
{
    Build();
    m_dock->resetAll();
    EXPECT_EQ(m_dock->currentOperatorKernel(), "MP_calcPixelFastHDRentropy");
    std::vector<float> block(11 * 256, -1.0f);
    m_dock->currentOperatorParameters(block.data());
    for (size_t i = 0; i < block.size(); ++i) {
        const float expected = (i == 3 * 256 || i == 4 * 256) ? 0.5f : 0.0f;
        EXPECT_FLOAT_EQ(block[i], expected) << i;
    }
}

// The main thread moves slot 2 to k/10 and slot 4 to 0.5 + k/10 together. For example, step 3 sets
// 0.3 and 0.8. Any whole state therefore has slot 2 equal to slot 4 minus 0.5, and a read that
// mixes an old and a new value counts as torn.
TEST_F(HDROperatorDock, AWorkerAlwaysReadsOneWholeSliderState)
{
    Build();
    m_dock->resetAll();
    m_dock->show();
    std::atomic<bool> stop = false;
    std::atomic<int> torn = 0;
    std::atomic<int> reads = 0;
    std::thread worker([&] {
        std::vector<float> block(11 * 256);
        while (!stop) {
            m_dock->currentOperatorParameters(block.data());
            const QString kernel = m_dock->currentOperatorKernel();
            // The test moves "Entrauschung" and "Glättung" of "Entropie" together.
            if (kernel == "MP_calcPixelFastHDRentropy" && std::fabs(block[2 * 256] - (block[4 * 256] - 0.5f)) > 1e-4f)
                ++torn;
            ++reads;
        }
    });
    // On a busy machine the worker starts late: wait for its first read, and
    // keep changing until it has read often enough.
    while (reads == 0)
        std::this_thread::yield();
    // At least 400 steps are run. If the worker has made fewer than 200 reads, the loop goes on
    // for up to 200000 steps.
    for (int step = 0; step < 400 || (reads < 200 && step < 200000); ++step) {
        Slider(1, 4)->initValueFraction(0.5f + float(step % 5) / 10.0f);
        Slider(1, 2)->initValueFraction(float(step % 5) / 10.0f);
        // Both sliders move before the dock is told, so each step publishes one pair of values.
        m_dock->parameterSliderValueChanged();
    }
    // The row must still be Entropie, or the worker's kernel check would have skipped every read.
    ASSERT_EQ(Row(), 1);
    stop = true;
    worker.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}

// Each preset is chosen by keys and must emit exactly one operatorUpdated. The smoothing combo
// shows a named entry only for a matching fraction: 0.5 is "weich", 0 is "scharf", and 0.2 shows
// "individuell". Preset 0 is on row 0, where the combo holds the single entry "individuell" and is
// disabled; its smoothing of -1 is never read.
TEST_F(HDROperatorDock, PresetsSetTheirValuesAndTheSmoothingChoice)
{
    Build();
    const struct
    {
        int preset;
        int row;
        float noise;
        float smoothing;
        const char* choice;
        bool smoothingEnabled;
    } cases[] = {
        {3, 1, 0.0f, 0.2f, "individuell", true},
        {4, 1, 0.1f, 0.5f, "weich", true},
        {1, 1, 0.0f, 0.0f, "scharf", true},
        {0, 0, 0.2f, -1.0f, "individuell", false},
    };
    for (const auto& c : cases) {
        QSignalSpy updates(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
        ChooseByKeys(Presets(), c.preset);
        EXPECT_EQ(Presets()->currentIndex(), c.preset);
        EXPECT_EQ(Row(), c.row) << c.preset;
        EXPECT_FLOAT_EQ(Slider(c.row, 2)->valueFraction(), c.noise) << c.preset;
        if (c.row == 1) {
            // Slot 3 is at its middle for every preset on row 1, which shows as value 0.
            EXPECT_FLOAT_EQ(Slider(1, 3)->valueFraction(), 0.5f);
            EXPECT_EQ(Slider(1, 3)->value(), 0);
            EXPECT_FLOAT_EQ(Slider(1, 4)->valueFraction(), c.smoothing) << c.preset;
        }
        EXPECT_EQ(Smoothing()->currentText(), c.choice) << c.preset;
        EXPECT_EQ(Smoothing()->isEnabled(), c.smoothingEnabled) << c.preset;
        if (!c.smoothingEnabled) {
            EXPECT_EQ(Smoothing()->count(), 1);
        }
        EXPECT_GE(updates.count(), 1) << c.preset;
        EXPECT_LE(updates.count(), 1) << c.preset;
    }
}

// Showing the dock lets the slider take focus and the key press. Moving a slider away from preset
// 3 falls back to preset 0 and applies it, switching to the average method with noise 0.2, in one
// update.
TEST_F(HDROperatorDock, MovingASliderAwayFromThePresetFallsBackToTheFirst)
{
    Build();
    m_dock->show();
    ChooseByKeys(Presets(), 3);
    ASSERT_EQ(Row(), 1);
    QSignalSpy updates(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
    Slider(1, 3)->innerSlider()->setFocus();
    QTest::keyClick(Slider(1, 3)->innerSlider(), Qt::Key_Right);
    EXPECT_EQ(Presets()->currentIndex(), 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_FLOAT_EQ(Slider(0, 2)->valueFraction(), 0.2f);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(m_dock->currentOperatorKernel(), "MP_calcPixelHDRaverage");
}

// "sehr weich" puts slot 4 at 0.75 and hands it over in one update. The preset combo switches to
// 0, but the row stays Entropie, so here preset 0 is only shown and not applied.
TEST_F(HDROperatorDock, ChoosingASmoothingValueOnlyShowsTheFirstPreset)
{
    Build();
    m_dock->show();
    ChooseByKeys(Presets(), 3);
    QSignalSpy updates(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
    ChooseByKeys(Smoothing(), 4); // "sehr weich"
    EXPECT_EQ(Presets()->currentIndex(), 0);
    EXPECT_EQ(Row(), 1);
    EXPECT_FLOAT_EQ(Slider(1, 4)->valueFraction(), 0.75f);
    EXPECT_EQ(updates.count(), 1);
    std::vector<float> block(11 * 256);
    m_dock->currentOperatorParameters(block.data());
    EXPECT_FLOAT_EQ(block[4 * 256], 0.75f);
}

// In the "filters" case, version 201 and visible 0 are dropped, while 200, -5 and the unreadable
// "abc" are kept. Nine presets remain: the first five plus four for row 2. Twenty-five operators
// give 78 presets. Broken XML gives no presets.
TEST_F(HDROperatorDock, FixtureCataloguesDecideWhatIsOffered)
{
    QByteArray many;
    for (int i = 0; i < 25; ++i)
        many += OperatorXml("1", "0", "Op" + QByteArray::number(i));
    const struct
    {
        const char* name;
        QByteArray xml;
        QStringList listed;
        int presets;
    } cases[] = {
        {"filters",
         CatalogueXml(OperatorXml("1", "201", "Neu") + OperatorXml("0", "0", "Versteckt") +
                      OperatorXml("1", "-5", "Alt") + OperatorXml("1", "abc", "Kaputt") +
                      OperatorXml("1", "200", "Grenze")),
         {"Alt", "Kaputt", "Grenze"},
         9}, // the first five and the four of row 2
        {"twenty-five", CatalogueXml(many), {}, 78},
        {"broken", "<operators><operator visible=\"1\"", {}, 0},
    };
    for (const auto& c : cases) {
        // Captures standard output per case, so the error text can be searched.
        CoutCapture out;
        BuildFrom(c.xml);
        if (!c.listed.isEmpty()) {
            QStringList listed;
            for (int i = 0; i < m_dock->operatorList()->count(); ++i)
                listed << m_dock->operatorList()->item(i)->text();
            EXPECT_EQ(listed, c.listed) << c.name;
        }
        EXPECT_EQ(Presets()->count(), c.presets) << c.name;
        // Each listed operator has exactly one parameter page.
        EXPECT_EQ(m_dock->parameterStack()->count(), m_dock->operatorList()->count()) << c.name;
        if (c.presets == 0) {
            EXPECT_NE(out.Text().find("ERROR in HDROperators.xml: "), std::string::npos) << out.Text();
            EXPECT_NE(out.Text().find(" at line 1 column "), std::string::npos) << out.Text();
            EXPECT_EQ(m_dock->operatorList()->count(), 0);
            EXPECT_EQ(m_dock->currentOperatorKernel(), QString());
            std::vector<float> block(11 * 256, 7.0f);
            m_dock->currentOperatorParameters(block.data());
            // All entries were prefilled with 7, so a set of just {0} proves that every entry was
            // overwritten with zero.
            EXPECT_EQ(std::set<float>(block.begin(), block.end()), std::set<float>{0.0f});
            QSignalSpy updates(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
            // With no operators, these handlers must run without emitting any update.
            m_dock->smoothingSelected(2);
            m_dock->parameterSliderValueChanged();
            m_dock->operatorSelected(0);
            EXPECT_EQ(updates.count(), 0);
        } else {
            EXPECT_EQ(out.Text().find("ERROR"), std::string::npos) << c.name;
        }
    }
}

// Slots follow each parameter's position in its element (for B: Zwei 0, Davor 1, Drei 2), while
// order only sets the place on the page. Order 2 of A and order -1 of B get no slider, and the
// empty slot hands over 0.
TEST_F(HDROperatorDock, AParameterOrderOutsideThePageGetsNoSlider)
{
    BuildFrom(CatalogueXml(OperatorXml("1", "0", "A", ParameterXml("0", "Eins", "0.3") + ParameterXml("2", "Weit")) +
                           OperatorXml("1", "0", "B",
                                       ParameterXml("1", "Zwei", "0.4") + ParameterXml("-1", "Davor") +
                                           ParameterXml("0", "Drei", "0.6"))));
    EXPECT_NE(Slider(0, 0), nullptr);
    EXPECT_EQ(Slider(0, 1), nullptr);
    EXPECT_EQ(Slider(1, 1), nullptr);
    ASSERT_NE(Slider(1, 0), nullptr);
    ASSERT_NE(Slider(1, 2), nullptr);
    // Shown in ascending order: "Drei" (order 0) before "Zwei" (order 1).
    auto* page = m_dock->parameterStack()->widget(1);
    EXPECT_EQ(page->layout()->itemAt(0)->widget(), Slider(1, 2));
    EXPECT_EQ(page->layout()->itemAt(1)->widget(), Slider(1, 0));
    // Selecting B makes the hand-over read B's sliders and kernel.
    m_dock->operatorList()->setCurrentRow(1);
    std::vector<float> block(11 * 256);
    m_dock->currentOperatorParameters(block.data());
    EXPECT_FLOAT_EQ(block[0], 0.4f);
    EXPECT_FLOAT_EQ(block[256], 0.0f);
    EXPECT_FLOAT_EQ(block[512], 0.6f);
    EXPECT_EQ(m_dock->currentOperatorKernel(), "K_B");
}

// Both rows' noise sliders are at 0.9. The reset from the context menu must return only row 0, the
// one under the pointer, to its reset value 0 rather than preset 0's 0.2.
TEST_F(HDROperatorDock, TheListsResetActionResetsTheOperatorUnderThePointer)
{
    Build();
    m_dock->resetAll();
    m_dock->operatorList()->show();
    m_dock->show();
    Slider(0, 2)->initValueFraction(0.9f);
    Slider(1, 2)->initValueFraction(0.9f);
    auto* list = m_dock->operatorList();
    const QPoint overFirst = list->visualItemRect(list->item(0)).center();
    // The zero timer runs once the menu opened by the event below is showing. It checks that the
    // menu has one action and triggers it.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "zurücksetzen");
        menu->actions()[0]->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, overFirst, list->viewport()->mapToGlobal(overFirst));
    QApplication::sendEvent(list->viewport(), &event);
    EXPECT_FLOAT_EQ(Slider(0, 2)->valueFraction(), 0.0f);
    EXPECT_FLOAT_EQ(Slider(1, 2)->valueFraction(), 0.9f);
}

// Moving the pointer over row 1 sets the list's tooltip to an HTML text built around that
// operator's kernel name.
TEST_F(HDROperatorDock, HoveringAnOperatorSetsItsToolTip)
{
    Build();
    auto* list = m_dock->operatorList();
    list->show();
    m_dock->show();
    const QPoint over = list->visualItemRect(list->item(1)).center();
    QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(list->toolTip(), "<H4><p>tooltip MP_calcPixelFastHDRentropy</p></H4><p></p>");
}
