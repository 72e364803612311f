// The parameter page of one catalogue operator: a group box in the page
// stack titled with the operator's name, and its page record.
#include "HDRPostProcessingDockWidget.h"

#include "engine/core/MP_State.h"

#include <QDomElement>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The element names of the parameter kinds, in the order of the summary.
const char* const kPageElementKinds[] = {"combo", "geometry", "slider", "spline", "line", "position", "color"};
} // namespace

double HDRPostProcessingDockWidget::buildParameterPage(const QDomElement& element, const QString& displayName)
{
    const double frameStamp = MP_GetTimeStamp();
    const int screenWidth = MP_UI_GetScreenWidth();
    auto* page = new QGroupBox(this);
    m_pParameterStack->addWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, screenWidth >= 3840 ? 8 : screenWidth >= 2560 ? 4 : 0, 10, 11);
    layout->addSpacing(5);
    page->setTitle(displayName);
    m_vParameterPages.emplace_back();
    const double frameMs = MP_GetElapsedMs(frameStamp);

    for (size_t kind = 0; kind < std::size(kPageElementKinds); ++kind) {
        const double stamp = MP_GetTimeStamp();
        m_aKindTiming[kind].iCount += element.elementsByTagName(kPageElementKinds[kind]).count();
        m_aKindTiming[kind].fMs += MP_GetElapsedMs(stamp);
    }
    return frameMs;
}
