/*
 * Builds the headline and separator controls of the RAW window's groups. Both start from a column
 * with no margins and a fixed height that can widen. A headline puts a bold centred label above 8
 * px of space. A separator optionally adds a line at the bottom and fixes its own height.
 */
#include "CRawModuleLayoutControls.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_Frames.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QVBoxLayout* rawLayoutControlColumn(QWidget* owner)
{
    owner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // A minimum width of 10 still lets the control shrink in narrow panels.
    owner->setMinimumWidth(10);
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}
} // namespace

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(QWidget* parent, int group,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(parent, group, desc)
{
    m_strType = QStringLiteral("Headline");
    QVBoxLayout* column = rawLayoutControlColumn(this);
    auto* label = new QLabel(this);
    QFont font = label->font();
    const int screenWidth = MP_UI_GetScreenWidth();
    // The font is 12 px, rises to 14 px at screen widths of 2560 or more, and to 16 px at 3840 or
    // more.
    font.setPixelSize(12 + (screenWidth >= 2560 ? 2 : 0) + (screenWidth >= 3840 ? 2 : 0));
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setText(desc.strText);
    label->setAlignment(Qt::AlignCenter);
    // A stretch of 1 gives the label the spare height, so the text stays vertically centred above
    // the 8 px gap.
    column->addWidget(label, 1, Qt::AlignVCenter);
    column->addSpacing(8);
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(QWidget* parent, int group,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(parent, group, desc)
{
    m_strType = QStringLiteral("Seperator");
    QVBoxLayout* column = rawLayoutControlColumn(this);
    int height = desc.iHeight;
    if (desc.bLine) {
        column->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        column->addSpacing(4);
        // For example, a height of 10 with a line becomes a fixed height of 17.
        height += 7;
    }
    setFixedHeight(height);
}
