#pragma once
// The texture selector: a grid of the user texture slots (ids 800 to 863).
// A press on a cell picks its texture for the selected texture mask; the
// cells' own buttons fill a slot from an image, export it or delete it, and
// the set controls load, save or reset the whole set.
#include <QTimer>
#include <QWidget>

#include <vector>

class CSePa_TextureThumbnail;
class CSePa_TextureDatabaseControls;

class CSePa_Selector : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFirstTextureId = 800;
    static constexpr int kLastTextureId = 863;

    explicit CSePa_Selector(QWidget* parent);

    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    int CellCount() const { return int(m_Cells.size()); }
    CSePa_TextureThumbnail* Cell(int index) const { return m_Cells[size_t(index)]; }
    CSePa_TextureDatabaseControls* SetControls() const { return m_pSetControls; }

    int SelectedTextureId() const { return m_iSelectedTextureId; }
    void SetSelectedTextureId(int id) { m_iSelectedTextureId = id; }
    bool HasAnyTexture() const { return m_bAnyTexture; }

    void Refresh();
    void CloseThumbnailMenus();
    void UpdateDimming();

    // The dimming runs towards the target tick by tick.
    void SetDimTarget(float target);
    float DimLevel() const { return m_fDimLevel; }
    float DimTarget() const { return m_fDimTarget; }
    QTimer* DimTimer() const { return m_pDimTimer; }

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

signals:
    void SigTextureSelect(int iTextureId);
    void SigClose();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool IsValidCell(int index) const { return index >= 0 && index < CellCount(); }

    int m_iRows = 8;
    int m_iColumns = 8;
    std::vector<CSePa_TextureThumbnail*> m_Cells;
    int m_iSelectedTextureId = -1;
    bool m_bAnyTexture = false;
    CSePa_TextureDatabaseControls* m_pSetControls = nullptr;
    QTimer* m_pDimTimer = nullptr;
    float m_fDimLevel = 1.0f;
    float m_fDimTarget = 1.0f;
};
