/*
 * Builds an 8 by 8 grid of texture thumbnails for the ids from kFirstTextureId to kLastTextureId,
 * with the set controls beneath, and turns presses on cells and their overlay buttons into
 * selections or calls on the main window. Refresh rebuilds each cell from the main window's
 * texture state and must follow anything that changes that state, as the load, delete and set
 * handlers do. While the pointer is over the selector, a single-shot timer steps the opacity of
 * empty cells towards a lower level, and back when it leaves.
 */
#include "CSePa_Selector.h"

#include "CSePa_TextureDatabaseControls.h"
#include "CSePa_TextureThumbnail.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_Questions.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <iostream>

namespace {
// Tick interval and step of the dimming: going from 1.0 to 0.5 takes three ticks (0.8, 0.6, 0.5),
// about 120 ms.
constexpr int kSePaDimIntervalMs = 40;
constexpr float kSePaDimStep = 0.2f;
// The level the free cells fade to while the pointer is over the selector.
constexpr float kSePaDimHovered = 0.5f;

// Without a main window no slot counts as filled.
bool sePaUserTextureExists(int id)
{
    return g_pMainWindow && g_pMainWindow->userTextureExists(id);
}
} // namespace

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setSpacing(4);
    for (int i = 0; i < m_iRows * m_iColumns; ++i) {
        auto* cell = new CSePa_TextureThumbnail(this);
        m_Cells.push_back(cell);
        // Cells fill row by row, so index 10 goes to row 1, column 2. Each lambda captures its
        // index, so the handlers receive the cell index, not the texture id.
        grid->addWidget(cell, i / m_iColumns, i % m_iColumns);
        connect(cell, &QPushButton::clicked, this, [this, i] { OnTextureSelect(i); });
        connect(cell, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
        connect(cell, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
        connect(cell, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
    }
    layout->addLayout(grid);
    m_pSetControls = new CSePa_TextureDatabaseControls(this, this);
    layout->addWidget(m_pSetControls, 0, Qt::AlignLeft);
    layout->addStretch(1);
    m_pDimTimer = new QTimer(this);
    m_pDimTimer->setSingleShot(true);
    m_pDimTimer->setInterval(kSePaDimIntervalMs);
    // The timer is single-shot; OnDimTimeot restarts it until the level reaches the target.
    connect(m_pDimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

void CSePa_Selector::Refresh()
{
    const int accent = MP_UI_GetAccentColor(1);
    // The accent colour arrives packed as 0xRRGGBB, so 0x3366CC gives rgb( 51, 102, 204 ). Filled
    // slots get this border colour and empty ones no style sheet.
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((accent >> 16) & 0xFF)
                               .arg((accent >> 8) & 0xFF)
                               .arg(accent & 0xFF);
    m_bAnyTexture = false;
    for (int i = 0; i < CellCount(); ++i) {
        CSePa_TextureThumbnail* cell = m_Cells[size_t(i)];
        const int id = kFirstTextureId + i;
        cell->SetOpacity(1.0f);
        if (id > kLastTextureId) {
            cell->ShowNothing();
            cell->setEnabled(false);
            continue;
        }
        const bool exists = sePaUserTextureExists(id);
        m_bAnyTexture |= exists;
        const QString style = exists ? border : QString();
        // An unchanged style sheet is not set again, since each set makes Qt polish the widget
        // anew.
        if (cell->styleSheet() != style)
            cell->setStyleSheet(style);
        // The content marks the selected slot and whether it holds a texture; resetting the drawn
        // form makes ApplyDisplay draw the texture form again.
        cell->m_Content = SSePa_ThumbnailContent{id == m_iSelectedTextureId, exists, id, SImageView{}};
        cell->m_iWantedForm = CSePa_Thumbnail::eFORM_TEXTURE;
        cell->ResetDrawnForm();
        cell->ApplyDisplay();
        cell->setEnabled(true);
    }
    m_pSetControls->UpdateSetControls();
}

void CSePa_Selector::CloseThumbnailMenus()
{
    for (CSePa_TextureThumbnail* cell : m_Cells) {
        for (int o = 0; o < CSePa_TextureThumbnail::eOVL_COUNT; ++o)
            cell->HideOverlay(o);
    }
}

void CSePa_Selector::UpdateDimming()
{
    const int n = m_iColumns;
    const int m = m_iRows;
    for (int i = 0; i < CellCount() && kFirstTextureId + i <= kLastTextureId; ++i) {
        // With 8 by 8 cells the corners are 0, 7, 56 and 63. Corners and filled slots stay opaque,
        // and the others take the current dim level.
        const bool corner = i == 0 || i == n - 1 || i == m * (n - 1) || i == m * n - 1;
        const float wanted = (corner || sePaUserTextureExists(kFirstTextureId + i)) ? 1.0f : m_fDimLevel;
        m_Cells[size_t(i)]->SetOpacity(wanted);
    }
}

void CSePa_Selector::SetDimTarget(float target)
{
    m_fDimTarget = target;
    // A running timer already walks towards the new target, so it is not restarted.
    if (m_fDimLevel != m_fDimTarget && !m_pDimTimer->isActive())
        m_pDimTimer->start();
}

void CSePa_Selector::OnDimTimeot()
{
    if (m_fDimLevel == m_fDimTarget)
        return;
    // Clamping to the target lets the exact comparison above end the ticks despite the float
    // steps.
    if (m_fDimLevel < m_fDimTarget)
        m_fDimLevel = std::min(m_fDimLevel + kSePaDimStep, m_fDimTarget);
    else
        m_fDimLevel = std::max(m_fDimLevel - kSePaDimStep, m_fDimTarget);
    UpdateDimming();
    update();
    m_pDimTimer->start();
}

void CSePa_Selector::enterEvent(QEnterEvent* event)
{
    SetDimTarget(kSePaDimHovered);
    QWidget::enterEvent(event);
}

void CSePa_Selector::leaveEvent(QEvent* event)
{
    SetDimTarget(1.0f);
    QWidget::leaveEvent(event);
}

void CSePa_Selector::OnTextureSelect(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureSelect() -> " << iIdx << std::endl;
    // The selector closes even on an invalid index, with no selection sent.
    if (IsValidCell(iIdx))
        emit SigTextureSelect(kFirstTextureId + iIdx);
    emit SigClose();
}

void CSePa_Selector::OnClose()
{
    std::cout << "CSePa_Selector::OnClose()" << std::endl;
    // Closing resends the current selection, when there is one.
    if (m_iSelectedTextureId >= 0)
        emit SigTextureSelect(m_iSelectedTextureId);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureLoad() -> " << iIdx << std::endl;
    if (!IsValidCell(iIdx) || !g_pMainWindow)
        return;
    const int id = kFirstTextureId + iIdx;
    const QString path = g_pMainWindow->getImageOpenName();
    if (path.isEmpty())
        return;
    std::cout << "CSePa_Selector::OnTextureLoad() -> Index: " << id << " / " << path.toStdString() << std::endl;
    // A zero result counts as success, and only then are the cells rebuilt.
    if (g_pMainWindow->createTextureFromImage(path, id) == 0)
        Refresh();
}

void CSePa_Selector::OnTextureSave(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureSave() -> " << iIdx << std::endl;
    if (!IsValidCell(iIdx) || !g_pMainWindow)
        return;
    const int id = kFirstTextureId + iIdx;
    std::cout << "CSePa_Selector::OnTextureSave() -> Index: " << id << std::endl;
    g_pMainWindow->saveTextureImage(QString(), id);
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    std::cout << "CSePa_Selector::OnTextureDelete() -> " << iIdx << std::endl;
    if (!IsValidCell(iIdx) || !g_pMainWindow)
        return;
    const int id = kFirstTextureId + iIdx;
    std::cout << "CSePa_Selector::OnTextureDelete() -> Index: " << id << std::endl;
    if (g_pMainWindow->deleteUserTexture(id) == 0) {
        g_pMainWindow->reloadUserTextures();
        Refresh();
    }
}

void CSePa_Selector::OnLoadSet()
{
    std::cout << "CSePa_Selector::OnLoadSet()" << std::endl;
    if (!g_pMainWindow)
        return;
    // Loading replaces the whole set, so it is confirmed first; m_bAnyTexture is handed to the
    // query.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            m_bAnyTexture, true))
        return;
    const QString path = g_pMainWindow->getTextureDatabaseOpenName();
    if (path.isEmpty())
        return;
    if (g_pMainWindow->loadTextureDatabase(path) == 0) {
        // After a new set, every cell is rebuilt and every overlay of every cell is hidden.
        Refresh();
        CloseThumbnailMenus();
    }
}

void CSePa_Selector::OnSaveSet()
{
    std::cout << "CSePa_Selector::OnSaveSet()" << std::endl;
    if (!g_pMainWindow)
        return;
    const QString name = g_pMainWindow->getTextureDatabaseSaveName();
    if (!name.isEmpty())
        g_pMainWindow->saveTextureDatabase(name);
}

void CSePa_Selector::OnResetSet()
{
    std::cout << "CSePa_Selector::OnResetSet()" << std::endl;
    if (!g_pMainWindow)
        return;
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // All textures are deleted and then reloaded, so that Refresh reads the emptied state.
    g_pMainWindow->deleteAllUserTextures();
    g_pMainWindow->reloadUserTextures();
    Refresh();
    CloseThumbnailMenus();
}
