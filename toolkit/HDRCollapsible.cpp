/*
 * Builds the collapsible section and runs its folding. A press on the header emits clicked, which
 * reaches collapseClicked, and that toggles setExpanded. setExpanded shows or hides the registered
 * widgets and clears or restores the margins of the registered layouts, matching each layout to
 * its recorded margins by index. setCollapsible(false) remembers the open state, forces the
 * section open and hides the arrow; turning collapsing back on restores that state. The arrow icon
 * follows two flags, opened and changed, and the title style follows whether collapsing is on.
 */
#include "HDRCollapsible.h"

#include "GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSideMargin = 11;
constexpr int kTopMargin = 2;
constexpr int kOpenBottomMargin = 11;
constexpr int kClosedBottomMargin = 2;
constexpr int kReservedEntries = 256;

const char* const kTitleStyleCollapsible =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
// The hover colour equals the normal label colour: the title no longer reacts.
const char* const kTitleStyleFixed =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";

int titleWidth()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // A screen of 3840 wide gives 150*9/10+200 = 335 pixels, 2560 gives 290 and anything narrower
    // gives 245.
    const int w = screenWidth >= 3840 ? 150 : (screenWidth >= 2560 ? 100 : 50);
    return w * 9 / 10 + 200;
}
} // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Emitted after the base handling on a press of any mouse button.
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent) : QGroupBox(parent)
{
    m_collapsibleWidgets.reserve(kReservedEntries);
    m_collapsibleLayouts.reserve(kReservedEntries);
    m_recordedMargins.reserve(kReservedEntries);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kOpenBottomMargin);

    m_pHeaderLayout = new QHBoxLayout();
    m_pHeaderLayout->setContentsMargins(0, 0, 0, 0);
    m_pHeaderLayout->setSpacing(0);
    m_pHeaderLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pMainLayout->addWidget(m_pHeader);
    // The header owns the arrow-and-title row, so a click anywhere on that row toggles the
    // section.
    m_pHeader->setLayout(m_pHeaderLayout);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(this);
    m_pHeaderLayout->addWidget(m_pArrowLabel);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Needs the arrow label created just above; the title style comes after its label for the same
    // reason.
    updateArrowIcon();

    m_pTitleLabel = new QLabel(this);
    m_pHeaderLayout->addWidget(m_pTitleLabel);
    m_pTitleLabel->setFixedWidth(titleWidth());
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyTitleStyle();
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::setTitle(const QString& text)
{
    m_pTitleLabel->setText(text);
}

void HDRCollapsible::moveToolTipToHeader()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::addWidget(QWidget* widget, bool addToLayout, bool collapsible)
{
    if (addToLayout)
        m_pMainLayout->addWidget(widget);
    if (collapsible)
        m_collapsibleWidgets.append(widget);
}

void HDRCollapsible::addCollapsibleWidget(QWidget* widget)
{
    m_collapsibleWidgets.append(widget);
}

void HDRCollapsible::addLayout(QLayout* layout, bool collapsible)
{
    m_pMainLayout->addLayout(layout);
    if (!collapsible)
        return;
    m_collapsibleLayouts.append(layout);
    // The margins are taken now and written back on every opening, so margins the owner sets on
    // this layout later are overwritten when the section opens.
    m_recordedMargins.append(layout->contentsMargins());
}

void HDRCollapsible::setExpanded(bool open)
{
    // setCollapsible(false) relies on this check by calling setExpanded(true) before it clears the
    // flag; in the other order the section could stay closed.
    if (!m_bCollapsible)
        return;
    for (QWidget* widget : std::as_const(m_collapsibleWidgets))
        widget->setVisible(open);
    for (qsizetype i = 0; i < m_collapsibleLayouts.size(); ++i)
        m_collapsibleLayouts[i]->setContentsMargins(open ? m_recordedMargins[i] : QMargins());
    m_bOpened = open;
    updateArrowIcon();
    m_pMainLayout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin,
                                      open ? kOpenBottomMargin : kClosedBottomMargin);
    // Emitted on every call, including one that leaves the state unchanged.
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible)
        setExpanded(!m_bOpened);
}

void HDRCollapsible::setCollapsible(bool enable)
{
    if (enable == m_bCollapsible)
        return;
    if (!enable) {
        m_bRememberedOpened = m_bOpened;
        setExpanded(true);
        m_bCollapsible = false;
        m_pArrowLabel->hide();
        applyTitleStyle();
    } else {
        m_bCollapsible = true;
        m_pArrowLabel->show();
        applyTitleStyle();
        // The flag is set first, otherwise setExpanded would return without restoring the
        // remembered state.
        setExpanded(m_bRememberedOpened);
    }
}

void HDRCollapsible::setChanged(bool changed)
{
    if (changed == m_bChanged)
        return;
    m_bChanged = changed;
    updateArrowIcon();
}

QString HDRCollapsible::arrowIconName() const
{
    // For example, a closed section marked as changed gives "CollapsableArrowDown_Changed".
    QString name = m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown";
    if (m_bChanged)
        name += "_Changed";
    return name;
}

void HDRCollapsible::updateArrowIcon()
{
    // A 16x16 pixmap, centred in the fixed 22x22 label.
    m_pArrowLabel->setPixmap(QIcon::fromTheme(arrowIconName()).pixmap(16, 16));
}

void HDRCollapsible::applyTitleStyle()
{
    const char* style = m_bCollapsible ? kTitleStyleCollapsible : kTitleStyleFixed;
    m_pTitleLabel->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(style, GUI::eSTYLE_ALLGROUPS));
}
