/*
 * A line edit with child widgets laid over it: an icon label at the left and a clear button at the
 * right. A layout on the edit itself places them, and style sheet padding keeps the text clear of
 * them. The decorations are made once in the constructor and resized to the edit's height on every
 * show and resize. The end of editing is filtered: editingFinished is passed on only when focus
 * was not lost, and Tab raises the signal from event instead.
 */
#include "GUI_LineEdit.h"

#include "GUI_Screen.h"
#include "GUI_ValueRules.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <iostream>

namespace GUI {
CLineEdit::CLineEdit(int mode, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_iMode(mode), m_strIconName(iconName)
{
    setFixedHeight(ScaleToScreen(24, 1.0f));
    buildDecorations();
    // Connected directly, so OnEditingFinished reads the focus flag as the emitting focus or key
    // handler left it.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::buildDecorations()
{
    const bool withButton = (m_iMode & ClearButtonBit) != 0;
    // With neither decoration, no layout is made, and updateLayout later finds both pointers null
    // and leaves the style sheet alone.
    if (m_strIconName.isEmpty() && !withButton)
        return;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_strIconName.isEmpty()) {
        layout->addSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(QIcon::fromTheme(m_strIconName).pixmap(20, 20));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (withButton) {
        m_pClearButton = new QToolButton(this);
        m_pClearButton->setStyleSheet("QToolButton { border: none; }");
        m_pClearButton->setIcon(QIcon::fromTheme("LineeditClear"));
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip("<H4><p>" + tr("tooltip LineEdit Clear Button") + "</p></H4><p></p>");
        // Starts disabled and hidden; OnUpdateClearBtn shows it once the text is not empty.
        m_pClearButton->setEnabled(false);
        m_pClearButton->hide();
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn);
        layout->addSpacing(2);
    }
}

void CLineEdit::updateLayout()
{
    const int h = height();
    // Both decorations become squares of the height less 2, e.g. height 24 gives 22x22 squares,
    // padding-left 30 and padding-right 26.
    const QSize square(h - 2, h - 2);
    QString left;
    QString right;
    if (m_pIconLabel) {
        left = QString("padding-left: %1px;").arg(h + 6);
        if (m_pIconLabel->size() != square)
            m_pIconLabel->setFixedSize(square);
    }
    if ((m_iMode & ClearButtonBit) && m_pClearButton) {
        right = QString("padding-right: %1px;").arg(h + 2);
        if (m_pClearButton->size() != square)
            m_pClearButton->setFixedSize(square);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    SetStyleSheetIfChanged(this, "QLineEdit {" + left + right + "}");
}

void CLineEdit::showEvent(QShowEvent* event)
{
    std::cout << "GUI::CLineEdit::showEvent()" << std::endl;
    updateLayout();
    QWidget::showEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    std::cout << "GUI::CLineEdit::resizeEvent()" << std::endl;
    updateLayout();
    QWidget::resizeEvent(event);
}

bool CLineEdit::event(QEvent* event)
{
    // The base runs first, so Tab has already moved focus, and the focus-out's editingFinished has
    // been suppressed, before SigEditingFinished goes out here. Return and Enter are then marked
    // accepted so they are not passed on to the parent.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    // Cleared on focus in, so editingFinished from Return or Enter passes while the field has
    // focus.
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Set before the base call, whose focus-out emits editingFinished, so OnEditingFinished drops
    // that emission.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    std::cout << "GUI::CLineEdit::OnClearBtn()" << std::endl;
    // Clearing emits textChanged, which hides the button again through OnUpdateClearBtn.
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& rStr)
{
    if (!m_pClearButton)
        return;
    m_pClearButton->setEnabled(!rStr.isEmpty());
    m_pClearButton->setVisible(!rStr.isEmpty());
}
} // namespace GUI
