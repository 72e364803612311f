#include "GUI_Appearance.h"

#include <QFile>
#include <QIcon>

// Outside any namespace: the macro declares the resource's init function.
static void registerAppearanceResources()
{
    Q_INIT_RESOURCE(appearance);
    Q_INIT_RESOURCE(silk_icons);
}

namespace GUI {
void InitAppearanceResources()
{
    registerAppearanceResources();
}

void SelectIconTheme()
{
    InitAppearanceResources();
    QStringList paths = QIcon::themeSearchPaths();
    paths.removeAll(":/icons");
    // Before the system folders: the Silk package installs a folder of the same
    // name there that holds the pictures under their own names only.
    paths.prepend(":/icons");
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName("silk");
}

QString MainStyleSheetText()
{
    InitAppearanceResources();
    QFile file(":/styles/style_flat_kx.css");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return text;
}
} // namespace GUI
