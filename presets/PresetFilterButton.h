#pragma once
// A category button of the presets dock: a push button that also keeps its
// category key and its label text (the text itself gets the count).
#include <QPushButton>
#include <QString>

class _QPushButton : public QPushButton
{
    Q_OBJECT
public:
    _QPushButton(QWidget* parent, const QString& label, const QString& key)
        : QPushButton(label, parent), m_strLabel(label), m_strKey(key)
    {
    }

    const QString& label() const { return m_strLabel; }
    const QString& key() const { return m_strKey; }

private:
    QString m_strLabel;
    QString m_strKey;
};
