/*
 * Builds the RAW adjust dialog in three layout columns: the exposure series; the profile bar over
 * the large image view; and the options, information, histogram, selector and control sections.
 * Most children report edits through SigUpdate into OnUpdate, which refreshes every part in a
 * fixed order from the shared records m_Data and m_DefaultData. Loading a profile or resetting
 * replaces m_Data and then runs OnUpdate with flags that decide what is recalculated. Closing goes
 * through accept or reject, which offer to save the profile and can end a held input lock. The
 * destructor releases the lock and deletes the children that OnUpdate reads.
 */
#include "CRawModule.h"

#include "CRawModuleControls.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleGroupData.h"
#include "CRawModuleHistogramm.h"
#include "CRawModuleHistogrammAera.h"
#include "CRawModuleImage.h"
#include "CRawModuleInformationAera.h"
#include "CRawModuleLowerControls.h"
#include "CRawModuleOptionsAera.h"
#include "CRawModuleProfileControls.h"
#include "CRawModuleSelector.h"
#include "CRawModuleValueContainer.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/ShortcutRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

CRawModule* g_pRawModule = nullptr;

namespace {
// Connects a signal to a slot by signature when both exist. The picking and
// mouse-colour signals belong to the large view; a view without them leaves
// the window working without that wiring.
void connectRawModuleByName(QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    // The SIGNAL and SLOT macros put a code digit before the signature, and the +1 skips it
    // because the meta-object lookups expect the bare normalised signature. When either end is
    // missing, nothing is connected, which also avoids Qt's warning for a failed connect.
    const QByteArray signalName = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray slotName = QMetaObject::normalizedSignature(slot + 1);
    if (sender->metaObject()->indexOfSignal(signalName.constData()) < 0 ||
        receiver->metaObject()->indexOfMethod(slotName.constData()) < 0)
        return;
    QObject::connect(sender, signal, receiver, slot);
}

// Points the view's histogram hook, where the view has one, at the histogram
// of the section: the view hands it every buffer it shows.
template <typename View>
void pointRawModuleHistogramHook(View* view, CRawModuleHistogramm* histogram)
{
    // A C++20 requires test: the assignment is compiled only for view types that have
    // m_HistogramHook; for any other type the function does nothing.
    if constexpr (requires { view->m_HistogramHook; })
        view->m_HistogramHook = [histogram](const SRawModuleBufferDesc& desc) { histogram->SetImage(desc); };
}
} // namespace

QSize CRawModule::WindowSize(const QSize& screen)
{
    // Takes 90 % of each side and truncates: 1920 × 1080 gives 1728 × 972.
    return QSize(int(float(screen.width()) * 0.9f), int(float(screen.height()) * 0.9f));
}

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    m_DefaultData.Reset();
    m_Data.Reset();
    g_pRawModule = this;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window size becomes 0 × 0.
    const QSize size = WindowSize(screen ? screen->geometry().size() : QSize(0, 0));
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* leftColumn = new QVBoxLayout;
    auto* middleColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    columns->addLayout(leftColumn);
    // Only the middle column stretches, so the image view gets any extra width.
    columns->addLayout(middleColumn, 1);
    columns->addLayout(rightColumn);

    m_pExposureSeries = new CRawModuleExposureSeries(this);
    leftColumn->addWidget(m_pExposureSeries);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    // The value container must exist before SetUpDefaultData, which reads its descriptor tables.
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();

    m_pProfileControls = new CRawModuleProfileControls(this);
    middleColumn->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    m_pImage = new CRawModuleImage(this);
    middleColumn->addWidget(m_pImage, 1);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);

    m_pOptionsArea = new CRawModuleOptionsAera(this);
    rightColumn->addWidget(m_pOptionsArea);
    connect(m_pOptionsArea, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptionsArea, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    m_pInformationArea = new CRawModuleInformationAera(this);
    rightColumn->addWidget(m_pInformationArea);
    m_pHistogramArea = new CRawModuleHistogrammAera(this);
    rightColumn->addWidget(m_pHistogramArea);
    connect(m_pHistogramArea, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    m_pGroupData = new CRawModuleGroupData(this);
    // The selector after the group data: it makes buttons for the available groups only.
    m_pSelector = new CRawModuleSelector(this);
    rightColumn->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this);
    rightColumn->addWidget(m_pControls, 1);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    m_pLowerControls = new CRawModuleLowerControls(this);
    rightColumn->addWidget(m_pLowerControls);

    connectRawModuleByName(m_pControls, SIGNAL(SigPickColor(bool)), m_pImage, SLOT(OnPickColor(bool)));
    connectRawModuleByName(m_pControls, SIGNAL(SigPickRotate(bool)), m_pImage, SLOT(OnPickRotate(bool)));
    connectRawModuleByName(m_pImage, SIGNAL(SigPickColor(bool)), m_pControls, SLOT(OnPickColor(bool)));
    connectRawModuleByName(m_pImage, SIGNAL(SigSetColor(QColor)), m_pControls, SLOT(OnSetColor(QColor)));
    connectRawModuleByName(m_pImage, SIGNAL(SigPickRotate(bool)), m_pControls, SLOT(OnPickRotate(bool)));
    connectRawModuleByName(m_pImage, SIGNAL(SigSetRotate(int)), m_pControls, SLOT(OnSetRotate(int)));
    connectRawModuleByName(m_pImage, SIGNAL(SigMouseColor(bool, QColor)), m_pHistogramArea,
                           SLOT(OnSetMouseColor(bool, QColor)));
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
    // The histogram area is built by now, so its histogram can receive every buffer the view
    // shows.
    pointRawModuleHistogramHook(m_pImage, m_pHistogramArea->m_pHistogramm);

    Clear();
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    // Children may still signal while the window takes them down.
    if (!m_pImage || !m_pExposureSeries || !m_pControls)
        return;
    m_pProfileControls->UpdateButtons();
    // Apply is enabled only while the current values differ from the defaults.
    m_pLowerControls->m_pApplyButton->setEnabled(!m_Data.IsEqual(m_DefaultData));
    m_pOptionsArea->SyncWithImage();
    // Each flag is one bit; 7 sets all three, so the controls, the large view and the thumbnails
    // are all refreshed.
    m_pControls->UpdateControls((uiUpdateFlags & 4) != 0);
    m_pImage->Update((uiUpdateFlags & 1) != 0, m_pExposureSeries->SelectedExposureIndex(), &m_Data);
    m_pExposureSeries->UpdateThumbnails((uiUpdateFlags & 2) != 0, &m_Data);
    m_pInformationArea->UpdateInfoField();
    m_pSelector->UpdateSelectorMarks();
}

void CRawModule::showEvent(QShowEvent* event)
{
    const int autoProfile = m_pProfileControls->m_iAutoProfileIndex;
    // An auto-profile index outside the box, such as −1, leaves the current selection unchanged.
    if (Helper::IsValidIndex(autoProfile, m_pProfileControls->m_pProfileBox->count()))
        m_pProfileControls->m_pProfileBox->setCurrentIndex(autoProfile);
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CRawModule::OnFinish()
{
    accept();
}

void CRawModule::OnClose()
{
    reject();
}

void CRawModule::accept()
{
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    if (m_bInputLocked) {
        // A new project closes the window whatever it does: the series the
        // calculation reads is about to go.
        if (!IsClosingControlled())
            return;
        // On a controlled close the lock is ended first, so the calculation's result is delivered
        // before the window closes.
        EndInputLock();
    }
    m_pProfileControls->AskSaveProfile();
    GUI::CDialog::reject();
}

void CRawModule::EndInputLock()
{
    // Waiting first guarantees that the worker has finished; the result it posted to its parent is
    // then dispatched at once instead of on a later turn of the event loop.
    if (CRawModuleCalcThread* thread = g_pRawModuleCalcThread) {
        QObject* label = thread->parent();
        thread->wait();
        // Delivers the finished calculation now; it releases the lock.
        QCoreApplication::sendPostedEvents(label, QEvent::MetaCall);
    }
    // A lock still held with a requester belongs to a picking mode rather than a calculation: the
    // requester is told to abort, and the lock is then released if it is still held.
    if (m_bInputLocked && m_pLockRequester)
        emit SigAbort();
    if (m_bInputLocked)
        UnlockInput();
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The record's name, hash, type and version stay.
    m_Data.m_Values = m_DefaultData.m_Values;
    m_pControls->SetResetValuesFromData();
    m_pControls->m_bOpenChangedGroups = true;
    // 7: the controls take the reset values, and both the large view and the thumbnails are
    // recalculated.
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The whole record is copied, name and version included, unlike the reset to defaults, which
    // copies only the values.
    m_Data = m_pProfileControls->m_Selected.data;
    m_pControls->SetResetValuesFromData();
    m_pControls->m_bOpenChangedGroups = bOpenModifiedGroups;
    // Without image updates only flag 4 is passed: the controls follow the new values, but neither
    // view is recalculated.
    OnUpdate(bUpdateImages ? 7 : 4);
}

void CRawModule::SetUpDefaultData()
{
    // A value with no float slot in the record (ValueFloat returns null) is skipped. Sliders and
    // spin boxes are normalised in the same way from their default position.
    const auto putFloat = [this](const SRawModuleValueFloatDesc& desc) {
        if (float* value = m_DefaultData.ValueFloat(desc.eValue))
            *value = RawModuleNormalizedValue(desc, desc.iDefault);
    };
    for (int i = 0; i < m_pValueContainer->m_SliderDescs.Count(); ++i)
        putFloat(m_pValueContainer->m_SliderDescs.Get(i));
    for (int i = 0; i < m_pValueContainer->m_SpinBoxDescs.Count(); ++i)
        putFloat(m_pValueContainer->m_SpinBoxDescs.Get(i));
    for (int i = 0; i < m_pValueContainer->m_CheckBoxDescs.Count(); ++i) {
        const SRawModuleCheckBoxDesc& desc = m_pValueContainer->m_CheckBoxDescs.Get(i);
        // Check boxes store 1 or 0 in an int32 slot.
        if (int32_t* flag = m_DefaultData.ValueBool(desc.eValue))
            *flag = desc.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}

CRawModule::~CRawModule()
{
    // Leaves neither the application filter nor the forbidden cursor behind.
    if (m_bInputLocked)
        UnlockInput();
    // The image, the series and the controls are deleted and nulled one by one, so a signal that
    // reaches OnUpdate during teardown stops at its null check.
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // The column reads the values until it is gone.
    delete m_pControls;
    m_pControls = nullptr;
    // Cleared only if it still points at this window.
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::RegisterShortcuts(ShortcutRegistry* registry)
{
    if (!registry)
        return;
    registry->setGroup("RawModule");
    // A null registry registers nothing, and a shortcut the registry does not create is not
    // connected. Both shortcuts are created on the image view.
    if (QShortcut* zoomIn = registry->createShortcut(m_pImage, "zoomIn", ShortcutRegistry::ModifierNone))
        connect(zoomIn, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomIn);
    if (QShortcut* zoomOut = registry->createShortcut(m_pImage, "zoomOut", ShortcutRegistry::ModifierNone))
        connect(zoomOut, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomOut);
}
