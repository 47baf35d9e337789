#include "admin/program_folders.h"

#include <QCoreApplication>
#include <QDir>

std::string programFolder()
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
}

std::string settingsFilePath()
{
    return QDir::current().filePath(QStringLiteral("Telv-Zezedazo.ini")).toStdString();
}
