#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// What is left to the installation: deployment.ini beside the programs, described in resources/deployment.sample.ini.
/// A key that is missing leaves its field empty, 0 or false. Any host may carry ":port"; see endpointOf().
struct Deployment {
    QString connectInfoHost;
    QString connectInfoFallback1;
    QString connectInfoFallback2;
    QString dispatchHost;
    QString testDispatchHost;
    QString updateBaseUrl; ///< Ends with "/" unless it is empty.

    QString adminHost;
    QString partnerAdminHost;
    QString attendanceHost;
    QString partnerAttendanceHost;
    QString mapHost;
    QString homeHost;
    QString coordinateHost;
    QString imageHost;
    QString testWebHost;
    QString multiMapUrl;

    bool setClock = false;
    QString traceFolder; ///< A full path, or empty.
    int remoteDebuggingPort = 0;

    QString deliveryAppPassPhrase;
    QString telecomAuthKey;
    QString hiddenModeCode;
    QString hiddenModeDigits; ///< One digit each for the labels "선택상품", "총판", "검색상품" and "가맹점검색".

    /// The keys that the file lacks, each as "[Section] Key".
    QStringList missingKeys;

    /// Why the file was not read, for the log; empty when it was, or when there is none.
    QString refusal;

    /// A file of more than 1 MiB is refused unread, and everything is then as without a file.
    static Deployment load(const QString& folder);
};

struct Endpoint {
    QString host;
    int port = 0;

    bool operator==(const Endpoint&) const = default;
};

/// Takes a host setting apart: its own ":port" holds over the service's fixed one.
Endpoint endpointOf(const QString& hostSetting, int fixedPort);

/// "http://host:port" followed by the path, with the port as endpointOf() gives it and left out when it is 80.
QString httpAddress(const QString& hostSetting, int fixedPort, const QString& path);

} // namespace platform
