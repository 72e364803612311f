/*
 * Builds the page as a list of lines joined by line feeds. A head holds a script that cycles one
 * img element through preloaded frames; after it come the caption, the visible frame, the hidden
 * preload list, the date line and the credit link. The script keeps the frame count and the
 * current index in AnimationArr[0]. Next advances the index, ShowImage copies the source of
 * element FP<index> into the visible img, and that img's onload schedules the next step after
 * DelayMs.
 */
#include "WebAnimationPage.h"

#include "AnimationFrames.h"

#include <QStringList>

namespace {
QString webPageUserText(const QString& text)
{
    // Characters outside Latin-1 are replaced in the round trip; then &, <, > and quotes are
    // escaped.
    return QString::fromLatin1(text.toLatin1()).toHtmlEscaped();
}

QString webPageFrameList()
{
    QString line = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int i = 0; i < AnimationFrameCount; ++i)
        line += QStringLiteral(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/>").arg(i, 4, 10, QChar('0')).arg(i);
    return line + QStringLiteral("</div>");
}
} // namespace

QString AnimationCaption(const QString& title, const QString& author)
{
    // With title T and author A the caption is "T - A"; when one is empty the other stands alone,
    // and when both are empty the result is empty.
    if (!title.isEmpty() && !author.isEmpty())
        return title + " - " + author;
    return title.isEmpty() ? author : title;
}

QByteArray WebAnimationPage(const SWebAnimationPageTexts& texts)
{
    const QString caption = AnimationCaption(webPageUserText(texts.title), webPageUserText(texts.author));
    // Without a home address the link's href stays empty rather than a bare scheme.
    const QString link = texts.home.isEmpty() ? QString() : "http://" + texts.home;
    QStringList lines;
    // A DelayMs of 1000 shows one frame per second; the index starts at 0, which the visible img
    // already shows, so the first Next moves to frame 1 and after frame 13 it wraps back to 0.
    lines << R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)"
          << R"(<html xmlns="http://www.w3.org/1999/xhtml">)" << "<head>"
          << " <title>" + texts.pageTitle + "</title>" << R"(<SCRIPT language="JavaScript">;)"
          << QStringLiteral("var DelayMs = %1;").arg(1000) << "var AnimationArr = new Array ();"
          << "    AnimationArr[0] = new Array ();"
          << QStringLiteral("    AnimationArr[0][1] = %1;").arg(AnimationFrameCount) << "    AnimationArr[0][2] = 0;"
          << "    AnimationArr[0][3] = null;" << "function StartAnimation() {"
          << "    for (var i = 0; i < AnimationArr.length; i++)" << "        Next(i);" << "}"
          << "function ShowImage(idx) {" << R"(    var ImageAnimator = window.document.getElementById("Animation");)"
          << R"(    var CurrentImage = window.document.getElementById("FP" + AnimationArr[0][2]);)"
          << "    ImageAnimator.onload = NextImage;" << "    ImageAnimator.src = CurrentImage.src;" << "}"
          << "function Next(idx) {" << "    AnimationArr[idx][2]++;"
          << "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)" << "        AnimationArr[idx][2] = 0;"
          << "    ShowImage(idx);" << "}" << "function NextImage(idx) {" << "    if (isNaN(parseInt(idx)))"
          << "        idx = 0;" << "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);" << "}"
          << "</SCRIPT>" << "<style>" << "    BR.clear {" << "        height: 2px;" << "        font-size: 2px;"
          << "        clear: both;" << "    }" << "    #LoadAllImages {" << "        display: none;" << "    }"
          << "    #ImageStart {" << "        float: left;" << "        margin: 0 0px;" << "        padding: 3px;"
          << "        border: 3px solid #808080;" << "    }" << "    #resolution {" << "        float: left;"
          << "        margin: 0 0px;" << "        padding: 3px;" << "        border: 3px solid #808080;"
          << "        display: none;" << "    }" << "</style>" << "</head>" << R"(<body bgcolor="#272727">)"
          << "<font face=Arial,Verdana>";
    // The caption line is left out when both user texts are empty.
    if (!caption.isEmpty())
        lines << R"( <font size="6" color="#cfcfcf"> )" + caption + "</br>";
    lines << R"(<div id="frame">)" << R"( <br class="clear" />)" << R"( <div id="content">)"
          << R"(  <br class="clear"/>)" << R"(  <div id="images-container">)"
          << R"(    <div id='ImageStart'><img src="ImageSequence/0000.jpg" id="Animation" align="left" valign="top" /></div>)"
          << R"(    <div id='resolution'><img src="ImageSequence/0000.jpg" /></div>)" << R"(    <br class="clear"/>)"
          << "  </div>" << R"( <br class="clear"/>)" << " </div>" << R"( <br class="clear"/>)" << "</div>"
          << webPageFrameList()
          << R"( <font size="4" color="#cfcfcf">)" + texts.date + ", " + texts.time + "</font></br></br>"
          << R"( <font size="5" color="#cfcfcf">)" + texts.madeWith + " <a href=\"" + link + "\">" + texts.pageTitle +
                 "</a></font></br>"
          << "</font>" << "</body>" << R"(<SCRIPT language="JavaScript">)"
          << "    window.onload = function() \t{" << "        StartAnimation();" << "    }" << "</SCRIPT>"
          << "</html>";
    // Every line, the last one too, ends with a line feed before the text is converted to the
    // local 8-bit encoding.
    return (lines.join('\n') + '\n').toLocal8Bit();
}
