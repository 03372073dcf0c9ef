#pragma once

#include "backoffice/storeinfo/names/Places.h"
#include "widgets/grid/Grid.h"

class TFRM_WORD_ADDR;

namespace storeinfo {

/// "명칭관리": the system's names of one district, and the way to register a new one.
class SystemNamesTab : public QWidget {
    Q_OBJECT

public:
    SystemNamesTab();

private:
    struct Line : TreePlace {
        int number = 0;
    };

    static Grid<Line>::Columns columns();
    void proc_Word_Addr_View(const std::vector<TreePlace>& places);
    void registerName();

    Grid<Line>* cxGridADDRGrpAll2;
    TFRM_WORD_ADDR* FRM_WORD_ADDR = nullptr;
};

} // namespace storeinfo
