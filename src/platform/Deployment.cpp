#include "platform/Deployment.h"

#include "platform/Files.h"
#include "platform/IniDocument.h"

#include <QDir>
#include <QRegularExpression>

namespace platform {
namespace {

/// Far more than the settings below need, and little enough to read at once.
constexpr qint64 LongestFile = 1024 * 1024;

struct TextSetting {
    const char* section;
    const char* key;
    QString Deployment::*field;
};

constexpr TextSetting TextSettings[] = {
    {"Server", "ConnectInfoHost", &Deployment::connectInfoHost},
    {"Server", "ConnectInfoFallback1", &Deployment::connectInfoFallback1},
    {"Server", "ConnectInfoFallback2", &Deployment::connectInfoFallback2},
    {"Server", "DispatchHost", &Deployment::dispatchHost},
    {"Server", "TestDispatchHost", &Deployment::testDispatchHost},
    {"Server", "UpdateBaseUrl", &Deployment::updateBaseUrl},
    {"Web", "AdminHost", &Deployment::adminHost},
    {"Web", "PartnerAdminHost", &Deployment::partnerAdminHost},
    {"Web", "AttendanceHost", &Deployment::attendanceHost},
    {"Web", "PartnerAttendanceHost", &Deployment::partnerAttendanceHost},
    {"Web", "MapHost", &Deployment::mapHost},
    {"Web", "HomeHost", &Deployment::homeHost},
    {"Web", "CoordinateHost", &Deployment::coordinateHost},
    {"Web", "ImageHost", &Deployment::imageHost},
    {"Web", "TestWebHost", &Deployment::testWebHost},
    {"Web", "MultiMapUrl", &Deployment::multiMapUrl},
    {"System", "TraceFolder", &Deployment::traceFolder},
    {"Secrets", "DeliveryAppPassPhrase", &Deployment::deliveryAppPassPhrase},
    {"Secrets", "TelecomAuthKey", &Deployment::telecomAuthKey},
    {"Secrets", "HiddenModeCode", &Deployment::hiddenModeCode},
    {"Secrets", "HiddenModeDigits", &Deployment::hiddenModeDigits},
};

} // namespace

Deployment Deployment::load(const QString& folder)
{
    const QString path = QDir(folder).filePath("deployment.ini");
    const std::optional<QByteArray> content = readFileUpTo(path, LongestFile + 1);
    Deployment deployment;
    if (content && content->size() > LongestFile) {
        deployment.refusal = path + " is larger than 1 MiB, so it is not read and every setting in it is left empty";
        return deployment;
    }

    const IniDocument file(content.value_or(QByteArray()));
    const auto read = [&](const char* section, const char* key) {
        const std::optional<QString> value = file.value(section, key);
        if (!value)
            deployment.missingKeys.append(QString("[%1] %2").arg(section, key));
        return value.value_or(QString());
    };

    for (const auto& [section, key, field] : TextSettings)
        deployment.*field = read(section, key);
    deployment.setClock = read("System", "SetClock").toUpper() == "Y";
    deployment.remoteDebuggingPort = read("System", "RemoteDebuggingPort").toUShort();

    if (!deployment.updateBaseUrl.isEmpty() && !deployment.updateBaseUrl.endsWith('/'))
        deployment.updateBaseUrl += '/';
    if (!deployment.traceFolder.isEmpty())
        deployment.traceFolder = QDir(folder).absoluteFilePath(deployment.traceFolder);
    return deployment;
}

Endpoint endpointOf(const QString& hostSetting, int fixedPort)
{
    static const QRegularExpression hostWithPort(R"(^([^:]*):(\d{1,5})$)");
    const QRegularExpressionMatch match = hostWithPort.match(hostSetting);
    return match.hasMatch() ? Endpoint{match.captured(1), match.captured(2).toInt()} : Endpoint{hostSetting, fixedPort};
}

QString httpAddress(const QString& hostSetting, int fixedPort, const QString& path)
{
    const auto [host, port] = endpointOf(hostSetting, fixedPort);
    return "http://" + host + (port == 80 ? QString() : ':' + QString::number(port)) + path;
}

} // namespace platform
