/*
 * Size checks for a mask buffer: its width-times-height value count, and whether its data and
 * capacity can hold it.
 */
#include "TSePa_MaskBuffer.h"

uint32_t TSePa_MaskBuffer::ValueCount() const
{
    const QSize s = GetSize();
    return s.width() > 0 && s.height() > 0 ? uint32_t(s.width()) * uint32_t(s.height()) : 0;
}

bool TSePa_MaskBuffer::IsUsable() const
{
    const QSize s = GetSize();
    return RawData() && ValueCount() > 0 && ValueCount() <= GetCapacity() && s.width() > 0 && s.height() > 0;
}
