#pragma once
// The EXIF dock: the metadata of the image in the preview, one collapsible
// section per metadata model of the file (main, advanced, GPS, maker note,
// interoperability, IPTC, -, GeoTIFF), each an HTML table that the exposure
// model made. The dock keeps its own copy of the tables, so it never reads an
// exposure that was deleted with its series.
#include "toolkit/HDRDockWidget.h"

#include <QMap>

#include <array>

class CExposure;
class HDRCollapsible;
class QLabel;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int SectionCount = 8;

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;

    void infoText(QString& text) override;

    // Shows the tables of the exposure (read from its file on first use);
    // null shows no section.
    void showExposureSeries(CExposure* pExposure);
    // The first two sections open, the others closed, without resizing.
    void resetSections();

    HDRCollapsible* section(int index) const { return m_aSections[size_t(index)]; }
    QTextBrowser* browser(int index) const { return m_aBrowsers[size_t(index)]; }

signals:
    void closeClicked();

public slots:
    void resizeContent();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setSectionsOpen();

    std::array<HDRCollapsible*, SectionCount> m_aSections{};
    std::array<QTextBrowser*, SectionCount> m_aBrowsers{};
    QLabel* m_pSpacer = nullptr;
    // The tables of the exposure last shown, by metadata model number.
    QMap<unsigned, QString> m_mapTitles;
    QMap<unsigned, QString> m_mapHtml;
    bool m_bExposureShown = false;
};
