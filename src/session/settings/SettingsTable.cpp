#include "session/settings/SettingsTable.h"

#include "core/records/Devices.h"
#include "core/records/User.h"
#include "core/text/Strings.h"
#include "session/Settings.h"

#include <algorithm>

namespace session {

namespace {

/// Bounds what a damaged count can make us read.
constexpr int MaxStoreMatches = 10'000;

/// One of the four characters of ORDER_TIME_VIEW.
SettingField orderTimeView(int index)
{
    const auto views = [] { return USER_SET.ORDER_TIME_VIEW.leftJustified(4, u'0'); };
    const auto load = [=](const QString& text, const QString& fallback) {
        USER_SET.ORDER_TIME_VIEW = views().replace(index, 1, (text + fallback).front());
    };
    return {{&USER_SET.ORDER_TIME_VIEW}, load, [=] { return views().mid(index, 1); }};
}

SettingField storeMatchCount()
{
    const auto load = [](const QString& text, const QString&) {
        DELIVERY_SET.BST_NAME_LIST = DELIVERY_SET.ST_NO_LIST = QStringList(std::clamp(toInt(text), 0, MaxStoreMatches));
    };
    return {{&DELIVERY_SET.BST_NAME_LIST, &DELIVERY_SET.ST_NO_LIST}, load, [] {
                return QString::number(DELIVERY_SET.BST_NAME_LIST.size());
            }};
}

/// The keys "<prefix>0", "<prefix>1" and so on. Saving the list writes them all.
template <class List>
Settings listSettings(const QString& section, const QString& prefix, List& list)
{
    Settings settings;
    for (auto& element : list) {
        SettingField field(element);
        field.addresses.append(&list);
        settings.append({section, prefix + QString::number(settings.size()), "", field});
    }
    return settings;
}

Settings loginSettings()
{
    return {
        {"USER", "ID", "", storedIf(USER_SET.SaveId, letterField(USER_INFO.ID))},
        {"USER", "PW", "", storedIf(USER_SET.SavePw, passwordField(USER_INFO.PW, OlderForm::Letters))},
        {"USER", "SAVEID", "N", USER_SET.SaveId},
        {"USER", "SAVEPW", "N", USER_SET.SavePw},
        {"USER", "GUBUN", "T", USER_INFO.GUBUN},
        {"USER", "CHARGE_POS_YN", "Y", USER_INFO.CHARGE_POS_YN},
        {"USER", "TRS_APP_USE", "0", USER_INFO.TRS_APP_USE},
        {"CHARGE", "DATE", "", USER_SET.ChargeViewData},
    };
}

Settings alertSettings()
{
    return {
        {"User", "MuteSound", "0", USER_SET.MuteSound},
        {"User", "Alam_Login", "1", USER_SET.Alam_Login},
        {"User", "Alam_MSG", "1", USER_SET.Alam_MSG},
        {"User", "Alam_1001", "0", USER_SET.Alam_1001},
        {"User", "Alam_3001", "0", USER_SET.Alam_3001},
        {"User", "Alam_3003", "0", USER_SET.Alam_3003},
        {"User", "Alam_4001", "0", USER_SET.Alam_4001},
        {"User", "Alam_Message", "0", USER_SET.Alarm_Message},
        {"User", "NOTICE_ALAM", "1", USER_SET.NOTICE_ALAM},
        {"User", "MsgClose", "1", USER_SET.MsgClose},
        {"User", "MsgTime", "1500", USER_SET.MsgTime},
        {"User", "Msg1", "", USER_SET.Msg1},
        {"User", "Msg2", "", USER_SET.Msg2},
        {"User", "Msg3", "", USER_SET.Msg3},
        {"User", "Msg4", "", USER_SET.Msg4},
        {"User", "Msg5", "", USER_SET.Msg5},
    };
}

Settings intakeSettings()
{
    return {
        {"User", "GoodType", "0", USER_SET.GoodType},
        {"User", "StockUse", "0", USER_SET.StockUse},
        {"User", "ReqTime", "0", USER_SET.ReqTime},
        {"User", "QookStatus", "0", USER_SET.QookStatus},
        {"User", "StoreCard", "0", USER_SET.StoreCard},
        {"User", "GoodsAdd", "0", USER_SET.GoodsAdd},
        {"User", "MenuPopup", "N", USER_SET.MenuPopup},
        {"User", "SearchAutoAddr", "N", USER_SET.SearchAutoAddr},
        {"User", "SearchAutoDaum", "Y", USER_SET.SearchAutoDaum},
        {"User", "ViewAddrDetail", "Y", USER_SET.ViewAddrDetail},
    };
}

Settings viewSettings()
{
    return {
        {"User", "FONT_SIZE", "10", USER_SET.FONT_SIZE},
        {"User", "DATA_HEIGHT", "25", USER_SET.DATA_HEIGHT},
        {"User", "ORDER_FOCUS_VIEW", "0", USER_SET.ORDER_FOCUS_VIEW},
        {"User", "ORDER_TIME_VIEW_0", "0", orderTimeView(0)},
        {"User", "ORDER_TIME_VIEW_1", "0", orderTimeView(1)},
        {"User", "ORDER_TIME_VIEW_2", "0", orderTimeView(2)},
        {"User", "ORDER_TIME_VIEW_3", "0", orderTimeView(3)},
        {"User", "TreeExpand", "N", USER_SET.StoreTreeExpand},
        {"User", "MainStatusTel", "Y", flagField(VIEW_SET.MainStatusTel, "Y", "N")},
        {"User", "MainStatusAccount", "Y", flagField(VIEW_SET.MainStatusAccount, "Y", "N")},
        {"User", "MainStatusWkDay", "Y", flagField(VIEW_SET.MainStatusWkDay, "Y", "N")},
        {"User", "VIEW_WORK_CONTROL", "2", USER_SET.ViewWorkControlType},
        {"User", "WorkWkControlView", "1", USER_SET.WorkWkControlView},
        {"User", "ColorNormalB", "clWhite", USER_SET.ColorNormalB},
        {"User", "ColorNormalF", "clBlack", USER_SET.ColorNormalF},
        {"User", "ColorOrdStNoChkB", "clBlue", USER_SET.ColorOrdStNoChkB},
        {"User", "ColorOrdStNoChkF", "clYellow", USER_SET.ColorOrdStNoChkF},
        {"User", "ColorOrdDvryNoAddrB", "$000080FF", USER_SET.ColorOrdDvryNoAddrB},
        {"User", "ColorOrdCardCancelF", "clRed", USER_SET.ColorOrdCardCancelF},
        {"User", "COOK_VIEW_TYPE", "1", USER_SET.COOK_VIEW_TYPE},
        {"User", "AddTimeViewType", "2", USER_SET.AddTimeViewType},
        {"ORD", "DISPOS", "9", VIEW_SET.boardDistance},
        {"ORD_OLD", "DISPOS", "9", VIEW_SET.pastOrdersDistance},
        {"DELIVERY_SET", "DVRY_NORMAL", "Y", flagField(USER_SET.SEARCHNORMAL, "Y", "N")},
        {"DELIVERY_SET", "DVRY_SAMEDAY", "Y", flagField(USER_SET.SEARCHSAMEDAY, "Y", "N")},
    };
}

Settings linkSettings()
{
    return {
        {"User", "BT_USE", "0", USER_SET.BT_USE},
        {"User", "BT_ID", "", USER_SET.BT_ID},
        {"User", "BT_PW", "", passwordField(USER_SET.BT_PW, OlderForm::Plain)},
        {"DELIVERY_SET", "USE_YN", "", flagField(DELIVERY_SET.USE_YN, "Y", "N")},
        {"DELIVERY_SET", "ITYPE", "1", DELIVERY_SET.ITYPE},
        {"DELIVERY_SET", "DEF_STNO", "", DELIVERY_SET.DEF_STNO},
        {"DELIVERY_SET", "ILEN", "0", storeMatchCount()},
        {"DELIVERY_SET", "COMNAME", "", COM_CID_INFO_B.back().COMNAME},
        {"CID", "USE", "0", CID_INFO.Use_yn},
        {"CID", "SVR_NAME", "", CID_INFO.SVR_NAME},
        {"CID", "SERVER_IP", "", CID_INFO.SERVER_IP},
        {"CID", "Port", "20005", CID_INFO.Port},
        {"CID", "NaeSun", "", CID_INFO.NaeSun},
        {"CID", "IGUBUN", "1", CID_INFO.IGubun},
        {"KTCID", "USE", "0", CID_KT_INFO.Use_yn},
        {"KTCID", "ID", "", CID_KT_INFO.ID},
        {"KTCID", "PW", "", passwordField(CID_KT_INFO.PW, OlderForm::Plain)},
        {"SOLBI_INFO", "USE", "0", SOLBI_INFO.USE_YN},
        {"SOLBI_INFO", "StoreId", "", SOLBI_INFO.StoreId},
    };
}

Settings printerSettings(const QString& section, TPRINT_SET& printer)
{
    return {
        {section, "USE", "0", flagField(printer.USE_YN, "1", "0")},
        {section, "GUBUN", "0", printer.IGUBUN},
        {section, "TYPE", "0", printer.ITYPE},
        {section, "NAME", "", printer.PRTNAME},
        {section, "RAGE", "9600", printer.RATE},
        {section, "PRT_TYPE", "0", printer.PRT_TYPE},
        {section, "PRT_ST_1001", "1", printer.PRT_ST_1001},
        {section, "PRT_ST_2001", "0", printer.PRT_ST_2001},
        {section, "PRT_ST_1002", "0", printer.PRT_ST_1002},
        {section, "PRT_ST_1002_1", "0", printer.PRT_ST_1002_1},
        {section, "PRT_ST_4001", "0", printer.PRT_ST_4001},
        {section, "TPRT_ST_1001", "0", printer.TPRT_ST_1001},
        {section, "TPRT_ST_2001", "1", printer.TPRT_ST_2001},
        {section, "TPRT_ST_1002", "0", printer.TPRT_ST_1002},
        {section, "TPRT_ST_1002_1", "0", printer.TPRT_ST_1002_1},
        {section, "TPRT_ST_4001", "0", printer.TPRT_ST_4001},
        {section, "PRT_STAT", "010000", printer.PRT_STAT},
        {section, "PRT_OUT", "0110", printer.PRT_OUT},
        {section, "PRT_OUT_ST_ADDR", "1", printer.PRT_OUT_ST_ADDR},
        {section, "GOODS_BIG", "0", printer.GOODS_BIG},
        {section, "MEMO_BIG", "0", printer.MEMO_BIG},
        {section, "BIZNAME", "1", printer.BIZNAME},
        {section, "BIZNO", "1", printer.BIZNO},
        {section, "CEONAME", "1", printer.CEONAME},
        {section, "BM_NO_PRT", "0", printer.BM_NO_PRT},
        {section, "PRT_GRP", "0", printer.PRT_GRP},
    };
}

Settings callerIdDeviceSettings(const QString& section, TCOM_CID_INFO& device)
{
    const Settings connection{
        {section, "USE", "0", device.Use_yn},
        {section, "iType", "0", device.iType},
        {section, "COMNAME", "", device.COMNAME},
    };
    return connection + listSettings(section, "CH", device.CH) + listSettings(section, "MSG", device.MSG);
}

} // namespace

Settings fixedSettings()
{
    Settings settings = loginSettings() + alertSettings() + intakeSettings() + viewSettings() + linkSettings();
    for (std::size_t index = 0; index < COM_CID_INFO.size(); ++index) {
        const QString section = "COMCID" + QString::number(index + 1);
        settings += callerIdDeviceSettings(section, COM_CID_INFO[index]);
        settings.append({section, "RATE", "9600", COM_CID_INFO[index].Rate});
        settings += callerIdDeviceSettings("MULTI_" + section, COM_CID_INFO_B[index]);
    }
    for (std::size_t index = 0; index < PRINT_SET.size(); ++index)
        settings += printerSettings("Print" + QString::number(index + 1), PRINT_SET[index]);
    return settings;
}

Settings storeMatchSettings()
{
    return listSettings("DELIVERY_SET", "BST_NAME_LIST", DELIVERY_SET.BST_NAME_LIST)
           + listSettings("DELIVERY_SET", "ST_NO_LIST", DELIVERY_SET.ST_NO_LIST);
}

} // namespace session
