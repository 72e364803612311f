/*
 * PrintTo overloads that GoogleTest uses when an assertion on these Qt types fails: text in
 * quotes, colours as hex with alpha first, key sequences in portable form, sizes as width x
 * height.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest assertions.
#include <QColor>
#include <QKeySequence>
#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QKeySequence& sequence, std::ostream* os)
{
    *os << '"' << sequence.toString(QKeySequence::PortableText).toStdString() << '"';
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}
