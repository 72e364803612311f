// The web animation panel of the post-processing dock: a title, an author and
// a JPEG quality that the main window's animation exports take. The panel
// writes no file itself; the page and the video belong to the main window.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelGroupBox.h"
#include "PPPanelLayout.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Colour stops of the quality slider's gradient, handed to the HDRSlider constructor below.
const char* const kWebAnimQualityStops = "stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                                         "stop:0.75 #3faf3f, stop:1 #3faf3f";
} // namespace

// Builds the panel from top to bottom: the hidden group box, the title and author rows, a
// separator, the quality slider and the save button, and finally adds the box to the dock's
// content layout. The box must exist first, because every row uses it as parent and its layout as
// container.
void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const bool large = PPPanelLargeScreen();
    const int extra = PPPanelExtraWidth();

    m_pWebAnimGroupBox =
        PPMakeHiddenPanelBox(this, tr("Web-Animationen"), "m_pWebAnimGroupBox", "tooltip Web-Animationen");
    // Relies on PPMakeHiddenPanelBox having given the box a vertical layout; the cast does no
    // check.
    auto* panel = static_cast<QVBoxLayout*>(m_pWebAnimGroupBox->layout());

    // One row: the label and its line edit with a clear button.
    const auto addEditRow = [&](const QString& label, const char* labelName, const char* editName,
                                const char* toolTip) {
        auto* row = new QHBoxLayout();
        panel->addLayout(row);
        auto* text = new QLabel(label, m_pWebAnimGroupBox);
        text->setObjectName(labelName);
        // The label width grows with the extra panel width, for example an extra of 150 gives 150
        // / 3 + 50 = 100 pixels, so both labels line up.
        text->setFixedWidth(extra / 3 + 50);
        row->addWidget(text);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::ClearButtonBit, QString(), m_pWebAnimGroupBox);
        edit->setObjectName(editName);
        edit->setToolTip(PPPanelToolTip(toolTip));
        edit->setFixedHeight(large ? 32 : 22);
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleEdit =
        addEditRow(tr("Titel:"), "m_pWebAnimTitleLabel", "m_pWebAnimTitleEdit", "Tooltip WebAnim Title");
    m_pWebAnimAuthorEdit =
        addEditRow(tr("Autor:"), "m_pWebAnimAuthorLabel", "m_pWebAnimAuthorEdit", "Tooltip WebAnim Autor");

    auto* line = new QWidget(m_pWebAnimGroupBox);
    line->setObjectName("m_pWebAnimSeparator");
    line->setFixedHeight(1);
    line->setStyleSheet(
        GUI::StyleTheme().applyStylePlaceholders("border: 1px solid #STYLE_BORDERCOLOR+1;", GUI::eSTYLE_ALLGROUPS));
    panel->addWidget(line);

    // The quality runs from 10 to 100 percent.
    m_pWebAnimJpgQualitySlider = new HDRSlider(this, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), "%", 10, 100, 10, 1,
                                               false, kWebAnimQualityStops, false, 1);
    m_pWebAnimJpgQualitySlider->setObjectName("m_pWebAnimJpgQualitySlider");
    m_pWebAnimJpgQualitySlider->setToolTip(PPPanelToolTip("tooltip Jpg-Qualität"));
    // Setting the value and the default to the same fraction makes the start value also the one a
    // reset returns to; by the mapping in webAnimQuality, 0.778 × 90 + 10 ≈ 80 percent.
    m_pWebAnimJpgQualitySlider->setValueFraction(0.778f);
    m_pWebAnimJpgQualitySlider->setDefaultFraction(0.778f);
    panel->addWidget(m_pWebAnimJpgQualitySlider);

    m_pWebAnimSaveButton =
        new QPushButton(QIcon::fromTheme("AnimWeb"), tr("Web-Animation speichern"), m_pWebAnimGroupBox);
    m_pWebAnimSaveButton->setObjectName("m_pWebAnimSaveButton");
    m_pWebAnimSaveButton->setToolTip(PPPanelToolTip("tooltip Web-Animation speichern"));
    m_pWebAnimSaveButton->setFixedHeight(large ? 40 : 32);
    m_pWebAnimSaveButton->setCheckable(false);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    panel->addWidget(m_pWebAnimSaveButton);

    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
}

int HDRPostProcessingDockWidget::webAnimQuality() const
{
    // The slider's whole value in whole numbers: the float form (fraction
    // times 90 plus 10, truncated) falls one below it for some values.
    const HDRSlider* slider = m_pWebAnimJpgQualitySlider;
    const int span = slider->maximum() - slider->minimum();
    // For example, with a minimum of 10, a maximum of 100 and a value of 80: (80 − 10) × 90 / 90 +
    // 10 = 80. A slider with no span gives 10, and the clamp keeps any value outside the slider's
    // range between 1 and 100.
    const int quality = span > 0 ? (slider->value() - slider->minimum()) * 90 / span + 10 : 10;
    return std::clamp(quality, 1, 100);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    // Usage is counted even when there is no main window to do the export.
    trackUsage("0460_WebAnimAsHtml");
    const int quality = webAnimQuality();
    // The main window gets quality, author and title in that order and does the writing itself.
    if (g_pMainWindow)
        g_pMainWindow->saveWebAnimation(quality, m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    // Same path as the page export, with its own usage event and the video export of the main
    // window.
    trackUsage("0461_WebAnimAsMov");
    const int quality = webAnimQuality();
    if (g_pMainWindow)
        g_pMainWindow->saveAnimationVideo(quality, m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}
