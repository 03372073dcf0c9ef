#pragma once

#include <QWidget>

#include <functional>

class QTabWidget;

namespace printing {
class ReceiptPrinters;
}

namespace config {
class AppLinkPage;
class AreaPage;
class BasicPage;
class BasicPage2;
class CidPage;
class ColumnChoice;
class PrinterPage;
} // namespace config

/// The settings window "설정하기": this workstation's options, each written to the settings file as it is changed.
///
/// It is made at the first press of the top button 설정 and lives until the pages are freed; proc_init() shows the
/// options held at that moment.
class TFRM_CONFIG : public QWidget {
    Q_OBJECT

public:
    struct Host {
        /// The captions of the live order grid's columns that the user may hide, in their order.
        std::function<QStringList()> orderColumnCaptions;
    };

    TFRM_CONFIG(printing::ReceiptPrinters& printers, Host host, QWidget* parent = nullptr);
    ~TFRM_CONFIG() override;

    void proc_init();

    /// Lists the order grid's columns anew, as after the user moved one.
    void proc_Ord_Grid_Load();

    /// Lays a caller-ID device's frame into the page "CID장비" and takes it over.
    void addCidDeviceFrame(QWidget* frame);

signals:
    /// "저장" of the caller-ID server with "사용" on: connect to the server now.
    void cidServerConnectRequested();

    /// "저장" of the telecom account with "사용" on, while it is not logged in: log in now.
    void telecomLoginRequested();

    /// A column was ticked off or on: hide or show it in every order grid.
    void orderColumnShown(const QString& caption, bool shown);

    /// The user left the column list: the order grids are to take their saved layouts again.
    void orderColumnChoiceLeft();

    /// The order grids are to take the new font size now.
    void gridFontSizeChanged();

private:
    QTabWidget* m_pages;
    config::ColumnChoice* m_columns;
    config::BasicPage* m_basic;
    config::BasicPage2* m_basic2;
    config::PrinterPage* m_printers;
    config::CidPage* m_cid;
    config::AppLinkPage* m_appLink;
    config::AreaPage* m_areas;
};
