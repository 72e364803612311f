#pragma once
// The descriptor tables of the RAW adjust window's value controls, built once
// in their constructors; each class name is the translation context of its
// texts.
#include "CRawModuleDescContainer.h"
#include "SRawModuleValueDesc.h"

#include <QObject>

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    // The white-balance red, green and blue spin boxes of the colour picker.
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    // Automatic fitting of distorted images and the panorama mode.
    CRawModuleCheckBoxDescContainer();
};

// The three tables, destroyed in reverse order.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent = nullptr) : QObject(parent) {}

    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;
};
