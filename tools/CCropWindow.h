#pragma once
// The crop window, a project participant: a hidden dialog until a crop command
// opens it. It hands the chosen crop back as an SCropData and paints a crop
// record's subtitle for the image writer.
#include "tools/crop/SCropData.h"
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"

class QPaintDevice;
class QPainter;
class ShortcutRegistry;

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    // What Show returns: cancelled unless the dialog was accepted.
    struct SResult
    {
        bool bCancelled = true;
        SCropData cropData;
    };

    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    // Hands the registry to the crop view, which creates its shortcuts.
    void CreateShortCuts(ShortcutRegistry* registry);
    // Resets the crop data and the aspect ratio from the current image.
    void Reset(bool cropData, bool aspectRatio);
    // Runs the window in the mode (1: crop the exposure series). Until the
    // crop view exists it returns the result set by SetStandInResult, by
    // default a cancelled one.
    SResult Show(int mode);
    int mode() const { return m_iMode; }
    void SetStandInResult(const SResult& result) { m_StandInResult = result; }

    // Paints the record's subtitle in white over the painter's whole device,
    // at the bottom (or the top) and centred, its size following the
    // device's smaller side.
    static void PaintSubtitle(QPainter* painter, const SCropData* cropData);
    // The part of the device that PaintSubtitle can paint on: the text's
    // laid-out box with a line's height around it; empty when it paints
    // nothing.
    static QRect SubtitleReach(const QPaintDevice* device, const SCropData* cropData);

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

private:
    int m_iMode = 0;
    SResult m_StandInResult;
};
