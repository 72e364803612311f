/*
 * Lists the RAW cameras under producer headings, with a combo box that narrows the page to a
 * single producer. Every change of the filter rebuilds the whole HTML string, which the text
 * browser shows and the browser button writes to rawformat.html in the user folder. The camera
 * count in each producer heading is filled in through a placeholder after that producer's models
 * have been written.
 */
#include "HDRRawformatWindow.h"

#include "app/ProgramIdentity.h"
#include "app/RawCameraList.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/Helper_UserFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

// Delegates to the list constructor with the cameras from RawCameraList::Load().
HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRRawformatWindow(parent, RawCameraList::Load())
{
}

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent, const QStringList& cameras)
    : HDRInfoDialog(parent), m_cameras(cameras), m_producers(RawCameraList::Producers(cameras))
{
    setWindowTitle(tr("Rawformat Title"));
    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);

    m_pProducerFilter = new QComboBox(this);
    m_pProducerFilter->addItem(tr("Alle Hersteller"));
    m_pProducerFilter->insertSeparator(1); // not a producer: it cannot be chosen
    // Producers start at combo index 2, after the "all" entry and the separator.
    m_pProducerFilter->addItems(m_producers);
    column->addWidget(m_pProducerFilter);

    m_pDisplay = new QTextBrowser(this);
    m_pDisplay->setReadOnly(true);
    m_pDisplay->setContextMenuPolicy(Qt::NoContextMenu);
    m_pDisplay->setMinimumSize(600, 600);
    column->addWidget(m_pDisplay);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    row->addStretch(1);
    m_pBrowserButton = new QPushButton(tr("Im Browser öffnen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pBrowserButton);
    row->addWidget(m_pCloseButton);

    // Connected only after the items exist, so filling the combo box starts no rebuild.
    connect(m_pProducerFilter, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    // The filter is still at index 0 here, so the first page lists every producer.
    buildHtml();
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::buildHtml()
{
    m_strHtml.clear();
    const QString versionLine =
        QCoreApplication::translate("Program", Program::NameNeutralKey) + " - " + Program::VersionLabel();
    m_strHtml += "<center><p><font size=6><b>" + tr("Rawformat Title") + " (" + QString::number(m_cameras.size()) +
                 ")" + "</b></font></p></center>";
    m_strHtml += "<center><p><font size=5>" + versionLine + "</font></p></center>";
    // The separator and an index past the producers show every producer
    // rather than reading outside the producer list.
    int filter = m_pProducerFilter->currentIndex() - 2;
    if (filter < 0 || filter >= m_producers.size())
        filter = -1;
    if (filter >= 0)
        m_strHtml += "<br><center><p><font size=6><i>" + tr("Suchfilter") + ": " + m_producers[filter] +
                     "</i></font></p></center>";
    for (int i = 0; i < m_producers.size(); ++i) {
        if (filter >= 0 && filter != i)
            continue;
        const QString& producer = m_producers[i];
        const QString placeholder = "KEY_MODEL_" + QString::number(i);
        m_strHtml += "<br><center><p><font size=6><u>" + producer + " (" + placeholder + ")" + "</u></font></p></center>";
        m_strHtml += "<center><font size=5>";
        // Cameras are matched on the producer's first word only.
        const QString prefix = producer.section(' ', 0, 0);
        int count = 0;
        for (const QString& camera : m_cameras) {
            // The whole first word must match: "Maker1" is not the producer
            // of "Maker10 ..." entries.
            if (camera.section(' ', 0, 0) != prefix)
                continue;
            QString model = camera;
            const int blank = camera.indexOf(' ');
            // Removes every case-insensitive occurrence of the first word and its blank, so "Maker
            // EOS 5D" shows as "EOS 5D"; an entry without a blank is shown whole.
            if (blank >= 0)
                model.remove(camera.left(blank + 1), Qt::CaseInsensitive);
            m_strHtml += "<p>" + model + "</p>";
            ++count;
        }
        // Replaced before the next producer's placeholder exists, so
        // KEY_MODEL_1 never matches the start of KEY_MODEL_10.
        m_strHtml.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strHtml += "</font></center>";
    }
    // m_strHtml is kept after display, so the browser button writes the page that is currently
    // shown.
    m_pDisplay->setText(m_strHtml);
}

void HDRRawformatWindow::producerSelected(int /*index*/)
{
    buildHtml();
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = Helper::UserFolder() + "rawformat.html";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    {
        QTextStream stream(&file);
        stream << "<font face=Arial,Verdana>" << m_strHtml << "\n";
    }
    // A failed open or commit returns silently and opens nothing.
    if (!file.commit())
        return;
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked()
{
    // A plain close; done() below skips the help panel handling of HDRInfoDialog.
    close();
}

void HDRRawformatWindow::done(int r)
{
    QDialog::done(r); // NOLINT(bugprone-parent-virtual-call): no help panel to store
}
