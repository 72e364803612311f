#pragma once
// The window that combines two presets of the presets dock into a new one; a
// hidden dialog until the dock asks for it.
#include <QDialog>

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public QDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);

    HDRPresetsDockWidget* presetsDock() const { return m_pPresetsDock; }

private:
    HDRPresetsDockWidget* m_pPresetsDock;
};
