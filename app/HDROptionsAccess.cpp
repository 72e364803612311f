// What the rest of the program reads of the options besides the widgets.
#include "HDROptionsWindow.h"

#include "engine/core/MP_Maths.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

QString HDROptionsWindow::defaultPath(int i) const
{
    if (i < 0 || i >= kPathCount)
        return QString();
    const QString path = m_pPathLineEdit[i]->text();
    // An empty field stands for the current folder and is returned as it is.
    if (path.isEmpty() || QDir(path).exists())
        return path;
    return QDir::currentPath();
}

QString HDROptionsWindow::externalEditorPath(int i) const
{
    if (i < 0 || i >= kExternalCount)
        return QString();
    const QString path = m_pExternalPathLineEdit[i]->text();
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable() ? path : QString();
}

QString HDROptionsWindow::currentExternalEditorPath() const
{
    return externalEditorPath(m_iExternalIndex);
}

QString HDROptionsWindow::exportPrefix() const
{
    return m_pExportPrefixLineEdit->text();
}

QString HDROptionsWindow::exportSuffix() const
{
    return m_pExportSuffixLineEdit->text();
}

int HDROptionsWindow::maxUndoLevels() const
{
    static const int levels[] = {1, 5, 10, 20, 50, 134217727};
    const int index = m_pUndoMaxAmount->currentIndex();
    return index >= 0 && index < 6 ? levels[index] : 1;
}

void HDROptionsWindow::setExportTarget(int i)
{
    if (i < 0 || i >= kExternalCount)
        return;
    for (int j = 0; j < kExternalCount; ++j)
        m_pExternalCheckBox[j]->setChecked(j == i);
    m_iExternalIndex = i;
}

void HDROptionsWindow::storeLuminanceFractions()
{
    const QMutexLocker lock(&m_LuminanceMutex);
    m_fLuminanceFractions[0] = m_pLuminanceRSlider->valueFraction();
    m_fLuminanceFractions[1] = m_pLuminanceGSlider->valueFraction();
    m_fLuminanceFractions[2] = m_pLuminanceBSlider->valueFraction();
}

void HDROptionsWindow::applyLuminanceWeights()
{
    float weights[3];
    {
        const QMutexLocker lock(&m_LuminanceMutex);
        std::copy(std::begin(m_fLuminanceFractions), std::end(m_fLuminanceFractions), weights);
    }
    MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]);
}

void HDROptionsWindow::setLuminanceSliders(float r, float g, float b)
{
    // Set without signals, snapped to the step; the set value counts as
    // reported, so a later move back to an earlier value is reported again.
    m_pLuminanceRSlider->initValueFraction(r);
    m_pLuminanceGSlider->initValueFraction(g);
    m_pLuminanceBSlider->initValueFraction(b);
}

void HDROptionsWindow::setLuminanceWeights(float r, float g, float b)
{
    setLuminanceSliders(r, g, b);
    storeLuminanceFractions();
    applyLuminanceWeights();
}
