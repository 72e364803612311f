// Project loading from bytes: the input holds a project INI and its side
// files (see DamagedProjects::pack); they are written to a temporary project
// folder and read back by the series as the main window reads a project.
#include "FuzzTargets.h"

#include "engine/core/MP_State.h"
#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"
#include "tests/common/DamagedProjects.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
void writeProjectFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
} // namespace

void fuzzProject(const uint8_t* data, size_t size)
{
    using namespace DamagedProjects;
    const QString folder = QFile::decodeName(fuzzFolder()) + "/project";
    const QString dataFolder = folder + "/p.lumvexvideodata";
    QDir().mkpath(dataFolder);
    const ProjectFiles files = unpack(data, size);
    writeProjectFile(folder + "/p.lvp", files.ini);
    for (size_t i = 0; i < sideFileNames().size(); ++i) {
        const QString path = dataFolder + "/" + sideFileNames()[i];
        if (i < files.sideFiles.size())
            writeProjectFile(path, files.sideFiles[i]);
        else
            QFile::remove(path);
    }
    QSettings settings(folder + "/p.lvp", QSettings::IniFormat);
    ModelState::SetSaveMode(settings.value("SaveMode", 3).toInt());
    MP_UI_SetCompressData(1);
    CExposureSeries series;
    series.LoadProject(settings, dataFolder);
}

std::vector<FuzzBytes> projectSeeds()
{
    using namespace DamagedProjects;
    ProjectFiles synthetic = soundProject(16, 12);
    synthetic.ini.replace("Synthetic=false", "Synthetic=true");
    ProjectFiles split = soundProject(12, 8);
    // The image in two chunks, as the parallel writer splits it.
    const QByteArray image = smallImage(12, 8);
    split.sideFiles = {chunk(image.left(300)), split.sideFiles[1], chunk(image.mid(300))};
    ProjectFiles coded = soundProject(16, 16);
    coded.ini.replace("SaveMode=0", "SaveMode=8");
    return {pack(soundProject()), pack(soundProject(17, 9)), pack(synthetic), pack(split), pack(coded)};
}
