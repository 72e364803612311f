#include "CTextureSelector.h"

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
}
