// The presets dock's filter area: the eight category buttons (hidden; they
// hold the category state), the browser button, the search line and the
// search-tag combo, and the visibility of every box they decide.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetFilterButton.h"
#include "PresetUsage.h"

#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

// Builds the filter area: eight hidden category buttons, a row with the browser button and a row
// with the search line and tag combo. Widths grow with the screen class through s (50, 100 or
// 150), heights with ultra-wide screens.
QWidget* HDRPresetsDockWidget::createFilterArea()
{
    const int s = GUI::PerScreenClass(50, 100, 150);
    const bool ultraWide = MP_UI_GetScreenWidth() >= 3840;
    m_pFilterArea = new QWidget(this);
    auto* layout = new QVBoxLayout(m_pFilterArea);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    // SetFixedSize makes the area take exactly the size its visible rows need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The category buttons are created hidden and placed in no layout.
    struct SCategory
    {
        const char* label;
        const char* key;
        int heightHint;
    };
    // The order fixes each button's index, and index 0 must be the all button: belongsToButton
    // lets it take every box whatever its key, and setAllVisibleStates reads its checked state.
    // Only the first two carry a height hint; -1 falls back to the default height.
    const SCategory categories[] = {
        {QT_TR_NOOP("Alle"), "", 20},
        {QT_TR_NOOP("Benutzer"), "user", 20},
        {QT_TR_NOOP("Natürlich"), "natural", -1},
        {QT_TR_NOOP("Surreal"), "surreal", -1},
        {QT_TR_NOOP("Landschaft"), "landscape", -1},
        {QT_TR_NOOP("Architektur"), "architecture", -1},
        {QT_TR_NOOP("Portrait"), "portrait", -1},
        {QT_TR_NOOP("Künstlerisch"), "artistic", -1},
    };
    for (const SCategory& c : categories)
        createFilterButton(m_pFilterArea, tr(c.label), c.key, c.heightHint);

    auto* browserRow = new QHBoxLayout;
    browserRow->setContentsMargins(0, 0, 0, 0);
    browserRow->setSpacing(2);
    browserRow->setAlignment(Qt::AlignLeft);
    m_pBrowserButton = new QPushButton(m_pFilterArea);
    m_pBrowserButton->setIcon(QIcon::fromTheme("HDRBrowser"));
    m_pBrowserButton->setToolTip(PresetUsage::ToolTip(tr("tooltip PresetBrowser erstellen")));
    // With s = 100 the browser button is 354 px wide, about the search line (176 px) and the combo
    // (177 px) side by side.
    m_pBrowserButton->setFixedWidth(s + 254);
    m_pBrowserButton->setText("  " + tr("Browser öffnen"));
    m_pBrowserButton->setFixedHeight(ultraWide ? 34 : 26);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    browserRow->addWidget(m_pBrowserButton);
    layout->addLayout(browserRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::ClearButtonBit, "LineeditSearch", this);
    m_pSearchLineEdit->setToolTip(PresetUsage::ToolTip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(s / 2 + 126);
    m_pSearchLineEdit->setFixedHeight(ultraWide ? 32 : 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Every text change reruns the filtering through updateSearchFilterList.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    searchRow->addWidget(m_pSearchLineEdit);
    m_pSearchTagComboBox = new GUI::CComboBox(this, false);
    m_pSearchTagComboBox->setToolTip(PresetUsage::ToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pSearchTagComboBox->setMaxVisibleItems(20);
    m_pSearchTagComboBox->setFixedWidth(s / 2 + 127);
    m_pSearchTagComboBox->setFixedHeight(ultraWide ? 32 : 24);
    // A new combo index copies its tag into the search line, whose text change then does the
    // filtering.
    connect(m_pSearchTagComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    searchRow->addWidget(m_pSearchTagComboBox);
    layout->addLayout(searchRow);
    return m_pFilterArea;
}

// Creates one checkable category button and appends its label and the button to two parallel
// lists, so both share the button's index.
_QPushButton* HDRPresetsDockWidget::createFilterButton(QWidget* parent, const QString& label, const QString& key,
                                                       int heightHint)
{
    const bool ultraWide = MP_UI_GetScreenWidth() >= 3840;
    auto* button = new _QPushButton(parent, label, key);
    button->setFixedWidth(GUI::PerScreenClass(50, 100, 150) / 2 + 126);
    button->setCheckable(true);
    // Only the first button created, while the list is still empty, starts checked, so the all
    // button is checked at start.
    button->setChecked(m_FilterButtons.isEmpty());
    if (MP_UI_GetVerbose())
        std::cout << " Create Preset Category: " << label.toStdString() << std::endl;
    // A positive hint gets 10 extra pixels on ultra-wide screens, e.g. 20 gives 20 or 30; without
    // a hint the height is 20 or 30.
    button->setFixedHeight(heightHint > 0 ? heightHint + (ultraWide ? 10 : 0) : (ultraWide ? 30 : 20));
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterLabels << label;
    m_FilterButtons.append(button);
    button->hide();
    return button;
}

// A box whose effect is missing belongs to no button, not even button 0; otherwise button 0 takes
// every box and any other button the boxes whose category equals its key.
bool HDRPresetsDockWidget::belongsToButton(const HDRPresetGroupBox* box, int button) const
{
    if (box->m_bMissingEffect)
        return false;
    return button == 0 || box->m_pPostProcessing->category() == m_FilterButtons[button]->key();
}

// Buttons from index 1 on are enabled only when at least one box belongs to them; button 0 keeps
// its enabled state.
void HDRPresetsDockWidget::EnableFilterButtons()
{
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        const bool used = std::any_of(m_PresetGroupBoxes.begin(), m_PresetGroupBoxes.end(),
                                      [&](const HDRPresetGroupBox* box) { return belongsToButton(box, i); });
        m_FilterButtons[i]->setEnabled(used);
    }
    updateFilterButtonTexts();
}

// Each button's text shows its label and the count of boxes that belong to it, e.g. three portrait
// presets give "Portrait: 3"; with none the label stands alone.
void HDRPresetsDockWidget::updateFilterButtonTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        const auto count = std::count_if(m_PresetGroupBoxes.begin(), m_PresetGroupBoxes.end(),
                                         [&](const HDRPresetGroupBox* box) { return belongsToButton(box, i); });
        const QString& label = m_FilterButtons[i]->label();
        m_FilterButtons[i]->setText(count > 0 ? label + QString(": %1").arg(count) : label);
    }
}

// The label of the last checked button, or an empty string when none is checked; the gallery uses
// it as its page name.
QString HDRPresetsDockWidget::checkedFilterLabel() const
{
    QString label;
    for (const _QPushButton* button : m_FilterButtons) {
        if (button->isChecked())
            label = button->label();
    }
    return label;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    // When the sender is not a _QPushButton the cast gives null, and applyFilterButton then only
    // recomputes the visibility.
    applyFilterButton(qobject_cast<_QPushButton*>(sender()));
}

// For one of the dock's buttons: the search is cleared unless it is the all button, that button
// alone is checked, the visibility is recomputed, and the selected box is kept in view if still
// visible, else the first visible preset is activated.
void HDRPresetsDockWidget::applyFilterButton(_QPushButton* source)
{
    const bool fromButton = source && m_FilterButtons.contains(source);
    if (fromButton) {
        if (source != m_FilterButtons[0])
            clearSearchFilter();
        for (_QPushButton* button : m_FilterButtons)
            button->setChecked(button == source);
    }
    setAllVisibleStates();
    if (!fromButton)
        return;
    HDRPresetGroupBox* selected = selectedPresetGroupBox();
    if (selected && selected->m_bVisible)
        ensureSelectedPresetVisible();
    else
        activateFirstVisiblePreset();
}

// Hides all boxes, then sets each box's visible flag; it needs no missing effect, membership in a
// checked category unless the all button is checked, and the search text within the list name or
// the translated tag, ignoring case. An empty search text is contained in every string, so it
// filters nothing out.
void HDRPresetsDockWidget::setAllVisibleStates()
{
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes)
        box->hide();
    const bool all = m_FilterButtons[0]->isChecked();
    const QString search = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        bool visible = !box->m_bMissingEffect;
        if (!all) {
            bool inChecked = false;
            for (int i = 1; i < m_FilterButtons.size(); ++i)
                inChecked = inChecked || (m_FilterButtons[i]->isChecked() && belongsToButton(box, i));
            visible = visible && inChecked;
        }
        const CPostProcessing* preset = box->m_pPostProcessing;
        if (!preset->listName().contains(search, Qt::CaseInsensitive)
            && !preset->searchTagTranslated().contains(search, Qt::CaseInsensitive))
            visible = false;
        box->m_bVisible = visible;
    }
    // The skip flag suppresses one arrangement and clears itself, so every later call arranges the
    // boxes.
    if (s_bSkipFirstArrange)
        s_bSkipFirstArrange = false;
    else
        arrangePresetGroupBoxes();
}

// The blockers keep clearing from refiltering or copying a tag back into the line; index 1 is the
// combo's empty-tag entry.
void HDRPresetsDockWidget::clearSearchFilter()
{
    {
        const QSignalBlocker block(m_pSearchLineEdit);
        m_pSearchLineEdit->setText(QString());
    }
    const QSignalBlocker block(m_pSearchTagComboBox);
    m_pSearchTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    // Text typed while a category is active switches to the all button first; m_bAutoActivate is
    // held false only for the duration of that click, and clicking button 0 leaves the search text
    // as it is.
    if (!m_FilterButtons[0]->isChecked() && !text.isEmpty()) {
        // A search always runs over every category.
        m_bAutoActivate = false;
        m_FilterButtons[0]->click();
        m_bAutoActivate = true;
    }
    {
        const QSignalBlocker block(m_pSearchTagComboBox);
        // The combo entry follows the text: 1 for an empty text, the index of an exact tag match
        // from 2 on, and 0 for any other text; e.g. a text equal to m_SearchTags[4] selects entry
        // 4.
        int entry = 1;
        if (!text.isEmpty()) {
            entry = 0;
            for (int i = 2; i < m_SearchTags.size(); ++i) {
                if (m_SearchTags[i] == text) {
                    entry = i;
                    break;
                }
            }
        }
        m_pSearchTagComboBox->setCurrentIndex(entry);
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // Indices outside the list, such as -1 after clear(), are ignored; entries 0 and 1 hold empty
    // strings, so choosing them clears the search.
    if (index >= 0 && index < m_SearchTags.size())
        m_pSearchLineEdit->setText(m_SearchTags[index]);
}

// Rebuilds the tag list so each entry of m_SearchTags has the same index as its combo item: two
// empty strings for the two fixed items, then each new translated tag followed by its new word
// parts. The blocker keeps the rebuild from writing into the search line.
void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    const QSignalBlocker block(m_pSearchTagComboBox);
    m_SearchTags = QStringList{QString(), QString()};
    m_pSearchTagComboBox->clear();
    m_pSearchTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pSearchTagComboBox->addItem(tr("SearchTag leer"));
    // Words in any script: "natürlich" is one word.
    static const QRegularExpression nonWord(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    const QIcon tagIcon = QIcon::fromTheme("AddonItem");
    const QIcon partIcon = QIcon::fromTheme("AddonItemPart");
    for (const HDRPresetGroupBox* box : m_PresetGroupBoxes) {
        const QString tag = box->m_pPostProcessing->searchTagTranslated();
        if (tag.isEmpty())
            continue;
        if (!m_SearchTags.contains(tag)) {
            m_SearchTags << tag;
            m_pSearchTagComboBox->addItem(tagIcon, tag);
        }
        // Each word of a tag is also listed on its own, e.g. the tag "Sunset Sky" adds "Sunset"
        // and "Sky" after it unless they are already listed.
        for (const QString& part : tag.split(nonWord, Qt::SkipEmptyParts)) {
            if (m_SearchTags.contains(part))
                continue;
            m_SearchTags << part;
            m_pSearchTagComboBox->addItem(partIcon, part);
        }
    }
    // The list ends on entry 1, the empty one, with the signal still blocked.
    m_pSearchTagComboBox->setCurrentIndex(1);
}
