/*
 * Reads a Qt translation source into a flat list of messages with QXmlStreamReader. ReadTsFile
 * walks the TS element and each context in it, remembering the context's name and handing each
 * message element to ReadMessage. ReadMessage collects the source, the translation and the
 * locations, then appends the message under that context name; every other element is skipped. A
 * name element must come before its messages to be attached to them.
 */
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {
void ReadMessage(QXmlStreamReader& xml, const QString& context, QList<STsMessage>& messages)
{
    STsMessage message;
    message.context = context;
    while (xml.readNextStartElement())
    {
        if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation")
        {
            const QStringView type = xml.attributes().value("type");
            // Any type attribute, such as "unfinished", "vanished" or "obsolete", makes the entry
            // unfinished; only a missing or empty one counts as finished.
            message.finished = type.isEmpty();
            // Plural forms keep their texts in numerusform children; the
            // first one stands for the entry.
            QString text;
            // The loop reads to the translation's own end tag. For plural forms "Datei" and
            // "Dateien", the first numerusform gives "Datei". The second is skipped because the
            // text is no longer blank.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation")
            {
                // On an XML error the message is dropped, and ReadTsFile reports the error it
                // finds on the reader.
                if (xml.hasError())
                    return;
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform" && text.trimmed().isEmpty())
                    text = xml.readElementText();
                else if (xml.isStartElement())
                    xml.skipCurrentElement();
            }
            message.translation = text;
        }
        else if (xml.name() == u"location")
        {
            // A missing line attribute gives 0, and a missing filename gives an empty file.
            message.locations.append(
                {xml.attributes().value("filename").toString(), xml.attributes().value("line").toInt()});
            xml.skipCurrentElement();
        }
        else
            xml.skipCurrentElement();
    }
    messages.append(message);
}
} // namespace

std::optional<QList<STsMessage>> ReadTsFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        if (error)
            *error = path + ": " + file.errorString();
        return std::nullopt;
    }
    QList<STsMessage> messages;
    QXmlStreamReader xml(&file);
    // The first element must be TS; any other document is rejected before a message is read.
    if (!xml.readNextStartElement() || xml.name() != u"TS")
    {
        if (error)
            *error = path + ": not a translation source";
        return std::nullopt;
    }
    while (xml.readNextStartElement())
    {
        if (xml.name() != u"context")
        {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement())
        {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                ReadMessage(xml, context, messages);
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
    {
        // The reason carries the reader's line, as in "x.ts:12: " followed by the XML error.
        if (error)
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return messages;
}
