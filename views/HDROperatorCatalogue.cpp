// The HDR method dock's catalogue: the list of offered methods and one page
// of parameter sliders per method.
#include "HDROperatorDockWidget.h"

#include "_QListWidgetWithContextMenu.h"
#include "toolkit/HDRSlider.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
// A missing attribute reads as an empty string, so the checks below treat it like any other
// mismatch.
QString Attribute(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name));
}

QString Translated(const QDomElement& element, const char* name)
{
    // The attribute text is the translation key in the "HDROperators.xml" context; without a
    // translation the text itself comes back.
    return QCoreApplication::translate("HDROperators.xml", Attribute(element, name).toUtf8().constData());
}

int Integer(const QDomElement& element, const char* name)
{
    return Attribute(element, name).toInt(); // unreadable text gives 0
}

bool Offered(const QDomElement& element)
{
    // Visible must be exactly "1"; a missing or unreadable version reads 0 and so passes the limit
    // of 200.
    return Attribute(element, "visible") == "1" && Integer(element, "version") <= 200;
}

// Every offered operator element of the document, in document order.
std::vector<QDomElement> OfferedOperators(const QDomDocument& document)
{
    // Both the list and the parameter pages are built from this function, so list row i always
    // pairs with stack page i and slider table i.
    std::vector<QDomElement> operators;
    const QDomNodeList nodes = document.elementsByTagName("operator");
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        if (Offered(element))
            operators.push_back(element);
    }
    return operators;
}
} // namespace

void HDROperatorDockWidget::readCatalogue(QDomDocument& document)
{
    QFile file(builtInCataloguePath());
    // An unreadable file leaves the document as it was, with no message.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column))
        std::cout << "ERROR in HDROperators.xml: " << message.toStdString() << " at line " << line << " column "
                  << column << std::endl;
}

void HDROperatorDockWidget::buildOperatorList(const QDomDocument& document)
{
    for (const QDomElement& element : OfferedOperators(document)) {
        // Each row shows the translated name and carries the kernel attribute under Qt::UserRole.
        // Its background is white with an alpha taken from whiteopacity and clamped to 0..255,
        // e.g. 300 gives 255, and a missing value gives 0, fully transparent.
        auto* item = new QListWidgetItem(Translated(element, "name"), m_pOperatorList);
        item->setData(Qt::UserRole, Attribute(element, "kernel"));
        item->setBackground(QColor(255, 255, 255, std::clamp(Integer(element, "whiteopacity"), 0, 255)));
        // Only the first offered operator becomes current.
        if (m_iOperatorCount == 0)
            m_pOperatorList->setCurrentItem(item);
        ++m_iOperatorCount;
    }
    // One spare row is added, with each row at least 8 px: 6 operators with a 20 px row give 140
    // px; an empty list gets 8 px.
    const int rowHeight = m_iOperatorCount > 0 ? std::max(8, m_pOperatorList->sizeHintForRow(0)) : 8;
    m_pOperatorList->setFixedHeight((m_iOperatorCount + 1) * rowHeight);
    // One slider table per row, in the same order as the pages built below.
    m_vSliderTables.assign(size_t(m_iOperatorCount), SliderTable{});
}

void HDROperatorDockWidget::buildParameterPages(const QDomDocument& document)
{
    size_t row = 0;
    for (const QDomElement& element : OfferedOperators(document)) {
        auto* page = new QWidget(m_pParameterStack);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pParameterStack->addWidget(page);
        const QDomNodeList parameters = element.elementsByTagName("parameter");
        const int n = parameters.count();
        // The outer loop walks the order values 0..n-1 and the inner loop scans every parameter,
        // so sliders are laid out by their "order" attribute. Parameters with order 2, 0, 1 are
        // placed as k=1, k=2, k=0. An order outside 0..n-1 is never placed, and equal orders keep
        // their document order.
        for (int order = 0; order < n; ++order) {
            for (int k = 0; k < n; ++k) {
                const QDomElement parameter = parameters.at(k).toElement();
                if (Integer(parameter, "order") != order || Attribute(parameter, "visible") != "1" ||
                    Attribute(parameter, "type") != "slider")
                    continue;
                // The block has eleven slots; further parameters get no slider.
                if (k >= kSlots)
                    continue;
                auto* s = new HDRSlider(page, Translated(parameter, "name"), Translated(parameter, "low"),
                                        Translated(parameter, "high"), Attribute(parameter, "unit"),
                                        Integer(parameter, "min"), Integer(parameter, "max"), 5,
                                        Integer(parameter, "grating"), false, Translated(parameter, "style"),
                                        false, 1);
                layout->addWidget(s);
                s->setToolTip("<H4><p>" + Translated(parameter, "tooltip") + "</p></H4><p></p>");
                // The default is read as a fraction, and unreadable text gives 0.
                const float fraction = Attribute(parameter, "default").toFloat();
                s->setDefaultFraction(fraction);
                s->resetToDefault();
                // Connected after resetToDefault, so setting the start value does not reach
                // parameterSliderValueChanged through this connection.
                connect(s, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
                // The slot index is the parameter's document position k, not its order value.
                m_vSliderTables[row][size_t(k)] = s;
            }
        }
        ++row;
    }
}
