#pragma once

#include "core/request/Request.h"
#include "widgets/Popup.h"

namespace staff {

/// A popup that saves one record with one request.
class RecordEditor : public Popup {
    Q_OBJECT

public:
    RecordEditor(const QString& name, const QString& title, QWidget* parent);

signals:
    void saved();

protected:
    /// Shows the objection when there is one, and otherwise sends the request. Only a success closes the popup.
    void saveUnless(const QString& objection, const Request& request);
};

} // namespace staff
