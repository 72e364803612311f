#include "HDRStyleSelectWindow.h"

#include "toolkit/GUI_ButtonStyles.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString toolTipText(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}
} // namespace

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const bool wide = MP_UI_GetScreenWidth() >= 3840;
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* content = new QVBoxLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(content);

    auto* box = new QGroupBox(tr("Stil anpassen"), this);
    auto* boxLayout = new QVBoxLayout(box);
    // The colour choice: the standard colour chooser, embedded without its own buttons.
    m_pColorChooser = new QColorDialog(box);
    m_pColorChooser->setWindowFlags(Qt::Widget);
    m_pColorChooser->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    connect(m_pColorChooser, &QColorDialog::currentColorChanged, this, &HDRStyleSelectWindow::workingColorChanged);
    boxLayout->addWidget(m_pColorChooser);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), box);
    m_pBorderCheckBox->setToolTip(toolTipText(tr("Tooltip rundes Design")));
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    boxLayout->addWidget(m_pBorderCheckBox);
    content->addWidget(box);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    const QSize buttonSize = wide ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(toolTipText(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(buttonSize);
    m_pDiscardButton->setToolTip(toolTipText(tr("tooltip Verwerfen")));
    GUI::SetRedButtonStyle(m_pDiscardButton);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    buttons->addWidget(m_pDiscardButton);
    content->addLayout(buttons);
}

void HDRStyleSelectWindow::setColorAndBorder(int color, bool border)
{
    m_iColor = color;
    m_bBorder = border;
    {
        const QSignalBlocker blocker(m_pColorChooser);
        m_pColorChooser->setCurrentColor(QColor::fromRgb(QRgb(color & 0xFFFFFF)));
    }
    m_iWorkingColor = color;
    m_bWorkingBorder = border;
    m_pBorderCheckBox->setChecked(border);
}

void HDRStyleSelectWindow::workingColorChanged(const QColor& color)
{
    m_iWorkingColor = int(color.rgb() & 0xFFFFFF);
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    m_bWorkingBorder = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::discardClicked()
{
    done(QDialog::Rejected);
}

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iWorkingColor;
    m_bBorder = m_bWorkingBorder;
    done(QDialog::Accepted);
}
