/*
 * Checks that writing a configuration and reading it back keeps it. Text writes through
 * WriteConfig into lines and joins them, and ReadBack loads a text into a fresh device. The checks
 * cover the defaults, a rich configuration with special keys and partitions, every style of line
 * break, and odd first lines. FirstDifference keeps failure messages down to the one line that
 * differs.
 */
#include <gtest/gtest.h>

#include "RichConfig.h"
#include "files/ConfigLoad.h"
#include "text/ConfigWriter.h"
#include "text/TextLines.h"

using namespace travo;

namespace {

std::string Text(const T_Command_DEVICE& d) {
    TextLines lines;
    WriteConfig(d, lines);
    return JoinLines(lines);
}

T_Command_DEVICE ReadBack(const std::string& text) {
    T_Command_DEVICE d;
    LoadConfigText(d, text);
    return d;
}

// The first line in which two texts differ, or nothing: a whole text in a
// failure message would hide the line that matters.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const TextLines x = SplitLines(a), y = SplitLines(b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "<none>", r = i < y.size() ? y[i] : "<none>";
        if (l != r) return "line " + std::to_string(i + 1) + ": '" + l + "' / '" + r + "'";
    }
    return {};
}

} // namespace

TEST(RoundTrip, DefaultConfigurationReadsBackToItself) {
    T_Command_DEVICE d;
    d.Reset();
    const std::string text = Text(d);
    const T_Command_DEVICE back = ReadBack(text);
    EXPECT_EQ(Text(back), text);
    // Values, texts and lists too; only the reader's item counts differ.
    for (int k = 0; k < kCommandKinds; ++k) {
        for (size_t j = 0; j < d.Commands(k).size(); ++j) {
            T_Command a = d.Commands(k)[j], b = back.Commands(k)[j];
            // The counts are copied from the original before the compare, so equality checks
            // everything else.
            b.SetItemCount(a.GetItemCount());
            EXPECT_EQ(a, b) << "kind " << k << " position " << j;
        }
    }
}

TEST(RoundTrip, RichConfigurationWritesTheSameTextAfterReading) {
    const T_Command_DEVICE rich = test::RichConfig();
    const std::string text = Text(rich);
    const T_Command_DEVICE back = ReadBack(text);
    EXPECT_EQ(Text(back), text);
    EXPECT_EQ(back.GetVersion(), rich.GetVersion());
    EXPECT_EQ(back.GetCryptoKey(), rich.GetCryptoKey());
    EXPECT_EQ(back.GetKeyName(100), rich.GetKeyName(100));
    EXPECT_EQ(back.GetKeyType(101), 2);
    EXPECT_EQ(back.GetKeyCode(250), rich.GetKeyCode(250));
    // Key 7's code comes back as twelve stars, the masked form.
    EXPECT_EQ(back.GetKeyCode(7), std::string(12, '*'));
    EXPECT_EQ(back.GetKeyCode(8), "0000000000FF");
    EXPECT_EQ(back.GetKeyParts(10), PartSet{2});
    EXPECT_EQ(back.GetShleifPart(2), 4);
    EXPECT_EQ(back.GetShleifPart(3), 0);
    EXPECT_EQ(back.GetSirenaParts(), (PartSet{1, 3, 4}));
}

TEST(RoundTrip, LineBreaksOfAnyKindReadTheSame) {
    const std::string text = Text(test::RichConfig());
    std::string lf, cr;
    // The first loop drops every CR and the second every LF, giving the reader LF-only and CR-only
    // variants of the same text.
    for (char c : text) {
        if (c == '\r') continue;
        lf += c;
    }
    for (char c : text) {
        if (c == '\n') continue;
        cr += c;
    }
    for (const std::string* variant : {&lf, &cr}) {
        // Each variant goes through SplitLines and JoinLines before reading, and must write the
        // original CR LF text again.
        EXPECT_EQ(Text(ReadBack(JoinLines(SplitLines(*variant)))), text);
    }
}

// What the writer makes of any text reads back to the same text: normalizing twice
// changes nothing, whatever the first line held.
TEST(RoundTrip, TheWritersTextIsAFixedPoint) {
    const std::string longHeader(50, 'V');
    // The inputs put a long header before a command on one line, on its own line, after a command,
    // or after empty lines.
    const std::string inputs[] = {
        longHeader + " st-30\r\n",
        longHeader + "\r\nst-30\r\n",
        std::string(44, 'V') + " 7 st-30\r\n",
        "V 1.2 - 3, x ez-2 st-5\r\n",
        "st-30 " + longHeader + "\r\n",
        "ez-0\r\n",
        "\r\n\r\n" + longHeader + "\r\n",
    };
    for (const std::string& input : inputs) {
        const std::string once = Text(ReadBack(input));
        EXPECT_EQ(FirstDifference(Text(ReadBack(once)), once), "") << input;
    }
}
