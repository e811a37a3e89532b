/*
 * Drives the key-prompting load of a protected configuration with scripted answers, and records
 * what it asks and what it reports. ScriptedPrompt plays the key dialog: each Ask pops the next
 * scripted answer and notes whether the wrong-key line was showing. RecordedErrors collects the
 * error codes shown. Before each test the fixture writes three files: one protected with the key
 * "right", one plain configuration, and one whose body is not made of whole blocks. The tests pin
 * when the loader asks, when the wrong-key line shows, what becomes of the key, and when it stops
 * with or without a message.
 */
#include <gtest/gtest.h>

#include <deque>

#include "CryptoWriter.h"
#include "TempDir.h"
#include "crypto/CryptoAttempt.h"
#include "text/Cp1251.h"

using namespace travo;

namespace {

// A key prompt that answers from a script: a text is typed and OK pressed,
// nothing is cancel. It records whether the wrong-key line showed at each ask.
class ScriptedPrompt : public KeyPrompt {
public:
    explicit ScriptedPrompt(std::deque<std::optional<std::string>> answers, std::string field = {})
        : answers_(std::move(answers)), field_(std::move(field)) {}

    // BeginAttempt sets the line to shown. So a false recorded at a later ask can only come from a
    // SetWrongKeyShown(false) call in between.
    void BeginAttempt() override { wrongKey_ = true; }
    void SetWrongKeyShown(bool shown) override { wrongKey_ = shown; }
    bool FieldEmpty() const override { return field_.empty(); }
    std::optional<std::string> Ask() override {
        shownAtAsk.push_back(wrongKey_);
        if (answers_.empty()) return std::nullopt; // a test that asks too often ends here
        auto answer = answers_.front();
        answers_.pop_front();
        // Only a typed answer replaces the field text. FieldEmpty therefore sees the last text
        // typed, and a cancel leaves the field as it was.
        if (answer) field_ = *answer;
        return answer;
    }

    std::vector<bool> shownAtAsk;

private:
    std::deque<std::optional<std::string>> answers_;
    std::string field_;
    bool wrongKey_ = false;
};

class RecordedErrors : public CryptoErrorReport {
public:
    void ShowCryptoError(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

class Attempt : public testing::Test {
protected:
    void SetUp() override {
        test::CryptoFileRecipe spec;
        spec.payload = "st-30\r\n";
        spec.keyText = "right";
        path = dir.Write("c.cry", test::MakeCryptoFile(spec));
        foreign = dir.Write("f.cry", "Varnoth-X\r\n");
        // 22 + 17 bytes follow the signature line: the 22 header bytes of alias and identifier,
        // then a 17-byte body, which is not a whole number of 8-byte blocks.
        badSize = dir.Write("b.cry", Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\r\n" +
                                         std::string(22 + 17, 'x'));
    }

    bool Run(const std::string& file, std::string& key, ScriptedPrompt& prompt) {
        // Cleared so that a failed run shows an empty payload rather than whatever an earlier run
        // in the same test left.
        payload.clear();
        return CryptoLoadFromFile(file, key, prompt, errors, payload);
    }

    test::TempDir dir;
    std::string path, foreign, badSize, payload;
    RecordedErrors errors;
};

} // namespace

TEST_F(Attempt, APassedKeyIsTriedOnceWithoutAsking) {
    ScriptedPrompt prompt({});
    std::string key = "right";
    EXPECT_TRUE(Run(path, key, prompt));
    EXPECT_EQ(payload, "st-30\r\n");
    EXPECT_TRUE(prompt.shownAtAsk.empty());
    EXPECT_TRUE(errors.codes.empty());
}

TEST_F(Attempt, NoKeyAsksWithTheWrongKeyLineHidden) {
    ScriptedPrompt prompt({"right"});
    std::string key;
    EXPECT_TRUE(Run(path, key, prompt));
    EXPECT_EQ(prompt.shownAtAsk, std::vector<bool>{false});
    // The key is passed by reference and comes back holding what was typed.
    EXPECT_EQ(key, "right");
}

TEST_F(Attempt, AWrongTypedKeyAsksAgainWithTheWrongKeyLine) {
    ScriptedPrompt prompt({"wrong", "right"});
    std::string key;
    EXPECT_TRUE(Run(path, key, prompt));
    EXPECT_EQ(prompt.shownAtAsk, (std::vector<bool>{false, true}));
}

TEST_F(Attempt, AWrongPassedKeyShowsTheLineOnlyWithTextInTheField) {
    ScriptedPrompt emptyField({"right"});
    std::string key = "wrong";
    EXPECT_TRUE(Run(path, key, emptyField));
    // With a wrong passed key and an empty field, the line stays hidden. The second case puts the
    // same text in both the field and the key, and then the line shows.
    EXPECT_EQ(emptyField.shownAtAsk, std::vector<bool>{false});

    ScriptedPrompt keptField({"right"}, "previous");
    key = "previous";
    EXPECT_TRUE(Run(path, key, keptField));
    EXPECT_EQ(keptField.shownAtAsk, std::vector<bool>{true});
}

TEST_F(Attempt, ABlankEntryAsksAgainAndTheKeyComesOutAsTyped) {
    ScriptedPrompt prompt({"", "   ", "  right "});
    std::string key;
    EXPECT_TRUE(Run(path, key, prompt));
    EXPECT_EQ(prompt.shownAtAsk.size(), 3u);
    // The blank entries are asked past. The accepted key keeps its blanks as typed, though the
    // file's key has none.
    EXPECT_EQ(key, "  right ");
}

TEST_F(Attempt, CancelFailsWithoutAMessage) {
    ScriptedPrompt prompt({"wrong", std::nullopt});
    std::string key;
    EXPECT_FALSE(Run(path, key, prompt));
    // The key holds the last typed text even though the load failed.
    EXPECT_EQ(key, "wrong");
    EXPECT_TRUE(errors.codes.empty());
    EXPECT_EQ(payload, "");
}

TEST_F(Attempt, AForeignOrBadlySizedFileEndsAtOnce) {
    ScriptedPrompt noAsk({});
    std::string key = "right";
    EXPECT_FALSE(Run(foreign, key, noAsk));
    EXPECT_TRUE(noAsk.shownAtAsk.empty());
    EXPECT_FALSE(Run(badSize, key, noAsk));
    // Each failure adds exactly one code, so the list grows across the runs within this one
    // fixture.
    EXPECT_EQ(errors.codes, (std::vector<int>{CryptoNotProtected, CryptoBadSize}));

    ScriptedPrompt asksFirst({"any", "never used"});
    key.clear();
    EXPECT_FALSE(Run(foreign, key, asksFirst));
    // With no key, the loader asks before it judges the file. It asks once, the foreign file then
    // ends the load, and the second answer stays unused.
    EXPECT_EQ(asksFirst.shownAtAsk.size(), 1u);
    EXPECT_EQ(errors.codes.size(), 3u);
}

TEST(CryptoMessages, TextsOfTheErrorDialog) {
    const auto sig = CryptoErrorMessage(CryptoNotProtected);
    EXPECT_EQ(
        sig.message,
        Cp1251FromUtf8("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к "
                       "устройству") +
            std::string(41, ' ') + Cp1251FromUtf8("\"ТРАВО ВАРНОТ 18кГц 4\""));
    EXPECT_EQ(sig.recommendation, Cp1251FromUtf8("Проверьте источник файла"));
    EXPECT_EQ(CryptoErrorMessage(CryptoBadSize).message,
              Cp1251FromUtf8("Ошибка размера файла конфигурации - файл не верный "));
}
