#pragma once
// The batch window: processes many exposure series with the HDR method and
// preset of the docks; also the image-data browser. A hidden dialog until its
// command opens it.
#include <QDialog>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);

    HDROperatorDockWidget* operatorDock() const { return m_pOperatorDock; }
    HDRPresetsDockWidget* presetsDock() const { return m_pPresetsDock; }

private:
    HDROperatorDockWidget* m_pOperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;
};
