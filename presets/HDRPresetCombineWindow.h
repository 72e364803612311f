#pragma once
// The window that adds two presets of the presets dock together: preset A's
// operators followed by preset B's, each shown with the current image. A
// confirmed and named combination becomes a new user preset in the dock. The
// working files (A, B and the pending result) live in the program's private
// temporary folder, so nothing reaches the user's presets before the user
// confirms, and the result is then written there atomically.
#include "toolkit/HDRInfoDialog.h"

#include <QString>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QShowEvent;
class QTabWidget;
namespace GUI {
class CComboBox;
} // namespace GUI

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

    HDRPresetsDockWidget* presetsDock() const { return m_pPresetsDock; }
    // Where "_tempA.ini", "_tempB.ini" and the pending result are written:
    // empty when the private temporary folder cannot be had.
    static QString workFilePath(const QString& fileName);
    // The pending result: the result's file name in the temporary folder.
    QString pendingResultFilePath() const;

    // Read directly by the tests, as the dock's members are.
    HDRPresetsDockWidget* m_pPresetsDock;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pPresetComboBoxA = nullptr;
    GUI::CComboBox* m_pPresetComboBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxResult = nullptr;
    // The user preset path the confirmed result takes; chosen once per showing.
    QString m_strResultFilePath;
    bool m_bPresetCreated = false;

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    // The argument is ignored: A, B and the result follow the two lists.
    void presetSelected(int);

protected slots:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    // The info dock's page in the help panel.
    void showInfoHtml();
    // Empties the entry: no picture, no title, no operators.
    static void clearEntry(HDRPresetGroupBox* box);
};
