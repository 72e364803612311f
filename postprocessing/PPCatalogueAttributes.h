#pragma once
// How the operator catalogue's attributes read: a missing attribute is empty
// text, a flag is true only for "1", a number that does not parse is 0, and
// translated texts go through the context "PPOperators.xml".
#include <QCoreApplication>
#include <QDomElement>

namespace PPCatalogue {
inline int Int(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const int value = element.attribute(name).toInt(&ok);
    return ok ? value : 0;
}

inline unsigned int UInt(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const unsigned int value = element.attribute(name).toUInt(&ok);
    return ok ? value : 0u;
}

inline float Float(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const float value = element.attribute(name).toFloat(&ok);
    return ok ? value : 0.0f;
}

inline bool Flag(const QDomElement& element, const QString& name)
{
    return element.attribute(name) == QLatin1String("1");
}

inline QString Text(const QDomElement& element, const QString& name)
{
    const QString text = element.attribute(name);
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}

// A parameter element is shown when visible is "1" and its version is 2 or lower.
inline bool Shown(const QDomElement& element)
{
    return Flag(element, "visible") && Int(element, "version") <= 2;
}
} // namespace PPCatalogue
