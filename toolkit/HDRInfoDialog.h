#pragma once
// Base of the application's tool and information windows: a title bar with
// only the close button, window-modal, sized by its layout and centred on the
// main window. Subclasses may add an information panel that mirrors the main
// window's info dock while the dialog is shown.
#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);
    // Cuts its children's signals from its slots before Qt destroys them.
    ~HDRInfoDialog() override;

    // Adds the separator, the (hidden) help toggle and the text browser.
    void createInfoPanel();
    void adjustSizeAndCenter(bool center);

    QHBoxLayout* mainLayout() const { return m_pMainLayout; }
    QPushButton* infoButton() const { return m_pInfoButton; }
    QTextBrowser* infoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centerOnMainWindow();

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    QTextBrowser* m_pInfoBrowser = nullptr;
};
