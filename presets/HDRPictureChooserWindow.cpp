/*
 * Builds a picture chooser from a content description and reports which picture was clicked.
 * BuildPictureChooser creates the optional question, rows of icon buttons and optional name
 * labels. Derived windows connect the buttons to chooseClickedPicture, which turns the sender into
 * an index, and each showing resets that index to -1.
 */
#include "HDRPictureChooserWindow.h"

#include "PresetUsage.h"

#include "engine/core/MP_State.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QString PictureChooserFont(const int (&px)[2])
{
    return QString("QLabel { font: bold %1px; }").arg(px[MP_UI_GetScreenWidth() >= 3840 ? 1 : 0]);
}

SPictureChooserWidgets BuildPictureChooser(QWidget* window, QVBoxLayout* layout,
                                           const SPictureChooserContent& content)
{
    SPictureChooserWidgets widgets;
    widgets.layout = layout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (!content.question.isEmpty()) {
        widgets.question = new QLabel(content.question, window);
        widgets.question->setStyleSheet(PictureChooserFont(content.questionFontPx));
        layout->addWidget(widgets.question, 0, Qt::AlignHCenter);
        layout->addSpacing(10);
    }
    const bool named = !content.names.isEmpty();
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < content.count; ++i) {
        // A new row starts at every multiple of perRow, so with 56 buttons and 8 per row, rows
        // begin at 0, 8, …, 48; perRow must not be zero.
        if (i % content.perRow == 0) {
            row = new QHBoxLayout;
            if (named)
                row->setAlignment(Qt::AlignHCenter);
            layout->addLayout(row);
        }
        auto* button = new QPushButton(window);
        button->setFixedSize(content.buttonSize);
        // A picture missing from the theme leaves an empty icon; the button still works.
        button->setIcon(QIcon::fromTheme(QString::asprintf(qPrintable(content.iconFormat), i + 1)));
        button->setIconSize(content.buttonSize);
        // A single tooltip serves every button; otherwise button i takes entry i, and value()
        // yields an empty tip when the list is shorter than count.
        const QString tip = content.toolTips.value(content.toolTips.size() == 1 ? 0 : i);
        button->setToolTip(PresetUsage::ToolTip(tip));
        widgets.buttons.push_back(button);
        // Without names the button goes straight into the row; with names it sits under its label
        // in a column of its own.
        if (!named) {
            row->addWidget(button);
            continue;
        }
        auto* option = new QVBoxLayout;
        auto* name = new QLabel(content.names.value(i), window);
        name->setStyleSheet(PictureChooserFont(content.nameFontPx));
        option->addWidget(name, 0, Qt::AlignHCenter);
        option->addWidget(button);
        widgets.names.push_back(name);
        row->addLayout(option);
    }
    return widgets;
}

HDRPictureChooserWindow::HDRPictureChooserWindow(QWidget* parent, const QString& title,
                                                 const SPictureChooserContent& content)
    : HDRInfoDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout;
    mainLayout()->addLayout(layout);
    m_Widgets = BuildPictureChooser(this, layout, content);
}

void HDRPictureChooserWindow::chooseClickedPicture()
{
    const auto found = std::find(m_Widgets.buttons.begin(), m_Widgets.buttons.end(), sender());
    // The sender is looked up among this window's buttons. A sender that is none of them gives -1,
    // and the window closes either way.
    m_iSelection = found == m_Widgets.buttons.end() ? -1 : int(found - m_Widgets.buttons.begin());
    close();
}

void HDRPictureChooserWindow::confirmClicked()
{
    close();
}

void HDRPictureChooserWindow::done(int r)
{
    HDRInfoDialog::done(r);
}

void HDRPictureChooserWindow::showEvent(QShowEvent* event)
{
    // Cleared before the base show, so a reopened window never reports the previous choice.
    m_iSelection = -1;
    HDRInfoDialog::showEvent(event);
}
