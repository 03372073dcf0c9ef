/*
 * Checks the workbook writer and reader against an independent implementation, Python's openpyxl,
 * and against packages assembled by hand. Written books are read by Python, books from Python are
 * read by readXlsx, and one long book goes through both of our sides.
 */
#include "platform/Xlsx.h"

#include "Fixtures.h"

using namespace platform;

namespace {

class XlsxTest : public FolderTest {
protected:
    /// Runs Python with `path` naming the test's workbook.
    QString python(const QString& code) const
    {
        // The path travels as an argument, so its Korean name needs no quoting inside the code.
        return outputOf("/usr/bin/python3",
                        {"-c", "import sys, openpyxl, zipfile\npath = sys.argv[1]\n" + code, book()});
    }

    QString book() const { return path("상품.xlsx"); }
};

} // namespace

TEST_F(XlsxTest, AnotherReaderSeesTheSameCells)
{
    const auto header = [](const QString& text) { return XlsxCell{.value = text, .style = XlsxStyle::Header}; };
    // A range is first row, first column, last row, last column, counted from 0: {0, 0, 1, 0} is
    // A1:A2. The third covers a single cell and must not be written as a merge. Two frozen rows
    // put the pane at A3.
    XlsxWriter writer(
        {.columnWidths = {20}, .mergedRanges = {{0, 0, 1, 0}, {0, 1, 0, 2}, {1, 1, 1, 1}}, .frozenRows = 2});
    writer.addRow({header("상호"), header("금액"), header("")});
    writer.addRow({header(""), header("상품"), header("배달")});
    // Text that looks like a formula or a number has to stay text: the check below expects type
    // "s" for "=1+1", and "007" keeps its zeros.
    writer.addRow({{"=1+1"}, {12000.0, "#,##0"}, {"007"}});
    writer.addRow({{" <a&b>\nc"}, {}, {-0.5}});
    writer.save(book());

    EXPECT_EQ(python(R"(
sheet = openpyxl.load_workbook(path).active
print(list(sheet.values))
print(sorted(map(str, sheet.merged_cells.ranges)), sheet.freeze_panes, int(sheet.column_dimensions['A'].width))
print(sheet['A3'].data_type, sheet['B3'].number_format, sheet['B1'].font.b, sheet['B3'].font.b))"),
              "[('상호', '금액', None), (None, '상품', '배달'), ('=1+1', 12000, '007'), (' <a&b>\\nc', None, -0.5)]\n"
              "['A1:A2', 'B1:C1'] A3 20\n"
              "s #,##0 True False");
}

TEST_F(XlsxTest, ReadsTheFirstSheetOfAnotherWriter)
{
    // 'first' is created later but placed at index 0, and position is what counts. D3 widens the
    // rows to four cells and the missing row 2 comes back blank, while F9, which has a format but
    // no value, adds neither rows nor columns.
    python(R"(
book = openpyxl.Workbook()
book.active['A1'] = 'second'
sheet = book.create_sheet('first', 0)
sheet.append(['치킨', 15000, 0.1])
sheet['B3'] = 1012345678901
sheet['D3'] = '치킨'
sheet['F9'].number_format = '0.0'
book.save(path))");

    EXPECT_EQ(readXlsx(book()),
              (QList<QStringList>{{"치킨", "15000", "0.1", ""}, {"", "", "", ""}, {"", "1012345678901", "", "치킨"}}));
}

TEST_F(XlsxTest, ReadsEveryFormOfText)
{
    // The sheet is reached through its relation id, and the cells carry no references, so their
    // order gives their columns. Runs of rich text are joined without the phonetic hint, _x000D_
    // becomes a carriage return, and a number with an exponent is written out.
    python(R"(
with zipfile.ZipFile(path, 'w') as book:
    book.writestr('xl/workbook.xml', '<workbook xmlns:r="r"><sheet r:id="a"/></workbook>')
    book.writestr('xl/_rels/workbook.xml.rels',
                  '<R><R Id="a" Target="s.xml"/><R Id="b" Type="x/sharedStrings" Target="t.xml"/></R>')
    book.writestr('xl/t.xml', '<sst><si><r><t>양념</t></r><r><t> 치킨</t></r><rPh><t>hint</t></rPh></si></sst>')
    book.writestr('xl/s.xml', '<sheet><row><c t="s"><v>0</v></c><c t="inlineStr"><is><t>a_x000D_b</t></is></c>'
                  '<c t="str"><f>A1</f><v>007</v></c><c><f>B1</f><v>1.2E4</v></c></row></sheet>'))");

    EXPECT_EQ(readXlsx(book()), (QList<QStringList>{{"양념 치킨", "a\rb", "007", "12000"}}));
}

TEST_F(XlsxTest, ALongExportComesBack)
{
    XlsxWriter writer;
    // 70'000 rows go past 65'536, where a 16-bit row number would wrap.
    for (int row = 1; row <= 70'000; ++row)
        writer.addRow({{double(row)}, {"배달"}});
    writer.save(book());

    const QList<QStringList> rows = readXlsx(book());

    ASSERT_EQ(rows.size(), 70'000);
    EXPECT_THAT(rows.last(), testing::ElementsAre("70000", "배달"));
}

TEST_F(XlsxTest, FailuresThrow)
{
    EXPECT_THAT([&] { readXlsx(write("text.xlsx", "a,b")); }, failsWith("Not a readable workbook"));
    // A valid zip archive that holds no workbook must fail like a file that is no archive.
    python("with zipfile.ZipFile(path, 'w') as book: book.writestr('a', 'b')");
    EXPECT_THAT([&] { readXlsx(book()); }, failsWith("Not a readable workbook"));
    EXPECT_THAT([&] { XlsxWriter().save(path("missing/a.xlsx")); }, failsWith("Cannot write"));
}
