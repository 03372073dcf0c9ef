#pragma once

#include <QWidget>

class BrowserView;

/// The home page: the service's dashboard in the embedded browser.
class TFRM_CHR_MAIN : public QWidget {
public:
    explicit TFRM_CHR_MAIN(QWidget* parent = nullptr);

    /// Loads the dashboard of the logged-in user.
    void load();

private:
    BrowserView* CHR_MAIN;
};
