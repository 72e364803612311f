#pragma once
// The options' file-format choices as a plain record, taken on the GUI
// thread: the image writer reads no widget itself, so a worker thread passes
// a record taken before it started.

struct SImageFileOptions
{
    int tiffCompression = 0;           // 0 none, 1 Packbits, 2 Deflate, 3 LZW
    int pngCompression = 0;            // 0 none, 1 fast, 2 normal, 3 maximal
    bool pngInterlaced = false;
    float jpegQualityFraction = 0.9f;  // the quality slider's position 0..1
    bool jpegOptimize = false;
    bool jpegProgressive = false;

    // The current choices of the options window (the defaults above without one).
    static SImageFileOptions FromOptionsWindow();
};
