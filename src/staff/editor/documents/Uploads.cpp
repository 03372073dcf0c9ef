#include "staff/editor/documents/Uploads.h"

#include "core/MessageBox.h"

#include <QPointer>

#include <exception>

namespace staff {

std::optional<QString> uploadOrShow(const QString& path, const UploadForm& form)
{
    try {
        return uploadImage(path, form);
    } catch (const std::exception& error) {
        ShowMsgBox(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

void repeatUpload(QObject* owner, const std::function<QString()>& storeCode, const std::function<void()>& storeNeeded,
                  const std::function<bool()>& round)
{
    const QPointer alive(owner);
    while (alive) {
        if (storeCode().trimmed().isEmpty()) {
            ShowMsgBox("가맹점 정보를 확인하여 주세요!!");
            if (alive)
                storeNeeded();
            return;
        }
        if (!round())
            return;
    }
}

} // namespace staff
