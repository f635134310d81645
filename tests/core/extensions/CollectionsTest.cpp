/*
 * Checks the helpers for lists, dictionaries, ordering and random picks, with the stress on edges:
 * pages past the end, absent dictionaries, empty lists and reversed bounds. Where a helper reports
 * a problem, the test compares the complete list of errors, which also shows that the calls around
 * it stayed silent.
 */
#include <map>

#include "core/extensions/Clone.h"
#include "core/extensions/Dictionaries.h"
#include "core/extensions/Lists.h"
#include "core/extensions/Ordering.h"
#include "core/extensions/RandomPicks.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace CommonExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;
using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, SplitsIntoPages) {
  const Ints three{1, 2, 3};
  // Page 1 of size 2 skips two elements and finds one left.
  EXPECT_THAT(_GetElementFromIndex(&three, 1, 2), ElementsAre(3));
  EXPECT_THAT(_GetElementFromIndex(&three, 2, 2), ElementsAre());
}

TEST_F(CollectionsTest, GrowsFiltersAndCasts) {
  Ints list{1};
  // The generator sees the list as it grows, so 1 becomes 1, 2, 3, 4.
  _Expand(&list, 4, [&] { return _Last(list) + 1; });
  EXPECT_THAT(_Where(_ToList(list), [](int n) { return n % 2 == 0; }), ElementsAre(2, 4));
  EXPECT_EQ(std::any_cast<int>(_Cast(list).at(3)), 4);

  std::out_of_range error("");
  const std::vector<std::exception*> errors{&error, nullptr};
  // A null pointer passes the cast, while one element of the wrong type makes the whole cast
  // throw.
  EXPECT_THAT(_Cast<std::logic_error>(errors), ElementsAre(&error, nullptr));
  EXPECT_THROW(_Cast<std::runtime_error>(errors), std::bad_cast);
}

TEST_F(CollectionsTest, LooksUpInDictionariesThatMayBeAbsent) {
  using Ages = std::map<std::string, int>;
  Ages ages{{"owl", 3}};
  EXPECT_EQ(_TryGetValueSafely(&ages, "cat", 7), 7);
  EXPECT_EQ(*_TryGetOrNewDicValue(&ages, "owl", [] { return 9; }), 3);
  _TryGetOrNewDicValue(&ages, "cat", [] { return 9; });
  EXPECT_THAT(_ToList(ages), ElementsAre(9, 3));
  EXPECT_EQ(CloneObj(ages), ages);
  // An absent dictionary gives the type's zero value, not the fallback 7.
  EXPECT_EQ(_TryGetValueSafely<Ages>(nullptr, "owl", 7), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Null Dic Error"));
}

TEST_F(CollectionsTest, SortsAndFindsPlaces) {
  const Ints sorted{1, 3, 3, 5, 8, 9, 12};
  Ints list = W_SDK::Tools::RandomSort(sorted);
  RandomSortList(list);
  EXPECT_NE(list, sorted);
  EXPECT_EQ(_OrderBy(list, std::identity()), sorted);
  // The index is that of the first element not below the value: 3 gives the first of its equals, 4
  // the place of the 5, and 13 the length.
  for (const auto& [value, index] : {std::pair{0, 0}, {3, 1}, {4, 3}, {12, 6}, {13, 7}}) {
    EXPECT_EQ(_GetIndex(sorted, value, std::identity()), index);
  }
  EXPECT_EQ(_Next(&sorted, 3, std::less()), 5);
  EXPECT_EQ(_Next(&sorted, 20, std::less()), 12);
  EXPECT_EQ(_GetIndex(Ints(), 1, std::identity()), -1);
  EXPECT_THAT(TakeErrors(), ElementsAre("ExtendFunc GetIndex orderList.Count==0"));
}

TEST_F(CollectionsTest, RandomPicksAreDistinctAndWithinBounds) {
  for (int round = 0; round < 50; ++round) {
    Ints list{1, 1, 2, 3, 3};
    // Nine are asked for, but there are three distinct values. One copy of each leaves the list.
    EXPECT_THAT(_GetRandElementAndRemove(list, 9), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(list, ElementsAre(1, 3));
    // The bounds may come in either order, and the upper one is excluded.
    EXPECT_THAT(_RandStr2Int({"5", "3"}), testing::AnyOf(3, 4));
    EXPECT_EQ(ToRandomValue(std::vector<int64_t>{123456789, 123456789}), 123456789);
  }
  EXPECT_THAT(_GetRandElement(Ints(), 2), ElementsAre());
  EXPECT_FALSE(_GetRandElement(Ints()));
  EXPECT_EQ(_GetRandElement(std::array{4}), 4);
  EXPECT_EQ(ToRandomValue(std::vector<std::string>{"1"}), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("==数组长度不够或者为空"));
}

}  // namespace
