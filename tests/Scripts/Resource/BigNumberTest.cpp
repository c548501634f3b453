/*
 * Checks an amount that is stored as a set of units, each worth a thousand of the one below, from
 * normal through A and B up to ZZ. Tests build amounts, apply arithmetic and compare either the
 * stored digits or the printed text. Sums and differences are compared with integer results, while
 * products and ratios are pinned with their float errors. The last tests tie printing to
 * comparison, so that a balance shown as equal to a price really covers it.
 */
#include "Scripts/Resource/BigNumber.h"

#include "Engine/Core/Names.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace {

using Resource::BigNumber;
using Resource::Rounding;
using Resource::Unit;
using Resource::UnitType;
using enum Resource::UnitType;

constexpr float LARGEST = std::numeric_limits<float>::max();

// The value passes through the constructor that spreads it, so 2500 becomes A 2, normal 500.
BigNumber Plain(float value) {
    return {normal, value};
}

// Keeps two or more units as they are, so it can build amounts that are not normalized. A single
// unit is still spread.
BigNumber Given(std::vector<Unit> units) {
    return BigNumber{units};
}

/// Every stored unit, the largest first: "A 1, normal 500".
std::string Digits(const BigNumber& amount) {
    std::string text;
    for (const auto [type, value] : amount.ToUnits()) {
        text = fmt::format("{} {}{}{}", Engine::EnumName(type), value, text.empty() ? "" : ", ", text);
    }
    return text;
}

void ExpectDigits(std::initializer_list<std::pair<BigNumber, const char*>> cases) {
    for (const auto& [amount, digits] : cases) {
        EXPECT_EQ(Digits(amount), digits);
    }
}

// Splits a number into digits of base 1000: 2,003,004 becomes normal 4, A 3, B 2. Each digit is
// below 1000 and thus exact in a float. The order of UnitType must follow the powers of 1000.
BigNumber Exactly(std::uint64_t number) {
    BigNumber amount = Plain(0);
    for (int index = 0; number > 0; ++index, number /= 1000) {
        amount.ChangeUnitValue(static_cast<UnitType>(index), static_cast<float>(number % 1000));
    }
    return amount;
}

// The twelve-digit value would lose its last digits as a float, so it must be taken as a double.
// Empty middle units are left out, but normal is kept even at 0. A unit type below normal gives no
// units, and of two entries for A the first counts.
TEST(BigNumberTest, AValueIsSpreadOverItsUnitsButSeveralUnitsAreTakenAsGiven) {
    ExpectDigits({
        {{A, 1.5f}, "A 1, normal 500"},
        {{normal, 2500}, "A 2, normal 500"},
        {{C, 3}, "C 3, normal 0"},
        {{normal, 123456789012.0}, "C 123, B 456, A 789, normal 12"},
        {{normal, 0x1p30f}, "C 1, B 73, A 741, normal 824"},
        {{static_cast<UnitType>(-1), 5}, ""},
        {Given({}), ""},
        {Given({{normal, 2500}}), "A 2, normal 500"},
        {Given({{A, 1.5f}, {normal, 2500}, {A, 7}}), "A 1.5, normal 2500"},
    });
}

// ZZ has no unit above it, so it grows past 999 instead of carrying. A difference below zero
// becomes an amount without units. Borrowing may cross units that are not stored: 1,000,005 - 7
// leaves A 999, normal 998. Fractions in a higher unit count too: A 1.5 less 1100 is 400.
TEST(BigNumberTest, SumsCarryAndDifferencesBorrow) {
    ExpectDigits({
        {Plain(999) + Plain(1), "A 1, normal 0"},
        {Plain(999.5f) + Unit::Normal(0.75f), "A 1, normal 0.25"},
        {BigNumber{ZZ, 999} + BigNumber{ZZ, 5}, "ZZ 1004, normal 0"},
        {Plain(5) - Plain(7), ""},
        {Plain(1005) - Plain(7), "normal 998"},
        {Given({{B, 1}, {normal, 5}}) - Plain(7), "A 999, normal 998"},
        {Given({{A, 1.5f}, {normal, 0}}) - Plain(1100), "normal 400"},
        {Given({{A, 1.5f}, {normal, 0}}) - Plain(1600), ""},
    });
}

TEST(BigNumberTest, SumsDifferencesAndOrderAgreeWithIntegers) {
    // The fixed seed makes every run use the same numbers.
    std::mt19937_64 random(4);
    // Mostly digits that start long chains of carries and borrows.
    const auto draw = [&] {
        std::uint64_t number = 0;
        // At most six digits of base 1000 keep numbers below 10^18, so the sum of two still fits
        // into 64 bits.
        for (auto length = random() % 7; length > 0; --length) {
            number = number * 1000 + std::array<std::uint64_t, 4>{0, 1, 999, random() % 1000}[random() % 4];
        }
        return number;
    };
    for (int round = 0; round < 3000; ++round) {
        const auto a = draw();
        const auto b = draw();
        SCOPED_TRACE(fmt::format("{} and {}", a, b));
        ASSERT_EQ(Digits(Exactly(a) + Exactly(b)), Digits(Exactly(a + b)));
        // Equal numbers leave "normal 0", while a larger subtrahend leaves no units at all.
        ASSERT_EQ(Digits(Exactly(a) - Exactly(b)), a < b ? "" : Digits(Exactly(a - b)));
        ASSERT_TRUE((Exactly(a) <=> Exactly(b)) == (a <=> b));
        ASSERT_EQ(Exactly(a) == Exactly(b), a == b);
    }
}

// Equality rounds halves to the even neighbour, so 2.5 and 1.5 both become 2, while order compares
// the exact values. Two amounts can therefore be equal and still one greater, and Zero and
// Plain(0) are unequal although neither is greater.
TEST(BigNumberTest, EqualityRoundsAndTellsTheTwoZerosApartWhileOrderDoesNeither) {
    EXPECT_TRUE(Plain(2.5f) == Plain(1.5f));
    EXPECT_TRUE(Plain(2.5f) > Plain(1.5f));
    EXPECT_TRUE(Given({{B, 0}, {normal, 4}}) == Plain(4));
    EXPECT_TRUE(BigNumber::Zero() != Plain(0));
    EXPECT_TRUE(BigNumber::Zero() >= Plain(0) && BigNumber::Zero() <= Plain(0));
}

// The results show which kind of zero comes out: a negative factor or a factor without units gives
// no units, while a division by 0 gives "normal 0". A power of 0 gives 1 for any unit.
TEST(BigNumberTest, ProductsOfNormalUnitsAreExactAndNeverNegative) {
    ExpectDigits({
        {Plain(600) * Plain(700), "A 420, normal 0"},
        {Plain(50) * 3, "normal 150"},
        {Plain(50) / 4, "normal 12.5"},
        {BigNumber::Pow(Plain(10), 3), "A 1, normal 0"},
        {BigNumber::Pow({C, 7}, 0), "normal 1"},
        {Plain(50) * -1, ""},
        {Plain(50) * BigNumber::Zero(), ""},
        {Plain(50) / 0, "normal 0"},
    });
}

// Pins float errors: A 3 times 2 should be 6000 and comes out about 0.001 higher. A change in the
// order of the float operations can alter these digits, and a price compared with an exact amount
// may then tip over.
TEST(BigNumberTest, ProductsAndRatiosOfHigherUnitsCarryASmallExcess) {
    ExpectDigits({
        {BigNumber{A, 3} * 2, "A 6, normal 0.0009536743"},
        {BigNumber{A, 2} * 1500, "B 3, normal 1.1920929"},
    });
    EXPECT_THAT(Digits(Given({{B, 1}, {normal, 999}}) * 2), testing::StartsWith("B 2, A 1, normal 998.4"));
    EXPECT_EQ((BigNumber{B, 2} / BigNumber{A, 1}), 2000);
    EXPECT_EQ(Plain(1500) / Plain(500), 3.0000005f);
    // The ratio falls slightly short here, so a test against a threshold of exactly 0.001 would
    // fail.
    EXPECT_LT(Plain(1) / Plain(1000), 0.001f);
    // Dividing by an amount without units gives 0, not infinity.
    EXPECT_EQ(Plain(1) / BigNumber::Zero(), 0);
}

TEST(BigNumberTest, AProductBeyondTheLastUnitStaysTooExpensive) {
    // 2 times 3 is 6 in the unit after ZZ, which does not exist, so it is held as about 6000 ZZ.
    // If the product were dropped or wrapped, an expensive item would become cheap.
    const BigNumber price = BigNumber{AA, 2} * BigNumber{Z, 3};
    EXPECT_EQ(price.GetBiggestUnit().UnitType, ZZ);
    EXPECT_NEAR(price.GetUnit(ZZ), 6000, 1);
    EXPECT_TRUE(price > BigNumber(ZZ, 999));

    // The power runs past the float range and stops at the largest float in ZZ. Further sums and
    // products stay there instead of turning infinite, and subtracting 1 is lost in the precision.
    const BigNumber most = BigNumber::Pow({Z, 5}, 1000);
    for (const BigNumber& amount : {most, most + most, most * most, most * 2, most - Plain(1)}) {
        EXPECT_EQ(amount.GetBiggestUnit(), (Unit{ZZ, LARGEST}));
        EXPECT_EQ(amount.GetValueTextInNormal(), "3.402823E+38ZZ");
    }
    EXPECT_EQ((most / 2).GetUnit(ZZ), LARGEST / 2);
    EXPECT_EQ(most / most, 1);
}

// Infinity is replaced by the largest float and then spread over the units; a NaN that is added
// counts as nothing.
TEST(BigNumberTest, AnInfiniteOrUndefinedValueLeavesAUsableAmount) {
    EXPECT_NEAR(Plain(std::numeric_limits<float>::infinity()).GetValueInDouble() / LARGEST, 1, 1e-5);
    EXPECT_EQ(Digits(Plain(5) + Plain(std::numeric_limits<float>::quiet_NaN())), "normal 5");
}

TEST(BigNumberTest, ConvertsToCountsAndDoubles) {
    EXPECT_EQ(Exactly(2'003'004).GetValueInInteger(), 2'003'004);
    // C 1 is a billion and gives 0, whereas an amount whose largest unit is B converts in full.
    // GetValueInDouble still carries C.
    EXPECT_EQ(BigNumber(C, 1).GetValueInInteger(), 0);
    EXPECT_EQ(Exactly(7'000'001'500).GetValueInDouble(), 7'000'001'500.0);
}

// Normal amounts print whole unless decimals are asked for; higher units show up to two decimals
// without trailing zeros. Rounding can move an amount into the next unit: 999.6 reads 1A.
// Percentages multiply by 100 first, so 15 is 1500% and reads 1.5A%.
TEST(BigNumberTest, PrintsInItsLargestUnit) {
    const std::pair<std::string, const char*> cases[] = {
        {BigNumber::Zero().GetValueTextInNormal(), "0"},      {Plain(12.345f).GetValueTextInNormal(), "12"},
        {Plain(12.5f).GetValueTextInNormal(), "13"},          {Plain(999.6f).GetValueTextInNormal(), "1A"},
        {Plain(12.345f).GetValueTextInNormal(true), "12.35"}, {Plain(1.005f).GetValueTextInNormal(true), "1.01"},
        {Plain(1000).GetValueTextInNormal(), "1A"},           {Plain(1001).GetValueTextInNormal(), "1A"},
        {Plain(1250).GetValueTextInNormal(), "1.25A"},        {BigNumber(BB, 120.5f).GetValueTextInNormal(), "120.5BB"},
        {BigNumber::Zero().GetValueTextInPercent(), "0%"},    {Plain(0.125f).GetValueTextInPercent(), "12.5%"},
        {Plain(15).GetValueTextInPercent(), "1.5A%"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

// Printing must bring digits into order first: A 1001 with normal 250 is 1,001,250 and reads 1B. A
// stored 0 in the top unit must not be chosen as the largest unit.
TEST(BigNumberTest, AnAmountReadsTheSameHoweverItsDigitsAreStored) {
    const std::pair<BigNumber, const char*> cases[] = {
        {Given({{normal, 5000}, {A, 0}}), "5A"},
        {Given({{normal, 250}, {A, 1001}}), "1B"},
        {Given({{normal, 999.999f}, {A, 999}}), "1B"},
        {Given({{A, 999}, {B, 0}}), "999A"},
    };
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(amount.GetValueTextInNormal(), expected) << Digits(amount);
    }
}

// Rounding up must notice digits far below the two decimals: 3,000,005 costs 3.01B, although the 5
// does not show. A value that fits two decimals exactly, such as 1.29A, must stay the same both
// ways, which float noise in 1.29 could spoil.
TEST(BigNumberTest, ABalanceReadsDownAndAPriceUp) {
    struct Case {
        BigNumber amount;
        const char* down;
        const char* up;
    };
    const Case cases[] = {
        {Plain(553.6f), "553", "554"},
        {Plain(554), "554", "554"},
        {Plain(999.2f), "999", "1A"},
        {Given({{normal, 290}, {A, 1}}), "1.29A", "1.29A"},
        {Given({{normal, 234.5f}, {A, 1}}), "1.23A", "1.24A"},
        {Given({{normal, 999.5f}, {A, 999}}), "999.99A", "1B"},
        {Given({{normal, 5}, {A, 0}, {B, 3}}), "3B", "3.01B"},
        {Given({{normal, 1}, {A, 230}, {B, 12}}), "12.23B", "12.24B"},
        {BigNumber(BB, 120.5f), "120.5BB", "120.5BB"},
    };
    for (const auto& [amount, down, up] : cases) {
        EXPECT_EQ(amount.GetValueTextInNormal(false, Rounding::down), down) << Digits(amount);
        EXPECT_EQ(amount.GetValueTextInNormal(false, Rounding::up), up) << Digits(amount);
    }
    EXPECT_EQ(Plain(12.345f).GetValueTextInNormal(true, Rounding::down), "12.34");
    EXPECT_EQ(Plain(12.341f).GetValueTextInNormal(true, Rounding::up), "12.35");
}

TEST(BigNumberTest, ABalanceThatReadsAsMuchAsAPriceCoversIt) {
    const BigNumber prices[] = {
        Plain(553.6f),
        Plain(858),
        Plain(999.7f),
        Given({{normal, 0.4f}, {A, 1}}),
        Given({{normal, 995}, {A, 12}}),
        Given({{normal, 5}, {A, 0}, {B, 3}}),
        Given({{normal, 999}, {A, 999}, {C, 7}}),
        BigNumber(Q, 1.005f),
        BigNumber(ZZ, 4.25f),
    };
    // Just under, at and just over each price, by a little and by a hundredth of its unit.
    for (const BigNumber& price : prices) {
        const float top = price.GetBiggestUnit().UnitValue;
        const UnitType unit = price.GetBiggestUnit().UnitType;
        // Scales with the price, since a fixed step of 0.01 or 0.5 disappears in the float
        // precision of large units.
        const BigNumber steps[] = {Plain(0.01f), Plain(0.5f), BigNumber(unit, 0.01f), BigNumber(unit, top / 100)};
        std::vector<BigNumber> balances{price};
        for (const BigNumber& step : steps) {
            balances.push_back(price - step);
            balances.push_back(price + step);
        }
        const std::string cost = price.GetValueTextInNormal(false, Rounding::up);
        for (const BigNumber& balance : balances) {
            // Says nothing about differing texts: a balance may cover the price and still read
            // differently.
            if (balance.GetValueTextInNormal(false, Rounding::down) == cost) {
                EXPECT_GE(balance, price) << Digits(balance) << " against " << Digits(price);
            }
        }
    }
}

}  // namespace
