#pragma once
// An exclusive group of checkable buttons with integer ids.
#include <QObject>

#include <vector>

class QAbstractButton;

namespace GUI {
class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    // mayBeEmpty: whether all buttons may be unchecked.
    explicit CButtonGroup(bool mayBeEmpty, QObject* parent = nullptr);

    // Connects the button's clicks to the group; a null button is ignored.
    void AddButton(QAbstractButton* button, int id);
    void SetEnabled(bool on);
    // The first entry index with that id, -1 when none.
    int IndexOfId(int id) const;
    // Unchecks every button and checks the one at a valid index, all silently.
    void SelectIndex(int index);
    void SetCurrentId(int id, bool silent);

signals:
    void SigButtonPressed(int iButtonId);

private slots:
    void OnButtonClicked();

private:
    struct SEntry
    {
        QAbstractButton* button;
        int id;
    };
    bool m_bMayBeEmpty;
    std::vector<SEntry> m_Entries;
};
} // namespace GUI
