#pragma once

#include "widgets/Popup.h"

class BrowserView;

/// The web page on which a name is registered, in a window with only a close button in its title bar. Closing it brings
/// the new names into the address tree.
class TFRM_WORD_ADDR : public Popup {
    Q_OBJECT

public:
    explicit TFRM_WORD_ADDR(QWidget* parent);

    /// Loads the page anew and shows the window in front, without waiting.
    void showPage();

private:
    BrowserView* Chromium1;
};
