/*
 * Checks that a grid written as memo text, with marker pairs between the cells, reads back row by
 * row, and that day codes convert to hours and kinds.
 */
#include "model/attendance.h"
#include "model/performance.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

TEST(MemoList, KeepsItsRowsWhateverTheTextsHold)
{
    Table grid = jx_khzl_1();
    // This cell holds a marker pair and the one before it a line break. Both become a blank, or
    // the reader would split the row there.
    grid.append({"1", " 甲公司 ", "东街\r\n5号", "五金●●◆◆电料", "123", 12.5_d});
    grid.append({"2", "乙※※＃＃", "", "", "", -8});

    const QString memo = memo_of(grid);
    EXPECT_EQ(memo, "甲公司※※＃＃东街 5号！！￥￥五金 电料▲▲■■123●●◆◆12.50\n"
                    "乙※※＃＃！！￥￥▲▲■■●●◆◆-8.00");
    EXPECT_THAT(lines(jx_khzl_1(memo)),
                ElementsAre("1|甲公司|东街 5号|五金 电料|123|12.50", "2|乙||||-8.00"));
}

TEST(MemoList, ReadsDamagedLinesAsFarAsTheyGo)
{
    EXPECT_TRUE(jx_khzl_2(" \r\n ").empty());
    // A lone CR ends a line too, the eleven-character name is cut to ten, and 7元 still reads as
    // 7.00.
    EXPECT_THAT(lines(jx_khzl_2("张三※※＃＃001\r\n一二三四五六七八九十百\r王※※＃＃2！！￥￥甲▲▲■■乙●●◆◆7元")),
                ElementsAre("1|张三|001|||0.00", "2|一二三四五六七八九十||||0.00", "3|王|2|甲|乙|7.00"));
}

TEST(DayCode, CarriesTheHoursOfAnAbsence)
{
    EXPECT_EQ(absent_hours_code(2.5_d), "旷工2.50");
    EXPECT_EQ(absent_hours_code(0), "");
    EXPECT_EQ(absent_hours(u" 旷工-1.00"), -1);
    EXPECT_EQ(absent_hours(u"事假8"), 0);
    EXPECT_EQ(day_kind(u"病假"), DayKind::sick_leave);
    EXPECT_EQ(day_kind(u"出差"), DayKind::unknown);
}

} // namespace
} // namespace korvel
