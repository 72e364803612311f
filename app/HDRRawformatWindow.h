#pragma once
// The list of supported RAW cameras grouped by producer, with a producer
// filter, shown as HTML and handed to the system browser as "rawformat.html".
// Nothing in the menus opens it.
#include "toolkit/HDRInfoDialog.h"

#include <QStringList>

class QComboBox;
class QPushButton;
class QTextBrowser;

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Lists the cameras of the machine's RAW decoder library.
    explicit HDRRawformatWindow(QWidget* parent);
    // Lists the given cameras (entries beginning with the producer's name).
    HDRRawformatWindow(QWidget* parent, const QStringList& cameras);
    ~HDRRawformatWindow() override;

    const QString& html() const { return m_strHtml; }
    QComboBox* producerFilter() const { return m_pProducerFilter; }
    QTextBrowser* display() const { return m_pDisplay; }
    QPushButton* browserButton() const { return m_pBrowserButton; }
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    // Rebuilds the list for the filter's current entry (the argument is not read).
    void producerSelected(int index);
    void done(int r) override;

private:
    void buildHtml();

    QString m_strHtml;
    QStringList m_cameras;
    QStringList m_producers;
    QComboBox* m_pProducerFilter = nullptr;
    QTextBrowser* m_pDisplay = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
