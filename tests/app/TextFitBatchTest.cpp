// The batch window shows every text whole in each of its three modes as the
// "Datei" menu opens it ("Bilddaten-Browser...", "Stapelverarbeitung...",
// "HDR 32-Bit Stapelverarbeitung..."), in German and in English, on a full HD
// and a laptop screen. The window is built once with the main window and
// opened three times.
#include "TextFitCheck.h"

#include "tools/HDRBatchWindow.h"

#include "tests/common/ModalRun.h"

#include <QAction>

namespace {
class TextFitBatch : public TextFitFixture
{
};
} // namespace

TEST_P(TextFitBatch, TheBatchWindowShowsEveryTextWholeInEachMode)
{
    if (!Start())
        return;
    m_window->show();
    HDRBatchWindow* batch = m_window->m_pBatchWindow;
    ASSERT_NE(batch, nullptr);
    const struct
    {
        QAction* action;
        const char* mode;
    } modes[] = {
        {m_window->exposureSeriesBrowseAct, "batch window as image browser"},
        {m_window->batchProcessingAct, "batch window"},
        {m_window->batchProcessingHDR32Act, "batch window for 32-bit HDR"},
    };
    for (const auto& m : modes) {
        ASSERT_NE(m.action, nullptr) << m.mode;
        CoutCapture quiet;
        EXPECT_TRUE(RunWhileModal(batch, [&] { m.action->trigger(); }, [&] { Check(m.mode, batch); })) << m.mode;
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitBatch, ::testing::ValuesIn(TextFitCases()), TextFitCaseName);
