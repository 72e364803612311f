#pragma once
// The button row of the geometry painter: reset, the list operations, the
// display modes of the mask overlay with their strength menu, selection and
// finish.
#include "toolkit/GUI_Frames.h"
#include "tools/geometry/SGeometryData.h"

#include <QPoint>

class CGeometryPainter;
class QButtonGroup;
class QMenu;
class QPushButton;
class QShortcut;
class ShortcutRegistry;
namespace GUI {
class CContextMenuPushButton;
}

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaBottomControls(CGeometryPainter* painter);

    // Creates the shortcuts of the buttons in the registry's current group,
    // each blocked; names without a key get none.
    void CreateShortCuts(ShortcutRegistry* registry);
    void UpdateEnabled();
    // Opens the strength menu with its bottom-left corner at the global point.
    void ShowStrengthMenu(const QPoint& globalPos);
    // The shortcuts that exist, for blocking and unblocking.
    QList<QShortcut*> Shortcuts() const;

    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }

    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* FinishButton() const { return m_pFinish; }
    QPushButton* AddPositiveButton() const { return m_pAddPositive; }
    QPushButton* AddNegativeButton() const { return m_pAddNegative; }
    QPushButton* InvertButton() const { return m_pInvert; }
    QPushButton* DuplicateButton() const { return m_pDuplicate; }
    QPushButton* DeleteButton() const { return m_pDelete; }
    QPushButton* InvertAllButton() const { return m_pInvertAll; }
    GUI::CContextMenuPushButton* DisplayButton(int mode) const;
    QPushButton* SelectNextButton() const { return m_pSelectNext; }
    QPushButton* SelectPreviousButton() const { return m_pSelectPrevious; }
    // The menu while it is open, for tests.
    QMenu* OpenMenu() const { return m_pOpenMenu; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, QPoint rPos);

private:
    QPushButton* MakeIconButton(const QString& icon, const QString& toolTip);
    GUI::CContextMenuPushButton* MakeDisplayButton(const QString& icon, const QString& toolTip, int menuId);
    QShortcut* MakeShortcut(ShortcutRegistry* registry, const QString& name);

    CGeometryPainter* m_pPainter = nullptr;
    bool m_bShortcutsMade = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = eSHOW_NONE;
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pAddPositive = nullptr;
    QPushButton* m_pAddNegative = nullptr;
    QPushButton* m_pInvert = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pInvertAll = nullptr;
    GUI::CContextMenuPushButton* m_pDisplayNone = nullptr;
    GUI::CContextMenuPushButton* m_pDisplaySingle = nullptr;
    GUI::CContextMenuPushButton* m_pDisplayAll = nullptr;
    QPushButton* m_pSelectNext = nullptr;
    QPushButton* m_pSelectPrevious = nullptr;
    QButtonGroup* m_pDisplayGroup = nullptr;
    QMenu* m_pOpenMenu = nullptr;
    QShortcut* m_pDeleteShortcut = nullptr;
    QShortcut* m_pSelectPreviousShortcut = nullptr;
    QShortcut* m_pSelectNextShortcut = nullptr;
    QShortcut* m_pDisplayNoneShortcut = nullptr;
    QShortcut* m_pDisplaySelectedShortcut = nullptr;
    QShortcut* m_pDisplayAllShortcut = nullptr;
};
