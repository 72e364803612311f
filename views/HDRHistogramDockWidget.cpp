/*
 * Builds the histogram dock: a row of five check boxes made from one table, then the picture label
 * sized by screen class, and a fixed dock height taken from the content. Each toggle only emits
 * updateHistogram, a press on the picture emits showHistogram, and closing emits closeClicked
 * before the default close.
 */
#include "HDRHistogramDockWidget.h"

#include "presets/PresetUsage.h"
#include "toolkit/GUI_Screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    // Every button counts, and the base handler runs first.
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    m_pContentLayout->addLayout(row);
    // The entry holds a reference to the member pointer, so the loop writes each new box into its
    // member.
    struct SSwitch
    {
        QCheckBox*& box;
        QString text;
        QString toolTip;
        bool checked;
        const char* style;
    };
    // The table order is the order on screen; only the cumulative switch starts unchecked.
    const SSwitch switches[] = {
        {m_pLuminanceCheckBox, tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, "QCheckBox { font: 16px; }"},
        {m_pRedCheckBox, tr("R"), tr("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; font: 16px; }"},
        {m_pGreenCheckBox, tr("G"), tr("tooltip Histogramm Grünanteil"), true,
         "QCheckBox { color: green; font: 16px; }"},
        {m_pBlueCheckBox, tr("B"), tr("tooltip Histogramm Blauanteil"), true,
         "QCheckBox { color: blue; font: 16px; }"},
        {m_pCumulativeCheckBox, tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false,
         "QCheckBox { font: 14px; }"},
    };
    for (const SSwitch& entry : switches) {
        entry.box = new QCheckBox(entry.text, m_pContentWidget);
        entry.box->setToolTip(PresetUsage::ToolTip(entry.toolTip));
        entry.box->setChecked(entry.checked);
        entry.box->setStyleSheet(entry.style);
        row->addWidget(entry.box);
        connect(entry.box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
    }

    m_pImageLabel = new _QLabel(m_pContentWidget);
    const int s = GUI::PerScreenClass(50, 100, 150);
    // For screen-class values 50, 100 and 150 the picture is 298 x 187, 348 x 225 and 398 x 262
    // pixels.
    m_pImageLabel->setFixedSize(s + 248, 3 * s / 4 + 150);
    m_pContentLayout->addWidget(m_pImageLabel);
    connect(m_pImageLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // The height is fixed from the content once all widgets are in, plus 25 pixels.
    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::infoText(QString&)
{
    // The histogram dock has no help text of its own.
}

void HDRHistogramDockWidget::setHistogramPixmap(const QPixmap& pixmap)
{
    m_pImageLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class closes the dock.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
