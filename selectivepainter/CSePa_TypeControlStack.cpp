/*
 * Switches the stack between empty page 0 and the current type's page, and reports the pointer
 * entering or leaving as signals.
 */
#include "CSePa_TypeControlStack.h"

void CSePa_TypeControlStack::ShowTypePage(bool active)
{
    // With m_iTypeIdx 2 and active true, the page is 3. A page at or beyond count() is ignored.
    const int page = active ? m_iTypeIdx + 1 : 0;
    if (page == currentIndex() || page >= count())
        return;
    setCurrentIndex(page);
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* event)
{
    QStackedWidget::enterEvent(event);
    emit SigEnter();
}

void CSePa_TypeControlStack::leaveEvent(QEvent* event)
{
    QStackedWidget::leaveEvent(event);
    emit SigLeave();
}
