#pragma once

#include <QColor>
#include <QFrame>

#include <array>

class QComboBox;
class QLabel;

namespace config {

/// The group "주문리스트 색상": the order list's colours, each chosen from thirteen, with labels that show them.
class ColourGroup : public QFrame {
public:
    ColourGroup();

    /// Shows the colours held and writes them again, so that the file names every one.
    void load();

private:
    struct Box {
        QComboBox* combo;
        QColor* field;
    };

    void closeUp(const Box& box);
    void repaintPreviews();

    std::array<Box, 6> m_boxes;
    QLabel* lbNormalColor;
    QLabel* lbStOrdNoCheckColor;
    QLabel* lbOrdDvryNotAddrColor;
    QLabel* lbOrdCardCancelColor;
};

/// The thirteen colours that the boxes offer, in their order.
const std::array<QColor, 13>& orderListColours();

} // namespace config
