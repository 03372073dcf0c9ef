#pragma once

// Fill drop-down lists from the shared records. None of them emits the combo's signal for a user's choice: a window
// that must react to the item now selected does so after the call.

#include <QString>

#include <vector>

class CheckCombo;
class CodeCombo;
class QComboBox;

enum class WithAll { No, Yes };
enum class ClearFirst { No, Yes };
enum class CodeChoice { Any, ActiveOnly };

/// The tags that tell the items of FillHdBranchCombo apart.
namespace OrganisationTag {
constexpr int All = 0;
constexpr int Branch = 5000;
constexpr int HeadOffice = 7000;
} // namespace OrganisationTag

/// The branches, after the head offices when the user type is that of a head office.
void FillHdBranchCombo(CodeCombo* combo, const QString& userType, WithAll all);

/// The branches of one head office, or of all for an empty code.
void FillBranchCombo(CodeCombo* combo, const QString& headOfficeCode = {}, ClearFirst clear = ClearFirst::Yes,
                     const QString& prefix = {});

/// The stores of one branch, or of all for an empty code. When none matches, the combo stays as it is; false then.
bool FillStoreCombo(CodeCombo* combo, const QString& branchCode, const QString& nameFilter = {});

/// The same, and the stores of the delivery group too.
bool FillStoreComboEx(CodeCombo* combo, const QString& branchCode, const QString& deliveryGroup,
                      const QString& nameFilter, WithAll all);

void FillCodeCombo(CodeCombo* combo, const QString& group, const QString& parentCode = {},
                   CodeChoice choice = CodeChoice::Any);

/// "All" and the printer groups of every store.
void FillGoodsGroupCombo(CodeCombo* combo, const QString& selectedGroup);

/// An item of a branch filter.
struct BranchChoice {
    QString name;
    QString code = "0";
    QString deliveryGroup = "0";
    QString masterStore;
    QString masterStoreGroup = "0";
};

/// The user's branches that are in service; item for item what the two fillers below list.
std::vector<BranchChoice> myBranchChoices(WithAll all);

void FillMyBranchCombo(CodeCombo* combo, WithAll all);
void FillMyBranchCheckCombo(CheckCombo* combo, WithAll all);

enum class AddressList {
    Provinces,
    Districts,  // the parent is a province
    LegalDongs, // from here to Keywords the parent is "<province>|<district>"
    AdministrativeDongs,
    Keywords,
    ProvincesWithAll,
    DistrictsWithAll,
};

void FillAddrCombo(AddressList list, const QString& parent, QComboBox* combo);

/// For the two lists of dongs.
void FillAddrCheckCombo(AddressList list, const QString& parent, CheckCombo* combo);
