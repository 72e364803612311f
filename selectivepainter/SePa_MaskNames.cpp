/*
 * Builds the initial display names for all subtype slots of one mask type. Type 0 takes its names
 * slot by slot from the fixed effect list. Every other type formats its numbered pattern with the
 * slot position plus one. The strings are marked for translation and translated at call time in
 * the CSePa_MaskControls context.
 */
#include "SePa_MaskNames.h"

#include "SePa_MaskTypes.h"

#include <QCoreApplication>

namespace {
// The paint effects in effect number order.
const char* const SePaEffectNames[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Original"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Abdunkeln"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aufhellen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbe verstärken"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbe abschwächen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbe wiederherstellen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schärfen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Weichzeichnen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Details verstärken"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Details glätten"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast erhöhen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast verringern"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rote Augen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Haut glätten"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effekt überblenden"),
};
// Numbered names of the other types ("%1" the number from 1).
const char* const SePaNumberedNames[SePa_MASKTYPES] = {
    nullptr,
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bild %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Textur %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Relief %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Einfärbung %1"),
};
} // namespace

std::vector<QString> SePa_InitialMaskNames(int type)
{
    std::vector<QString> names;
    // A type outside 0..5 has 0 slots and yields an empty vector, so neither array is ever indexed
    // with it.
    for (int p = 0; p < SePa_MaskSlotCount(type); ++p) {
        // Type 0's 15 slots match the 15 effect names, and the null first entry of the numbered
        // list is never read. For example, type 2 gives 16 names, Textur 1 to Textur 16 before
        // translation.
        if (type == 0)
            names.push_back(QCoreApplication::translate("CSePa_MaskControls", SePaEffectNames[p]));
        else
            names.push_back(QCoreApplication::translate("CSePa_MaskControls", SePaNumberedNames[type]).arg(p + 1));
    }
    return names;
}
