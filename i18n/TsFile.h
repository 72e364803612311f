#pragma once
// The messages of a Qt translation source (.ts): what lupdate wrote and what a
// developer translated, read without Qt's linguist library.
#include <QList>
#include <QString>

#include <optional>

struct STsLocation
{
    QString file; // as written in the file: relative to it, absolute or empty
    int line = 0;
};

struct STsMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false; // not marked "unfinished" (nor "vanished"/"obsolete")
    QList<STsLocation> locations;
};

// The messages in file order; nullopt (with a reason in *error) when the file
// cannot be read or is not a well-formed translation source.
std::optional<QList<STsMessage>> ReadTsFile(const QString& path, QString* error = nullptr);
