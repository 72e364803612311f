#pragma once
// The web page that plays the 14 frames of ImageSequence/ one per second in
// an endless loop.
#include <QByteArray>
#include <QString>

struct SWebAnimationPageTexts
{
    QString pageTitle; // product name, variant and version
    QString title;     // the user's title (may be empty)
    QString author;    // the user's author (may be empty)
    QString date;
    QString time;
    QString madeWith;
    QString home; // the home page address without scheme (may be empty)
};

// "title - author", either alone, or empty.
QString AnimationCaption(const QString& title, const QString& author);

// The whole page, every line ended by a line feed, in the local 8-bit
// encoding. The user's texts are cut to Latin-1 and escaped, so they show as
// typed and cannot add markup.
QByteArray WebAnimationPage(const SWebAnimationPageTexts& texts);
