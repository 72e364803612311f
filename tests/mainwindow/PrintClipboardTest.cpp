// Printing the result into a PDF file through the print dialog's seam, and
// copying the preview's picture to the clipboard, chosen with clicks from the
// menu "Datei" as a user does.
#include "MainRoadFixture.h"
#include "FileMenuClick.h"

#include "toolkit/HDRMessageBox.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"
#include "views/HDRPreviewScrollArea.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

namespace {
// Finds a Datei menu action by its exact visible text, so the tests reach entries as a user does;
// returns null when no entry matches, which callers assert against.
QAction* FileMenuEntry(HDRMainWindow& window, const QString& text)
{
    for (QAction* action : window.menuFile()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class PrintClipboard : public MainRoadFixture
{
protected:
    // Answers the print dialog with the PDF file and remembers the page
    // orientation the dialog was offered.
    void AnswerPrintWith(const QString& pdf, bool accept = true)
    {
        // The hook sees every dialog request, but only a print request carrying a printer records
        // the offered page orientation.
        m_dialogs.inspect = [this](const GUI::SDialogRequest& request) {
            if (request.kind == GUI::EDialogKind::Print && request.printer)
                m_orientation = request.printer->pageLayout().orientation();
        };
        // Queues one answer for the print dialog: accepted or cancelled, with the PDF path as the
        // target.
        m_dialogs.answers.push_back(GUI::SDialogAnswer(accept, pdf));
    }
    void Print()
    {
        QAction* entry = FileMenuEntry(*m_window, "Ergebnisbild drucken...");
        // A missing or disabled entry fails here, since the click that follows would otherwise do
        // nothing.
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        ChooseFromFileMenu(*m_window, entry);
    }
    // Only print dialogs are counted, so a message box shown after one does not change the result.
    int PrintRequests() const
    {
        int n = 0;
        for (const GUI::SDialogRequest& request : m_dialogs.requests)
            n += request.kind == GUI::EDialogKind::Print ? 1 : 0;
        return n;
    }

    DialogRecorder m_dialogs;
    // Empty until a print dialog is offered.
    std::optional<QPageLayout::Orientation> m_orientation;
};

TEST_F(PrintClipboard, BothEntriesFollowTheSaveEntryAndWaitForAnImage)
{
    const QList<QAction*> entries = m_window->menuFile()->actions();
    // Print and clipboard must sit directly after the save entry, in that order; the bound check
    // keeps entries[save + 2] in range.
    const qsizetype save = entries.indexOf(m_window->saveResultImageAct);
    ASSERT_GE(save, 0);
    ASSERT_LT(save + 2, entries.size());
    EXPECT_EQ(entries[save + 1], m_window->printResultImageAct);
    EXPECT_EQ(entries[save + 2], m_window->clipboardResultImageAct);
    EXPECT_FALSE(m_window->printResultImageAct->isEnabled());
    EXPECT_FALSE(m_window->clipboardResultImageAct->isEnabled());
    Open({Photo("a.png", 64, 48)});
    EXPECT_TRUE(m_window->printResultImageAct->isEnabled());
    EXPECT_TRUE(m_window->clipboardResultImageAct->isEnabled());
}

TEST_F(PrintClipboard, AWideResultPrintsLandscapeAndATallOneKeepsTheDefault)
{
    const struct
    {
        int width, height;
        QPageLayout::Orientation orientation;
    } cases[] = {{300, 200, QPageLayout::Landscape}, {200, 300, QPageLayout::Portrait}};
    for (const auto& c : cases) {
        Open({Photo(QString("p%1.png").arg(c.width), c.width, c.height)});
        const QString pdf = m_work + QString("/druck%1.pdf").arg(c.width);
        UsageEventRecorder events;
        // Cleared for each case, so the second case cannot pass on the first case's landscape
        // value.
        m_orientation.reset();
        AnswerPrintWith(pdf);
        Print();
        ASSERT_TRUE(m_orientation.has_value()) << c.width;
        EXPECT_EQ(*m_orientation, c.orientation) << c.width;
        const QByteArray bytes = Read(pdf);
        EXPECT_TRUE(bytes.startsWith("%PDF")) << c.width;
        // The picture goes in at the result's own size.
        EXPECT_TRUE(bytes.contains(QString("/Width %1").arg(c.width).toLatin1())) << c.width;
        EXPECT_TRUE(events.events.contains("0119_PrintResultImage"));
        EXPECT_EQ(PrintRequests(), 1) << c.width;
        // Cleared so the next case's count starts again from zero.
        m_dialogs.requests.clear();
    }
}

TEST_F(PrintClipboard, InPreviewModeTheFullSizeIsPrintedAndTheViewComesBack)
{
    // A 2000 by 1000 photo opens in preview mode with a scaling factor below 1, so the shown
    // picture is smaller than the result.
    Open({Photo("gross.jpg", 2000, 1000)});
    QPushButton* previewButton = m_window->m_pImagePreview->previewModeButton();
    ASSERT_TRUE(previewButton->isChecked());
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    HDRImagePreview* preview = m_window->m_pImagePreview;
    m_window->resize(700, 500);
    // Actual size, three zoom steps and a scroll to the middle build a view state. The bar needs
    // more than 40 of range so the scroll position to restore is not zero.
    preview->actualSizeClicked();
    for (int i = 0; i < 3; ++i)
        preview->zoomInClicked();
    QScrollBar* bar = preview->scrollArea()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(bar->maximum() / 2);
    const int zoom = preview->zoom();
    const int scroll = bar->value();

    const QString pdf = m_work + "/voll.pdf";
    AnswerPrintWith(pdf);
    Print();
    // The PDF must hold the 2000 pixel wide full-size image. Afterwards preview mode, zoom and
    // scroll position must be as they were.
    EXPECT_TRUE(Read(pdf).contains("/Width 2000"));
    EXPECT_TRUE(previewButton->isChecked());
    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    EXPECT_EQ(preview->zoom(), zoom);
    EXPECT_EQ(bar->value(), scroll);
}

TEST_F(PrintClipboard, WithoutAnImageAnAcceptedDialogWarnsAndACancelledOneDoesNothing)
{
    // Enabled by hand with no image opened, so printing runs without a result.
    m_window->printResultImageAct->setEnabled(true);
    const QString pdf = m_work + "/leer.pdf";
    AnswerPrintWith(pdf);
    QString rejectText;
    bool hasAccept = true;
    // Replaces the hook set by AnswerPrintWith, so no orientation is recorded here; it reads the
    // warning box's buttons.
    m_dialogs.inspect = [&](const GUI::SDialogRequest& request) {
        if (auto* box = qobject_cast<HDRMessageBox*>(request.widget)) {
            rejectText = box->rejectButton() ? box->rejectButton()->text() : QString();
            hasAccept = box->acceptButton() != nullptr;
        }
    };
    Print();
    // Request 0 is the accepted print dialog and request 1 the warning. The box offers only an Ok
    // reject button, and no PDF is written.
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[1].kind, GUI::EDialogKind::MessageBox);
    EXPECT_EQ(m_dialogs.requests[1].title, "Warnung");
    EXPECT_EQ(m_dialogs.requests[1].text, "Nicht genug Arbeitsspeicher vorhanden.");
    EXPECT_EQ(rejectText, "Ok");
    EXPECT_FALSE(hasAccept);
    EXPECT_FALSE(QFile::exists(pdf));

    // A cancelled dialog, with and without an image: no box, no file.
    Open({Photo("c.png", 64, 48)});
    m_dialogs.requests.clear();
    AnswerPrintWith(pdf, false);
    Print();
    // A cancelled dialog ends the command: only the print request, no box and no file.
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::Print);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintClipboard, TheClipboardReceivesWhatThePreviewShows)
{
    Open({Photo("k.png", 120, 90)});
    QClipboard* clipboard = QGuiApplication::clipboard();
    QAction* entry = FileMenuEntry(*m_window, "Ergebnisbild in die Zwischenablage...");
    ASSERT_NE(entry, nullptr);
    UsageEventRecorder events;
    ChooseFromFileMenu(*m_window, entry);
    // The expected picture is the preview label's pixmap; both sides are compared in RGB32 so a
    // pixel format difference alone does not fail.
    const QImage shown = PixmapImage(m_window->m_pImagePreview->label()->pixmap());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_TRUE(events.events.contains("0118_CopyToClipboard"));

    // The large histogram in the preview: its picture is copied.
    m_window->showHistogram();
    ASSERT_TRUE(m_window->m_pImagePreview->histogramShown());
    const QImage histogram = PixmapImage(m_window->m_pImagePreview->label()->pixmap());
    // The histogram picture must differ from the photo, or the next check could not tell which one
    // was copied.
    ASSERT_NE(histogram, shown);
    ChooseFromFileMenu(*m_window, entry);
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), histogram);

    // A label without a pixmap leaves the clipboard as it was.
    m_window->m_pImagePreview->clearImage();
    ChooseFromFileMenu(*m_window, entry);
    // The clipboard still holds the histogram from the previous copy.
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), histogram);
}
