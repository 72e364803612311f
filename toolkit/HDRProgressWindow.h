#pragma once
// The window of the current progress object: progress bar, elapsed and
// remaining time, a coloured message log that opens on errors or on request,
// and one of wait icon, continue button or stop button.
#include "HDRProgress.h"
#include "ProgressEstimate.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    HDRProgressWindow();

    // Offers a stop button for operations that can be aborted; the caller
    // connects its clicked() to its abort slot.
    QPushButton* enableCancel(bool showLog);
    // Shows the continue button and the log, with the error line appended
    // (the warning line when only a warning to be read makes it wait).
    void showErrorWait();
    void placeWindow();

    void setBaseTitle(const QString& title) { m_strBaseTitle = title; }
    unsigned highestType() const { return m_uHighestType; }
    bool inErrorWait() const { return m_bErrorWait; }
    // Whether a warning the user has to read reached the log.
    bool hasWarningToBeRead() const { return m_bWarningToBeRead; }

    QTextEdit* log() const { return m_pLog; }
    QProgressBar* progressBar() const { return m_pProgressBar; }
    QPushButton* continueButton() const { return m_pContinueButton; }
    QPushButton* stopButton() const { return m_pStopButton; }
    QLabel* waitLabel() const { return m_pWaitLabel; }
    QString elapsedText() const;
    QString remainingText() const;

    // The elapsed and remaining texts for an overall fraction (0..1) after
    // elapsedMs with the estimated time left, if there is one yet; false
    // (texts untouched) while nothing is done yet.
    static bool TimeTexts(float overall, float elapsedMs, std::optional<double> remainingMs, QString* elapsed,
                          QString* remaining);

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void appendLogLine(const QString& text, int type);
    void updateTimeTexts();
    void openLog();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pElapsedTitle = nullptr;
    QLabel* m_pElapsedLabel = nullptr;
    QLabel* m_pRemainingTitle = nullptr;
    QLabel* m_pRemainingLabel = nullptr;
    double m_dStartTime = 0.0;
    CProgressEstimate m_Estimate{0.0};
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    unsigned m_uHighestType = 0;
    QString m_strBaseTitle;
    float m_fOverall = 0.0f;
    bool m_bErrorWait = false;
    bool m_bWarningToBeRead = false;
};
