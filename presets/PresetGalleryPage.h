#pragma once
// The page of a preset gallery: the untouched image and one image per preset
// in tables of up to four, each image shown 400 pixels wide and linking to
// itself, captioned by the preset's name.
#include <QString>
#include <QStringList>

struct SPresetGalleryPage
{
    QString programName;  // the program's display name
    QString pageName;     // the checked category's label, or "gallery"
    QString cameraModel;  // of the master exposure; may be empty
    int iso = 0;          // of the master exposure; 0 or less: unknown
    QStringList files;    // image file names in the order written
    QString date;         // the date in the page's footer
};

// The name of a gallery image: the number, "%03d_", and the name with "/" and
// "\" made "_", so that it stays inside the image folder.
QString PresetGalleryImageName(int number, const QString& name);

// The page's text, one line feed after every line.
QString PresetGalleryHtml(const SPresetGalleryPage& page);
