/*
 * Builds a bar of two centred captions and fills them from the compare window's data and the top
 * controls' display type. OnSetInfo decides which caption goes on which side. showEvent runs it on
 * every show, and it is also a public slot, so it can be called again when the display type
 * changes.
 */
#include "CSuRe_InfoAera.h"

#include "CSRCompareWindow.h"
#include "CSuRe_TopControls.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
QLabel* MakeSuReCaption(QWidget* parent)
{
    // The placeholder is replaced before the first paint, because showEvent calls OnSetInfo. Both
    // labels expand horizontally, so they share the bar's width.
    auto* label = new QLabel("___EMPTY___", parent);
    label->setFont(QFont("Arial", 20));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setSizePolicy(QSizePolicy::Expanding, label->sizePolicy().verticalPolicy());
    return label;
}
} // namespace

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* window) : QWidget(nullptr), m_pWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    m_pLeft = MakeSuReCaption(this);
    m_pRight = MakeSuReCaption(this);
    layout->addWidget(m_pLeft);
    layout->addWidget(m_pRight);
}

void CSuRe_InfoAera::OnSetInfo()
{
    const SSRCompareData& data = m_pWindow->data();
    // A null caption pointer falls back to the translated default text. Otherwise the caption is
    // read as zero-terminated UTF-16.
    const QString original = data.originalCaption ? QString::fromUtf16(data.originalCaption)
                                                  : tr("Compare Window Original Image FAMILY_LUMVEX_VIDEO");
    const QString processed = data.processedCaption ? QString::fromUtf16(data.processedCaption)
                                                    : tr("Compare Window Processed Image FAMILY_LUMVEX_VIDEO");
    const int type = m_pWindow->topControls()->displayType();
    // Types 0 and 2 put the processed caption on the left. Types 1 and 3 put it on the right; for
    // example, type 1, the Reset default, shows the original on the left.
    const bool processedLeft = type == 0 || type == 2;
    m_pLeft->setText(processedLeft ? processed : original);
    m_pRight->setText(processedLeft ? original : processed);
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    // Only the bottom margin is zeroed, on every show. Repeating it is harmless.
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}
