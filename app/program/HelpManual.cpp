// Turns one manual written as HTML into the PDF the help command opens. It is
// run at build time for every shipped language.
// The American manual is the British one in American spelling.
// Usage: HelpManual <manual.html> <manual.pdf> [--american]
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

namespace {
// The British spellings the English manual uses, and their American forms.
QString InAmericanSpelling(QString text)
{
    const char* const pairs[][2] = {{"colour", "color"}, {"Colour", "Color"}, {"dialogue", "dialog"},
                                    {"licence", "license"}, {"centre", "center"}};
    for (const auto& pair : pairs)
        text.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    const bool american = argc == 4 && std::strcmp(argv[3], "--american") == 0;
    if (argc != 3 && !american) {
        std::fprintf(stderr, "usage: HelpManual <manual.html> <manual.pdf> [--american]\n");
        return 2;
    }
    // Fonts are needed, a screen is not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    const QString html = QString::fromUtf8(source.readAll());
    document.setHtml(american ? InAmericanSpelling(html) : html);

    // Written beside the target and moved into place, so a failed run never
    // leaves half a manual behind.
    QSaveFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter writer(&target);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    if (!target.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
