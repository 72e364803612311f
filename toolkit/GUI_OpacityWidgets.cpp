/*
 * Each widget replaces its base's painting with one done through a QPainter whose opacity is
 * m_fOpacity, so a label, group box or push button can be drawn faded. The group box and button
 * fill the style option their base would use and hand it to the current style; the label draws
 * only its text.
 */
#include "GUI_OpacityWidgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI {
COpacityLabel::COpacityLabel(const QString& text, QWidget* parent)
    : COpacityBase<QLabel>(parent)
{
    setText(text);
}

COpacityLabel::~COpacityLabel() = default;

void COpacityLabel::showEvent(QShowEvent* event)
{
    // Comparing with the current sheet avoids calling setStyleSheet, and re-styling the label, on
    // every show.
    if (!m_StyleSheet.isEmpty() && m_StyleSheet != styleSheet())
        setStyleSheet(m_StyleSheet);
    QWidget::showEvent(event);
}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    // Only the text is painted: a pixmap and the alignment are not.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    // initStyleOption supplies title, check state and flatness, so the style draws the box as
    // QGroupBox would, only fainter.
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
} // namespace GUI
