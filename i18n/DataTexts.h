#pragma once
// Translatable texts that live in the program's data files rather than in its
// code: the operator catalogue and the factory presets. They are written out
// as a source file of QT_TRANSLATE_NOOP lines, so that lupdate finds them with
// the texts of the code.
#include <QList>
#include <QString>

struct SDataText
{
    QString context;
    QString text;
    QString file; // relative to the source root
    int line = 0;
};

// Every translatable text of the data files below root, in file order, each
// (context, text) pair once, at its first place.
QList<SDataText> CollectDataTexts(const QString& root);

// One QT_TRANSLATE_NOOP line per text, each followed by a comment naming the
// text's file and line, so that a finding in the generated file can be traced
// back; false when the file cannot be written.
bool WriteDataTextSource(const QList<SDataText>& texts, const QString& path);

// The "file:line" a line of a generated source names, or an empty text.
QString DataTextOrigin(const QString& generatedLine);
