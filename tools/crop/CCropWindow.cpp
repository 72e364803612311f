/*
 * Builds and runs the crop dialog: a view label with a status line under it, then the subtitle row
 * and the bottom controls. Show sets the mode, filters keys application-wide while the dialog
 * runs, and afterwards copies the selection's relative crop into the record. showEvent measures
 * the image's aspect, drops any aspect lock and renders. Every SigUpdate from the label or the
 * subtitle row reaches OnUpdate, which renders the view through UpdateView and then refreshes the
 * status line with the crop's pixel size. m_CropData is the record that all of these read and
 * write.
 */
#include "CCropWindow.h"

#include "CCropBottomControls.h"
#include "CCropLabel.h"
#include "CCropSelection.h"
#include "CCropSubtitleControls.h"
#include "engine/pixels/MP_ToolViews.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/Helper_Numbers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>

namespace {
// The #STYLE_… placeholders are replaced by CropWindowStyle before use.
const char* const kCropStatusStyle = "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                     "padding: 2px; border-color: #STYLE_BORDERCOLOR; }";

// Without a main window the text is returned with its placeholders still in it.
QString CropWindowStyle(const QString& text)
{
    return g_pMainWindow ? g_pMainWindow->applyStylePlaceholders(text, GUI::eSTYLE_ALLGROUPS) : text;
}

// Two of these, one on each side, keep the fixed-width status label centred in its row.
QWidget* CropStatusSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setMinimumSize(0, 1);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return spacer;
}
} // namespace

// The window takes 80% of the primary screen in each direction. With no primary screen, a 1440x900
// geometry is assumed.
CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    m_iWindowWidth = int(0.8 * geometry.width());
    m_iWindowHeight = int(0.8 * geometry.height());
    // The unit scales with screen width, for example 1920 gives 4; it sizes the view margins and
    // the handles.
    m_iUnit = CropGeometry::UnitForScreenWidth(geometry.width());

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The layout must exist before Reset, because Reset reaches the label, its selection and the
    // subtitle controls.
    CreateLayout();
    // bCreation skips the aspect measurement here; showEvent measures it once an image can be
    // shown.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::CreateLayout()
{
    // The crop label and the status row share the inner layout, which has tight spacing. The
    // subtitle and bottom rows go straight into the outer layout.
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(2);
    outer->addLayout(inner);

    m_pCropLabel = new CCropLabel(this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Edits from the label and from the subtitle row both end in OnUpdate, so every change
    // re-renders and refreshes the status.
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    inner->addWidget(m_pCropLabel);

    auto* statusRow = new QHBoxLayout();
    statusRow->setContentsMargins(0, 0, 0, 8);
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setObjectName("StatusLabel");
    m_pStatusLabel->setToolTip(PresetUsage::ToolTip(tr("tooltip Crop Window Image Crop Size")));
    m_pStatusLabel->setStyleSheet(StatusStyleSheet());
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    // The real text is written by UpdateStatus once a crop size can be computed.
    m_pStatusLabel->setText("___EMPTY___");
    statusRow->addWidget(CropStatusSpacer(this));
    statusRow->addWidget(m_pStatusLabel, 0, Qt::AlignHCenter);
    statusRow->addWidget(CropStatusSpacer(this));
    inner->addLayout(statusRow);

    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    inner->addWidget(m_pSeparator);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    outer->addWidget(m_pSubtitleControls);

    m_pBottomControls = new CCropBottomControls(this);
    outer->addWidget(m_pBottomControls);
}

void CCropWindow::CreateShortCuts(ShortcutRegistry* registry)
{
    if (m_pCropLabel)
        m_pCropLabel->CreateShortCuts(registry);
}

// Data is reset before the aspect is measured, so the measured aspect survives a full reset.
void CCropWindow::Reset(bool bResetData, bool bCreation)
{
    std::cout << "CCropWindow::Reset() - Window mode: " << m_iMode << " - Reset data: " << int(bResetData)
              << " - Creation: " << int(bCreation) << std::endl;
    if (bResetData) {
        m_CropData.Reset();
        m_pCropLabel->Selection()->Reset();
        m_pCropLabel->ZeroViewImageRect();
        m_pSubtitleControls->Reset();
    }
    // The image aspect is stored with the shorter side as 1. For example, 1920x1080 gives 1.78 x 1
    // and 1080x1920 gives 1 x 1.78. Without an image or a main-window parent, both stay 1.
    if (!bCreation) {
        int w = 0, h = 0;
        auto* main = qobject_cast<HDRMainWindow*>(parentWidget());
        if (main)
            main->getDisplayedSourceImage(w, h);
        float aw = 1.0f, ah = 1.0f;
        if (w > 0 && h > 0) {
            const float q = float(w) / float(h);
            if (q >= 1.0f)
                aw = q;
            else
                ah = float(h) / float(w);
        }
        m_CropData.aspect.fImageWidth = aw;
        m_CropData.aspect.fImageHeight = ah;
    }
}

// The mode is stored before the preset result is checked, so mode() reflects the last call even
// when no dialog opens.
CCropWindow::SResult CCropWindow::Show(int mode)
{
    m_iMode = mode;
    if (m_StandInResult)
        return *m_StandInResult;
    SResult result;
    if (mode == 0)
        setWindowTitle(tr("Crop Window Title"));
    else if (mode == 1)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle("___UNKNOWN___");
    // Only mode 0 carries a subtitle, so its row and separator are hidden in every other mode.
    m_pBottomControls->ShowMode(mode);
    m_pSeparator->setVisible(mode == 0);
    m_pSubtitleControls->setVisible(mode == 0);
    std::cout << "CCropWindow::Show(): " << SCropAspect::kPresetCount << " Aspect presets found." << std::endl;
    // The filter is installed on the application for the whole modal run and removed after it, so
    // eventFilter sees every key press in that time.
    qApp->installEventFilter(this);
    const EShowResult shown = GUI::CDialog::Show();
    const CCropSelection* selection = m_pCropLabel->Selection();
    // The record takes the selection's crop even when the dialog was cancelled; only the returned
    // result depends on acceptance.
    if (selection->IsCropped()) {
        m_CropData.bUsed = true;
        m_CropData.rectCrop = selection->RelativeCrop();
    }
    if (shown == eACCEPTED) {
        result.bCancelled = false;
        result.cropData = CropDataForResult();
        if (result.cropData.bUsed)
            std::cout << "CCropWindow::Show() -> Crop is used..." << std::endl;
    }
    qApp->removeEventFilter(this);
    return result;
}

SCropData CCropWindow::CropDataForResult() const
{
    // The record starts fresh, so any field not copied below keeps its reset value, including the
    // aspect.
    SCropData data;
    data.bUsed = m_CropData.bUsed;
    data.rectCrop = m_CropData.rectCrop;
    if (m_iMode == 0) {
        data.bTextBottom = m_CropData.bTextBottom;
        data.bTextBackground = m_CropData.bTextBackground;
        data.iTextSize = m_CropData.iTextSize;
        data.strText = m_CropData.strText;
        data.strFont = m_CropData.strFont;
    }
    return data;
}

void CCropWindow::SetAspect(int preset)
{
    std::cout << "CCropWindow::SetAspect(): " << preset << std::endl;
    SCropAspect& aspect = m_CropData.aspect;
    aspect.SetPreset(preset);
    // fAspect > 0 locks the aspect; -1 means free. Preset 0, or a preset with a non-positive side,
    // is free. A preset of 3 by 2 would give 1.5.
    m_CropData.fAspect =
        aspect.iPreset != 0 && aspect.fWidth > 0.0f && aspect.fHeight > 0.0f ? aspect.fWidth / aspect.fHeight : -1.0f;
    // Changing the aspect invalidates the old selection, so the crop restarts from the full image.
    m_pCropLabel->Selection()->Reset();
    m_pCropLabel->ZeroViewImageRect();
    UpdateView(3);
}

void CCropWindow::UpdateView(quint32 uiUpdateFlags)
{
    auto* main = qobject_cast<HDRMainWindow*>(parentWidget());
    int w = 0, h = 0;
    // The source is requested only while the window is visible. A hidden window skips rendering
    // but still updates the accept button and the status.
    const uint16_t* source = isVisible() && main ? main->getDisplayedSourceImage(w, h) : nullptr;
    // The view is the label less 4 units on each axis; a 1000x700 label with unit 3 gives 988x688.
    const int vw = m_pCropLabel->width() - 4 * m_iUnit;
    const int vh = m_pCropLabel->height() - 4 * m_iUnit;
    if (source && w > 0 && h > 0 && vw > 0 && vh > 0) {
        m_ViewBuffer.tCreate(uint32_t(vw) * uint32_t(vh), Helper::eCP_ON_CREATE);
        uint32_t* buffer = m_ViewBuffer.HandleClearPolicy();
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
        // The first pass renders the whole image (0,0 to 1,1) and reports where the image lands in
        // the view. The handles and the relative crop are then computed against that placement.
        if (buffer && MP_RenderCropView(vw, vh, buffer, w, h, source, 0.0f, 0.0f, 1.0f, 1.0f, &x0, &y0, &x1, &y1)) {
            SBoundedRectF placement;
            placement.Set(x0, y0, x1, y1);
            m_pCropLabel->SetImagePlacement(placement);
            CCropSelection* selection = m_pCropLabel->Selection();
            selection->PlaceHandles();
            const SBoundedRectF crop = selection->RelativeCrop();
            // The second pass renders again into the same buffer with the selection's relative
            // crop; only this result is shown.
            if (MP_RenderCropView(vw, vh, buffer, w, h, source, crop.left, crop.top, crop.right, crop.bottom, nullptr,
                                  nullptr, nullptr, nullptr)) {
                // The QImage wraps the buffer without copying it, with a stride of 4 bytes per
                // pixel. It lives only inside this block, while the buffer stays unchanged.
                const QImage image(reinterpret_cast<const uchar*>(buffer), vw, vh, 4 * vw, QImage::Format_ARGB32);
                const CThreadSafePixmap pixmap(&image);
                m_pCropLabel->setPixmap(pixmap.m_Pixmap);
                repaint();
            }
        }
    }
    // Bit 0 of the flags recomputes the accept button; a flag value of 3 includes it.
    if (uiUpdateFlags & 1u)
        m_pBottomControls->UpdateAcceptButton();
    UpdateStatus();
}

QString CCropWindow::StatusStyleSheet() const
{
    return CropWindowStyle(kCropStatusStyle);
}

void CCropWindow::UpdateSeparatorStyle()
{
    const QString style = CropWindowStyle("background-color: #STYLE_BORDERCOLOR;");
    // The style is compared first so that an unchanged sheet is not set again on every update.
    if (m_pSeparator->isVisible() && m_pSeparator->styleSheet() != style)
        m_pSeparator->setStyleSheet(style);
}

QString CCropWindow::StatusText(int width, int height)
{
    // The megapixel count is tried with 2, 3 and then 4 decimals until it is not zero. 30x30 gives
    // 0.0009, which is 0 at 2 decimals and 0.001 at 3. At 5x5 all three round to 0, and 0 is
    // shown.
    const float pixels = float(width) * float(height) / 1000000.0f;
    float megapixels = 0.0f;
    for (unsigned n = 2; n <= 4; ++n) {
        megapixels = Helper::RoundToDecimals(pixels, n);
        if (megapixels != 0.0f)
            break;
    }
    return tr("%1 x %2  Pixel  (%3 Megapixel)").arg(width).arg(height).arg(double(megapixels), 0, 'g', 6);
}

void CCropWindow::UpdateStatus()
{
    const QString style = StatusStyleSheet();
    if (m_pStatusLabel->styleSheet() != style)
        m_pStatusLabel->setStyleSheet(style);
    UpdateSeparatorStyle();

    const CCropSelection* selection = m_pCropLabel->Selection();
    // The status is left untouched while the image rect is empty, or while the crop differs from
    // its initial rect without counting as cropped.
    if (CropGeometry::IsEmpty(selection->ImageRect()) ||
        !(CropGeometry::SameValues(selection->Crop(), selection->InitialCrop()) || selection->IsCropped()))
        return;
    auto* main = qobject_cast<HDRMainWindow*>(parentWidget());
    if (!main)
        return;
    // The size is computed from a copy marked as used with the live relative crop, so the record
    // itself is not changed by showing the status.
    SCropData data = CropDataForResult();
    data.bUsed = true;
    data.rectCrop = selection->RelativeCrop();
    int w = 0, h = 0;
    main->CalcCropSizeFromCropData(&data, &w, &h);
    const QString text = StatusText(w, h);
    m_pStatusLabel->setText(text);
    // The wanted width is 1.5 times the text's advance, capped at 90% of the window width. A
    // 200-pixel text in a 1152-pixel window wants 300.
    const int wanted = std::min(Helper::Round(1.5f * float(QFontMetrics(font()).horizontalAdvance(text))),
                                Helper::Round(0.9f * float(width())));
    // The label only grows, so it does not jump while the crop is dragged.
    if (wanted > m_pStatusLabel->width())
        m_pStatusLabel->setFixedWidth(wanted);
}

void CCropWindow::OnUpdate(quint32 uiUpdateFlags)
{
    UpdateView(uiUpdateFlags);
}

void CCropWindow::OnResetClicked()
{
    // bCreation is false so the image aspect is measured again after the reset.
    Reset(true, false);
    UpdateView(3);
}

void CCropWindow::OnAccept()
{
    QDialog::accept();
}

void CCropWindow::OnReject()
{
    QDialog::reject();
}

void CCropWindow::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // The aspect is measured on each opening, because the shown image can change between openings.
    Reset(false, false);
    if (m_iMode == 0)
        m_pSubtitleControls->SetFromCropData(m_CropData);
    // Every opening starts free and uncropped, whatever the record holds.
    SetAspect(0);
    UpdateView(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // The rendered view is dropped so the next opening does not show the previous image before it
    // renders.
    m_pCropLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter neither accept the dialog nor reach another widget.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // Keys other than Return and Enter, and all other events, pass on unchanged.
    return QDialog::eventFilter(watched, event);
}

bool CCropWindow::SaveProject(QSettings&, const QString&)
{
    // No crop state reaches a project file.
    return true;
}

// Reads nothing, matching SaveProject, which writes nothing.
void CCropWindow::LoadProject(QSettings&, const QString&)
{
}
