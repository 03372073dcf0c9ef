#include "callerid_messages_printing/callerid/CallerIdDevices.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/records/Devices.h"
#include "core/records/SettingFlag.h"
#include "platform/IoError.h"

#include "platform/SerialPort.h"
#include "session/Settings.h"
#include <algorithm>

namespace callerid {
namespace {

CallerIdDevices* g_running = nullptr;

DeviceModel modelOf(const TCOM_CID_INFO& device)
{
    return static_cast<DeviceModel>(std::clamp(device.iType, 0, 4));
}

bool isSerial(const TCOM_CID_INFO& device)
{
    return modelOf(device) == DeviceModel::Burmi || modelOf(device) == DeviceModel::CallStar;
}

bool isLibraryBox(const TCOM_CID_INFO& device)
{
    return modelOf(device) == DeviceModel::SeeId || modelOf(device) == DeviceModel::SeeId4;
}

void turnOff(int deviceIndex)
{
    session::setOption(COM_CID_INFO.at(deviceIndex).Use_yn, "0");
}

} // namespace

int libraryPortOf(const TCOM_CID_INFO& device)
{
    const QString digits = digitsOf(device.COMNAME);
    return digits.isEmpty() ? 1 : digits.toInt();
}

int serialRateOf(const TCOM_CID_INFO& device)
{
    const QString rate = device.Rate.trimmed();
    return SerialRates.contains(rate) ? rate.toInt() : 9600;
}

bool openLibraryDevice(platform::CallerIdLibrary& library, int deviceIndex)
{
    const TCOM_CID_INFO& device = COM_CID_INFO.at(deviceIndex);
    const QString name = device.COMNAME.trimmed();
    if (!library.load()) {
        WriteLog("CID_CONN[SEE-ID]:DLL초기화에 실패하였습니다.");
        turnOff(deviceIndex);
        return false;
    }
    WriteLog("CID_CONN[SEE-ID]:성공적으로 DLL을 초기화 하였습니다");
    if (!library.open(libraryPortOf(device))) {
        WriteLog("CID_CONN[SEE-ID][" + name + "]):오픈 실패");
        turnOff(deviceIndex);
        return false;
    }
    WriteLog("CID_CONN[SEE-ID][" + name + "]):오픈 성공");
    return true;
}

CallerIdDevices::CallerIdDevices(std::unique_ptr<platform::CallerIdLibrary> library,
                                 std::unique_ptr<platform::MultiLineControl> multiLine)
    : m_library(std::move(library))
    , m_multiLine(std::move(multiLine))
{
    g_running = this;
    for (int index = 0; index < 2; ++index) {
        m_ports[index] = new platform::SerialPort(this);
        connectGuarded(m_ports[index], &platform::SerialPort::received, this, "CP_CID1RxBuf",
                       [this, index](const QByteArray& block) { CP_CID1RxBuf(index, block); });
    }
    connectGuarded(m_library.get(), &platform::CallerIdLibrary::messageArrived, this, "proc_SeeId4_Message",
                   &CallerIdDevices::proc_SeeId4_Message);
    connectGuarded(m_multiLine.get(), &platform::MultiLineControl::callReceived, this, "Multicid1CidMsgRx",
                   [this](const QString& text) {
                       Multicid1CidMsgRx(text, [this](const HEADER& call) { emit callArrived(call); });
                   });
    connect(m_multiLine.get(), &platform::MultiLineControl::debugMessage, this,
            [](const QString& text) { WriteLog("Multicid1displayDbgMessage:" + text); });
}

CallerIdDevices::~CallerIdDevices()
{
    if (g_running == this)
        g_running = nullptr;
}

CallerIdDevices* CallerIdDevices::running()
{
    return g_running;
}

void CallerIdDevices::openDevices()
{
    for (int index = 0; index < 2; ++index) {
        const TCOM_CID_INFO& device = COM_CID_INFO[index];
        if (!SettingFlag::isOn(device.Use_yn))
            continue;
        if (isSerial(device))
            openSerial(index);
        else if (isLibraryBox(device))
            openLibraryBox(index);
    }
}

void CallerIdDevices::closeDevices()
{
    for (platform::SerialPort* port : m_ports)
        port->close();
}

std::optional<QString> CallerIdDevices::reopenSerial(int deviceIndex)
{
    const TCOM_CID_INFO& device = COM_CID_INFO.at(deviceIndex);
    m_frames[deviceIndex].reset(modelOf(device));
    try {
        m_ports[deviceIndex]->open(device.COMNAME.trimmed(), serialRateOf(device));
        return std::nullopt;
    } catch (const platform::IoError& error) {
        m_ports[deviceIndex]->close();
        return QString::fromStdString(error.what());
    }
}

void CallerIdDevices::openSerial(int deviceIndex)
{
    const QString name = COM_CID_INFO[deviceIndex].COMNAME.trimmed();
    if (const std::optional<QString> error = reopenSerial(deviceIndex)) {
        WriteLog("CID:" + name + " " + *error);
        emit statusChanged("CID:" + name, true);
    } else {
        emit statusChanged("CID:" + name, false);
    }
}

void CallerIdDevices::openLibraryBox(int deviceIndex)
{
    if (openLibraryDevice(*m_library, deviceIndex))
        emit statusChanged("CID:" + COM_CID_INFO[deviceIndex].COMNAME.trimmed(), false);
    else
        emit statusChanged("CID:실패", true);
}

void CallerIdDevices::CP_CID1RxBuf(int deviceIndex, const QByteArray& block)
{
    WriteLog("CNT:" + QString::number(block.size()));
    const TCOM_CID_INFO& device = COM_CID_INFO[deviceIndex];
    const auto route = [this](const HEADER& call) { emit callArrived(call); };
    for (const QString& frame : m_frames[deviceIndex].feed(block)) {
        WriteLog("READ:CNT[" + QString::number(block.size()) + "]:" + frame);
        if (modelOf(device) == DeviceModel::Burmi)
            proc_Burmi(deviceIndex, frame, route);
        else if (modelOf(device) == DeviceModel::CallStar)
            proc_CallStar(deviceIndex, frame, route);
    }
}

void CallerIdDevices::proc_SeeId4_Message(int port, const QString& text)
{
    for (int index = 0; index < 2; ++index) {
        if (libraryPortOf(COM_CID_INFO[index]) == port) {
            proc_SeeId4(index, text, [this](const HEADER& call) { emit callArrived(call); });
            return;
        }
    }
}

} // namespace callerid
