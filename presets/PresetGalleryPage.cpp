/*
 * Builds the file names and the HTML text of a preset gallery page. The names made by
 * PresetGalleryImageName are what the page's captions strip back to preset names.
 */
#include "PresetGalleryPage.h"

#include <QCoreApplication>

QString PresetGalleryImageName(int number, const QString& name)
{
    QString safe = name;
    safe.replace('/', '_').replace('\\', '_');
    // For example, number 7 and name a/b give 007_a_b.jpg.
    return QString::asprintf("%03d_", number) + safe + ".jpg";
}

QString PresetGalleryHtml(const SPresetGalleryPage& page)
{
    const QString program = page.programName.toHtmlEscaped();
    const QString name = page.pageName.toHtmlEscaped();
    const QString folder = "images/" + name + "/";
    const QString title = program + " - " + QCoreApplication::translate("HDRPresetsDockWidget", "Gallery");
    const QString isoWord = QCoreApplication::translate("HDRPresetsDockWidget", "ISO");
    QString camera;
    // With no ISO only the model is shown. With a model of two or more characters both are shown,
    // and otherwise only the ISO, as in ISO 200.
    if (page.iso <= 0)
        camera = page.cameraModel.toHtmlEscaped();
    else if (page.cameraModel.size() >= 2)
        camera = page.cameraModel.toHtmlEscaped() + " - " + isoWord + " " + QString::number(page.iso);
    else
        camera = isoWord + " " + QString::number(page.iso);

    QStringList lines{
        "<!DOCTYPE html>",
        "    <html>",
        "    <font face=\"Arial\">",
        "    <head>",
        "        <title>" + title + "</title>",
        "    </head>",
        "",
        "    <h1 align=\"center\">" + title + " '" + name + "'</h1>",
        "    <hr>",
        "",
    };
    // The camera line appears only when there is something to show, so a one-character model
    // without an ISO gives no line.
    if (page.cameraModel.size() >= 2 || page.iso > 0)
        lines << "    <p align=\"center\">" + QCoreApplication::translate("HDRPresetsDockWidget", "Kamera") + ": " + camera
                     + "</p>"
              << "";
    lines << "    <body bgcolor=\"#bebebe\">";
    for (int i = 0; i < page.files.size(); ++i) {
        const QString& file = page.files[i];
        const QString e = file.toHtmlEscaped();
        // Drops the four characters of .jpg and the number prefix, so 007_Vivid.jpg is captioned
        // Vivid.
        const QString label = file.chopped(4).mid(4).toHtmlEscaped();
        // Every fourth image opens a new table. Six files give one table of four and one of two,
        // and no files give no table.
        if (i % 4 == 0) {
            if (i > 0)
                lines << "";
            lines << "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"
                  << "            <tr>";
        }
        lines << "                <td align=\"center\"><a href=\"" + folder + e + "\"><img border=\"0\" src=\"" + folder
                     + e + "\" alt=\"" + e + "\" width=\"400\"></a>"
              << "                    <br/> <a href=\"" + folder + e + "\">" + label + "</a>"
              << "                </td>";
        // A table closes after its fourth cell or after the last file, so a short final row is
        // still closed.
        if (i % 4 == 3 || i == page.files.size() - 1)
            lines << "            </tr>" << "        </table>";
    }
    lines << "    </body>"
          << ""
          << "    <hr>"
          << "    <p align=\"center\">" + QCoreApplication::translate("HDRPresetsDockWidget", "created with") + " "
                 + program + " V1.16.03607 - " + page.date + "</p>"
          << ""
          << "</font>"
          << "</html>";
    return lines.join('\n') + '\n';
}
