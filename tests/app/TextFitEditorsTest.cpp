// The editing windows no menu opens yet (the colour module, the selective
// painter and the history view) show every text whole in German and in
// English, as they are built beside the main window.
#include "TextFitCheck.h"

#include "colormodule/CColorModule.h"
#include "historyview/HDRHistoryView.h"
#include "selectivepainter/CSelectivePainter.h"

namespace {
using TextFitCheck::Show;
class TextFitEditors : public TextFitFixture
{
};
} // namespace

TEST_P(TextFitEditors, TheEditingWindowsShowEveryTextWhole)
{
    if (!Start())
        return;
    CoutCapture quiet;
    {
        CColorModule colours(m_window.get());
        Show(&colours);
        Check("colour module", &colours);
    }
    {
        CSelectivePainter painter(m_window.get(), QSize(40, 30));
        Show(&painter);
        Check("selective painter", &painter);
    }
    {
        HDRHistoryView history(m_window.get());
        Show(&history);
        Check("history view", &history);
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitEditors, ::testing::ValuesIn(TextFitLanguages()), TextFitCaseName);
