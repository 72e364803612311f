#include "CMovieHandling.h"

CMovieHandling::CMovieHandling(QObject* parent) : QObject(parent)
{
}
