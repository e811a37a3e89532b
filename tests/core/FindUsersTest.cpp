#include <gtest/gtest.h>

#include "model/Device.h"
#include "rules/FindUsers.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

T_Command_DEVICE Users() {
    T_Command_DEVICE d;
    // Defaults put every user in partition 1: start from nobody anywhere.
    for (int u = 1; u <= kUsers; ++u) d.SetKeyParts(u, PartSet{});
    d.SetKeyName(3, Cp1251FromUtf8("Склад"));
    d.SetKeyName(12, Cp1251FromUtf8("склад 2"));
    d.SetKeyName(120, Cp1251FromUtf8("Офис 12"));
    d.SetKeyName(250, Cp1251FromUtf8("СКЛАДСКОЙ"));
    d.SetKeyCode(7, "1A2B00000000");
    d.SetKeyCode(8, "000000000000");
    d.SetKeyParts(5, PartSet{2, 3});
    d.SetKeyParts(120, PartSet{2});
    return d;
}

} // namespace

TEST(FindUsers, MatchesNumbersAliasesPartitionsAndShownCodes) {
    const T_Command_DEVICE d = Users();
    struct Case {
        const char* query;
        bool codes;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"склад", false, {3, 12, 250}}, // any letter case, anywhere in the alias
        {"  СКЛАД ", false, {3, 12, 250}},
        {"12", false, {12, 120}}, // the number, and an alias that holds it
        {"250", false, {250}},
        {"251", false, {}},
        {"0", false, {}},
        {"р 2", false, {5, 120}},
        {"Р2", false, {5, 120}},
        {"раздел 3", false, {5}},
        {"разд. 2", false, {5, 120}},
        {"р 5", false, {}},  // no such partition, and no alias holds it
        {"1a2b", false, {}}, // codes are not searched while hidden
        {"1a2b", true, {7}},
        {"0", true, {}}, // the zeros that fill a code up are no part of it
        {"", true, {}},
        {"   ", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindUsers(d, Cp1251FromUtf8(c.query), c.codes), c.expected) << c.query;
    }
}

TEST(FindUsers, ANumberAskedIsAUsersNumber) {
    struct Case {
        const char* query;
        int number;
    };
    const Case cases[] = {{"1", 1},    {" 250 ", 250}, {"007", 7}, {"0", 0},  {"251", 0},
                          {"1000", 0}, {"12a", 0},     {"", 0},    {"р 2", 0}};
    for (const Case& c : cases) EXPECT_EQ(UserNumberAsked(c.query), c.number) << c.query;
}

TEST(FindUsers, StepsRoundTheMatches) {
    const std::vector<int> m = {3, 12, 250};
    struct Case {
        int from, next, previous;
    };
    const Case cases[] = {{0, 3, 250}, {3, 12, 250}, {4, 12, 3}, {12, 250, 3}, {250, 3, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextMatch(m, c.from), c.next) << c.from;
        EXPECT_EQ(PreviousMatch(m, c.from), c.previous) << c.from;
    }
    EXPECT_EQ(NextMatch({}, 5), 0);
    EXPECT_EQ(PreviousMatch({}, 5), 0);
    EXPECT_EQ(NextMatch({7}, 7), 7);
}
