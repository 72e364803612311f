#pragma once
// What ffmpeg says about a damaged source while it decodes: its errors kept
// in a temporary file for the length of a run, read back afterwards as the
// lines that tell the user "Bilddaten beschädigt". Either the program's
// standard error at the error level (the frame pass's read pipe), or a report
// file the program writes itself (a run whose merged output is read for its
// progress, and whose command line keeps its own log level).
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

class CDecoderReport
{
public:
    enum EForm
    {
        eSTANDARD_ERROR, // the file receives the program's standard error
        eREPORT_FILE     // the program writes the file, named by ReportSetting
    };
    // The file is made in the folder (the system's temporary folder when
    // empty); every line read back is logged behind logPrefix.
    CDecoderReport(const QString& folder, EForm form, const QString& logPrefix);
    CDecoderReport(const CDecoderReport&) = delete;
    CDecoderReport& operator=(const CDecoderReport&) = delete;

    // The file's path; empty when it could not be made.
    QString Path() const;
    // The value of ffmpeg's report variable that makes it write its errors,
    // and nothing less severe, into the file; empty without a file.
    QString ReportSetting() const;
    // The errors, each logged; empty when the program found nothing wrong.
    // A report file's own head (the command line) is not an error.
    QStringList Lines() const;

    // The environment variable that ReportSetting is the value of.
    static const char* ReportVariable() { return "FFREPORT"; }

private:
    QTemporaryFile m_file;
    bool m_bOpen = false;
    EForm m_eForm;
    QString m_strLogPrefix;
};
