/*
 * Builds a fixed-size modal comparison dialog from four stacked child widgets (top controls, info
 * area, the comparison view with the stretch, and page controls) and runs it for one record at a
 * time. Show copies the caller's record into m_Data, resets controls and view, runs the dialog,
 * then drops the view's images and clears the record. The view reads and writes m_Data only while
 * the dialog runs. Control changes arrive through OnUpdate, which updates the view first and then
 * tells the top controls whether the overview applies.
 */
#include "CSRCompareWindow.h"

#include "CSuRe_Image.h"
#include "CSuRe_InfoAera.h"
#include "CSuRe_PageControls.h"
#include "CSuRe_TopControls.h"
#include "toolkit/ShortcutRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    // Without a primary screen a 1280×1024 size is assumed; the window takes 85% of each side,
    // e.g. 1920×1080 gives 1632×918.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1280, 1024);
    m_FixedSize = QSize(int(0.85 * screenSize.width()), int(0.85 * screenSize.height()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_FixedSize);

    auto* layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    layout->addWidget(m_pTopControls);
    m_pInfoArea = new CSuRe_InfoAera(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    layout->addWidget(m_pInfoArea);
    m_pView = new CSuRe_Image(this);
    layout->addWidget(m_pView, 1);
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pPageControls);
    m_Data = SSRCompareData();
}

void CSRCompareWindow::CreateShortCuts(ShortcutRegistry* registry)
{
    if (!registry)
        return;
    registry->setGroup("SRCompareWindow");
    m_pTopControls->CreateShortCuts(registry);
}

GUI::CDialog::EShowResult CSRCompareWindow::Show(const SSRCompareData* data)
{
    // A null record falls back to a default-constructed one, and a record without a title gets the
    // fixed title.
    m_Data = data ? *data : SSRCompareData();
    setWindowTitle(m_Data.title ? QString::fromUtf16(m_Data.title) : tr("Vergleichsansicht"));
    m_pTopControls->Reset();
    m_pView->Reset();
    std::printf("CSRCompareWindow::Show()-> Original: %d / %d    Zoomed: %d / %d\n", m_Data.originalWidth,
                m_Data.originalHeight, m_Data.processedWidth, m_Data.processedHeight);
    std::fflush(stdout);
    const EShowResult result = GUI::CDialog::Show();
    // Nothing of the compared images stays referenced between two comparisons.
    m_pView->ReleaseImages();
    m_Data = SSRCompareData();
    return result;
}

void CSRCompareWindow::OnAccept()
{
    std::printf("CSRCompareWindow::OnAccept()\n");
    std::fflush(stdout);
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    std::printf("CSRCompareWindow::OnDiscard()\n");
    std::fflush(stdout);
    reject();
}

// The view must update before the controls, because radarApplies is recomputed inside Update from
// the new layout.
void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags)
{
    m_pView->Update(uiUpdateFlags);
    m_pTopControls->UpdateControls(m_pView->radarApplies());
}

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    // 0x3E sets every bit from 0x02 to 0x20: rebuild the canvas centred from the record, build the
    // checkerboards, and render the main and overview images. The repaint follows from the
    // renderers' results. adjustSize runs before the view reads its rect().
    m_pView->Update(0x3Eu);
    m_pTopControls->UpdateControls(m_pView->radarApplies());
    GUI::CDialog::showEvent(event);
}
