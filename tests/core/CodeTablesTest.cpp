/*
 * Tests the lookup tables for zone types, relay types and key modes. Table positions are 1-based
 * and map to device codes. Each entry's text holds a short name and a description split by '|',
 * and a third field either names an image or repeats the text.
 */
#include <gtest/gtest.h>

#include "model/Keys.h"
#include "model/Rele.h"
#include "model/Shleif.h"
#include "text/Cp1251.h"

using namespace travo;

TEST(CodeTables, SizesAndOrder) {
    ASSERT_EQ(ShleifTypes().size(), 15u);
    ASSERT_EQ(ReleTypes().size(), 11u);
    ASSERT_EQ(KeyModes().size(), 3u);
    // Zone codes do not follow position order: position 1 is code 7, position 3 is code 16, and
    // code 13 is absent, so ShleifTypeName(13) is empty.
    const int zoneCodes[] = {7, 1, 16, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15};
    for (int pos = 1; pos <= 15; ++pos) EXPECT_EQ(ShleifTypeCode(pos), zoneCodes[pos - 1]);
    for (int pos = 1; pos <= 11; ++pos) EXPECT_EQ(ReleTypeCode(pos), pos - 1);
    for (int pos = 1; pos <= 3; ++pos) EXPECT_EQ(KeyModeCode(pos), pos - 1);
}

// Failed lookups answer differently by table: zone codes give 0, relay and key mode codes give
// 255, and every name lookup gives an empty string.
TEST(CodeTables, LookupsOutsideTheTables) {
    EXPECT_EQ(ShleifTypeName(13), "");
    EXPECT_EQ(ShleifTypeName(0), "");
    EXPECT_EQ(ShleifTypeCode(16), 0);
    EXPECT_EQ(ShleifTypeCode(0), 0);
    EXPECT_EQ(ReleTypeCode(12), 255);
    EXPECT_EQ(ReleTypeCode(0), 255);
    EXPECT_EQ(KeyModeCode(0), 255);
    EXPECT_EQ(KeyModeCode(4), 255);
    EXPECT_EQ(ReleTypeName(11), "");
    EXPECT_EQ(KeyModeName(3), "");
    EXPECT_EQ(KeyModeLabel(-1), "");
}

TEST(CodeTables, NamesDescriptionsAndLabels) {
    EXPECT_EQ(ShortName(ShleifTypeName(14)), Cp1251FromUtf8("ПАТРУЛЬ"));
    EXPECT_EQ(Description(ShleifTypeName(14)),
              Cp1251FromUtf8("- при нарушении шлейфа формируется сообщение \"ПАТРУЛЬ\""));
    EXPECT_EQ(ShortName(ShleifTypeName(3)),
              Cp1251FromUtf8("охранный без задержки, с контролем взлома"));
    // Descriptions break their lines with CR only.
    const std::string d = std::string(Description(ShleifTypeName(1)));
    EXPECT_EQ(std::count(d.begin(), d.end(), '\r'), 5);
    EXPECT_EQ(d.find('\n'), std::string::npos);
    EXPECT_EQ(ShortName(ReleTypeName(10)), Cp1251FromUtf8("ЗАМОК"));
    EXPECT_EQ(ReleTypes()[0].third, "SMS.jpg");
    EXPECT_EQ(ReleTypes()[4].third, ReleTypes()[4].text);
    EXPECT_EQ(ShleifTypes()[1].third, "GuardDelay.jpg");
    EXPECT_EQ(KeyModeLabel(0), Cp1251FromUtf8("Управление"));
    EXPECT_EQ(KeyModeLabel(2), Cp1251FromUtf8("Патруль"));
    EXPECT_EQ(ShortName(KeyModeName(1)), Cp1251FromUtf8("Принуждение"));
    // Text without '|' serves as both the short name and the description. Description cuts only at
    // the first '|', so "a|b|c" keeps "b|c".
    EXPECT_EQ(ShortName("abc"), "abc");
    EXPECT_EQ(Description("abc"), "abc");
    EXPECT_EQ(Description("a|b|c"), "b|c");
}
