/*
 * Shows per-model metadata tables in eight collapsible sections, each holding a text browser built
 * once in the constructor. showExposureSeries copies the exposure's title and HTML maps, shows the
 * section at index k for model k+1 when that model has a title, and then calls resizeContent.
 * resizeContent sizes each visible section from its table's row count and the content widget from
 * their sum. A section's collapse signal also runs resizeContent, while setSectionsOpen blocks
 * those signals, and resizing does nothing until showExposureSeries has run once.
 */
#include "HDRExifDockwidget.h"

#include "model/exposure/CExposure.h"
#include "toolkit/HDRCollapsible.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Minimum dock side and the docked width.
constexpr int kExifDockSide = 282;
constexpr int kExifSectionWidth = 580;
constexpr int kExifClosedHeight = 50;
constexpr unsigned kUnlistedExifModel = 7;
// An open section: a row of 17 pixels per table row below 67 of header and frame.
int OpenExifSectionHeight(const QString& table)
{
    // A table with 5 rows gives 17*5+67 = 152 pixels; the tag count is case-insensitive.
    return 17 * int(table.count(QLatin1String("<tr>"), Qt::CaseInsensitive)) + 67;
}

// A section's title in the user's language: the metadata model's title, or
// the camera make followed by " Makernote".
QString ShownSectionTitle(const QString& title)
{
    // A maker-note title is translated as a pattern around the camera make; any other title is
    // itself the source text, looked up in this class's context.
    static const QLatin1String makernote(" Makernote");
    if (title.endsWith(makernote))
        return HDRExifDockwidget::tr("%1 Makernote").arg(title.chopped(makernote.size()));
    return QCoreApplication::translate("HDRExifDockwidget", title.toUtf8().constData());
}
} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kExifDockSide, kExifDockSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < SectionCount; ++i) {
        auto* section = new HDRCollapsible(m_pContentWidget);
        section->setStyleSheet("padding-top: 0px;");
        m_pContentLayout->addWidget(section);
        auto* browser = new QTextBrowser(section);
        browser->setStyleSheet("padding-top: 6px;");
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        section->addWidget(browser, true, true);
        // Expanded before the collapse connection, so construction triggers no resize.
        section->setExpanded(i < 2);
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_aSections[size_t(i)] = section;
        m_aBrowsers[size_t(i)] = browser;
    }
    m_pSpacer = new QLabel(m_pContentWidget);
    m_pSpacer->setFixedHeight(10);
    m_pContentLayout->addWidget(m_pSpacer);
    setSectionsOpen();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::infoText(QString&)
{
    // The EXIF dock has no help text of its own.
}

void HDRExifDockwidget::setSectionsOpen()
{
    for (int i = 0; i < SectionCount; ++i) {
        // Without the blocker, each change would emit collapse and run resizeContent.
        const QSignalBlocker blocker(m_aSections[size_t(i)]);
        m_aSections[size_t(i)]->setExpanded(i < 2);
    }
}

void HDRExifDockwidget::resetSections()
{
    setSectionsOpen();
}

void HDRExifDockwidget::showExposureSeries(CExposure* pExposure)
{
    // Cleared first, so a null exposure leaves no tables and every section hidden.
    m_mapTitles.clear();
    m_mapHtml.clear();
    if (pExposure) {
        setWindowTitle(m_strTitle + ": " + pExposure->GetFileName());
        const CExposure::SExifTables tables = pExposure->GetExifTables();
        m_mapTitles = tables.titles;
        m_mapHtml = tables.html;
    } else {
        setWindowTitle(m_strTitle);
    }
    m_bExposureShown = true;
    // Section k shows metadata model k; the comments (model 0) are never
    // listed, and neither is model 7 (XMP), which the model never reads.
    for (int i = 0; i < SectionCount; ++i) {
        const unsigned model = unsigned(i + 1);
        HDRCollapsible* section = m_aSections[size_t(i)];
        if (model == kUnlistedExifModel || !m_mapTitles.contains(model)) {
            section->hide();
            continue;
        }
        section->setTitle(ShownSectionTitle(m_mapTitles.value(model)));
        m_aBrowsers[size_t(i)]->setHtml(m_mapHtml.value(model));
        section->show();
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    // Before a first exposure, the sections have no tables to measure.
    if (!m_bExposureShown)
        return;
    int sum = 0;
    for (int i = 0; i < SectionCount; ++i) {
        HDRCollapsible* section = m_aSections[size_t(i)];
        // Hidden ones too, so the content's width never depends on which are shown.
        section->setFixedWidth(kExifSectionWidth);
        if (section->isHidden())
            continue;
        // Rows are counted in the copied HTML, so the height needs no exposure.
        const int height = section->IsOpened() ? OpenExifSectionHeight(m_mapHtml.value(unsigned(i + 1)))
                                               : kExifClosedHeight;
        section->setFixedHeight(height);
        sum += height;
    }
    // Width is a section's 580 plus 20, height adds 50 below the sections, and the dock may grow
    // at most 20 past the content.
    m_pContentWidget->setFixedWidth(m_aSections[0]->width() + 20);
    m_pContentWidget->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    HDRDockWidget::showEvent(event);
    resizeContent();
    // The width limits are set only for a dock that is really visible, after base handling and
    // resizing.
    if (!isVisible())
        return;
    // Floating, it can be resized between 282 and the content's width plus 20; docked, it is held
    // at 282.
    if (isFloating()) {
        setMinimumWidth(kExifDockSide);
        setMaximumWidth(m_pContentWidget->width() + 20);
    } else {
        setFixedWidth(kExifDockSide);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the base class closes the dock.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
