/*
 * Builds a throwaway source tree under a temporary folder that lives as long as the object. Write
 * creates any missing folders and replaces the file's content, and Read returns it. Source and
 * Translations build on Write to lay out program folders and .ts files. Setup then points the
 * translation check at the root, using the lupdate named at build time, so a test writes its files
 * first and calls Setup last.
 */
#pragma once
// A small source tree for the translation tools: program folders with
// sources, data files and the two translation sources, written by a test.
#include "i18n/Translations.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>


// One message of a .ts file. Setting finished to false marks its translation type="unfinished".
struct SFixtureEntry
{
    const char* context;
    const char* source;
    const char* translation;
    bool finished = true;
};

class FixtureTree
{
public:
    QString Root() const { return m_dir.path(); }
    QString Path(const QString& relative) const { return m_dir.filePath(relative); }

    // Truncate replaces any earlier content, so writing the same path twice leaves only the second
    // text.
    void Write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
        QFile file(Path(relative));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    QByteArray Read(const QString& relative) const
    {
        QFile file(Path(relative));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // A program folder: one CMakeLists.txt and the given source.
    void Source(const QString& folder, const QString& name, const QByteArray& code) const
    {
        // Every program folder gets the same one-line CMakeLists.txt, and a second source in the
        // same folder rewrites that file unchanged.
        Write(folder + "/CMakeLists.txt", "zr_gui_sources()\n");
        Write(folder + "/" + name, code);
    }

    void Translations(const char* locale, const QList<SFixtureEntry>& entries) const
    {
        // The source language is always de_DE. Each entry gets its own <context> element, so two
        // entries with one context become two elements.
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"";
        ts += locale;
        ts += "\" sourcelanguage=\"de_DE\">\n";
        for (const SFixtureEntry& entry : entries)
        {
            ts += "<context>\n    <name>" + Escaped(entry.context) + "</name>\n    <message>\n        <source>" +
                  Escaped(entry.source) + "</source>\n        <translation" +
                  (entry.finished ? "" : " type=\"unfinished\"") + ">" + Escaped(entry.translation) +
                  "</translation>\n    </message>\n</context>\n";
        }
        ts += "</TS>\n";
        // For example, locale "en_GB" is written to data/translations/translation_en_GB.ts.
        Write(QString("data/translations/translation_") + locale + ".ts", ts);
    }

    STranslationSetup Setup() const
    {
        STranslationSetup setup;
        setup.root = Root();
        setup.lupdate = ZR_LUPDATE;
        return setup;
    }

private:
    // HTML escaping keeps texts with &, <, > or quotes valid XML; "A & B" becomes "A &amp; B".
    static QByteArray Escaped(const char* text)
    {
        return QString(text).toHtmlEscaped().toUtf8();
    }

    // Root and Path name files that are only there while this object lives.
    QTemporaryDir m_dir;
};
