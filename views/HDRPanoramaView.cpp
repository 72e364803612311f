// The panorama viewer's window: view size, layout, buttons, showing and ending.
#include "HDRPanoramaView.h"

#include "panoviewWidgets.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_TextFit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The view takes 0.9 of the screen width and half of that, each rounded down
// to a multiple of 32 (the projection's band height), shrinking in steps of
// 0.05 while it would be as high as the screen.
QSize PanoramaViewSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // When there is no primary screen, the engine's screen size is used instead.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    const float sw = float(geometry.width());
    const int sh = geometry.height();
    float g = 0.9f;
    int W = 0;
    int H = 0;
    // Example: a 1920×1080 screen gives 1728 and 864 on the first pass, and since 864 is below
    // 1080, no shrinking is needed. The g guard stops the loop before g reaches 0.1.
    for (;;) {
        W = int(sw * g) / 32 * 32;
        H = int(sw * g * 0.5f) / 32 * 32;
        if (H >= sh && g - 0.05f > 0.05f)
            g -= 0.05f;
        else
            break;
    }
    // The 32 floor keeps even a tiny screen from getting an empty view.
    return {std::max(32, W), std::max(32, H)};
}

QString PanoramaToolTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}
} // namespace

// The view size is fixed once here, and the scroll area and picture label both take it. The invert
// flags start off, and loadMouseSettings replaces them on every showing.
HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    const QSize size = PanoramaViewSize();
    m_iViewWidth = size.width();
    m_iViewHeight = size.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pView = new panoviewQScrollArea(this);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Without a frame the viewport is the whole area, so the picture shows whole.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setAlignment(Qt::AlignCenter);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setCursor(GUI::g_cursorDragDirection);
    m_pView->setMouseTracking(true);
    connect(m_pView, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pView, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    column->addWidget(m_pView);

    m_pPictureLabel = new panoviewQLabel(m_pView);
    m_pPictureLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Scaled contents make any pixmap fill the label at the view size.
    m_pPictureLabel->setScaledContents(true);
    m_pView->setWidget(m_pPictureLabel);

    buildButtons();
    auto* row = new QHBoxLayout();
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pVertikalInvertButton, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_pHorizontalInvertButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);

    // Runs after buildButtons, so that every button text is present when fitted.
    GUI::LetTextsFit(this);

    // This forces the first render and starts the slow turn. m_fFrameTime is not set here;
    // showEvent sets it.
    setResetState();
    m_iFrameCounter = 0;
    m_bMouseVertikalInvert = false;
    m_bMouseHorizontalInvert = false;
}

void HDRPanoramaView::buildButtons()
{
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    // Screens at least 3840 wide get taller and wider buttons. The two invert buttons are square,
    // as wide as they are high.
    const int height = large ? 42 : 34;
    auto make = [this, height](int width, const QString& toolTip, bool checkable) {
        auto* button = new QPushButton(this);
        button->setFixedSize(width, height);
        button->setCheckable(checkable);
        button->setToolTip(PanoramaToolTip(toolTip));
        return button;
    };
    m_pResetButton = make(large ? 150 : 120, tr("tooltip Panoramaview reset"), false);
    m_pResetButton->setText(tr("Panorama Reset"));
    m_pVertikalInvertButton = make(height, tr("tooltip Panoramaview MouseVertikalInvert"), true);
    m_pVertikalInvertButton->setIcon(QIcon::fromTheme("MouseInvertVertikal"));
    m_pHorizontalInvertButton = make(height, tr("tooltip Panoramaview MouseHorizontalInvert"), true);
    m_pHorizontalInvertButton->setIcon(QIcon::fromTheme("MouseInvertHorizontal"));
    m_pAutoButton = make(large ? 120 : 90, tr("tooltip Panoramaview automatic"), true);
    m_pAutoButton->setText(tr("Panorama Automatic"));
    m_pExitButton = make(large ? 120 : 90, tr("tooltip Panoramaview verlassen"), false);
    m_pExitButton->setText(tr("Panorama Exit"));
    GUI::SetGreenButtonStyle(m_pExitButton);

    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
}

void HDRPanoramaView::setResetState()
{
    // The view starts at yaw -1.57 turning slowly at 0.003, with zoom 1.3 easing toward 1.0. The
    // forced render makes calcView draw even if nothing moves.
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_bForceRender = true;
    m_bAutomatic = false;
}

void HDRPanoramaView::resetClicked()
{
    setResetState();
    // setResetState has already turned automatic mode off, so the button is brought in line.
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    m_bForceRender = true;
    // One forced frame is drawn first to measure its render time. The timer interval is then 1.5
    // times that plus 1 ms: a 20 ms render gives 31 ms.
    calcView();
    m_fFrameTime = m_pPictureLabel->m_fRenderTime * 1.5f + 1.0f;
    // A second showing without an end in between must not leave a timer behind.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameTime));
    loadMouseSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    // Deleting the timer stops it, and nulling the pointer lets the next showEvent's delete do
    // nothing.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::exitClicked()
{
    // For a dialog, closing goes through reject and so through done, which removes the timer.
    close();
}
