/*
 * Keeps buttons with ids in the order they were added. Each click comes back through
 * OnButtonClicked, which turns the clicked button's check state into an id. It refuses an empty
 * group when mayBeEmpty is false, re-checks only the matching button and emits SigButtonPressed.
 */
#include "GUI_ButtonGroup.h"

#include "GUI_PushButton.h"

#include <QAbstractButton>

#include <iostream>

namespace GUI {
CButtonGroup::CButtonGroup(bool mayBeEmpty, QObject* parent) : QObject(parent), m_bMayBeEmpty(mayBeEmpty) {}

void CButtonGroup::AddButton(QAbstractButton* button, int id)
{
    if (!button)
        return;
    // No duplicate check: a button added twice gets two entries and lookups use the first.
    m_Entries.push_back({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabled(bool on)
{
    for (const SEntry& entry : m_Entries)
        entry.button->setEnabled(on);
}

int CButtonGroup::IndexOfId(int id) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].id == id)
            return int(i);
    }
    return -1;
}

void CButtonGroup::SelectIndex(int index)
{
    for (const SEntry& entry : m_Entries)
        SetChecked(entry.button, false, true);
    if (index >= 0 && index < int(m_Entries.size()))
        SetChecked(m_Entries[size_t(index)].button, true, true);
}

void CButtonGroup::SetCurrentId(int id, bool silent)
{
    // An unknown id unchecks every button, yet the id is still emitted unless silent.
    SelectIndex(IndexOfId(id));
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::OnButtonClicked()
{
    const auto* sender = qobject_cast<QAbstractButton*>(QObject::sender());
    const SEntry* found = nullptr;
    for (const SEntry& entry : m_Entries) {
        if (entry.button == sender) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return;
    // Qt has already toggled the button, so a click on the checked button arrives unchecked and
    // gives -1.
    const int id = found->button->isChecked() ? found->id : -1;
    std::cout << "CButtonGroup::OnButtonClicked(): " << id << std::endl;
    // Example: with mayBeEmpty false, clicking the checked button is undone and nothing is
    // emitted; with true, all buttons end unchecked and -1 is emitted.
    if (id == -1 && !m_bMayBeEmpty) {
        std::cout << "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled." << std::endl;
        SetChecked(found->button, true, true);
        return;
    }
    SelectIndex(IndexOfId(id));
    emit SigButtonPressed(id);
}
} // namespace GUI
