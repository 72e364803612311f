#pragma once
// The texture picture generator: one drawing routine per kind of picture in
// the texture library (our own procedural patterns, shapes and scenes), the
// picture of one table entry, and the writer of the whole table.
#include "TexGenCore.h"

#include "presets/TextureTable.h"

#include <QString>
#include <QStringList>

// Eight 64-row bands; band S - 1 holds the cube of size S (1..8) at its top
// left inside the 2Q x 2Q window of the smallest border, Q = 2S + 1. Words are
// shading factors (43690 = 1.0); transparent texels are 0.
void TexGenCubeSheet(TexImage& img);
// A seamless normal map of the kind ("glass", "metal", "wave", "puzzle").
void TexGenNormalMap(TexImage& img, const char* kind, int variant, uint32_t seed);
// An aperture shape centred on black in green (discs, 5..9 blades, stars).
void TexGenApertureShape(TexImage& img, int variant);
// The snow atlas: flake cells of ten size classes and their modulation cells, green only.
void TexGenSnowAtlas(TexImage& img, uint32_t seed);
// One grain particle or small cluster in green, centred, growing with the variant (0..17).
void TexGenGrainTemplate(TexImage& img, int variant, uint32_t seed);
// A seamless relief in green, 0.5 neutral ("fabric", "crack", "linen", "stone", "chalk"),
// or paper (red and blue shift, green shades).
void TexGenSeamlessRelief(TexImage& img, const char* kind, int variant, uint32_t seed);
// The themed mosaic sheet: 6 x 6 cells of 64 x 64 small pictures, all different.
void TexGenThemeSheet(TexImage& img, int variant, uint32_t seed);
// One soap bubble centred on black, reaching the edges.
void TexGenBubble(TexImage& img, int variant, uint32_t seed);
// A brush dab: the green high byte is the coverage, 0 on the border.
void TexGenBrushDab(TexImage& img, int variant, uint32_t seed, bool watercolour);
// Dust: 4 x 4 tiles of specks, hairs and scratches on white.
void TexGenDustSheet(TexImage& img, uint32_t seed);
// Pictures the photograph is multiplied by: film frames, motifs, flags.
void TexGenFilmFrame(TexImage& img, int variant, uint32_t seed);
void TexGenMotif(TexImage& img, int variant, uint32_t seed, bool halloween);
void TexGenFlag(TexImage& img, int variant, uint32_t seed);
// Projection: red the surface brightness, green the depth.
void TexGenProjection(TexImage& img, int variant, uint32_t seed);
void TexGenVignette(TexImage& img, int variant, uint32_t seed);
// Light on black, of the kind ("lightleak", "glow", "lightborder", "lierr",
// "window", "laser", "spot", "firework"); black in the corners.
void TexGenLightOverlay(TexImage& img, const char* kind, int variant, uint32_t seed);
void TexGenToning(TexImage& img, int variant, uint32_t seed);
void TexGenDoubleExposureScene(TexImage& img, int variant, uint32_t seed);
void TexGenMoon(TexImage& img, uint32_t seed);
void TexGenFog(TexImage& img, int variant, uint32_t seed);
// A small scene in a colour scheme of its own (30 different).
void TexGenHarmonicScene(TexImage& img, int variant);

// The picture of one table entry, at the table's size.
TexImage TexGenDraw(const STextureEntry& entry);
// Writes the entry as "<stem>.tif" into the folder, atomically: 16-bit RGB for
// entries kept as RGB48, 8-bit RGB (the high bytes) for those reduced.
bool TexGenWriteTiff(const STextureEntry& entry, const TexImage& img, const QString& folder);
// The raw form "<stem>.dat": little-endian RGB48, no header.
bool TexGenWriteRaw(const TexImage& img, const QString& path);
// Draws and writes every entry of the table (or those whose stem is listed),
// in parallel; false when any file failed.
bool TexGenWriteAll(const QString& folder, const QStringList& onlyStems = {});

// The names of the style chooser windows' pictures ("TMStyle01", ...).
QStringList TexGenChooserNames();
// One of them at its button's size.
TexImage TexGenChooserPicture(const QString& name);
// Writes every chooser picture as "<name>.png" (8-bit RGB) into the folder.
bool TexGenWriteChoosers(const QString& folder);
