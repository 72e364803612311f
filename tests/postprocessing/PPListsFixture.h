#pragma once
// A catalogue with rows of every category for the list and filter tests, and
// a helper that opens a list's context menu and reads what it offers.
#include "PPCatalogueFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

// Two rows of each category besides tone mapping; "Maske ..." for the search.
inline QStringList PPFilterCatalogue()
{
    return {
        PPOperatorXml("Tonemapping Fattal", "MP_calcPixelTMfattal", "tonemapping", "pano=\"1\""),
        PPOperatorXml("Tonemapping Sigmoid", "MP_calcPixelTMsigmoid", "tonemapping"),
        PPOperatorXml("Maske - Details", "MP_calcPixelMaskDetail", "mask", "pano=\"1\""),
        PPOperatorXml("Maske - Luminanz", "MP_calcPixelMaskLuminance", "mask"),
        PPOperatorXml("Schärfen", "MP_calcPixelSharpen", "enhance", "pano=\"1\""),
        PPOperatorXml("Kantenverstärker", "MP_calcPixelEnhance", "enhance"),
        PPOperatorXml("Drehung", "MP_calcPixelRotate", "geometry"),
        PPOperatorXml("Offset", "MP_calcPixelOffset", "geometry", "pano=\"1\""),
        PPOperatorXml("Vignettierung", "MP_calcPixelVignette", "exposure"),
        PPOperatorXml("Belichtung einstellen", "MP_calcPixelExposureValue", "exposure", "pano=\"1\""),
        PPOperatorXml("Negativ", "MP_calcPixelNegative", "color", "pano=\"1\""),
        PPOperatorXml("Farbmaske", "MP_calcPixelColorTint", "color"),
        PPOperatorXml("Aura", "MP_calcPixelGaussAura", "smooth"),
        PPOperatorXml("Warp", "MP_calcPixelWarp", "smooth", "pano=\"1\""),
        PPOperatorXml("Spiegelung", "MP_calcPixelReflection", "artwork"),
        PPOperatorXml("Pinselzeichnung", "MP_calcPixelPainting", "artwork", "pano=\"1\""),
    };
}

// What one entry of a context menu shows.
struct PPMenuEntry
{
    QString text;
    QString icon;
    bool operator==(const PPMenuEntry& other) const { return text == other.text && icon == other.icon; }
};

inline void PrintTo(const PPMenuEntry& entry, std::ostream* out)
{
    *out << entry.text.toStdString() << " [" << entry.icon.toStdString() << "]";
}

// Opens the list's context menu at pos of its viewport and returns its
// entries (separators as "-"); an empty list when no menu opened.
inline std::vector<PPMenuEntry> PPContextMenuAt(QListWidget* list, QPoint pos)
{
    std::vector<PPMenuEntry> entries;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            for (QAction* action : menu->actions())
                entries.push_back({action->isSeparator() ? "-" : action->text(), action->icon().name()});
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
    if (!opened)
        QApplication::processEvents(); // the timer of a menu that never opened
    return entries;
}
