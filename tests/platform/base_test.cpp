/*
 * Checks exact decimal and fractional arithmetic, text measured and ordered by a Chinese code
 * page, and password hashes. exact() turns a Decimal into a Rational for products and quotients,
 * and rounded() brings the result back to a Decimal. Many expected values sit on an edge, such as
 * a half, an overflow or a character that does not fit whole.
 */
#include "platform/base/password.h"
#include "platform/base/rational.h"
#include "platform/base/refusal.h"
#include "platform/base/text.h"
#include "support/values.h"

namespace korvel {
namespace {

TEST(Decimal, RoundsHalvesAwayFromZero)
{
    // As a binary double 1.005 lies just below the half and would give 1.00. Both ways of rounding
    // must agree, and -0.004 loses its sign with its digits.
    const std::tuple<Decimal, int, const char*> cases[] = {
        {1.005_d, 2, "1.01"}, {-1.005_d, 2, "-1.01"}, {1.0049_d, 2, "1.00"}, {-0.004_d, 2, "0.00"},
        {12.5_d, 0, "13"},    {7, 2, "7.00"},         {-0.05_d, 2, "-0.05"},
    };
    for (const auto& [number, decimals, text] : cases) {
        EXPECT_EQ(number.text(decimals), text);
        EXPECT_EQ(rounded(exact(number), decimals).text(), text);
    }
    EXPECT_EQ(rounded(exact(100) / 3 * 3, 2), 100);
    EXPECT_EQ(rounded(exact(-2) / 3, 2), -0.67_d);
}

TEST(Decimal, ReadsWholeTextsAndLeadingNumbers)
{
    EXPECT_EQ(Decimal::parse(u" -.5 "), -0.5_d);
    EXPECT_EQ(Decimal::parse(u"+3."), Decimal(3));
    for (const QString text : {"", "-", ".", "1.2.3", "1e3", "12元", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    EXPECT_EQ(Decimal::leading(u" 12.5元"), 12.5_d);
    EXPECT_EQ(Decimal::leading(u"A12"), 0);
}

TEST(Decimal, ComparesAcrossScalesAndRefusesToOverflow)
{
    EXPECT_EQ(0.1_d + 0.20_d, 0.3_d);
    EXPECT_LT(-0.5_d, 0.25_d);
    // 9e18 fits a signed 64-bit integer, whose limit is about 9.22e18; its double or its
    // hundredfold does not.
    const Decimal huge = 9000000000000000000_d;
    EXPECT_GT(huge, 0.0001_d);
    EXPECT_THROW(huge + huge, Refusal);
    EXPECT_THROW(huge.rounded(2), Refusal);
    EXPECT_THROW(rounded(exact(huge) * 2, 0), Refusal);
}

TEST(Rational, StaysExactBeyondMachineIntegers)
{
    const Rational large = exact(99999999999999.99_d);
    const Rational cube = large * large * -large;
    EXPECT_LT(cube, -large);
    EXPECT_EQ(cube / large / -large, large);
    EXPECT_EQ(rounded(cube + exact(-0.005_d) - cube, 2), -0.01_d);
    // cube is negative, so adding 1 / cube pulls the half just below 0.005 and subtracting it
    // lifts it just above.
    EXPECT_EQ(rounded(exact(0.005_d) + 1 / cube, 2), 0);
    EXPECT_EQ(rounded(exact(0.005_d) - 1 / cube, 2), 0.01_d);
    EXPECT_EQ(rounded(large / -7, 5), -14285714285714.28429_d);
    EXPECT_THROW(large / 0, std::domain_error);
}

TEST(Text, IsMeasuredAndCutInWholeCharacters)
{
    // 1 + 2 + 2 + 2 + 4 bytes. The last character takes four, so a width of 5 has no room for it
    // after 张.
    EXPECT_EQ(byte_width(u"a张（䶮𠀀"), 11);
    EXPECT_EQ(cut_to_width("a张三", 4), "a张");
    EXPECT_EQ(cut_to_width("张𠀀", 5), "张");
    EXPECT_EQ(cut_to_width("张𠀀", 6), "张𠀀");
}

TEST(Text, IsOrderedByTheCodePage)
{
    // By code point 张 would come before 李 and 阿.
    EXPECT_THAT(sorted_distinct({"张", "李", "a", "阿", "李", "B", ""}),
                testing::ElementsAre("", "B", "a", "阿", "李", "张"));
}

TEST(Password, IsSaltedAndItsHashIsNoPassword)
{
    const QString hash = hash_password("密码592");
    EXPECT_NE(hash, hash_password("密码592"));
    EXPECT_TRUE(verify_password("密码592", hash));
    EXPECT_FALSE(verify_password("密码593", hash));
    EXPECT_FALSE(verify_password(hash, hash));
    // A stored value that is no hash is compared as plain text, case included.
    EXPECT_TRUE(verify_password("Old", "Old"));
    EXPECT_FALSE(verify_password("old", "Old"));
}

TEST(Password, AHashCutShortIsNoWholeOne)
{
    const QString hash = hash_password("592");
    EXPECT_TRUE(is_whole_hash(hash));
    EXPECT_TRUE(is_whole_hash("592"));
    for (const qsizetype kept : {qsizetype{40}, qsizetype{60}, hash.size() - 1})
        EXPECT_FALSE(is_whole_hash(hash.first(kept))) << kept;
}

} // namespace
} // namespace korvel
