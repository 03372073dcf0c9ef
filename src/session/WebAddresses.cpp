/*
 * Sets the dispatch server and the web addresses in two layers. Defaults come from the run mode
 * and the edition; the configuration received from the server then replaces single addresses by
 * name. Both layers walk the same table, which ties a configuration name to the variable holding
 * the address. The defaults must be set before the configuration is loaded, or they would
 * overwrite it.
 */
#include "session/WebAddresses.h"

#include "core/request/Connection.h"
#include "core/request/RowLayout.h"
#include "core/ugnl.h"
#include "session/CodeTables.h"
#include "session/reference/ReferenceList.h"

#include <vector>

namespace session {

namespace {

// The table fills this by position, so the order of the members matters. An entry that stops early
// gets port 80 and no test folder.
struct WebAddress {
    QString key; // its name in the configuration
    // Points at the shared variable to fill; the entry does not own it.
    QString* holder;
    QString host;
    QString path; // empty when there is no default
    int testPort = 0;
    int port = 80;
    QString testFolder; // stands before the path on the test host
};

std::vector<WebAddress> webAddresses()
{
    const platform::Deployment& hosts = DEPLOYMENT;
    const bool isPartner = GI_EDITION == EditionIndex::OwnBrand;
    // The own-brand edition looks for ADMIN_PAGE_JEV and so ignores a configured ADMIN_PAGE; the
    // other editions do the reverse.
    const QString suffix = isPartner ? "_JEV" : "";
    // ADDR_SEARCH2 uses all the members: on the test host it is port 8080 with
    // /linkage/kakao/kakaoGISXY_V02.asp, otherwise port 8091 with /kakaoGISXY_V02.asp.
    return {
        {"ADMIN_PAGE" + suffix, &GS_URL_ADMIN_PAGE, isPartner ? hosts.partnerAdminHost : hosts.adminHost,
         "/LINKAGE/LINKAGE_SPEED_LOGIN.asp", 8080},
        {"WORK_ATTEND" + suffix, &GS_URL_WORK_ATTEND, isPartner ? hosts.partnerAttendanceHost : hosts.attendanceHost,
         "/", 8093},
        {"ADDR_MAP", &GS_URL_ADDR_MAP, hosts.mapHost, "/KWT/daumMap.html", 8081},
        {"ADDR_WK_VIEW", &GS_URL_ADDR_WK_VIEW, hosts.mapHost, "/KWT/daumMapWK.html", 8081},
        {"STORE_AROUND_DELIVERY", &GS_URL_STORE_AROUND_DELIVERY, hosts.mapHost, "/KWT/daumMapWKOrd.html", 8081},
        {"WORK_CONTROL", &GS_URL_WORK_CONTROL, hosts.adminHost, "/linkage/kakao/kakaoMultiMap_V03.html", 8080},
        {"MAIN_HOME", &GS_URL_MAIN_HOME, hosts.homeHost, "/", 8092},
        {"ADDR_URL", &GS_URL_ADDR, hosts.adminHost, "/linkage/kakao/kakao_addr_sch.asp", 8080},
        {"POLYGON_VIEW", &GS_URL_POLYGON_VIEW, hosts.adminHost, "/linkage/kakao/map_polygon_view.html", 8080},
        {"POLYGON_DRAW", &GS_URL_POLYGON_DRAW, hosts.adminHost, "/linkage/kakao/map_polygon_draw.html", 8080},
        {"ADDR_SEARCH2", &GS_URL_ADDR_SEARCH2, hosts.coordinateHost, "/kakaoGISXY_V02.asp", 8080, 8091,
         "/linkage/kakao"},
        {"ADDR_WORD_ADD", &GS_URL_ADDR_WORD_ADD, hosts.homeHost, "/popup/word_addr_info.asp", 8092},
        {"IMAGE_FILE_DEL", &GS_URL_IMAGE_FILE_DEL, hosts.adminHost, "/linkage/fileDelete.asp", 8080},
        {"IMAGE_FILE_UP", &GS_URL_IMAGE_FILE_UP, hosts.adminHost, "/linkage/fileUpload.asp", 8080},
        {"IMAGE_FILE_DOWN", &GS_URL_IMAGE_FILE_DOWN, hosts.imageHost, "/", 8083},
        {"WK_GRP_SET", &GS_URL_WK_GRP_SET},
        {"PAY_SEND_URL", &GS_URL_PAY_SEND},
    };
}

platform::Endpoint defaultDispatchServer(bool isTestMode)
{
    // The run mode is asked before the edition: the test edition gets port 8995 in test mode and
    // 7995 in production, where other editions get 7996.
    if (isTestMode)
        return platform::endpointOf(DEPLOYMENT.testDispatchHost, 8995);
    if (GI_EDITION == EditionIndex::Test)
        return platform::endpointOf(DEPLOYMENT.testDispatchHost, 7995);
    return platform::endpointOf(DEPLOYMENT.dispatchHost, 7996);
}

void applyConfiguration(const TCONFIG_CODE_LIST& entry)
{
    const QString& type = entry.CFG_TYPE;
    const QString& value = entry.CFG_VALUE;
    if (type == "CID") {
        // Appends, so a second load relies on the clearing in proc_Load_Config; without it the
        // servers would be listed twice.
        CCB_CID.append({value, entry.CFG_NAME});
    } else if (type == GS_DEVICE_CD) {
        GS_DEVICE_CFG = value;
    } else if (type == "CAURL") {
        for (const WebAddress& address : webAddresses()) {
            // A name that is not in the table changes nothing. A match replaces the default
            // whatever the value is, even an empty one.
            if (address.key == entry.CFG_NAME)
                *address.holder = value;
        }
    } else if (type == "CALOG") {
        GS_CALOG = value;
    } else if (type == "ATIM" && value.size() == 8) {
        // Splits a value such as 09001800 into 0900 and 1800. A value of another length leaves
        // both as they were.
        GS_ATIM_FROM = value.left(4);
        GS_ATIM_TO = value.right(4);
    }
}

} // namespace

void proc_SetUserGubunValue()
{
    const bool isTestMode = USER_INFO.GUBUN == RunMode::Test;
    // In any other run mode the server and the addresses stay untouched.
    if (!isTestMode && USER_INFO.GUBUN != RunMode::Production)
        return;

    const platform::Endpoint server = defaultDispatchServer(isTestMode);
    GS_SVR_HOST = server.host;
    GI_SVR_PORT = server.port;

    for (const WebAddress& address : webAddresses()) {
        // Entries without a default path keep what their variable holds; only the configuration
        // fills them.
        if (address.path.isEmpty())
            continue;
        *address.holder = isTestMode ? platform::httpAddress(DEPLOYMENT.testWebHost, address.testPort,
                                                             address.testFolder + address.path)
                                     : platform::httpAddress(address.host, address.port, address.path);
    }
}

const RowLayout& configLayout()
{
    using enum ConfigField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Type, "Configuration")
                                        .with(FieldForm::Code, {Type, RefCode})
                                        .with(FieldForm::FreeText, {Name})
                                        .with(FieldForm::DateTime, {ModifiedAt})
                                        .with(FieldForm::Flag, {Status});
    return layout;
}

void proc_Load_Config()
{
    // Both lists are filled from the same rows, so they are emptied together. The step is handed
    // over instead of run here, since the old lists must stay when no reply comes.
    const auto clear = [] {
        CONFIG_CODE_LIST.clear();
        CCB_CID.clear();
    };
    rebuildList({.id = "CS00_10_V01", .params = {"", "", "1", ""}}, clear, [](const Row& received) {
        const std::optional<Row> row = configLayout().read("CS00_10_V01", received);
        // A row that the layout cannot read is passed over, and the rest still load.
        if (!row)
            return;
        TCONFIG_CODE_LIST entry;
        // Reads six fields from position 0, in the order of ConfigField; the two must change
        // together.
        row->unpack(0, entry.CFG_TYPE, entry.CFG_NAME, entry.CFG_VALUE, entry.REF_CODE, entry.MOD_DATE,
                    entry.DATA_STATUS);
        // Rows take effect as they arrive, so of two with the same address name the later one
        // wins.
        applyConfiguration(CONFIG_CODE_LIST.emplace_back(entry));
    });
}

} // namespace session
