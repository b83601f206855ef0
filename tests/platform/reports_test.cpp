/*
 * Prints small report definitions to PDF and reads the text back page by page. printed() writes
 * the definition to list.frx in a temporary folder and loads it from there with its rows and
 * variables. The tests cover inserted variables, page breaks, extracted characters and the refusal
 * of faulty definitions.
 */
#include "platform/base/refusal.h"
#include "support/printed.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace korvel {
namespace {

using testing::ElementsAre;

class Reports : public testing::Test {
protected:
    Printed printed(const QString& definition, const Table& rows = {}, const ReportVariables& variables = {})
    {
        QFile file(folder_.filePath("list.frx"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(definition.toUtf8());
        file.close();
        return print_to_pdf(Printout(QDir(folder_.path()), {"list", rows, variables}));
    }

private:
    QTemporaryDir folder_;
};

TEST_F(Reports, ALabelPrintsItsVariablesAsTheyAre)
{
    const Printed label =
        printed("label\r\n[header]\r\ntitle {t(1)}\nspace\n2..3 boxed {t(#)} | 第#行{unset}", {},
                report_array("t", {"长工资表", "{t(1)}", "甲|乙"}));
    EXPECT_TRUE(label.label);
    EXPECT_THAT(label.pages, ElementsAre(ElementsAre("长工资表", "{t(1)} 第2行", "甲|乙 第3行")));
}

TEST_F(Reports, TheClosingLinesTakeTheLastRowWithThem)
{
    // The table has no column 无, which is left out because it is optional.
    const QString definition = "[columns]\n号\n无 | | optional\n | 签字 | width 6\n[closing]\n1..3 plain 完#";
    Table rows({Column::number("号", 5, 0)});
    EXPECT_THAT(printed(definition, rows).lines(), ElementsAre("号 签字", "完1", "完2", "完3"));

    // 39 rows fill a page.
    for (int number = 1; number <= 39; ++number)
        rows.append({Decimal(number)});
    // Row 39 would fit on the first page but moves on with the three closing lines, so that they
    // do not stand on a page without a row.
    const Printed list = printed(definition, rows);
    ASSERT_EQ(list.pages.size(), 2);
    EXPECT_EQ(list.pages[0].last(), "38");
    EXPECT_THAT(list.pages[1], ElementsAre("号 签字", "39", "完1", "完2", "完3"));
}

TEST_F(Reports, AReaderFindsTheCharactersThatArePrinted)
{
    // Characters that look like dictionary radicals, in the face of the text and in that of the title.
    const QString text = "工资 东方 厂 一 人 日 月 长 立 高";
    const Printed label = printed("label\n[header]\ntitle {t}\nplain {t}", {}, {{"t", text}});
    EXPECT_THAT(label.pages, ElementsAre(ElementsAre(text, text)));
}

TEST_F(Reports, AFaultyDefinitionIsRefusedWithItsLine)
{
    // Each fault sits on the second line, the number that the message must give.
    for (const char* definition : {"\npaper round", "\nfont 0", "\nuse list", "\n[body]", "[header]\nbold 字",
                                   "[columns]\n号 | | wide"}) {
        EXPECT_THAT([&] { printed(definition); },
                    testing::ThrowsMessage<Refusal>(testing::HasSubstr("【list.frx】第2行")))
            << definition;
    }
    EXPECT_THROW(printed("use missing"), Refusal);
}

} // namespace
} // namespace korvel
