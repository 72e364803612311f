/*
 * Builds the program's identity texts from the version constants and fixed words; each function
 * returns a new string and keeps no state.
 */
#include "ProgramIdentity.h"

#include <QStringList>

namespace Program {
QString InstanceKey()
{
    return QStringLiteral("LUMVEX_VIDEO_%1_%2_33DCBF20").arg(1).arg(2);
}

QString VersionText()
{
    return QString::number(VersionMajor) + "." + QString::number(VersionMinor) + "." + QString::number(VersionBuild);
}

QString VersionLabel()
{
    // Only the build number is padded, to five digits with zeros, so 3607 shows as 03607 while
    // major and minor stay unpadded.
    return QStringLiteral("V%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionBuild, 5, 10, QChar('0'));
}

QString OperatingSystemText()
{
    return QStringLiteral("Linux") + " (x64 Client)";
}

QString CommandLineText(const QStringList& arguments)
{
    // mid(1) drops the program name, so an empty list or one holding only the name gives an empty
    // text.
    return arguments.mid(1).join(' ');
}
} // namespace Program
