#pragma once
// The layout controls of the RAW adjust window's groups: headlines and
// separators. Each remembers the ids of the controls that follow it in its
// group, so it can stay hidden when none of them is active.
#include "CRawModuleControl.h"
#include "SRawModuleValueDesc.h"

#include <QString>
#include <QVarLengthArray>

template <typename Base, typename Desc>
class CRawModuleLayoutControlBase : public CRawModuleControl<Base, Desc>
{
public:
    CRawModuleLayoutControlBase(QWidget* parent, int group, const Desc& desc)
        : CRawModuleControl<Base, Desc>(group, desc, parent), m_pParent(parent)
    {
    }

    QWidget* m_pParent;
    // Room for 256 ids inside the object; beyond that the storage doubles.
    QVarLengthArray<int, 256> m_ControlIds;
    QString m_strType = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<QWidget, SRawModuleHeadlineDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(QWidget* parent, int group, const SRawModuleHeadlineDesc& desc);
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<QWidget, SRawModuleSeperatorDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlSeperator(QWidget* parent, int group, const SRawModuleSeperatorDesc& desc);

    bool IsSeperator() const override { return true; }
};
