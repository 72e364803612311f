#pragma once
// The variant browser: a modal dialog that shows up to 512 small renderings of
// the current image in a zoomable grid with their names. The caller hands over
// one 8-bit RGB buffer per variant, runs exec() and reads m_iChosenVariant:
// the double-clicked variant, -1 when closed without a choice, -2 when aborted.
// A timer redraws the grid with smoothed zoom and panning; variants grow in
// when shown, and hidden ones fade out.
#include "toolkit/HDRInfoDialog.h"

#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPainter;
class QPushButton;
class QTimer;
class ShortcutRegistry;
class algorithmviewQLabel;
class algorithmviewQScrollArea;

// Columns (width) and rows (height) of the grid for n shown variants.
QSize HDRAlgorithmBrowserGrid(int shownCount, bool landscape);

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int MaxVariants = 512;

    struct SVariant
    {
        const uint8_t* image = nullptr; // 8-bit RGB, rows packed; not owned
        int width = 0;
        int height = 0;
        float weight = 0.5f;
        float growth = 0.05f;
    };

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Ignored for a null image or an index outside 0 .. 511.
    void setVariant(const uint8_t* image, int index, int width, int height);
    // At most 512; entries from the count on are hidden.
    void setVariantCount(int count);
    void setVariantNames(const QStringList& names);
    // Every entry without an image and the count 0, so no pointer of an
    // earlier use survives into the next.
    void clearVariants();

    // An 8-bit variant of a 16-bit RGB image: the high byte of each channel.
    // Null without an image or when the memory cannot be had.
    static std::unique_ptr<uint8_t[]> thumbnail(const uint16_t* image, int width, int height);
    // Shows the variants handed over (one per name) modally and forgets
    // them after; returns the chosen variant, -1 or -2 (aborted).
    int runVariants(const QStringList& names);

    // The browser's twelve shortcuts from the registry's group "HDRAlgorithmBrowser".
    void createShortcuts(ShortcutRegistry* registry);
    // Chosen -2, then the dialog is rejected.
    void abort();

    int variantCount() const { return m_iVariantCount; }
    const QStringList& variantNames() const { return m_Names; }
    const SVariant& variant(int index) const { return m_Variants[size_t(index)]; }
    int visibleVariantCount() const;
    QSize viewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    QSize grid() const { return QSize(m_iColumns, m_iRows); }
    float zoomTarget() const { return m_fZoom; }
    float shownZoom() const { return m_fShownZoom; }
    float centreX() const { return m_fCentreX; }
    float centreY() const { return m_fCentreY; }
    float maximumZoom() const { return m_fMaxZoom; }
    float speed() const { return m_fSpeed; }
    QTimer* frameTimer() const { return m_pTimer; }
    QPushButton* compressButton() const { return m_pCompressButton; }
    QPushButton* resetButton() const { return m_pResetButton; }
    QPushButton* exitButton() const { return m_pExitButton; }
    algorithmviewQScrollArea* scrollArea() const { return m_pScrollArea; }
    algorithmviewQLabel* viewLabel() const { return m_pViewLabel; }

    int m_iHoveredVariant = -1;
    int m_iSelectedVariant = 0;
    int m_iChosenVariant = -1;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SFrameColours;
    bool variantHasImage(int index) const;
    void drawVariants(QPainter& painter, const SFrameColours& colours);
    void drawCaption(QPainter& painter, const QString& caption, float x, float y, int drawnWidth, int drawnHeight,
                     bool hovered, bool comparing, float opacity) const;
    void zoomBy(float step);
    void moveCentre(float dx, float dy);

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fZoom = 1.0f;
    float m_fCentreX = 0.5f;
    float m_fCentreY = 0.5f;
    float m_fShownZoom = 1.0f;
    float m_fShownCentreX = 0.5f;
    float m_fShownCentreY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f;
    float m_fMarginY = 0.1f;
    float m_fSpeed = 1.0f;
    QTimer* m_pTimer = nullptr;
    int m_iVariantCount = 0;
    std::array<SVariant, MaxVariants> m_Variants{};
    QStringList m_Names;

    algorithmviewQScrollArea* m_pScrollArea = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QLabel* m_pHintLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
};
