#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"
#include "staff/editor/EditedPerson.h"

// What the dispatch server keeps of the pictures on the image service: the stored names of a person's photo and
// documents.

namespace staff {

/// The three kinds of documents, in the order of their groups on the tab.
enum class DocumentKind { Contract = 0, Consent = 1, IdCard = 2 };

struct DocumentType {
    QString serverKind;  ///< The document kind that the dispatch server keeps.
    QString riderUpload; ///< The image service's upload type for a rider's document.
    QString employeeUpload;
    QString words; ///< In the messages of an upload.
};

const DocumentType& typeOf(DocumentKind kind);
/// Of the server's document kind; nothing for an unknown one.
std::optional<DocumentKind> documentKindOf(const QString& serverKind);

/// The image service's upload type of the person's photo.
QString photoUploadType(const EditedPerson& person);
/// Empty where the person has no such document: an employee's ID card.
QString documentUploadType(const EditedPerson& person, DocumentKind kind);

/// Of the document list's rows.
enum class DocumentField { Sequence = 0, FileName, ThumbnailName, Person, Kind };
/// The file's two names, which may be any text, before the person and the kind.
const RowLayout& documentLayout();

Request documentsRequest(const EditedPerson& person);
Request photoRecordRequest(const EditedPerson& person, const QString& storedName);
/// Records an added document, or with `add` false a removed one with its sequence.
Request documentRecordRequest(const EditedPerson& person, DocumentKind kind, bool add, const QString& storedName,
                              const QString& sequence = {});

} // namespace staff

namespace staff {

/// What the file dialog offers for a photo or a document.
extern const QString PictureFilter;

/// Sends a recording request. A refusal is logged and shown after the failure text; false unless it was accepted.
/// Nothing is sent for a person without a code.
bool recordPicture(const EditedPerson& person, const Request& request, const QString& failureText);

} // namespace staff
