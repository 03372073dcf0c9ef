#pragma once

#include "core/fillers/ComboFillers.h"
#include "widgets/Popup.h"

#include <QUrl>

#include <vector>

class BrowserView;
class CodeCombo;
class QPushButton;

/// The settings of a branch's delivery group, on the service's page. The page reads and saves them; this dialog
/// only chooses the branch and says who asks.
class TFRM_DVRY_SET : public Popup {
    Q_OBJECT

public:
    explicit TFRM_DVRY_SET(QWidget* parent = nullptr);

    /// Offers the branches and shows the page of the first, in a modal loop.
    void open(const std::vector<BranchChoice>& branches);

    /// The page's address for the branch; empty when the branch has no delivery group.
    static QUrl groupPageUrl(const QString& branchCode);

private:
    void loadGroupPage();

    CodeCombo* ccbBrDvrySelected;
    QPushButton* cxButton2;
    BrowserView* Chromium1;
};
