/*
 * Checks the arithmetic of Int and Float on decimal texts, mostly through Body, the normalised
 * text of a result. Small integers are compared with the machine's own results, long and
 * fractional ones with results written out. Operands come as texts, integers, floats and both
 * number types, on either side, so the conversions are covered too.
 */
#include <gmock/gmock.h>

#include "core/numbers/Float.h"

namespace {

using namespace W_SDKInt;

TEST(NumbersTest, TextsAreNormalised) {
  for (const auto& [text, body] :
       {std::pair{" +007 ", "7"}, {"-000", "0"}, {"", "0"}, {"-010", "-10"}}) {
    EXPECT_EQ(Int(text).Body, body);
    EXPECT_EQ(Float(text).Body, body);
  }
  // DotIndex is the place of the point relative to the digits kept: 2 in 12.34, 0 in .5, and -2 in
  // 0.0012, where two zeros lie between the point and 12.
  const struct {
    const char *text, *body;
    int dotIndex;
    const char *digits, *intPart, *floatPart;
  } cases[] = {{"+012.3400", "12.34", 2, "1234", "12", "34"},
               {"-0.0", "0", 1, "0", "0", "0"},
               {"-00.0012", "-0.0012", -2, "12", "0", "0012"},
               {".50", ".5", 0, "5", "0", "5"},
               {"1200.", "1200", 4, "1200", "1200", "0"}};
  for (const auto& [text, body, dotIndex, digits, intPart, floatPart] : cases) {
    const Float n = text;
    EXPECT_EQ(std::tuple(n.Body, n.DotIndex, n.BodyNoDotNoSignal, n.IntPart(), n.FloatPart()),
              std::tuple(body, dotIndex, digits, intPart, floatPart));
  }
}

TEST(NumbersTest, IntAgreesWithTheMachine) {
  // The values sit around changes of length, such as 9 and 10 or 999 and 1001, where carries and
  // borrows run on. The largest product, about 9.8e17, still fits int64_t.
  const int64_t values[] = {0,   1,  -1,  2,     -7,   9,         10,
                            -10, 99, 999, -1000, 1001, 987654321, -123456789};
  for (const int64_t a : values) {
    for (const int64_t b : values) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      EXPECT_EQ((Int(a) + b).Body, std::to_string(a + b));
      EXPECT_EQ((a - Int(b)).Body, std::to_string(a - b));
      EXPECT_EQ((Int(a) * b).Body, std::to_string(a * b));
      EXPECT_EQ(Int(a).CompareTo(b), (a > b) - (a < b));
      // Dividing an int64_t by zero is undefined, so there is no machine result to compare with.
      if (b == 0) continue;
      // C++ truncates towards zero and gives the remainder the sign of the dividend: -7 / 2 is -3
      // and -7 % 2 is -1.
      EXPECT_EQ((Int(a) / b).Body, std::to_string(a / b));
      EXPECT_EQ((Int(a) % b).Body, std::to_string(a % b));
    }
  }
}

TEST(NumbersTest, IntHasNoLimitAndJoinsTexts) {
  // This is 2 to the power 64, one more than a uint64_t can hold.
  const Int big = "18446744073709551616";
  EXPECT_EQ((big * big).Body, "340282366920938463463374607431768211456");
  EXPECT_EQ(((big * big + 5) % big).Body, "5");
  EXPECT_EQ("n=" + Int(5) + "!", "n=5!");
}

TEST(NumbersTest, FloatIsExactButForDivision) {
  // The quotient 2 / 3 is cut after 50 decimals, not rounded, so it ends in 6.
  const std::pair<Float, std::string> cases[] = {
      {Float("1.25") + "0.75", "2"},   {Float("1.5") - 1.5f, "0"},
      {Float(".1") * "-0.2", "-0.02"}, {Int(1) - Float("1.05"), "-0.05"},
      {2 / Float(4), "0.5"},           {Float(2) / 3, "0." + std::string(50, '6')},
      {Float("-7.9").ToInt(), "-7"},   {1.2345678e10f, "12345680000"},
      {-1e-7f, "-0.0000001"}};
  for (const auto& [number, body] : cases) EXPECT_EQ(number.Body, body);
  EXPECT_TRUE(Float("1.05") < "1.5" && Float("-1.5") < "-1.2" && Float("9.9") < 10);
  EXPECT_TRUE(Float(".5") == "0.50" && Float("2.1") >= 2.1f && Int(2) != Float("2.1"));
}

TEST(NumbersTest, DivisionByZeroThrows) {
  const auto fails = testing::ThrowsMessage<std::domain_error>("除零错误！");
  EXPECT_THAT([] { return Int(7) % 0; }, fails);
  EXPECT_THAT([] { return Float("0.5") / "0.0"; }, fails);
}

}  // namespace
