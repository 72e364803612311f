/*
 * Builds an open button and three capsule-held buttons that load, save or reset the texture set
 * through the selector. The open button shows the capsules and disables itself; each set button
 * runs its selector action and then hides them again. UpdateSetControls brings visibility and
 * enabled state in line with m_bShow and the selector's HasAnyTexture, and must run after either
 * changes.
 */
#include "CSePa_TextureDatabaseControls.h"

#include "CSePa_Selector.h"

#include <QHBoxLayout>
#include <QIcon>

namespace {
QIcon sePaSetIcon(const char* name)
{
    // A theme icon, with an empty icon as the fallback when the theme lacks the name.
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}
} // namespace

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector, QWidget* parent)
    : QWidget(parent), m_pSelector(selector)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Icon buttons; the texts stay as their tool tips.
    m_pOpen = new QPushButton(sePaSetIcon("SP_tdb"), QString(), this);
    m_pOpen->setToolTip(tr("Texturdatenbank"));
    layout->addWidget(m_pOpen);
    const QString texts[3] = {tr("Texturdatenbank laden"), tr("Texturdatenbank speichern"),
                              tr("Texturdatenbank zurücksetzen")};
    const char* icons[3] = {"SP_tdb_load", "SP_tdb_save", "SP_tdb_default"};
    for (size_t i = 0; i < m_Capsules.size(); ++i) {
        m_Capsules[i] = new GUI::CPushButtonHideCapsule(this);
        // The capsule is the button's parent and holds it as its object 0.
        m_Buttons[i] = new QPushButton(sePaSetIcon(icons[i]), QString(), m_Capsules[i]);
        m_Buttons[i]->setToolTip(texts[i]);
        m_Capsules[i]->AddObject(m_Buttons[i]);
        layout->addWidget(m_Capsules[i]);
    }
    connect(m_pOpen, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    connect(m_Buttons[eSET_LOAD], &QPushButton::clicked, this, [this] {
        m_pSelector->OnLoadSet();
        OnHideSetControls();
    });
    connect(m_Buttons[eSET_SAVE], &QPushButton::clicked, this, [this] {
        m_pSelector->OnSaveSet();
        OnHideSetControls();
    });
    connect(m_Buttons[eSET_RESET], &QPushButton::clicked, this, [this] {
        m_pSelector->OnResetSet();
        OnHideSetControls();
    });
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bShow = true;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bShow = false;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::UpdateSetControls()
{
    m_pOpen->setEnabled(!m_bShow);
    const bool any = m_pSelector && m_pSelector->HasAnyTexture();
    for (size_t i = 0; i < m_Capsules.size(); ++i) {
        // Object 0 shows while the controls are open, and -1 is passed otherwise. Loading is
        // always enabled; saving and resetting need at least one user texture.
        m_Capsules[i]->ShowObject(m_bShow ? 0 : -1);
        if (QPushButton* button = m_Capsules[i]->GetObject(0))
            button->setEnabled(i == eSET_LOAD || any);
    }
}
