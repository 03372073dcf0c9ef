#pragma once

#include <QWidget>

#include <array>

class QCheckBox;

namespace config {

/// The page "지역": the provinces whose addresses the address search offers.
class AreaPage : public QWidget {
public:
    explicit AreaPage(QWidget* parent = nullptr);

    void proc_Addr_Init();

private:
    void chkAddr01Click(int area);
    void saveClick();

    std::array<QCheckBox*, 17> m_boxes;
};

} // namespace config
