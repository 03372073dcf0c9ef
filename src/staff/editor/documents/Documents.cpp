#include "staff/editor/documents/Documents.h"

#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/request/Actions.h"

namespace staff {

const DocumentType& typeOf(DocumentKind kind)
{
    static const DocumentType Types[]{{"4", "wk_contract", "em_contract", "근로 계약서"},
                                      {"5", "wk_consent", "em_consent", "부모동의서"},
                                      {"6", "wk_idcard", "", "배송원 신분증"}};
    return Types[static_cast<int>(kind)];
}

std::optional<DocumentKind> documentKindOf(const QString& serverKind)
{
    for (const DocumentKind kind : {DocumentKind::Contract, DocumentKind::Consent, DocumentKind::IdCard}) {
        if (typeOf(kind).serverKind == serverKind)
            return kind;
    }
    return std::nullopt;
}

QString photoUploadType(const EditedPerson& person)
{
    return person.pick("worker", "employee");
}

QString documentUploadType(const EditedPerson& person, DocumentKind kind)
{
    return person.pick(typeOf(kind).riderUpload, typeOf(kind).employeeUpload);
}

const RowLayout& documentLayout()
{
    using enum DocumentField;
    static const RowLayout layout = RowLayout(static_cast<int>(Kind) + 1)
                                        .keyedBy(Sequence, "Document")
                                        .with(FieldForm::Number, {Sequence})
                                        .with(FieldForm::Code, {Person})
                                        .with(FieldForm::Flag, {Kind});
    return layout;
}

Request documentsRequest(const EditedPerson& person)
{
    return {.id = "CS07_14_V02", .params = {person.code}};
}

Request photoRecordRequest(const EditedPerson& person, const QString& storedName)
{
    return {.id = person.pick("CS07_08_V01", "CS06_53_V01"), .params = {person.code, storedName}};
}

Request documentRecordRequest(const EditedPerson& person, DocumentKind kind, bool add, const QString& storedName,
                              const QString& sequence)
{
    return {.id = "CS07_09_V01",
            .params = {add ? "1" : "0", person.serverKind(), person.code, typeOf(kind).serverKind, storedName, "",
                       add ? QString() : sequence}};
}

const QString PictureFilter = "JPEG Files (*.jpg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif);;"
                              "All files (*)";

bool recordPicture(const EditedPerson& person, const Request& request, const QString& failureText)
{
    if (person.code.trimmed().isEmpty())
        return false;
    const Reply reply = sendOrTell(request);
    if (!reply.received)
        return false;
    if (!reply.ok()) {
        WriteLog(request.id + " " + request.params.text() + reply.message);
        ShowMsgBox(failureText + "\n" + reply.message);
        return false;
    }
    return true;
}

} // namespace staff
