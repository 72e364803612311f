/*
 * Builds the crop window's row of subtitle controls and keeps it in step with the window's crop
 * record. Each control writes its value into EditCropData and emits SigUpdate with flags 3 so that
 * the window renders again. Reset and SetFromCropData work the other way, copying the record into
 * the controls, and they block the text field's signals so that setting the text does not write it
 * back. Size and position are exclusive button groups whose ids are the record's text size and 0
 * for bottom, 1 for top.
 */
#include "CCropSubtitleControls.h"

#include "CCropWindow.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {
// Every subtitle change sends 3, the same flags the label sends after a press or release.
constexpr quint32 kSubtitleUpdateFlags = 3;
// Upper bound on the subtitle's length in characters, set on the text field.
constexpr int kSubtitleMaxLength = 1000;
} // namespace

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pWindow(window)
{
    CreateControls();
}

QPushButton* CCropSubtitleControls::MakeToggle(const QString& iconName, const QString& toolTip, QPushButton* button)
{
    // Every toggle is a square 26 scaled pixels on a side and starts unchecked.
    const int side = GUI::ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(iconName));
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(PresetUsage::ToolTip(toolTip));
    return button;
}

void CCropSubtitleControls::CreateControls()
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);

    auto* caption = new QLabel(tr("Texteingabe"), this);
    caption->setFixedWidth(90);
    layout->addWidget(caption, 0, Qt::AlignLeft);

    m_pTextField = new GUI::CLineEdit(0, QString(), this);
    // Half the window's width at the moment the controls are built; the width is taken only once,
    // here.
    m_pTextField->setFixedWidth(m_pWindow->width() / 2);
    m_pTextField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextField->setMaxLength(kSubtitleMaxLength);
    m_pTextField->setToolTip(PresetUsage::ToolTip(tr("tooltip Crop Window SubTitle")));
    connect(m_pTextField, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pTextField, 0, Qt::AlignLeft);
    layout->addStretch();

    m_pBackgroundButton = new GUI::CPushButton(this);
    MakeToggle(QStringLiteral("CropTextBackground"), tr("tooltip Crop Window Background"), m_pBackgroundButton);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    // Fixed 50 pixel gaps separate the background toggle, the size group and the position group.
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    const QString sizeIcons[] = {QStringLiteral("CropTextSmall"), QStringLiteral("CropTextMedium"),
                                 QStringLiteral("CropTextLarge")};
    const QString sizeTips[] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                tr("tooltip Crop Window Font Large")};
    auto* sizeGroup = new QButtonGroup(this);
    sizeGroup->setExclusive(true);
    // Button ids are the array indices, 0 small, 1 normal and 2 large, and they are written
    // unchanged into iTextSize.
    for (int i = 0; i < int(m_SizeButtons.size()); ++i) {
        m_SizeButtons[size_t(i)] = MakeToggle(sizeIcons[i], sizeTips[i], new QPushButton(this));
        sizeGroup->addButton(m_SizeButtons[size_t(i)], i);
        layout->addWidget(m_SizeButtons[size_t(i)], 0, Qt::AlignRight);
    }
    // idPressed fires even on the button that is already checked, so pressing it again still sends
    // an update.
    connect(sizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    // Index 0 is bottom and 1 is top, the order OnPositionChanged and Reset rely on.
    const QString positionIcons[] = {QStringLiteral("CropTextBottom"), QStringLiteral("CropTextTop")};
    const QString positionTips[] = {tr("tooltip Crop Window Position Bottom"), tr("tooltip Crop Window Position Top")};
    auto* positionGroup = new QButtonGroup(this);
    positionGroup->setExclusive(true);
    for (int i = 0; i < int(m_PositionButtons.size()); ++i) {
        m_PositionButtons[size_t(i)] = MakeToggle(positionIcons[i], positionTips[i], new QPushButton(this));
        positionGroup->addButton(m_PositionButtons[size_t(i)], i);
        layout->addWidget(m_PositionButtons[size_t(i)], 0, Qt::AlignRight);
    }
    connect(positionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::Reset()
{
    {
        // Blocking keeps textChanged from writing an empty text into the record and sending an
        // update.
        const QSignalBlocker blocker(m_pTextField);
        m_pTextField->clear();
    }
    const SCropData& data = m_pWindow->CropData();
    // Its toggled slot writes back the same value.
    m_pBackgroundButton->setChecked(data.bTextBackground);
    GUI::SetChecked(m_PositionButtons[data.bTextBottom ? 0 : 1], true, false);
    // A text size outside 0..2 checks no size button and leaves the current one as it is.
    if (data.iTextSize >= 0 && data.iTextSize < int(m_SizeButtons.size()))
        GUI::SetChecked(m_SizeButtons[size_t(data.iTextSize)], true, false);
}

void CCropSubtitleControls::SetFromCropData(const SCropData& cropData)
{
    {
        const QSignalBlocker blocker(m_pTextField);
        m_pTextField->setText(cropData.strText);
    }
    GUI::SetChecked(m_pBackgroundButton, cropData.bTextBackground, true);
    // The position pair is set from one flag and its negation.
    GUI::SetChecked(m_PositionButtons[0], cropData.bTextBottom, true);
    GUI::SetChecked(m_PositionButtons[1], !cropData.bTextBottom, true);
    // The size button whose index equals iTextSize is checked, and every other one is passed
    // false.
    for (int i = 0; i < int(m_SizeButtons.size()); ++i)
        GUI::SetChecked(m_SizeButtons[size_t(i)], i == cropData.iTextSize, true);
}

void CCropSubtitleControls::OnSubTitleChanged(QString strSubTitle)
{
    // textChanged fires on every edit, so each keystroke reaches the record and sends an update.
    m_pWindow->EditCropData().strText = strSubTitle;
    emit SigUpdate(kSubtitleUpdateFlags);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    m_pWindow->EditCropData().bTextBackground = bState;
    emit SigUpdate(kSubtitleUpdateFlags);
}

void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    // Ids outside 0..2 keep the record's size but still send an update.
    if (iButtonId >= 0 && iButtonId <= 2)
        m_pWindow->EditCropData().iTextSize = iButtonId;
    emit SigUpdate(kSubtitleUpdateFlags);
}

void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    if (iButtonId == 0 || iButtonId == 1)
        m_pWindow->EditCropData().bTextBottom = iButtonId == 0;
    emit SigUpdate(kSubtitleUpdateFlags);
}
