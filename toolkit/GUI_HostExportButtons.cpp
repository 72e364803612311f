/*
 * Builds and shows the host export buttons from one table, whose row at each position gives that
 * button's icon, texts, height and showing host. CreateHostExportButtons must run first, because
 * ShowHostExportButtons dereferences the pointers it stored. Both walk the array positions in step
 * with the table rows.
 */
#include "GUI_HostExportButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

namespace GUI {
namespace {
// One row per button position; member becomes the button's object name.
struct SHostExportButton
{
    const char* member;
    const char* icon;
    const char* text;
    const char* toolTip;
    int height;
    const char* host; // the host name that shows it; none for the cancel button
};

// Rows follow the order of HostExportButtons. QT_TRANSLATE_NOOP only marks the texts, so they are
// translated where they are used.
constexpr SHostExportButton kHostExportButtons[4] = {
    {"m_pExportLRButton", "PluginSendTo", QT_TRANSLATE_NOOP("HostExportButtons", "Export -> Lightroom"),
     QT_TRANSLATE_NOOP("HostExportButtons", "tooltip Abschließen and Export to LR"), 46, "Lightroom"},
    {"m_pExportPSButton", "PluginSendTo", QT_TRANSLATE_NOOP("HostExportButtons", "Export -> Photoshop"),
     QT_TRANSLATE_NOOP("HostExportButtons", "tooltip Abschließen and Export to Photoshop"), 46, "Photoshop"},
    {"m_pExportPSEButton", "PluginSendTo", QT_TRANSLATE_NOOP("HostExportButtons", "Export -> Photoshop Elements"),
     QT_TRANSLATE_NOOP("HostExportButtons", "tooltip Abschließen and Export to Photoshop Elements"), 46,
     "Photoshop Elements"},
    {"m_pExportCancelButton", "PluginCancel", QT_TRANSLATE_NOOP("HostExportButtons", "Abbrechen"),
     QT_TRANSLATE_NOOP("HostExportButtons", "tooltip Export Abbrechen"), 36, nullptr},
};

// Uses the same context the table marked its texts in; a key without a translation comes back
// unchanged.
QString HostExportText(const char* key)
{
    return QCoreApplication::translate("HostExportButtons", key);
}
} // namespace

void CreateHostExportButtons(QWidget* parent, QBoxLayout* layout, const HostExportButtons& buttons,
                             const HostExportActions& actions)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SHostExportButton& def = kHostExportButtons[i];
        // A missing theme icon gives an empty icon; the leading spaces keep the text off the icon.
        auto* button = new QPushButton(QIcon::fromTheme(def.icon, QIcon()), "  " + HostExportText(def.text), parent);
        button->setObjectName(def.member);
        button->setToolTip("<H4><p>" + HostExportText(def.toolTip) + "</p></H4><p></p>");
        button->setFlat(true);
        button->setFixedHeight(def.height);
        // The action is copied into the lambda, so the actions array need not outlive the buttons;
        // with parent as context, the connection ends when parent is destroyed.
        QObject::connect(button, &QPushButton::clicked, parent, [action = actions[i]] { action(); });
        layout->addWidget(button);
        // Stays hidden until ShowHostExportButtons picks the buttons for the host.
        button->hide();
        *buttons[i] = button;
    }
}

void ShowHostExportButtons(const HostExportButtons& buttons, const QString& application, const QString& pluginType)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Host rows need an exact name match, e.g. application "Photoshop" shows only the
        // Photoshop button and not Photoshop Elements. The cancel row has no host and shows only
        // for plug-in type "FILTER".
        const char* host = kHostExportButtons[i].host;
        (*buttons[i])->setVisible(host ? application == QLatin1String(host) : pluginType == "FILTER");
    }
}
} // namespace GUI
