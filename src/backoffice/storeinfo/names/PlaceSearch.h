#pragma once

#include "backoffice/storeinfo/names/Places.h"
#include "widgets/Controls.h"

namespace storeinfo {

TextEdit* makeAreaSearchEdit(const QString& name);
/// The trimmed text of such a box; empty when it only repeats the hint.
QString searchTextOf(const TextEdit& edit);

/// The pickers and the search box that narrow the address tree down to some places of one district.
class PlaceSearch : public QWidget {
    Q_OBJECT

public:
    /// The object names of its controls.
    struct Names {
        QString province;
        QString district;
        QString dongKind;
        QString dong;
        QString keyword;
        QString searchEdit;
        QString searchButton;
    };

    /// Several dongs are ticked in a list, and the controls then take two lines.
    enum class Dongs { One, Several };

    PlaceSearch(const Names& names, Dongs dongs);

    /// Turns to the district with its legal dongs, as far as the tree has it.
    void showDistrict(const QString& province, const QString& district);

signals:
    void found(const std::vector<storeinfo::TreePlace>& places);

private:
    QString districtPath() const;
    void fillDistricts();
    void fillDongs();
    void fillKeywords();
    QStringList chosenDongs() const;
    void search();

    Combo* m_province;
    Combo* m_district;
    Combo* m_dongKind;
    CheckCombo* m_dongTicks; ///< Null where one dong is chosen; else the same as m_dong.
    Combo* m_dong;
    Combo* m_keyword;
    TextEdit* m_text;
};

} // namespace storeinfo
