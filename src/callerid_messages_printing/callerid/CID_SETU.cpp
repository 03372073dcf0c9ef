#include "callerid_messages_printing/callerid/CID_SETU.h"

#include "callerid_messages_printing/callerid/CallerIdDevices.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/Devices.h"
#include "core/records/SettingFlag.h"
#include "core/records/Store.h"
#include "platform/SerialPort.h"
#include "session/Settings.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>
#include <QRadioButton>

using callerid::DeviceModel;

namespace {

struct ModelChoice {
    const char* name;
    const char* caption;
    const char* rate; ///< preset when the model is chosen
};

const std::array<ModelChoice, 5> Models{{
    {"CRB_BURMI", "부르미", "19200"},
    {"CRB_CALLSTAR", "콜스타", "19200"},
    {"CRB_SEEID", "SEE-ID", "4800"},
    {"CRB_SEEID4", "SEE-ID4", "4800"},
    {"CRB_SUNPO", "선포전자", "4800"},
}};

CodeTable storeChoices()
{
    CodeTable stores;
    stores.add({}, {});
    for (const TST_LIST& store : ST_LIST)
        stores.add(store.ST_CODE.trimmed(), store.ST_NAME);
    return stores;
}

Grid<TFRM_CID_SET::Channel>::Columns channelColumns()
{
    using Channel = TFRM_CID_SET::Channel;
    return {
        {{.name = "CTV_CID_SET_CH", .caption = "채널번호", .width = 80}, &Channel::label},
        {{.name = "CTV_CID_SET_ST",
          .caption = "가맹점명",
          .kind = ColumnKind::Code,
          .width = 200,
          .editable = true,
          .alignment = Qt::AlignLeft | Qt::AlignVCenter,
          .codes = storeChoices()},
         &Channel::storeCode},
        {{.name = "CTV_CID_SET_MSG", .caption = "대표번호설명", .stretch = true, .editable = true},
         &Channel::description},
    };
}

bool isLibraryModel(int model)
{
    return model == int(DeviceModel::SeeId) || model == int(DeviceModel::SeeId4);
}

} // namespace

TFRM_CID_SET::TFRM_CID_SET(int deviceIndex, QWidget* parent)
    : QWidget(parent)
    , m_device(std::clamp(deviceIndex, 0, 1))
    , CCB_USE(makeCheckBox("CCB_USE", "사용"))
    , CBT_SAVE(makeButton("CBT_SAVE", "저장", Look::Primary, "check-lg"))
    , m_modelGroup(new QButtonGroup(this))
    , CCB_COM_PORT(makeCombo("CCB_COM_PORT"))
    , CCB_COM_RATE(makeCombo("CCB_COM_RATE", callerid::SerialRates))
    , CTV_CID_SET(makeNamed<Grid<Channel>>("CTV_CID_SET", channelColumns(),
                                           GridOptions{.sortable = false, .movableColumns = false}))
{
    setObjectName("FRM_CID_SET" + QString::number(m_device + 1));
    LayoutItems modelButtons;
    for (int model = 0; model < int(Models.size()); ++model) {
        m_models[model] = makeRadio(Models[model].name, Models[model].caption);
        m_models[model]->setProperty("Tag", model);
        m_modelGroup->addButton(m_models[model], model);
        modelButtons.append(m_models[model]);
    }
    modelButtons.append(Stretch{});
    // Only the first device can be of the multi-line control.
    m_models[int(DeviceModel::Sunpo)]->setVisible(m_device == 0);

    QFrame* card = makeCard(
        "CID장비" + QString::number(m_device + 1),
        makeColumn({makeForm({{"모델명", makeRow(modelButtons)}, {"PORT", CCB_COM_PORT, "속도", CCB_COM_RATE}}),
                    makeLabel("channelCaption", "채널설정", Look::Heading), grow(CTV_CID_SET)}),
        {CCB_USE, CBT_SAVE});
    card->setObjectName("CGB_NAME");
    fill(this, card);

    proc_Load();
    onClick(CCB_USE, this, &TFRM_CID_SET::CCB_USEClick);
    onClick(CBT_SAVE, this, &TFRM_CID_SET::CBT_SAVEClick);
    connectGuarded(m_modelGroup, &QButtonGroup::idClicked, this, "CRB_BURMIClick", &TFRM_CID_SET::CRB_BURMIClick);
    connectGuarded(CCB_COM_PORT, &QComboBox::activated, this, "CCB_COM_PORTClick", [this] { CCB_COM_PORTClick(); });
    connectGuarded(CCB_COM_RATE, &QComboBox::activated, this, "CCB_COM_RATEClick", [this] { CCB_COM_RATEClick(); });
}

void TFRM_CID_SET::proc_Load()
{
    const TCOM_CID_INFO& device = COM_CID_INFO[m_device];
    std::vector<Channel> channels;
    for (int line = 0; line < TCOM_CID_INFO::LineCount; ++line)
        channels.push_back({"채널" + QString::number(line + 1), device.CH[line].trimmed(), device.MSG[line].trimmed()});
    CTV_CID_SET->setRecords(std::move(channels));

    CCB_COM_PORT->addItems(platform::serialPortNames());
    const QString port = device.COMNAME.trimmed();
    if (!port.isEmpty() && CCB_COM_PORT->findText(port) < 0)
        CCB_COM_PORT->addItem(port);
    CCB_COM_PORT->setCurrentText(port);
    const int rate = CCB_COM_RATE->findText(device.Rate.trimmed());
    CCB_COM_RATE->setCurrentIndex(std::max(rate, 0));
    m_models.at(std::clamp(device.iType, 0, 4))->setChecked(true);
    CCB_USE->setChecked(SettingFlag::isOn(device.Use_yn));
}

void TFRM_CID_SET::CCB_USEClick()
{
    session::setOption(COM_CID_INFO[m_device].Use_yn, CCB_USE->isChecked() ? "1" : "0");
}

void TFRM_CID_SET::CRB_BURMIClick(int model)
{
    session::setOption(COM_CID_INFO[m_device].iType, model);
    CCB_COM_RATE->setCurrentText(Models.at(model).rate);
}

void TFRM_CID_SET::CCB_COM_PORTClick()
{
    session::setOption(COM_CID_INFO[m_device].COMNAME, CCB_COM_PORT->currentText());
}

void TFRM_CID_SET::CCB_COM_RATEClick()
{
    session::setOption(COM_CID_INFO[m_device].Rate, CCB_COM_RATE->currentText());
}

void TFRM_CID_SET::CBT_SAVEClick()
{
    CTV_CID_SET->commitEdit();
    TCOM_CID_INFO& device = COM_CID_INFO[m_device];
    for (int line = 0; line < TCOM_CID_INFO::LineCount; ++line) {
        device.CH[line] = CTV_CID_SET->record(line).storeCode;
        device.MSG[line] = CTV_CID_SET->record(line).description;
    }
    device.Rate = CCB_COM_RATE->currentText();
    device.COMNAME = CCB_COM_PORT->currentText();
    if (!session::saveSettings(device.CH, device.MSG, device.Rate, device.COMNAME))
        return;

    const bool inUse = SettingFlag::isOn(device.Use_yn);
    if (isLibraryModel(device.iType)) {
        const std::unique_ptr<platform::CallerIdLibrary> library = platform::makeCallerIdLibrary();
        callerid::openLibraryDevice(*library, m_device);
    } else if (inUse && device.iType <= int(DeviceModel::CallStar)) {
        if (callerid::CallerIdDevices* devices = callerid::CallerIdDevices::running()) {
            if (const std::optional<QString> error = devices->reopenSerial(m_device)) {
                WriteLog(device.COMNAME + " 연결오류 : " + *error);
                ShowMsgBox(device.COMNAME + " 연결오류 : " + *error);
            }
        }
    }
    CCB_USE->setChecked(SettingFlag::isOn(device.Use_yn));
    ShowMsgBox(SettingFlag::isOn(device.Use_yn) && isLibraryModel(device.iType)
                   ? "저장했습니다.\r\n프로그램을 재시작해야 CID연결이 됩니다"
                   : "저장했습니다.");
}
