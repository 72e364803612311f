/*
 * Builds the video dock and keeps it in step with the source description m_SrcDesc and the output
 * description m_DstDesc. The constructor fills four rows in order: settings with toggles and combo
 * boxes, the CTimelineLabel strip, position buttons, and the save button. Update copies both
 * descriptions into the widgets and refreshes the strip. Each slot changes m_DstDesc or the strip
 * position, then calls Update, UpdateMainImage or both. UpdateMainImage extracts the frame at the
 * strip position and hands it to the main window. SaveProject and LoadProject store both
 * descriptions and the strip in the settings group "CVideoDockWidget".
 */
#include "CVideoDockWidget.h"

#include "CTimelineLabel.h"
#include "CWidgetLock.h"
#include "VideoSettingsWrapRow.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/Helper_SleepControl.h"
#include "toolkit/Helper_Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

using VideoDockRules::EPositionMove;

// Entries pair by index with the item data lists built in CreateSettingsRow, so their order must
// follow the order of the matching enum values there.
const QStringList CVideoDockWidget::s_slCodecNames = {tr("Video Codec 0"), tr("Video Codec 1")};

// Five names for the five quality values, eBEST through eLOWEST, in that order.
const QStringList CVideoDockWidget::s_slQualityNames = {tr("Video Quality Best"), tr("Video Quality Better"),
                                                        tr("Video Quality Normal"), tr("Video Quality Low"),
                                                        tr("Video Quality Lowest")};

// Five names for the five artefact values, eUNCHANGED through eMAXIMAL, in that order.
const QStringList CVideoDockWidget::s_slArtefactNames = {
    tr("Video Artefact Unchanged"), tr("Video Artefact Slight"), tr("Video Artefact Strong"),
    tr("Video Artefact Intensive"), tr("Video Artefact Maximal")};

namespace {
// Tool tips in the dock's one layout: a heading with an empty paragraph below.
QString VideoDockToolTip(const char* key)
{
    // The keys are marked with QT_TRANSLATE_NOOP under the same context at each call site, so the
    // lookup here finds them.
    return "<H4><p>" + QCoreApplication::translate("CVideoDockWidget", key) + "</p></H4><p></p>";
}

// Half of one scaled 32-pixel button, rounded down by integer division; a scaled side of 33 gives
// 16.
int HalfVideoDockButton()
{
    return GUI::ScaleToScreen(32, 1.0f) / 2;
}

// The spacer's height is 0 and fixed, so it only adds width; the horizontal policy decides whether
// that width may grow.
void AddVideoDockSpacer(QHBoxLayout* row, QSizePolicy::Policy horizontal)
{
    row->addItem(new QSpacerItem(HalfVideoDockButton(), 0, horizontal, QSizePolicy::Fixed));
}

// No margins, so the dock's rows line up with each other.
QHBoxLayout* NewVideoDockRow()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    return row;
}

// Keeps the order of the list, so entry i pairs with name i in CreateComboBox.
template <typename T>
QList<QVariant> VideoDockItemData(std::initializer_list<T> values)
{
    QList<QVariant> data;
    for (T value : values)
        data << QVariant::fromValue(value);
    return data;
}

// Selects the entry whose item data holds the value, with signals, so that a
// change runs the combo's slot; no entry with the value leaves it unchanged.
template <typename T>
void SelectVideoDockEntry(GUI::CComboBox* combo, T value)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        // Entries without item data are skipped instead of being compared as a default value.
        if (data.isValid() && data.template value<T>() == value) {
            combo->SetCurrentIndex(i, false);
            return;
        }
    }
}
} // namespace

// The dock starts hidden and may only dock at the top or bottom. It keeps a fixed height and is
// never wider than the largest screen.
CVideoDockWidget::CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pMainWindow(parent), m_pMovieHandling(movieHandling), m_strTitle(title)
{
    hide();
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The lower bound keeps the maximum width at least 1 when the screen size reports 0.
    setMaximumWidth(std::max(1, GUI::MaxScreenSize().width()));
    setMouseTracking(true);
    auto* inner = new QWidget(this);
    auto* layout = new QVBoxLayout(inner);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    setWidget(inner);
    CreateLayout(layout);
    // Reset runs after CreateLayout, so m_pTimeline already exists and is reset with the rest.
    Reset();
}

CVideoDockWidget::~CVideoDockWidget() = default;

// Checkable buttons act as toggles and report through toggled; the others report through pressed.
// Both kinds start unchecked.
GUI::CPushButton* CVideoDockWidget::CreateToolButton(const char* icon, const char* toolTip, bool checkable)
{
    auto* button = new GUI::CPushButton(this, true);
    const int side = GUI::ScaleToScreen(32, 1.0f);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(VideoDockToolTip(toolTip));
    button->setCheckable(checkable);
    button->setChecked(false);
    return button;
}

GUI::CComboBox* CVideoDockWidget::CreateComboBox(const QStringList& names, const QList<QVariant>& values,
                                                 const char* toolTip)
{
    auto* combo = new GUI::CComboBox(this);
    combo->m_bAutoWidth = true;
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The shorter of the two lists sets the number of entries, so a name without a value is
    // dropped.
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        combo->addItem(QCoreApplication::translate("CVideoDockWidget", names[i].toUtf8().constData()), values[i]);
    combo->setToolTip(VideoDockToolTip(toolTip));
    return combo;
}

GUI::CPushButton* CVideoDockWidget::CreatePositionButton(const char* name, int width, const char* toolTip)
{
    auto* button = new GUI::CPushButton(this, false);
    // Width is given in unscaled units; height is a scaled 34 for every position button.
    button->setFixedSize(GUI::ScaleToScreen(width, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    const QString icon = QString("VideoUI_") + name;
    // "toStart" gives the icons "VideoUI_toStart" and "VideoUI_toStart_disabled".
    button->SetIcons(QIcon::fromTheme(icon), QIcon::fromTheme(icon + "_disabled"));
    button->setToolTip(VideoDockToolTip(toolTip));
    return button;
}

// Creates every settings widget, stores it in its member and places it in a wrapping row. Signals
// are connected only at the end.
QHBoxLayout* CVideoDockWidget::CreateSettingsRow()
{
    using SDstDesc = CMovieHandling::SDstDesc;
    m_pSrcPlayButton = CreateToolButton("VideoUI_Play",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Quellvideo Abspielen"), false);
    m_pDstPlayButton = CreateToolButton("VideoUI_PlayResult",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Zielvideo Abspielen"), false);
    // The text stays until Update gets a non-empty resolution or length.
    m_pResolutionLabel = new QLabel("Placeholder", this);
    m_pLengthLabel = new QLabel("Placeholder", this);
    m_pCopyAudioButton = CreateToolButton("VideoUI_Audio",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Copy Audio"), true);
    m_pCopyMetadataButton = CreateToolButton("VideoUI_Meta",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Copy Metadata"), true);
    m_pFlipXButton = CreateToolButton("VideoUI_Mirror",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window FlipX"), true);
    m_pFlipYButton = CreateToolButton("VideoUI_Flip",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window FlipY"), true);
    m_pCodecComboBox = CreateComboBox(s_slCodecNames, VideoDockItemData({SDstDesc::eCODEC0, SDstDesc::eCODEC1}),
                                      QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Codec"));
    m_pQualityComboBox = CreateComboBox(
        s_slQualityNames,
        VideoDockItemData({SDstDesc::eBEST, SDstDesc::eBETTER, SDstDesc::eNORMAL, SDstDesc::eLOW, SDstDesc::eLOWEST}),
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Quality"));
    m_pArtefactComboBox = CreateComboBox(s_slArtefactNames,
                                         VideoDockItemData({SDstDesc::eUNCHANGED, SDstDesc::eSLIGHT, SDstDesc::eSTRONG,
                                                            SDstDesc::eINTENSIVE, SDstDesc::eMAXIMAL}),
                                         QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Artefact"));
    m_pExpandTimelineButton = CreateToolButton("VideoExpandTimeline",
        QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Expand Timeline"), false);

    // The play buttons, the source's facts and the toggles, then the output
    // settings: side by side on a wide screen, the settings below the rest
    // on a narrow one.
    auto* wrap = new CVideoSettingsWrapRow(this);
    QHBoxLayout* first = wrap->firstGroup();
    first->addWidget(m_pSrcPlayButton);
    first->addWidget(m_pDstPlayButton);
    AddVideoDockSpacer(first, QSizePolicy::MinimumExpanding);
    first->addWidget(m_pResolutionLabel);
    AddVideoDockSpacer(first, QSizePolicy::Fixed);
    first->addWidget(m_pLengthLabel);
    AddVideoDockSpacer(first, QSizePolicy::Fixed);
    first->addWidget(m_pCopyAudioButton);
    first->addWidget(m_pCopyMetadataButton);
    AddVideoDockSpacer(first, QSizePolicy::Fixed);
    first->addWidget(m_pFlipXButton);
    first->addWidget(m_pFlipYButton);
    QHBoxLayout* second = wrap->secondGroup();
    AddVideoDockSpacer(second, QSizePolicy::Fixed);
    second->addWidget(new QLabel(tr("Codec:"), this));
    second->addWidget(m_pCodecComboBox);
    AddVideoDockSpacer(second, QSizePolicy::Fixed);
    second->addWidget(new QLabel(tr("Video Quality:"), this));
    second->addWidget(m_pQualityComboBox);
    AddVideoDockSpacer(second, QSizePolicy::Fixed);
    second->addWidget(new QLabel(tr("Video Artefact:"), this));
    second->addWidget(m_pArtefactComboBox);
    AddVideoDockSpacer(second, QSizePolicy::MinimumExpanding);
    second->addWidget(m_pExpandTimelineButton);
    QHBoxLayout* row = NewVideoDockRow();
    row->addWidget(wrap);
    // A floating dock does not follow its contents' height by itself.
    connect(wrap, &CVideoSettingsWrapRow::arranged, this, [this] {
        if (isVisible())
            setMinimumHeight(sizeHint().height());
    }, Qt::QueuedConnection);

    connect(m_pSrcPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    connect(m_pDstPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    connect(m_pCopyAudioButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    connect(m_pCopyMetadataButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    // Connected after CreateComboBox has filled the boxes. Filling an empty box changes its
    // current index, and that change must not reach the slots during construction.
    connect(m_pCodecComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    connect(m_pQualityComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    connect(m_pArtefactComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    connect(m_pExpandTimelineButton, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
    return row;
}

// A table drives the row: each entry names its member, icon, width, tool tip and slot. gapBefore
// puts a fixed 10-pixel spacer in front of the button. Growing spacers at both ends keep the
// buttons centred.
QHBoxLayout* CVideoDockWidget::CreatePositionRow()
{
    // Left to right; a fixed gap separates the groups start | seconds and
    // frames back | centre | frames and seconds forward | end.
    struct SPositionButton
    {
        GUI::CPushButton* CVideoDockWidget::*member;
        const char* name;
        int width;
        const char* toolTip;
        void (CVideoDockWidget::*slot)();
        bool gapBefore;
    };
    using W = CVideoDockWidget;
    const SPositionButton buttons[] = {
        {&W::m_pPosStartButton, "toStart", 42, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Start"),
         &W::OnPosStart, false},
        {&W::m_pPosLeftButton, "toLeft1sec", 32, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Left"),
         &W::OnPosLeft, true},
        {&W::m_pPosStepLeftButton, "toLeft1fps", 32,
         QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Step Left"), &W::OnPosStepLeft, false},
        {&W::m_pPosCenterButton, "toCenter", 42, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Center"),
         &W::OnPosCenter, true},
        {&W::m_pPosStepRightButton, "toRight1fps", 32,
         QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Step Right"), &W::OnPosStepRight, true},
        {&W::m_pPosRightButton, "toRight1sec", 32, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position Right"),
         &W::OnPosRight, false},
        {&W::m_pPosEndButton, "toEnd", 42, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Position End"), &W::OnPosEnd,
         true},
    };
    QHBoxLayout* row = NewVideoDockRow();
    row->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    for (const SPositionButton& spec : buttons) {
        GUI::CPushButton* button = CreatePositionButton(spec.name, spec.width, spec.toolTip);
        // Writes through the member pointer, so Update and the slots later reach each button by
        // its field.
        this->*spec.member = button;
        if (spec.gapBefore)
            row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
        row->addWidget(button, 0, Qt::AlignHCenter);
        connect(button, &QPushButton::pressed, this, spec.slot);
    }
    row->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    return row;
}

QHBoxLayout* CVideoDockWidget::CreateSaveRow()
{
    // Four scaled 76-pixel units wide and a scaled 34 high.
    m_pSaveButton = new GUI::CPushButton(tr("Video Speichern"), this, true);
    m_pSaveButton->setFixedSize(4 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    m_pSaveButton->setIcon(QIcon::fromTheme("VideoUI_Save"));
    m_pSaveButton->setToolTip(
        VideoDockToolTip(QT_TRANSLATE_NOOP("CVideoDockWidget", "tooltip Video Window Speichern")));
    GUI::SetButtonStyle(m_pSaveButton);
    QHBoxLayout* row = NewVideoDockRow();
    row->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(m_pSaveButton, 0, Qt::AlignHCenter);
    row->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(m_pSaveButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
    return row;
}

void CVideoDockWidget::CreateLayout(QBoxLayout* layout)
{
    // The vertical gap between rows is a quarter of a scaled button.
    const int gapHeight = GUI::ScaleToScreen(32, 1.0f) / 4;
    const auto gap = [layout, gapHeight] {
        layout->addItem(new QSpacerItem(0, gapHeight, QSizePolicy::Minimum, QSizePolicy::Fixed));
    };
    layout->addLayout(CreateSettingsRow());
    gap();
    // The strip gets this dock, so it can read the dock's state and update the dock.
    m_pTimeline = new CTimelineLabel(this);
    QHBoxLayout* timelineRow = NewVideoDockRow();
    timelineRow->addWidget(m_pTimeline);
    layout->addLayout(timelineRow);
    gap();
    layout->addLayout(CreatePositionRow());
    gap();
    layout->addLayout(CreateSaveRow());
}

// A size of (-2, -2) marks the resolution as unknown, so the next valid Update asks the movie
// handling for it again.
void CVideoDockWidget::Reset()
{
    std::cout << "CVideoDockWidget::Reset()" << std::endl;
    m_sizeVideo = QSize(-2, -2);
    m_SrcDesc.Reset();
    m_DstDesc.Reset();
    if (m_pTimeline)
        m_pTimeline->Reset();
}

// Without a strip the position counts as 0.
float CVideoDockWidget::TimelinePos() const
{
    return m_pTimeline ? m_pTimeline->m_fXPosRel : 0.0f;
}

// True while the strip's stage is below the highest stage that fits its width. For example, stage
// 2 with a highest stage of 4 gives true. CalcHighestActiveStage returns 0 while the video size is
// unknown, so expanding is never possible then.
bool CVideoDockWidget::ExpandPossible() const
{
    return m_pTimeline && m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width());
}

// Pushes m_SrcDesc and m_DstDesc into the widgets: title, play button, combo boxes, toggles,
// labels, strip and position buttons. Does nothing without movie handling or a strip.
void CVideoDockWidget::Update()
{
    std::cout << "CVideoDockWidget::Update()" << std::endl;
    if (!m_pMovieHandling || !m_pTimeline)
        return;
    const CMovieHandling::SJob job(m_SrcDesc.m_strPath, m_DstDesc);
    QString title = m_strTitle;
    // Only a valid job adds the file name to the title, as "title - name". Only a valid job
    // fetches the resolution, and only while it is unknown, with a width or height below 1.
    if (job.IsValid(true, false)) {
        title = QString("%1 - %2").arg(m_strTitle, Helper::FileNameOfPath(m_SrcDesc.m_strPath));
        if (m_sizeVideo.width() < 1 || m_sizeVideo.height() < 1)
            m_sizeVideo = m_pMovieHandling->SrcResolution(m_SrcDesc.m_strPath);
    }
    if (windowTitle() != title)
        setWindowTitle(title);
    // The output play button is enabled only when the movie handling reports that the job's output
    // exists.
    m_pDstPlayButton->setEnabled(m_pMovieHandling->DstExists(job));

    // Selection runs with signals, so a different entry reaches the combo slots. They call Update
    // again only when the rule reports a change.
    SelectVideoDockEntry(m_pCodecComboBox, m_DstDesc.m_eCodec);
    SelectVideoDockEntry(m_pQualityComboBox, m_DstDesc.m_eQuality);
    SelectVideoDockEntry(m_pArtefactComboBox, m_DstDesc.m_eArtefact);
    m_pQualityComboBox->setEnabled(CMovieHandling::HasQuality(CMovieHandling::SJob(m_SrcDesc.m_strPath, m_DstDesc)));

    // Each toggle is set from its flag in m_DstDesc, and its style is refreshed to match.
    const std::pair<GUI::CPushButton*, bool> toggles[] = {{m_pFlipXButton, m_DstDesc.m_bFlipX},
                                                          {m_pFlipYButton, m_DstDesc.m_bFlipY},
                                                          {m_pCopyMetadataButton, m_DstDesc.m_bCopyMetadata},
                                                          {m_pCopyAudioButton, m_DstDesc.m_bCopyAudio}};
    for (const auto& [button, state] : toggles) {
        GUI::SetChecked(button, state, true);
        GUI::SetButtonStyle(button);
    }

    const QString resolution = VideoDockRules::ResolutionText(m_sizeVideo);
    // An empty text leaves the previous resolution on the label.
    if (!resolution.isEmpty())
        m_pResolutionLabel->setText(resolution);
    // Length and rate are cleared first, so position moves get 0 for both when the duration is
    // unknown. The length label keeps its old text. A duration of 12.3456 s gives 12345.6, which
    // rounds to 12346 ms.
    m_iLengthMs = 0;
    m_iFps = 0;
    const int ms = Helper::Round(m_pMovieHandling->SrcDuration(m_SrcDesc) * 1000.0f);
    if (ms > 0) {
        m_iLengthMs = ms;
        m_iFps = VideoDockRules::KeptFps(
            CMovieHandling::ParseRate(m_pMovieHandling->SrcFrameRate(m_SrcDesc.m_strPath, false)));
        m_pLengthLabel->setText(VideoDockRules::LengthText(ms, m_iFps));
    }
    // Refresh(false) may extract thumbnails that are still missing, unlike a fast refresh.
    m_pExpandTimelineButton->setEnabled(ExpandPossible());
    m_pTimeline->Refresh(false);

    // Each position button is enabled by the rule for its move at the current relative position.
    const float p = TimelinePos();
    const std::pair<GUI::CPushButton*, EPositionMove> moves[] = {
        {m_pPosStartButton, EPositionMove::eSTART},           {m_pPosLeftButton, EPositionMove::eLEFT_SECOND},
        {m_pPosStepLeftButton, EPositionMove::eLEFT_FRAME},   {m_pPosCenterButton, EPositionMove::eCENTER},
        {m_pPosStepRightButton, EPositionMove::eRIGHT_FRAME}, {m_pPosRightButton, EPositionMove::eRIGHT_SECOND},
        {m_pPosEndButton, EPositionMove::eEND}};
    for (const auto& [button, move] : moves)
        button->setEnabled(VideoDockRules::PositionMoveEnabled(move, p));
}

// Extracts the source frame at the strip position and shows it in the main window with the
// output's flips and artefact level. For example, a 20 s video at position 0.25 asks for t = 5000
// ms. At 25 fps the frame index becomes round(25 × 20 × 0.25) = 125.
void CVideoDockWidget::UpdateMainImage()
{
    const float p = TimelinePos();
    std::cout << "CVideoDockWidget::UpdateMainImage(): " << p << std::endl;
    if (!m_pMovieHandling)
        return;
    CWidgetLock lock(m_pMainWindow, false, true);
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_SrcDesc.m_strPath, m_DstDesc);
    Helper::DiableOSSleep();
    const float duration = m_pMovieHandling->SrcDuration(job.m_SrcDesc);
    const int t = int(duration * 1000.0f * p);
    const QString frame = m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc.m_strPath, "jpg", t, 5000, true,
                                                            QSize(-1, -1));
    if (!frame.isEmpty() && QFileInfo::exists(frame)) {
        const float rate = CMovieHandling::ParseRate(m_pMovieHandling->SrcFrameRate(job.m_SrcDesc.m_strPath, true));
        const int n = Helper::Round(rate * duration * p);
        std::cout << "CVideoDockWidget::UpdateMainImage() -> Frame: " << n << std::endl;
        MP_UI_SetVideoFrameIndex(n);
        const CMovieHandling::SDstDesc::EArtefact artefact = m_DstDesc.m_eArtefact;
        // Artefact values outside 1..4 pass as level 0.
        const int level = artefact >= 1 && artefact <= 4 ? int(artefact) : 0;
        // The frame is shown only when the main window is an HDRMainWindow. Otherwise it is only
        // extracted and removed.
        if (auto* window = dynamic_cast<HDRMainWindow*>(m_pMainWindow))
            window->ShowVideoFrame(frame, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, level);
        // The frame is read: nothing of it stays in the private temporary folder.
        QFile::remove(frame);
    }
    // Sleep is restored and the job closed whether or not a frame came out.
    Helper::RestoreOSSleepState();
    m_pMovieHandling->CloseJob(job);
}

// Clears the save button's pressed look, and only while it is down.
void CVideoDockWidget::ReleaseSaveButton()
{
    if (m_pSaveButton && m_pSaveButton->isDown())
        m_pSaveButton->setDown(false);
}

void CVideoDockWidget::OnCodecSelected(int iIdx)
{
    std::cout << "CVideoDockWidget::OnCodecSelected(): " << iIdx << std::endl;
    // Update runs only when the rule reports that the choice changed m_DstDesc.
    if (VideoDockRules::ChooseCodec(m_DstDesc, iIdx))
        Update();
}

void CVideoDockWidget::OnQualitySelected(int iIdx)
{
    std::cout << "CVideoDockWidget::OnQualitySelected(): " << iIdx << std::endl;
    if (VideoDockRules::ChooseQuality(m_DstDesc, iIdx))
        Update();
}

void CVideoDockWidget::OnArtefactSelected(int iIdx)
{
    std::cout << "CVideoDockWidget::OnArtefactSelected(): " << iIdx << std::endl;
    // The artefact level alters the preview, so the main image is redrawn before Update.
    if (!VideoDockRules::ChooseArtefact(m_DstDesc, iIdx))
        return;
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipX(bool bState)
{
    std::cout << "CVideoDockWidget::OnFlipX(): " << bState << std::endl;
    m_DstDesc.m_bFlipX = bState;
    // The stored output path is cleared as the output changes. A flip alters the picture, so the
    // preview is redrawn too.
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipY(bool bState)
{
    std::cout << "CVideoDockWidget::OnFlipY(): " << bState << std::endl;
    m_DstDesc.m_bFlipY = bState;
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnCopyMetadata(bool bState)
{
    std::cout << "CVideoDockWidget::OnCopyMetadata(): " << bState << std::endl;
    m_DstDesc.m_bCopyMetadata = bState;
    // Metadata and audio do not alter the picture, so only the widgets are updated.
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnCopyAudio(bool bState)
{
    std::cout << "CVideoDockWidget::OnCopyAudio(): " << bState << std::endl;
    m_DstDesc.m_bCopyAudio = bState;
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnSrcPlay()
{
    std::cout << "CVideoDockWidget::OnSrcPlay()" << std::endl;
    // Opens the source path as stored; nothing happens without movie handling.
    if (m_pMovieHandling)
        m_pMovieHandling->OpenSource(m_SrcDesc.m_strPath);
}

void CVideoDockWidget::OnDstPlay()
{
    std::cout << "CVideoDockWidget::OnDstPlay()" << std::endl;
    if (m_pMovieHandling)
        m_pMovieHandling->OpenDst(CMovieHandling::SJob(m_SrcDesc.m_strPath, m_DstDesc));
}

void CVideoDockWidget::OnExpandTimeline()
{
    std::cout << "CVideoDockWidget::OnExpandTimeline()" << std::endl;
    // Needs a strip and room for one more stage. SetImageActiveState itself refuses while a tool
    // process runs. Update then refreshes the strip and the expand button.
    if (!ExpandPossible())
        return;
    m_pTimeline->SetImageActiveState(m_pTimeline->m_iActiveStage + 1);
    Update();
}

void CVideoDockWidget::OnSave()
{
    std::cout << "CVideoDockWidget::OnSave()" << std::endl;
    // The dock does not save by itself; it only emits SigSave.
    emit SigSave();
}

// The rule turns the move, the current position, the length in ms and the rate into a new relative
// position. SetPosRel clamps it and may refuse it while a tool runs. The preview is redrawn even
// without a strip, and then shows position 0.
void CVideoDockWidget::MovePosition(EPositionMove move)
{
    if (m_pTimeline)
        m_pTimeline->SetPosRel(VideoDockRules::MovedPosition(move, TimelinePos(), m_iLengthMs, m_iFps));
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStart()
{
    std::cout << "CVideoDockWidget::OnPosStart()" << std::endl;
    MovePosition(EPositionMove::eSTART);
}

void CVideoDockWidget::OnPosLeft()
{
    std::cout << "CVideoDockWidget::OnPosLeft()" << std::endl;
    MovePosition(EPositionMove::eLEFT_SECOND);
}

void CVideoDockWidget::OnPosStepLeft()
{
    std::cout << "CVideoDockWidget::OnPosStepLeft()" << std::endl;
    MovePosition(EPositionMove::eLEFT_FRAME);
}

void CVideoDockWidget::OnPosCenter()
{
    std::cout << "CVideoDockWidget::OnPosCenter()" << std::endl;
    MovePosition(EPositionMove::eCENTER);
}

void CVideoDockWidget::OnPosStepRight()
{
    std::cout << "CVideoDockWidget::OnPosStepRight()" << std::endl;
    MovePosition(EPositionMove::eRIGHT_FRAME);
}

void CVideoDockWidget::OnPosRight()
{
    std::cout << "CVideoDockWidget::OnPosRight()" << std::endl;
    MovePosition(EPositionMove::eRIGHT_SECOND);
}

void CVideoDockWidget::OnPosEnd()
{
    std::cout << "CVideoDockWidget::OnPosEnd()" << std::endl;
    MovePosition(EPositionMove::eEND);
}

void CVideoDockWidget::showEvent(QShowEvent* event)
{
    std::cout << "CVideoDockWidget::showEvent()" << std::endl;
    // Sizes are set only for a valid hint, with neither side negative.
    const QSize hint = sizeHint();
    if (hint.width() >= 0 && hint.height() >= 0) {
        // At least as high as the hint; as narrow as the wrapped settings row,
        // so a narrow window wraps the row instead of being pushed wider.
        setMinimumSize(std::min(hint.width(), minimumSizeHint().width()), hint.height());
        std::cout << "CVideoDockWidget::showEvent() -> SizeHint -> w: " << hint.width() << " - h: " << hint.height()
                  << std::endl;
    }
    // Update runs before the base show event, so the widgets show current values when the dock
    // appears.
    Update();
    QDockWidget::showEvent(event);
}

void CVideoDockWidget::resizeEvent(QResizeEvent* event)
{
    std::cout << "CVideoDockWidget::resizeEvent()" << std::endl;
    // The highest stage depends on the width, so every resize re-checks whether expanding is
    // possible.
    if (m_pExpandTimelineButton)
        m_pExpandTimelineButton->setEnabled(ExpandPossible());
    QDockWidget::resizeEvent(event);
}

// Both descriptions and the strip's "Timeline" group are written inside "CVideoDockWidget". The
// result reports only the settings status after endGroup.
bool CVideoDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.beginGroup("CVideoDockWidget");
    m_SrcDesc.Save(&settings);
    m_DstDesc.Save(&settings);
    if (m_pTimeline)
        m_pTimeline->Save(&settings);
    settings.endGroup();
    return settings.status() == QSettings::NoError;
}

void CVideoDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // Reset first, so anything the settings lack keeps its reset value. Loading calls no Update;
    // the widgets follow on the next Update.
    Reset();
    settings.beginGroup("CVideoDockWidget");
    if (m_pTimeline)
        m_pTimeline->Load(&settings);
    m_DstDesc.Load(&settings);
    m_SrcDesc.Load(&settings);
    settings.endGroup();
}
