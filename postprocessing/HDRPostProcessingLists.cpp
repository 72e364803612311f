// The two catalogue lists of the post-processing dock with their sections,
// the category filter held by hidden buttons, the search field and the
// headers that count the visible rows.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPostProcessListWidget.h"
#include "HDRTonemappingListWidget.h"
#include "_QListWidget.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRCollapsible.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The extra width of the screen class: 50, 100 or 150.
int ListExtraWidth()
{
    // For example, a width of 2560 gives 100, 1920 gives 50 and 3840 gives 150.
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 150 : width >= 2560 ? 100 : 50;
}

QString WrappedToolTip(const QString& text)
{
    // Wraps a tooltip as a rich-text heading paragraph followed by an empty paragraph.
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// One filter button row. A negative red value marks a command button, which shows the icon instead
// of a colour.
struct SFilterButtonRow
{
    int red, green, blue; // -1 for the two commands
    const char* icon;     // the commands' icon
    const char* toolTip;
};

// The ten filter buttons in table order (the panorama toggle has no text of
// its own and shows the artistic toggle's).
const SFilterButtonRow kFilterButtonRows[HDRPostProcessingDockWidget::eFilterCount] = {
    {-1, -1, -1, "FilterListAllActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle aktivieren")},
    {128, 128, 128, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Masken Filter")},
    {248, 255, 57, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kantenfilter")},
    {118, 255, 57, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Geometriefilter")},
    {57, 255, 211, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Belichtungsfilter")},
    {57, 99, 255, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter")},
    {187, 57, 255, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Glättungsfilter")},
    {255, 57, 178, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "künstlerische Filter")},
    {128, 128, 128, "", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "künstlerische Filter")},
    {-1, -1, -1, "FilterListAllInActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle deaktivieren")},
};

// The seven category toggles in the filter's order and their category colour.
constexpr int kCategoryToggles[] = {
    HDRPostProcessingDockWidget::eFilterMask,     HDRPostProcessingDockWidget::eFilterEnhance,
    HDRPostProcessingDockWidget::eFilterGeometry, HDRPostProcessingDockWidget::eFilterExposure,
    HDRPostProcessingDockWidget::eFilterColorize, HDRPostProcessingDockWidget::eFilterSmooth,
    HDRPostProcessingDockWidget::eFilterArtistic,
};

// The button colour with alpha 28, the same as the button's style sheet. updateFilterList compares
// list row backgrounds against it exactly, so a row's category is found only when its background
// has these four values.
QColor ToggleColour(int which)
{
    const SFilterButtonRow& row = kFilterButtonRows[which];
    return QColor(row.red, row.green, row.blue, 28);
}

// A list's rows that are not hidden, and all of them.
std::pair<int, int> VisibleRows(const QListWidget* list)
{
    // Counts hidden rows and returns visible and total. An empty list gives {0, 0}.
    int hidden = 0;
    for (int row = 0; row < list->count(); ++row)
        hidden += list->item(row)->isHidden() ? 1 : 0;
    return {list->count() - hidden, list->count()};
}

void SetUpCatalogueList(QListWidget* list, int width)
{
    // The list is given a fixed width with no horizontal scrolling, so long names are cut off.
    list->setFixedWidth(width);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}
} // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    const int extra = ListExtraWidth();
    const int screenWidth = MP_UI_GetScreenWidth();
    // Every section is fixed at 254 plus the extra width and shows its tooltip on the header only.
    const auto makeSection = [this, extra](const QString& title, const QString& toolTip) {
        auto* section = new HDRCollapsible(this);
        section->setTitle(title);
        section->setMinimumWidth(254 + extra);
        section->setMaximumWidth(254 + extra);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet("padding-top: 0px;");
        section->setToolTip(WrappedToolTip(toolTip));
        section->moveToolTipToHeader();
        return section;
    };

    m_pTonemappingArea = makeSection(tr("Tonemapping"), tr("tooltip Tonemapping groupBox"));
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingArea->addWidget(m_pTonemappingList, true, true);
    // The list is 24 pixels narrower than its section.
    SetUpCatalogueList(m_pTonemappingList, 230 + extra);
    m_pTonemappingArea->hide();

    m_pPostProcessArea = makeSection(tr("Post-Processing Filter"), tr("tooltip Post-Processing Filter groupBox"));
    // The buttons hold the filter state. Their row is the section's first
    // content and folds with it; the buttons are not the section's folding
    // widgets, so opening the section does not show them.
    m_pFilterButtonRow = new QHBoxLayout();
    m_pFilterButtonRow->setSpacing(0);
    m_pFilterButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pPostProcessArea->addLayout(m_pFilterButtonRow);
    // Rows with a colour become checkable toggles tinted with alpha 28. The two command rows get
    // an icon and stay non-checkable, so they act only when clicked.
    for (int which = 0; which < eFilterCount; ++which) {
        const SFilterButtonRow& row = kFilterButtonRows[which];
        auto* button = new QPushButton(this);
        m_aFilterButtons[size_t(which)] = button;
        m_pFilterButtonRow->addWidget(button);
        if (row.red < 0) {
            button->setIcon(QIcon::fromTheme(row.icon, QIcon()));
            button->setCheckable(false);
        } else {
            button->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", row.red,
                                                    row.green, row.blue, 28));
            button->setCheckable(true);
        }
        button->setFixedSize(18, 18);
        button->setToolTip(WrappedToolTip(tr(row.toolTip)));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        // Only a real HDRMainWindow is connected; for any other widget qobject_cast gives null,
        // and clicks then only refilter.
        if (auto* window = qobject_cast<HDRMainWindow*>(mainWindow))
            connect(button, &QPushButton::clicked, window, &HDRMainWindow::highlightPostProcessingDockWidget);
    }

    m_pFilterSearchEdit = new GUI::CLineEdit(1, "LineeditSearch", this);
    m_pPostProcessArea->addWidget(m_pFilterSearchEdit, true, true);
    m_pFilterSearchEdit->setToolTip(WrappedToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchEdit->setMaxLength(100);
    m_pFilterSearchEdit->setFixedHeight(screenWidth < 3840 ? 24 : 32);
    m_pFilterSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Every edit of the search text refilters the list at once.
    connect(m_pFilterSearchEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessArea->addWidget(m_pPostProcessList, true, true);
    // Height is 207 plus 55 per larger screen class: 207 at 1920, 262 at 2560 and 317 at 3840.
    m_pPostProcessList->setFixedHeight(207 + (screenWidth >= 2560 ? 55 : 0) + (screenWidth >= 3840 ? 55 : 0));
    SetUpCatalogueList(m_pPostProcessList, 230 + extra);
    m_pPostProcessArea->hide();
}

bool HDRPostProcessingDockWidget::lessCaseInsensitive(const QString& a, const QString& b)
{
    // Compares lowered copies, so "apple" sorts before "Banana" although plain QString order would
    // put uppercase first.
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::showAllFilters()
{
    // Clicks the button rather than setting toggles, so the same path runs as for a user click,
    // including the main window's highlight connection.
    if (m_aFilterButtons[eFilterAll])
        m_aFilterButtons[eFilterAll]->click();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    const QObject* button = sender();
    // Only the two command buttons change toggles. They check or uncheck the seven categories; the
    // panorama toggle is not among them and keeps its state.
    if (button == m_aFilterButtons[eFilterAll] || button == m_aFilterButtons[eFilterNone]) {
        const bool all = button == m_aFilterButtons[eFilterAll];
        for (int which : kCategoryToggles)
            m_aFilterButtons[size_t(which)]->setChecked(all);
    }
    updateFilterList();
}

// Decides each row in three steps: the name must contain the search text, ignoring case; then a
// background matching a category colour follows that toggle; finally panorama-only mode hides
// non-panorama operators.
void HDRPostProcessingDockWidget::updateFilterList()
{
    if (!m_pPostProcessList)
        return;
    const QString search = m_pFilterSearchEdit ? m_pFilterSearchEdit->text() : QString();
    const bool panoramaOnly = m_aFilterButtons[eFilterPanorama] && m_aFilterButtons[eFilterPanorama]->isChecked();
    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        // Ids that map past the descriptor list are skipped, and the row keeps its previous hidden
        // state.
        const int index = operatorIndexForId(item->data(Qt::UserRole).toUInt());
        if (index >= m_vOperatorDescriptors.size())
            continue;
        const SPPOperator& entry = m_vOperatorDescriptors[index];
        if (!entry.Name.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        // A matching row of no known category (an add-on's own type word)
        // shows again once the search lets it.
        item->setHidden(false);
        // For example, a background of (57, 99, 255, 28) matches the Farbfilter toggle, so that
        // toggle alone decides the row.
        const QColor colour = item->background().color();
        for (int which : kCategoryToggles)
            if (colour == ToggleColour(which))
                item->setHidden(!m_aFilterButtons[size_t(which)]->isChecked());
        if (panoramaOnly && !entry.bPanorama)
            item->setHidden(true);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateFilterTMList()
{
    if (!m_pTonemappingList)
        return;
    // Every tonemapping row is made visible, so the visible count below equals the list's count.
    for (int row = 0; row < m_pTonemappingList->count(); ++row)
        m_pTonemappingList->item(row)->setHidden(false);
    const int visible = VisibleRows(m_pTonemappingList).first;
    const int screenWidth = MP_UI_GetScreenWidth();
    const int large = (screenWidth >= 2560 ? 1 : 0) + (screenWidth >= 3840 ? 1 : 0);
    // Row height is 18 plus 5 per larger class, less 2 overall, with a floor of 70 plus 20 per
    // class. At 1920, 6 rows give max(70, 106) = 106 and 2 rows give 70.
    m_pTonemappingList->setFixedHeight(std::max(70 + 20 * large, (18 + 5 * large) * visible - 2));
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    if (m_pTonemappingArea && m_pTonemappingList) {
        const auto [shown, total] = VisibleRows(m_pTonemappingList);
        // Headers read shown/total. For example, 12 of 40 filter rows visible gives "(12/40)".
        m_pTonemappingArea->setTitle(tr("Tonemapping") + QString(" (%1/%2)").arg(shown).arg(total));
    }
    if (m_pPostProcessArea && m_pPostProcessList) {
        const auto [shown, total] = VisibleRows(m_pPostProcessList);
        m_pPostProcessArea->setTitle(tr("Post-Processing Filter") + QString(" (%1/%2)").arg(shown).arg(total));
    }
    if (!m_pStackList || !m_pChoosenFilterBox)
        return;
    // Counts checked stack rows for the chosen-filters header.
    int checked = 0;
    const int total = m_pStackList->count();
    for (int row = 0; row < total; ++row)
        checked += m_pStackList->item(row)->checkState() == Qt::Checked ? 1 : 0;
    m_pChoosenFilterBox->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(total));

    const int screenWidth = MP_UI_GetScreenWidth();
    // Leaves room for one empty row, clamped to 1 .. m_iStackListMaxRows. For example, 3 entries
    // with a maximum of 8 give 4 rows; at 1920 that is int(17.9 × 4) + 2 = 73 pixels.
    const int rows = std::max(1, std::min(total + 1, m_iStackListMaxRows));
    const float rowHeight =
        (screenWidth >= 2560 ? 5.0f : 0.0f) + 17.9f + (screenWidth >= 3840 ? 5.0f : 0.0f) + 0.0f;
    m_pStackList->setFixedHeight(int(rowHeight * float(rows)) + 2);
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item || m_vOperatorDescriptors.isEmpty())
        return;
    const int index = operatorIndexForId(item->data(Qt::UserRole).toUInt());
    // The tooltip key is "tooltip " plus the operator's Kernel, translated in the
    // "PPOperators.xml" context.
    const QByteArray key = ("tooltip " + m_vOperatorDescriptors[index].Kernel).toLocal8Bit();
    const QString text = QCoreApplication::translate("PPOperators.xml", key.constData());
    // Uses the signalling list, or the item's own list when called directly.
    QListWidget* list = qobject_cast<QListWidget*>(sender());
    if (!list)
        list = item->listWidget();
    if (list)
        list->setToolTip(WrappedToolTip(text));
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem*) {}
void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem*) {}
