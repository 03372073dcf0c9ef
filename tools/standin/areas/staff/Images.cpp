/*
 * Stores uploaded pictures in memory, serves them by name, and ties them to personnel records. An
 * upload only fills the image map in People; recordPhoto or recordDocument must follow with the
 * returned name before a record refers to the picture. The HTTP handlers report failure in the
 * reply itself, while the dispatch handlers throw a Refusal. Changes to a rider are also written
 * to the rider's personnel file, which the rider list reads.
 */
#include "standin/areas/staff/People.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

// The image service, which keeps the pictures of riders and employees, and the dispatch server's records of them.

namespace standin {
namespace {

/// What the service takes at most, as it tells its users.
constexpr qsizetype LargestFile = 500 * 1024;

// The accepted type also becomes the first part of the stored name.
const QStringList UploadTypes{"worker",     "employee",   "wk_contract", "em_contract",
                              "wk_consent", "em_consent", "wk_idcard"};

HttpResponse upload(Agency& agency, const HttpRequest& request)
{
    const Upload file = request.uploads.value("FileImg");
    const QString type = request.fields.value("UploadType");
    // The answer is a letter, a bar and a text: the reason after N, the stored name after Y.
    const auto refuse = [](const QString& why) { return HttpResponse{.body = ("N│" + why).toUtf8()}; };
    if (file.content.isEmpty() || !UploadTypes.contains(type) || request.fields.value("wk_code").isEmpty())
        return refuse("잘못된 요청입니다.");
    // Exactly 512,000 bytes still passes.
    if (file.content.size() > LargestFile)
        return refuse("파일이 너무 큽니다.");
    People& people = agency.state<People>();
    const QString suffix = file.fileName.section(u'.', -1);
    // The counter keeps names apart when the same person sends the same type twice. Type worker,
    // code X, counter 4 and scan.v2.jpg give worker_X_4.jpg, since the suffix is what follows the
    // last dot.
    const QString stored =
        type + "_" + request.fields.value("wk_code") + "_" + QString::number(people.nextImage++) + "." + suffix;
    people.images[stored] = file.content;
    return {.body = ("Y│" + stored).toUtf8()};
}

// Answers Y even when no picture had that name.
HttpResponse remove(Agency& agency, const HttpRequest& request)
{
    agency.state<People>().images.remove(request.fields.value("FileImg"));
    return {.body = "Y"};
}

HttpResponse download(Agency& agency, const HttpRequest& request)
{
    // The leading slash makes part 0 empty and images part 1, so /images/a.jpg gives a.jpg.
    const QString name = request.path.section(u'/', 2);
    const auto& images = agency.state<People>().images;
    if (!images.contains(name))
        return {.status = 404};
    return {.contentType = "application/octet-stream", .body = images.value(name)};
}

Reply documents(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Document& document : personOf(agency, request.text(0)).documents)
        rows << Row{document.sequence, document.file, document.thumbnail, request.text(0), document.kind};
    return {.rows1 = rows};
}

// Throws, so callers run it before they change anything.
void checkStored(Agency& agency, const QString& name)
{
    if (!agency.state<People>().images.contains(name))
        throw Refusal{"이미지 파일이 없습니다."};
}

Reply recordPhoto(Agency& agency, const Request& request)
{
    const auto [code, file] = request.first<2>();
    checkStored(agency, file);
    PersonRecord& person = personOf(agency, code);
    person.photo = file;
    // An employee has no entry among the riders, so for them the record alone changes.
    if (Rider* rider = agency.riders.find(code))
        fileOf(agency, *rider).photo = file;
    return {};
}

// Action 1 adds a document; any other action deletes the one with the given sequence.
Reply recordDocument(Agency& agency, const Request& request)
{
    const auto [action, personKind, code, kind, file, unused, sequence] = request.first<7>();
    PersonRecord& person = personOf(agency, code);
    // The request writes the kind as 1 for a rider and 2 for an employee, unlike the letters in
    // the record.
    if (personKind != (person.kind == u"W" ? "1" : "2"))
        throw Refusal{"구분이 맞지 않습니다."};
    if (action == u"1") {
        checkStored(agency, file);
        person.documents << Document{QString::number(agency.state<People>().nextDocument++), file, "s_" + file, kind};
    } else {
        const auto found = std::ranges::find(person.documents, sequence, &Document::sequence);
        if (found == person.documents.end())
            throw Refusal{"문서를 찾을 수 없습니다."};
        person.documents.erase(found);
    }
    if (Rider* rider = agency.riders.find(code)) {
        PersonnelFile& personnel = fileOf(agency, *rider);
        // Counted afresh from the list, so that adding and deleting need no separate bookkeeping.
        personnel.contracts = int(std::ranges::count(person.documents, QString("4"), &Document::kind));
        personnel.consents = int(std::ranges::count(person.documents, QString("5"), &Document::kind));
    }
    Q_UNUSED(unused)
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS07_14_V02", {fields(1), documents}},
                 {"CS07_08_V01", {fields(2), recordPhoto}},
                 {"CS06_53_V01", {fields(2), recordPhoto}},
                 {"CS07_09_V01", {fields(7), recordDocument}}},
    .routes = {{"/linkage/fileUpload.asp", upload}, {"/linkage/fileDelete.asp", remove}, {"/images/*", download}},
});

} // namespace
} // namespace standin
