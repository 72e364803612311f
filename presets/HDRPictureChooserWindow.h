#pragma once
// What the three picture chooser windows share: their content of an optional
// question, rows of picture buttons (each with an optional name above it) and
// the chosen picture's index, -1 from every showing until a picture is clicked.
#include "toolkit/HDRInfoDialog.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct SPictureChooserContent
{
    QString question;        // already translated; empty: no question
    int questionFontPx[2]{}; // below / from a screen width of 3840
    int count = 0;
    int perRow = 1;
    QSize buttonSize;
    QString iconFormat;      // printf form of the icon names, numbered from 1
    QStringList names;       // already translated; empty: no name labels
    int nameFontPx[2]{};
    QStringList toolTips;    // already translated; one for all or one per button
};

struct SPictureChooserWidgets
{
    QVBoxLayout* layout = nullptr;
    QLabel* question = nullptr;
    std::vector<QLabel*> names;
    std::vector<QPushButton*> buttons;
};

// Fills `layout` (aligned to the top, centred) as the content says.
SPictureChooserWidgets BuildPictureChooser(QWidget* window, QVBoxLayout* layout,
                                           const SPictureChooserContent& content);
// "QLabel { font: bold <px>px; }" for the screen class.
QString PictureChooserFont(const int (&px)[2]);

class HDRPictureChooserWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    int selection() const { return m_iSelection; }
    const SPictureChooserWidgets& widgets() const { return m_Widgets; }

public slots:
    // Only closes the window.
    void confirmClicked();
    void done(int r) override;

protected:
    HDRPictureChooserWindow(QWidget* parent, const QString& title, const SPictureChooserContent& content);
    // The clicked picture button's index becomes the selection; the window closes.
    void chooseClickedPicture();
    void showEvent(QShowEvent* event) override;

private:
    int m_iSelection = -1;
    SPictureChooserWidgets m_Widgets;
};
