#include "core/Edition.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/text/Language.h"
#include "platform/InstanceLock.h"
#include "platform/System.h"
#include "updater/Eupdater.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>

int main(int argc, char** argv)
{
    platform::failWritesPastFileSizeLimit();
    const QApplication application(argc, argv);
    const QFileInfo ownFile(QApplication::applicationFilePath());
    setEdition(EditionIndex::ThisBuild);
    SetLanguage();
    Theme::apply();

    const platform::InstanceLock lock("KWT_UPDATER_HULPLOR");
    if (!lock.isFirst()) {
        updater::showAlreadyRunning();
        return EXIT_SUCCESS;
    }

    setProgramFolder(ownFile.path());
    loadDeployment(ownFile.path());
    if (!DEPLOYMENT.refusal.isEmpty())
        WriteLog(DEPLOYMENT.refusal);
    TfrmUpdater frmUpdater;
    frmUpdater.FormCreate(ownFile.fileName());
    return QApplication::exec();
}
