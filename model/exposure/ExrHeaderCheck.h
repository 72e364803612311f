#pragma once
// OpenEXR's reader, as FreeImage drives it, trusts its header: it does not
// stop at the end of a cut file and spins for ever, it reads channel records
// past the size their attribute declares, and it allocates a line-offset table
// for whatever data window the header claims. A file is therefore read here
// first and refused unless its header is complete and sound:
// - every attribute lies within the file, by its declared size;
// - the channel list holds well-formed records that end exactly at its size;
// - data and display window are well-formed boxes (max >= min);
// - line order, compression, chunk count and tile description have their
//   size and a known value;
// - the line-offset table the data window implies fits in the file.

#include <QString>

#include <cstdint>

// The first part's data window and channel count, as the header declares them.
struct ExrDeclared
{
    int64_t width = 0;
    int64_t height = 0;
    int channels = 0;
};

bool ExrHeaderIsComplete(const QString& path, ExrDeclared* declared = nullptr);
