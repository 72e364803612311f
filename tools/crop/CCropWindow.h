#pragma once
// The crop window: a modal dialog in which the user drags a crop rectangle on
// the current image. It hands the chosen crop back as fractions of the image
// in an SCropData and paints a crop record's subtitle for the image writer.
// As a project participant it stores nothing.
#include "tools/crop/SCropData.h"
#include "toolkit/GUI_CDialog.h"
#include "toolkit/Helper_GrowingBuffer.h"
#include "model/IProject.h"

#include <optional>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class QLabel;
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

    // Hands the registry to the crop view, which creates its move shortcuts.
    void CreateShortCuts(ShortcutRegistry* registry);
    // With bResetData the crop data and the view start over; without
    // bCreation the image's own aspect is measured from the shown image.
    void Reset(bool bResetData, bool bCreation);
    // Runs the window modally in the mode (0 single image, 1 exposure series).
    SResult Show(int mode);
    // Applies an aspect preset and restarts the view uncropped.
    void SetAspect(int preset);
    // Renders the view when it is shown and an image is there; bit 0 of the
    // flags recomputes the accept button.
    void UpdateView(quint32 uiUpdateFlags);
    // The crop's size in pixels and megapixels in the status label.
    void UpdateStatus();
    // The status text of a crop of width x height pixels; the megapixels
    // with the fewest of 2, 3 or 4 decimals that do not round to 0.
    static QString StatusText(int width, int height);
    // The record a result carries: the rectangle and its use, in mode 0 also
    // the subtitle; everything else at its reset value.
    SCropData CropDataForResult() const;

    int mode() const { return m_iMode; }
    int Unit() const { return m_iUnit; }
    const SCropData& CropData() const { return m_CropData; }
    // For tests: the record the next update reads (aspect, symmetric edges).
    SCropData& EditCropData() { return m_CropData; }
    CCropLabel* Label() const { return m_pCropLabel; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    // For tests of the callers: Show returns this result without opening
    // the window; unset, Show runs the dialog.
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

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLayout();
    void UpdateSeparatorStyle();
    QString StatusStyleSheet() const;

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    int m_iUnit = 3;
    int m_iMode = 0;
    SCropData m_CropData;
    Helper::CGrowingBuffer<uint32_t> m_ViewBuffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    std::optional<SResult> m_StandInResult;
};
