/*
 * Re-reads a PNG from a memory-mapped copy of the file and keeps the rows that decode before the
 * first error. RecoverDamagedPng maps the file and creates libpng's structs with a handler that
 * jumps back into readRows on any error. readRows sets the colour transformations, allocates a
 * FreeImage bitmap and fills its scanlines until libpng stops. Rows counts the rows read, so a
 * bitmap with none can be freed.
 */
#include "PngRecovery.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace pngrecovery {
struct Source
{
    const uchar* data = nullptr;
    size_t size = 0;
    size_t at = 0;
};

void readBytes(png_structp png, png_bytep out, png_size_t bytes)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Comparing the bytes left, rather than at + bytes against size, cannot overflow; png_error
    // does not return.
    if (source->size - source->at < bytes)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->at, bytes);
    source->at += bytes;
}

// The decoders' messages were told by FreeImage's own attempt already.
void stopQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

struct Rows
{
    FIBITMAP* bitmap = nullptr;
    int read = 0;
};

// Reads rows into `rows` until the end or the first error.
void readRows(png_structp png, png_infop info, Source* source, Rows* rows)
{
    // Any later libpng error lands here and returns, leaving the rows already written in the
    // bitmap.
    if (setjmp(png_jmpbuf(png)))
        return;
    png_set_read_fn(png, source, readBytes);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    png_set_expand(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    if (depth == 16)
        png_set_swap(png); // FreeImage keeps 16-bit samples in the machine's order
    else
        png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = int(png_get_image_width(png, info));
    const auto height = int(png_get_image_height(png, info));
    rows->bitmap = depth == 16 ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
    if (!rows->bitmap)
        return;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            // FreeImage keeps scanlines bottom-up, so PNG row 0 of a 10-row picture goes to
            // scanline 9; each interlace pass rewrites the same rows.
            png_read_row(png, FreeImage_GetScanLine(rows->bitmap, height - 1 - y), nullptr);
            ++rows->read;
        }
}
} // namespace pngrecovery

FIBITMAP* RecoverDamagedPng(const QString& path)
{
    using namespace pngrecovery;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return nullptr;
    Source source;
    // The mapping belongs to file, which stays open until this function returns.
    source.data = file.map(0, file.size());
    source.size = size_t(file.size());
    if (!source.data)
        return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopQuietly, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Rows rows;
    if (info)
        readRows(png, info, &source, &rows);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // A bitmap that was allocated but got no row is freed, so the caller gets null.
    if (rows.read == 0 && rows.bitmap) {
        FreeImage_Unload(rows.bitmap);
        rows.bitmap = nullptr;
    }
    return rows.bitmap;
}
