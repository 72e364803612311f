#pragma once
// A section of a dock or window that the user folds away with a click on its
// header: an arrow and a bold title above the owner's controls. Closing hides
// the widgets registered as collapsible and takes the margins of registered
// layouts away; opening gives both back. The owner may switch collapsing off
// (the section then stays open without an arrow) and may mark the section as
// changed, which gives the arrow a second look.
#include <QGroupBox>
#include <QMargins>
#include <QVector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;

// The clickable strip at the top of a section.
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent);
    ~HDRCollapsible() override;

    void setTitle(const QString& text);
    // The section's tool tip moves to the title, so it shows over the title only.
    void moveToolTipToHeader();
    bool IsOpened() const { return m_bOpened; }

    // Appends widget to the main layout when addToLayout is true, and to the
    // widgets shown and hidden with the section when collapsible is true.
    void addWidget(QWidget* widget, bool addToLayout = true, bool collapsible = true);
    // A widget the owner places elsewhere that still folds with the section.
    void addCollapsibleWidget(QWidget* widget);
    // Appends layout to the main layout; a collapsible one has its current
    // margins recorded and given back whenever the section opens.
    void addLayout(QLayout* layout, bool collapsible = true);

    // Opens or closes the section, even into the state it has; nothing while
    // collapsing is off.
    void setExpanded(bool open);
    void setCollapsible(bool enable);
    bool isCollapsible() const { return m_bCollapsible; }
    void setChanged(bool changed);
    bool isChanged() const { return m_bChanged; }
    void updateArrowIcon();

    HDRCollapsibleHeader* header() const { return m_pHeader; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* arrowLabel() const { return m_pArrowLabel; }
    QVBoxLayout* mainLayout() const { return m_pMainLayout; }
    // The icon-theme name of the arrow shown now.
    QString arrowIconName() const;

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void applyTitleStyle();

    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pHeaderLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bRememberedOpened = true;
    QVector<QWidget*> m_collapsibleWidgets;
    QVector<QLayout*> m_collapsibleLayouts;
    QVector<QMargins> m_recordedMargins; // one per collapsible layout
};
