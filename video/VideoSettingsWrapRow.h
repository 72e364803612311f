#pragma once
// The video dock's settings row: two groups of controls that stand side by
// side where the width allows and wrap the second group below the first
// where it does not, so a laptop screen cuts none of them. The row's least
// width is that of the wrapped arrangement.
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;

class CVideoSettingsWrapRow : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoSettingsWrapRow(QWidget* parent);

    QHBoxLayout* firstGroup() const { return m_pFirst; }
    QHBoxLayout* secondGroup() const { return m_pSecond; }
    // The width both groups need side by side.
    int oneLineWidth() const;
    // Side by side when the width holds both groups, else wrapped.
    void arrange(int width);
    bool wrapped() const;

    QSize minimumSizeHint() const override;

signals:
    // The groups went side by side or one below the other: the row's height changed.
    void arranged();

protected:
    // A control whose text changed (the loaded video's resolution and length)
    // can make the groups too wide for one line: they are arranged again.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_pLayout = nullptr;
    QHBoxLayout* m_pFirst = nullptr;
    QHBoxLayout* m_pSecond = nullptr;
};
