#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridColumn.h"

#include <functional>
#include <type_traits>

/// A column together with the way to its value in a record, which is one of:
/// - a pointer to a data member, which can also be written;
/// - a function or member function that reads the value, and optionally a function that writes it;
/// - an object that reads when called and writes with `set(Record&, const CellValue&)`;
/// - a literal text that every row shows, such as a button's caption.
template <typename Record>
struct GridField {
    using Reader = std::function<CellValue(const Record&)>;
    using Writer = std::function<void(Record&, const CellValue&)>;

    template <std::invocable<const Record&> Accessor>
    GridField(GridColumn declaration, Accessor accessor, Writer writer = {})
        : column(std::move(declaration))
        , read(accessor)
        , write(writer ? std::move(writer) : writerOf(accessor))
    {
        Q_ASSERT_X(write || !column.editable, "GridField", "an editable column needs a way to write its value");
    }

    GridField(GridColumn declaration, const char* text)
        : column(std::move(declaration))
        , read([value = CellValue(text)](const Record&) { return value; })
    {
    }

    GridColumn column;
    Reader read;
    Writer write;

private:
    template <typename Accessor>
    static Writer writerOf(const Accessor& accessor)
    {
        if constexpr (std::is_member_object_pointer_v<Accessor>) {
            using Member = std::remove_cvref_t<std::invoke_result_t<Accessor, Record&>>;
            return [accessor](Record& record, const CellValue& value) { record.*accessor = value.to<Member>(); };
        } else if constexpr (requires(Record & record) { accessor.set(record, CellValue()); }) {
            return [accessor](Record& record, const CellValue& value) { accessor.set(record, value); };
        } else {
            return {};
        }
    }
};
