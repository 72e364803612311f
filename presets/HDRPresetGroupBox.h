#pragma once
// One preset of the presets dock: a group box titled with the preset's name
// that shows the current image processed with the preset, owns the preset's
// stack and reports a click on its picture. Its copy, reset, save, rename and
// delete buttons stay hidden; their enabled states are the box's state (the
// reset button's is its "modified" mark).
#include <QGroupBox>
#include <QString>

class CPostProcessing;
class HDRExposureLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the box to a preset file and loads it.
    void setPresetFile(const QString& path);
    void setSelected(bool selected);
    bool isSelected() const;
    void clearPreview();
    // Hides every button and draws the picture unselected, keeping the state.
    void hideButtons();
    void setResetEnabled(bool enabled);
    // The preview road: the current series' preview fitted into the picture,
    // processed by this box's stack, shown as the picture. Nothing without a
    // series preview.
    void calculatePreview();
    // Shows the preview result buffer as the picture when it is not empty.
    void updatePreviewImage();

    // The picture size by the screen class: 284 x 207, 334 x 245 or 384 x 282.
    static QSize PictureSize();

    HDRExposureLabel* m_pImageLabel = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr; // never created
    QPushButton* m_pMoveDownButton = nullptr; // never created
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewCalculated = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bMissingEffect = false;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void copyClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* makeButton(const QString& icon, const char* toolTip);
    // Loads the preset from its file and records whether it loaded completely.
    void loadFromFile();
    // Asks the confirmation of delete and reset; true when it may go on.
    bool confirm(const QString& title, const QString& text);
};
