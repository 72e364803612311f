/*
 * Keeps two horizontal groups in one box layout whose direction flips between left-to-right and
 * top-to-bottom. Every resize and every layout request calls arrange with the current width.
 * arrange compares that width with the groups' combined preferred width, switches direction only
 * when the result changes, and then emits arranged so the owner can follow the new height.
 */
#include "VideoSettingsWrapRow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>

CVideoSettingsWrapRow::CVideoSettingsWrapRow(QWidget* parent) : QWidget(parent)
{
    m_pLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // The row's least width is its own (minimumSizeHint), not both groups'.
    m_pLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_pFirst = new QHBoxLayout();
    m_pSecond = new QHBoxLayout();
    for (QHBoxLayout* group : {m_pFirst, m_pSecond}) {
        group->setContentsMargins(0, 0, 0, 0);
        m_pLayout->addLayout(group);
    }
    // A fixed vertical policy makes the height follow the size hint, which grows when the groups
    // are stacked.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int CVideoSettingsWrapRow::oneLineWidth() const
{
    // Uses size hints, which do not depend on the current direction, so the same width gives the
    // same decision whichever way the groups stand.
    return m_pFirst->sizeHint().width() + m_pLayout->spacing() + m_pSecond->sizeHint().width();
}

bool CVideoSettingsWrapRow::wrapped() const
{
    return m_pLayout->direction() == QBoxLayout::TopToBottom;
}

void CVideoSettingsWrapRow::arrange(int width)
{
    const QBoxLayout::Direction direction =
        width >= oneLineWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Returning early keeps repeated resizes and layout requests from updating the geometry and
    // emitting arranged when nothing changed.
    if (direction == m_pLayout->direction())
        return;
    m_pLayout->setDirection(direction);
    // The height changes with the arrangement.
    updateGeometry();
    emit arranged();
}

QSize CVideoSettingsWrapRow::minimumSizeHint() const
{
    // Only the wider group counts: groups of 300 and 250 px give 300, so the row can shrink to the
    // wrapped width; the height is that of the current arrangement.
    const int width = std::max(m_pFirst->minimumSize().width(), m_pSecond->minimumSize().width());
    return {width, m_pLayout->minimumSize().height()};
}

bool CVideoSettingsWrapRow::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        arrange(width());
    return QWidget::event(event);
}

void CVideoSettingsWrapRow::resizeEvent(QResizeEvent* event)
{
    arrange(width());
    QWidget::resizeEvent(event);
}
