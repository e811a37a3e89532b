#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CryptoWriter.h"
#include "Process.h"
#include "TempDir.h"
#include "files/UsersCsv.h"
#include "model/Device.h"
#include "text/ConfigWriter.h"
#include "text/Cp1251.h"
#include "text/TextLines.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace travo;
using test::RunProcess;

namespace {

// The program under test: the one built beside the tests, or another that
// TRAVO_CLI_UNDER_TEST names (a Windows build run by a wine wrapper, say).
const std::string& Cli() {
    static const std::string cli = [] {
        const char* other = std::getenv("TRAVO_CLI_UNDER_TEST");
        return std::string(other && *other ? other : TRAVO_CLI);
    }();
    return cli;
}

std::string DefaultText() {
    T_Command_DEVICE d;
    d.Reset();
    TextLines lines;
    WriteConfig(d, lines);
    return JoinLines(lines);
}

std::vector<std::string> Lines(const std::string& text) {
    return SplitLines(text);
}

[[maybe_unused]] std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whether the program under test prints: a build without Qt says it cannot.
[[maybe_unused]] bool CliPrints() {
    static const bool prints =
        RunProcess(Cli(), {"print", "none.ini", "-o", "none.pdf"}).err.find("cannot print") ==
        std::string::npos;
    return prints;
}

} // namespace

TEST(Cli, DefaultsPrintsTheDefaultTextExactly) {
    const auto r = RunProcess(Cli(), {"defaults"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, DefaultText());
    EXPECT_EQ(r.err, "");
}

TEST(Cli, NormalizeIsAReadThenWriteRoundTrip) {
    test::TempDir dir;
    const std::string defaults = DefaultText();
    const auto same = RunProcess(Cli(), {"normalize", dir.Write("d.ini", defaults)});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, defaults);

    // Loose input: LF and lone CR breaks, capitals, a comment, a last line without a break,
    // Cyrillic bytes, and a byte the code page leaves undefined.
    const std::string loose =
        "Site 12 ; from the desk\nST-30\rla2-\xC2\xF5\xEE\xE4\x98\r\nua3-*X.abc\nxo1-7";
    const auto r = RunProcess(Cli(), {"normalize", dir.Write("loose.gsm", loose)});
    ASSERT_EQ(r.exitCode, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), kConfigLines);
    EXPECT_EQ(lines[0].substr(0, 17), "Varnoth-site 12  ");
    EXPECT_EQ(lines[10], "st-30" + std::string(40, ' '));
    EXPECT_EQ(lines[15].substr(0, 9), "la2-\xC2\xF5\xEE\xE4\x98");
    EXPECT_EQ(lines[35 + 2].substr(0, 28), "ua03-*X        .ABC000000000");
    EXPECT_EQ(lines[22].substr(0, 6), "xo1-7 ");
}

TEST(Cli, ExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errHas;
    };
    test::TempDir dir;
    const std::string missing = (dir.Path() / "none.ini").string();
    const Case cases[] = {
        {{}, 64, "usage"},
        {{"frobnicate"}, 64, "usage"},
        {{"defaults", "x"}, 64, "usage"},
        {{"normalize"}, 64, "usage"},
        {{"normalize", "a", "b"}, 64, "usage"},
        {{"normalize", missing}, 66, "none.ini"},
        {{"normalize", dir.Path().string()}, 66, "cannot read"},
    };
    for (const auto& c : cases) {
        const auto r = RunProcess(Cli(), c.args);
        EXPECT_EQ(r.exitCode, c.code) << testing::PrintToString(c.args);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

namespace {

// A folder with protected files written by the tests' encryptor.
class CliCrypto : public testing::Test {
protected:
    void SetUp() override {
        test::CryptoFileRecipe spec;
        spec.payload = "Varnoth-Site\r\nst-30\r\nks1-\r\n";
        spec.keyText = Cp1251FromUtf8("Ключ 7");
        spec.alias = Cp1251FromUtf8("Склад 3   ");
        spec.ident = "0123456789AB";
        good = dir.Write("site.CRY", test::MakeCryptoFile(spec));
        plainPayload = spec.payload;
        foreign = dir.Write("foreign.cry", "Varnoth-X\r\n");
        badSize = dir.Write("size.cry", Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\r\n" +
                                            std::string(22 + 17, 'x'));
    }
    test::TempDir dir;
    std::string good, foreign, badSize, plainPayload;
    const std::string keyUtf8 = "Ключ 7";
};

} // namespace

TEST_F(CliCrypto, DecryptResultCodes) {
    struct Case {
        std::string file;
        std::string key;
        int code;
        const char* errHas;
    };
    const Case cases[] = {
        {good, keyUtf8, 0, ""},
        {good, "  " + keyUtf8 + " ", 0, ""},
        {foreign, keyUtf8, 1, "Ошибка контрольной сигнатуры"},
        {badSize, keyUtf8, 2, "Ошибка размера файла"},
        {good, "   ", 3, "empty"},
        {good, "", 3, "empty"},
        {good, "Ключ 8", 4, "(текущий ключ не верный)"},
    };
    for (const auto& c : cases) {
        const auto r = RunProcess(Cli(), {"decrypt", c.file, "--key", c.key});
        EXPECT_EQ(r.exitCode, c.code) << c.key;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(r.out, c.code == 0 ? plainPayload : "");
    }
}

TEST_F(CliCrypto, KeysFromTheCommandLineAndFromAFile) {
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key", std::string(33, 'k')}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key", std::string(32, 'k')}).exitCode, 4);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key", "ключ\xE4\xB8\xAD"}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key", "a", "--key", "b"}).exitCode, 64);
    const auto fromFile =
        RunProcess(Cli(), {"decrypt", good, "--key-file", dir.Write("key.txt", keyUtf8 + "\n")});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, plainPayload);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key-file", dir.Write("k2", keyUtf8 + "\r\n")})
                  .exitCode,
              0);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", good, "--key-file", "/no/such/key"}).exitCode, 66);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", "/no/such.cry", "--key", "k"}).exitCode, 66);
}

TEST_F(CliCrypto, NormalizeDeciphersAndCarriesTheKeyOver) {
    const auto r = RunProcess(Cli(), {"normalize", good, "--key", " " + keyUtf8});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), kConfigLines);
    EXPECT_EQ(lines[0].substr(0, 13), "Varnoth-Site ");
    // The key exactly as given, blank included, becomes key and old key.
    EXPECT_EQ(lines[2].substr(0, 12), "ks2- " + Cp1251FromUtf8("Ключ 7") + " ");
    EXPECT_EQ(lines[3].substr(0, 12), "ks1- " + Cp1251FromUtf8("Ключ 7") + " ");
    EXPECT_EQ(lines[10].substr(0, 6), "st-30 ");

    EXPECT_EQ(RunProcess(Cli(), {"normalize", good}).exitCode, 3);
    EXPECT_EQ(RunProcess(Cli(), {"normalize", good, "--key", "other"}).exitCode, 4);
    EXPECT_EQ(RunProcess(Cli(), {"normalize", foreign, "--key", "k"}).exitCode, 1);
    // A plain file is read without a key, whatever is given.
    const std::string plain = dir.Write("p.ini", "ks2-old\r\n");
    const auto p = RunProcess(Cli(), {"normalize", plain, "--key", "ignored"});
    EXPECT_EQ(Lines(p.out)[3].substr(0, 8), "ks1-old ");
}

// encrypt saves what normalize would write, protected under the key given: decrypt
// gives it back, info reads its header, and its input may itself be protected.
TEST_F(CliCrypto, EncryptSavesWhatDecryptReads) {
    const std::string plain = dir.Write("site.ini", Cp1251FromUtf8("oa-Склад\r\nst-30\r\n"));
    const std::string normalized = RunProcess(Cli(), {"normalize", plain}).out;
    ASSERT_FALSE(normalized.empty());
    const std::string out = (dir.Path() / "out.cry").string();
    for (const std::string& input : {plain, good}) {
        // A protected input is read with the key it is saved under.
        const auto r = RunProcess(Cli(), {"encrypt", input, "--key", keyUtf8, "-o", out});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto back = RunProcess(Cli(), {"decrypt", out, "--key", keyUtf8});
        EXPECT_EQ(back.exitCode, 0) << back.err;
        const auto again = RunProcess(Cli(), {"normalize", input, "--key", keyUtf8});
        EXPECT_EQ(back.out, again.out) << input;
        EXPECT_EQ(RunProcess(Cli(), {"decrypt", out, "--key", "другой"}).exitCode, 4);
    }
    RunProcess(Cli(), {"encrypt", plain, "--key", "k", "-o", out});
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", out, "--key", "k"}).out, normalized);
    EXPECT_EQ(RunProcess(Cli(), {"info", out}).out, "Склад     \t0000-0000-0000\n");
    // To standard output: the same text, its filler another.
    const auto piped = RunProcess(Cli(), {"encrypt", plain, "--key", "k", "-o", "-"});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.out.substr(0, 20), Cp1251FromUtf8("ТРАВО Варнот 18кГц 4"));
    const std::string pipedFile = dir.Write("piped.cry", piped.out);
    EXPECT_EQ(RunProcess(Cli(), {"decrypt", pipedFile, "--key", "k"}).out, normalized);

    const std::string notes = dir.Write("notes.ini", "hello\r\n");
    struct Refusal {
        std::vector<std::string> args;
        int code;
    };
    const Refusal refusals[] = {
        {{"encrypt", plain, "--key", "k"}, 64},               // no -o
        {{"encrypt", plain, "-o", out}, 64},                  // no key
        {{"encrypt", plain, "--key", "   ", "-o", out}, 64},  // a blank key
        {{"encrypt", foreign, "--key", "k", "-o", out}, 1},   // .cry, not protected
        {{"encrypt", notes, "--key", "k", "-o", out}, 65},    // no configuration
        {{"encrypt", good, "--key", "другой", "-o", out}, 4}, // its own key is another
        {{"encrypt", (dir.Path() / "none.ini").string(), "--key", "k", "-o", out}, 66},
    };
    for (const Refusal& r : refusals) {
        const auto run = RunProcess(Cli(), r.args);
        EXPECT_EQ(run.exitCode, r.code) << r.args[1] << " " << run.err;
    }
}

TEST_F(CliCrypto, InfoShowsAliasAndIdentifier) {
    const auto r = RunProcess(Cli(), {"info", good});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Склад 3   \t0123-4567-89AB\n"); // readable text: UTF-8
    const auto plain = RunProcess(Cli(), {"info", foreign});
    EXPECT_EQ(plain.exitCode, 65);
    EXPECT_EQ(plain.out, "");
    EXPECT_NE(plain.err.find("not a protected configuration"), std::string::npos);
    // The signature with a header cut short: what the file list shows of it.
    EXPECT_EQ(RunProcess(Cli(), {"info", badSize}).out.substr(0, 1), "x");
    // A header cut short, or with nothing behind it, is a bad size as decrypt says.
    const std::string signature = Cp1251FromUtf8("ТРАВО Варнот 18кГц 4") + "\r\n";
    for (const std::string& rest :
         {std::string(), std::string("AB"), std::string(21, 'h'), std::string(22, 'h')}) {
        const std::string cut = dir.Write("short.cry", signature + rest);
        const auto info = RunProcess(Cli(), {"info", cut});
        EXPECT_EQ(info.exitCode, 2) << rest.size();
        EXPECT_EQ(info.out, "") << rest.size();
        EXPECT_NE(info.err.find("Ошибка размера файла"), std::string::npos) << info.err;
        EXPECT_EQ(RunProcess(Cli(), {"decrypt", cut, "--key", "k"}).exitCode, 2) << rest.size();
    }
    // One byte of body is enough for info: it reads the header alone.
    const std::string oneByte = dir.Write("one.cry", signature + std::string(22, 'h') + "b");
    EXPECT_EQ(RunProcess(Cli(), {"info", oneByte}).exitCode, 0);
    EXPECT_EQ(RunProcess(Cli(), {"info", "/no/such.cry"}).exitCode, 66);
    EXPECT_EQ(RunProcess(Cli(), {"info", good, "--key", "k"}).exitCode, 64);
}

TEST_F(CliCrypto, CheckReportsFaultsInValidationOrder) {
    const std::string faulty = dir.Write("f.ini", "el-0\r\nks1-k\r\n!!-12\r\nlm2-1.0\r\n"
                                                  "ua3-.1\r\nua9-.1\r\nrm2-3.999\r\n");
    const auto r = RunProcess(Cli(), {"check", faulty});
    EXPECT_EQ(r.exitCode, 1);
    // el-0 reads as 90 (its minimum is 1), and lm2's zero delay is filled by the unload.
    EXPECT_EQ(r.out, "Ключи\tДля двух или более пользователей заданы одинаковые коды управления\t"
                     "Следует удалить дублирующиеся коды управления\n"
                     "Общие\tПароль администратора должен иметь длину 5 символов\t"
                     "Введите 5 символов пароля администратора\n");

    const std::string clean = dir.Write("c.ini", "ks1-k\r\n");
    const auto ok = RunProcess(Cli(), {"check", clean});
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out, "");

    // The protected file names no key: the key that opened it passes the key rule.
    EXPECT_EQ(RunProcess(Cli(), {"check", good, "--key", keyUtf8}).exitCode, 0);
    EXPECT_EQ(RunProcess(Cli(), {"check", foreign, "--key", "k"}).exitCode, 65);
    EXPECT_EQ(RunProcess(Cli(), {"check", "/no/such.ini"}).exitCode, 66);
}

#if defined(TRAVO_CLI_PRINTS)

// The printed form as a PDF, made without a display: its text holds the labels and
// every user.

// "-o -" writes the PDF to standard output; codes are printed only with --codes.
TEST(CliPrint, ToStandardOutputAndCodesOnlyWhenAsked) {
    if (!CliPrints()) GTEST_SKIP() << "the program under test cannot print";
    test::TempDir dir;
    T_Command_DEVICE d;
    d.Reset();
    d.SetKeyCode(9, "ABCDEF");
    d.SetPassword("24680");
    TextLines text;
    WriteConfig(d, text);
    const std::string in = dir.Write("site.ini", JoinLines(text));
    const auto piped = RunProcess(Cli(), {"print", in, "-o", "-"});
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out.rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "-"));
    for (const bool codes : {false, true}) {
        const std::string out = (dir.Path() / (codes ? "with.pdf" : "without.pdf")).string();
        std::vector<std::string> args = {"print", in, "-o", out};
        if (codes) args.push_back("--codes");
        ASSERT_EQ(RunProcess(Cli(), args).exitCode, 0);
        const auto shown = RunProcess("pdftotext", {out, "-"});
#if defined(_WIN32)
        if (shown.exitCode == -1) // it could not be started
            GTEST_SKIP() << "no pdftotext among this system's programs: the Linux suite reads the "
                            "Windows program's form back (scripts/test-windows.sh)";
#endif
        EXPECT_EQ(shown.out.find("ABCDEF000000") != std::string::npos, codes);
        EXPECT_EQ(shown.out.find("24680") != std::string::npos, codes);
    }
}

TEST(CliPrint, APdfOfTheWholeForm) {
    if (!CliPrints()) GTEST_SKIP() << "the program under test cannot print";
    test::TempDir dir;
    const std::string in = dir.Write("site.ini", DefaultText());
    const std::string out = (dir.Path() / "form.pdf").string();
    const auto r = RunProcess(Cli(), {"print", in, "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto text = RunProcess("pdftotext", {"-layout", out, "-"});
#if defined(_WIN32)
    // -1: it could not be started.
    if (text.exitCode == -1)
        GTEST_SKIP() << "no pdftotext among this system's programs: the Linux suite reads the "
                        "Windows program's form back (scripts/test-windows.sh)";
#endif
    ASSERT_EQ(text.exitCode, 0);
    for (const char* label :
         {"Конфигурация устройства:", "Сигнализация и индикация:", "Задержки на выход разделов",
          "Шлейфы:", "Реле:", "Ключи:", "Дата печати:", "Подпись:"})
        EXPECT_NE(text.out.find(label), std::string::npos) << label;
    for (int u = 1; u <= 250; ++u) {
        std::string number = std::to_string(u);
        number.insert(0, 3 - number.size(), '0');
        EXPECT_NE(text.out.find("\n" + number + " "), std::string::npos) << number;
    }
}

TEST(CliPrint, PageSizesKeysAndFailures) {
    if (!CliPrints()) GTEST_SKIP() << "the program under test cannot print";
    test::TempDir dir;
    const std::string in = dir.Write("site.ini", DefaultText());
    const std::string out = (dir.Path() / "f.pdf").string();
    struct Case {
        std::vector<std::string> args;
        int exit;
        bool written;
    } const cases[] = {
        {{"print", in, "-o", out, "--page-size", "letter"}, 0, true},
        {{"print", in, "-o", out, "--page-size", "A10"}, 64, false}, // too small
        {{"print", in, "-o", out, "--page-size", "B99"}, 64, false},
        {{"print", in}, 64, false},
        {{"print", (dir.Path() / "none.ini").string(), "-o", out}, 66, false},
        {{"print", in, "-o", (dir.Path() / "gone" / "f.pdf").string()}, 73, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(out);
        const auto r = RunProcess(Cli(), c.args);
        EXPECT_EQ(r.exitCode, c.exit) << c.args.back() << r.err;
        EXPECT_EQ(std::filesystem::exists(out), c.written) << c.args.back();
    }
    const auto small = RunProcess(Cli(), {"print", in, "-o", out, "--page-size", "A10"});
    EXPECT_NE(small.err.find("A10 is too small"), std::string::npos) << small.err;
    // A5 is narrower than the widest table: refused, saying what the form needs,
    // never printed cut off.
    std::filesystem::remove(out);
    const auto a5 = RunProcess(Cli(), {"print", in, "-o", out, "--page-size", "A5"});
    EXPECT_EQ(a5.exitCode, 64);
    EXPECT_NE(a5.err.find("the page A5 is too small for the form: it needs "), std::string::npos)
        << a5.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    // The names the print dialog shows are taken as its keys are.
    for (const char* shown : {"Letter / ANSI A", "letter", "Legal", "A3", "a4"})
        EXPECT_EQ(RunProcess(Cli(), {"print", in, "-o", out, "--page-size", shown}).exitCode, 0)
            << shown;
    // --help lists the papers that take the form; A5 is not among them.
    const auto help = RunProcess(Cli(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const auto papers = help.out.substr(help.out.find("papers for print"));
    EXPECT_NE(papers.find(" A4"), std::string::npos) << help.out;
    EXPECT_NE(papers.find(" Letter"), std::string::npos) << help.out;
    EXPECT_EQ(papers.find(" A5 "), std::string::npos) << help.out;

    test::CryptoFileRecipe recipe;
    recipe.keyText = "Key 5";
    recipe.payload = "st-77\r\n";
    const std::string cry = dir.Write("p.cry", test::MakeCryptoFile(recipe));
    EXPECT_EQ(RunProcess(Cli(), {"print", cry, "-o", out, "--key", "Key 5"}).exitCode, 0);
    EXPECT_EQ(RunProcess(Cli(), {"print", cry, "-o", out, "--key", "wrong"}).exitCode, 4);
}

#endif // TRAVO_CLI_PRINTS

#if !defined(_WIN32) // cases that need a POSIX shell and its devices

namespace {

// A program named by TRAVO_CLI_UNDER_TEST may be one for another system, to which
// this system's special paths (/dev/stdin) mean nothing.
bool ForeignCli() {
    return Cli() != TRAVO_CLI;
}

// Runs the tool through the shell, for redirections and pipes: $0 is the tool,
// $1 a file of the test's.
test::ProcessResult Shell(const std::string& script, const std::string& file = {}) {
    return RunProcess("/bin/sh", {"-c", script, Cli(), file});
}

} // namespace

// Whatever is given as FILE, key or output: a clear message and a documented exit
// code, never a hang, a crash or memory without bound.
TEST_F(CliCrypto, BadInputIsRefusedInWords) {
    struct Case {
        const char* name;
        std::string script;
        std::string file;
        int code;
        const char* errHas;
    };
    const std::string defaults = dir.Write("d.ini", DefaultText());
    const std::string big = dir.Write("big.ini", std::string((1 << 20) + 1, '\n'));
    const std::string unreadable = dir.Write("locked.ini", "st-30\r\n");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    const bool rootReads = std::ifstream(unreadable).good(); // the superuser reads anything
    const Case cases[] = {
        {"a folder", "\"$0\" normalize \"$1\"", dir.Path().string(), 66, "a folder"},
        {"an endless device", "\"$0\" normalize /dev/zero", "", 65, "larger than 1 MiB"},
        {"random bytes without end", "\"$0\" check /dev/urandom", "", 65, "larger than 1 MiB"},
        {"a file over 1 MiB", "\"$0\" normalize \"$1\"", big, 65, "larger than 1 MiB"},
        {"info of an endless device", "\"$0\" info /dev/zero", "", 65, "not a protected"},
        {"a key file without end", "\"$0\" decrypt \"$1\" --key-file /dev/zero", good, 64,
         "too long"},
        {"an empty key file", "\"$0\" decrypt \"$1\" --key-file /dev/null", good, 3, "empty"},
        {"a NUL in the key file",
         "k=\"$(dirname \"$1\")/k\"; printf 'a\\000b' > \"$k\"; \"$0\" decrypt \"$1\" --key-file "
         "\"$k\"",
         good, 64, "key prompt"},
        {"a line break in the key", "\"$0\" normalize \"$1\" --key \"$(printf 'a\\nb')\"", good, 64,
         "key prompt"},
        {"a semicolon in the key", "\"$0\" normalize \"$1\" --key 'a;b'", good, 64, "key prompt"},
        {"a dollar in the key", "\"$0\" normalize \"$1\" --key 'a$b'", good, 64, "key prompt"},
        {"output to a full disk", "\"$0\" defaults >/dev/full", "", 74, "cannot write"},
        {"output closed", "\"$0\" normalize \"$1\" >&-", defaults, 74, "cannot write"},
        {"a reader gone", "(sleep 0.3; \"$0\" defaults; echo $? >&2) | true", "", 0, "74"},
        {"check into a full disk", "\"$0\" check \"$1\" >/dev/full", defaults, 74, "cannot write"},
        {"- is standard input, not a file of that name",
         "cd \"$(dirname \"$1\")\" && cp \"$1\" ./- && \"$0\" info - </dev/null", good, 65,
         "standard input"},
    };
    for (const Case& c : cases) {
        const auto r = Shell(c.script, c.file);
        EXPECT_EQ(r.exitCode, c.code) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << c.name << ": " << r.err;
    }
    if (!rootReads) {
        const auto r = RunProcess(Cli(), {"normalize", unreadable});
        EXPECT_EQ(r.exitCode, 66);
        EXPECT_NE(r.err.find("cannot read"), std::string::npos);
    }
}

// A protected file is read once: from a pipe it deciphers as from a file.
TEST_F(CliCrypto, StandardInputIsReadOnce) {
    const std::string key = "--key '" + keyUtf8 + "'";
    const auto decrypt = Shell("cat \"$1\" | \"$0\" decrypt - " + key, good);
    EXPECT_EQ(decrypt.exitCode, 0) << decrypt.err;
    EXPECT_EQ(decrypt.out, plainPayload);
    if (!ForeignCli()) {
        const auto devStdin = Shell("cat \"$1\" | \"$0\" decrypt /dev/stdin " + key, good);
        EXPECT_EQ(devStdin.exitCode, 0) << devStdin.err;
        EXPECT_EQ(devStdin.out, plainPayload);
    }
    // Without a name, the first line tells a protected text from a plain one.
    const auto fromFile = RunProcess(Cli(), {"normalize", good, "--key", keyUtf8});
    const auto piped = Shell("cat \"$1\" | \"$0\" normalize - " + key, good);
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, fromFile.out);
    const auto plain = Shell("\"$0\" defaults | \"$0\" normalize -");
    EXPECT_EQ(plain.out, DefaultText());
    const auto info = Shell("\"$0\" info - < \"$1\"", good);
    EXPECT_EQ(info.out, "Склад 3   \t0123-4567-89AB\n");
    // A FIFO is opened once; a second read would wait for a writer for ever.
    const auto fifo = Shell("f=\"$(dirname \"$1\")/fifo\"; mkfifo \"$f\" && "
                            "{ cat \"$1\" > \"$f\" 2>/dev/null & } && \"$0\" decrypt \"$f\" " +
                                key,
                            good);
    EXPECT_EQ(fifo.exitCode, 0) << fifo.err;
    EXPECT_EQ(fifo.out, plainPayload);
}

// -o writes what the path finally names, through links, and never replaces what
// is no regular file: a device or a pipe stays as it is and the run fails (73).
TEST_F(CliCrypto, OutputsGoThroughLinksAndNeverReplaceADevice) {
    namespace fs = std::filesystem;
    const std::string config = dir.Write("c.ini", DefaultText());
    const std::string table = dir.Write("u.csv", "9;Nina;;;\n");
    struct Command {
        const char* name;
        std::vector<std::string> args; // the output follows
        bool needsPrint;
    } const commands[] = {
        {"users-import", {"users-import", config, table, "-o"}, false},
        {"print", {"print", config, "-o"}, true},
    };
    for (const Command& c : commands) {
        if (c.needsPrint && !CliPrints()) continue;
        const fs::path target = dir.Path() / (std::string(c.name) + "-target");
        const fs::path link = dir.Path() / (std::string(c.name) + "-link");
        dir.Write(target.filename().string(), "old");
        fs::create_symlink(target.filename(), link);
        auto args = c.args;
        args.push_back(link.string());
        const auto r = RunProcess(Cli(), args);
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err;
        // Links, pipes and devices are this system's: a Windows program under wine sees
        // a link as the file it names, and replaces it as a file.
        if (ForeignCli()) continue;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_NE(ReadFile(target), "old") << c.name;

        const fs::path fifo = dir.Path() / (std::string(c.name) + "-pipe");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        std::vector<fs::path> special = {fifo};
        const fs::path node = dir.Path() / (std::string(c.name) + "-null");
        if (geteuid() == 0 && mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            special.push_back(node);
        for (const fs::path& s : special) {
            args.back() = s.string();
            const auto refused = RunProcess(Cli(), args);
            EXPECT_EQ(refused.exitCode, 73) << c.name << " " << s;
            EXPECT_NE(refused.err.find("not a regular file"), std::string::npos) << refused.err;
            EXPECT_FALSE(fs::is_regular_file(s)) << c.name << " " << s;
        }
    }
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// disks lists what the disk chooser lists; write refuses a disk it does not list,
// after the configuration's own check.
TEST_F(CliCrypto, WriteChecksFirstThenTheDisk) {
    const auto listed = RunProcess(Cli(), {"disks"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    T_Command_DEVICE d;
    d.Reset();
    const std::string faulty = dir.Write("faulty.ini", JoinLines([&] {
                                             TextLines t;
                                             WriteConfig(d, t);
                                             return t;
                                         }()));
    const auto checked = RunProcess(Cli(), {"write", faulty, "--to", dir.Path().string()});
    EXPECT_EQ(checked.exitCode, 65) << checked.err;
    d.SetCryptoKey("key");
    TextLines t;
    WriteConfig(d, t);
    const std::string clean = dir.Write("clean.ini", JoinLines(t));
    const auto refused = RunProcess(Cli(), {"write", clean, "--to", dir.Path().string()});
    EXPECT_EQ(refused.exitCode, 69) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "clock.txt"));
}

// The comparison misses nothing the panel's file would hold differently, and the
// commands that act on a configuration refuse a file that is none.
TEST_F(CliCrypto, DiffSeesWhatThePagesCannotShowAndRefusesWhatIsNoConfiguration) {
    const struct {
        const char* a;
        const char* b;
        const char* has;
    } cases[] = {
        {"lm1-1.30\r\nlm4-1.30\r\nzn1-1,4\r\nzn2-4\r\n",
         "lm1-1.30\r\nlm4-1.30\r\nzn1-1,4\r\nzn2-1\r\n", "Шлейф 4: раздел\t1-2\t1"},
        {"sz-9\r\nuz1-1,5\r\nzn2-11\r\n", "sz-\r\nuz1-1\r\nzn2-\r\n",
         "Раздел 2: шлейфы (в файле)\t11"},
        {"ua3-*Petrov12345\r\n", "ua3-*Petrov123\r\n", "Petrov12345\tPetrov123"},
    };
    for (const auto& c : cases) {
        const auto r =
            RunProcess(Cli(), {"diff", dir.Write("a.ini", c.a), dir.Write("b.ini", c.b)});
        EXPECT_EQ(r.exitCode, 1) << c.a;
        EXPECT_NE(r.out.find(c.has), std::string::npos) << r.out;
    }
    const std::string photo = dir.Write("photo.jpg", "\xFF\xD8\xFF\xE0 JFIF not a panel's file");
    const std::string config = dir.Write("c.ini", DefaultText());
    const std::string table = dir.Write("t.csv", "1;a;;;1\n");
    const std::string out = (dir.Path() / "out").string();
    const std::vector<std::vector<std::string>> refused = {
        {"diff", photo, config},
        {"diff", config, photo},
        {"users-export", photo},
        {"users-import", photo, table, "-o", out},
        {"write", photo, "--to", dir.Path().string()},
    };
    for (const auto& args : refused) {
        const auto r = RunProcess(Cli(), args);
        EXPECT_EQ(r.exitCode, 65) << args[0] << " " << args[1];
        EXPECT_NE(r.err.find("holds no configuration"), std::string::npos) << r.err;
        auto forced = args;
        forced.push_back("--force");
        // Read anyway (write then refuses the defaults it read for their faults).
        EXPECT_EQ(RunProcess(Cli(), forced).err.find("holds no configuration"), std::string::npos)
            << args[0];
    }
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

// An import that would give two users one code refuses the rows that would, and
// the file it writes passes the checks' duplicate test; a refusal that cannot be
// said fails the run.
TEST_F(CliCrypto, AnImportNeverWritesADuplicateAndSaysItsRefusals) {
    T_Command_DEVICE d;
    d.Reset();
    d.SetCryptoKey("key");
    d.SetKeyCode(2, "FF0000000000");
    d.SetKeyCode(3, "CBA987654321");
    TextLines text;
    WriteConfig(d, text);
    const std::string config = dir.Write("c.ini", JoinLines(text));
    const std::string table =
        dir.Write("t.csv", "1;Petrov;;FF0000000000;1\n2;Ivanov;;CBA987654321;1\n");
    const std::string out = (dir.Path() / "out.ini").string();
    const auto r = RunProcess(Cli(), {"users-import", config, table, "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 1: код уже у пользователя 2"), std::string::npos) << r.err;
    const auto check = RunProcess(Cli(), {"check", out});
    EXPECT_EQ(check.exitCode, 0) << check.out;
    const auto closed =
        Shell("\"$0\" users-import \"$1\" " + table + " -o " + out + " 2>&-", config);
    EXPECT_EQ(closed.exitCode, 74);
}

#endif // !_WIN32

// diff: one UTF-8 line a changed setting; 0 equal, 1 different, as the other commands
// otherwise. A protected file is compared by what it holds.
TEST_F(CliCrypto, DiffListsTheChangedSettings) {
    const std::string a = dir.Write("a.ini", DefaultText());
    T_Command_DEVICE changed;
    changed.Reset();
    changed.SetSirena(30);
    changed.SetShleifType(2, 8);
    changed.SetKeyCode(17, "1A2B");
    TextLines text;
    WriteConfig(changed, text);
    const std::string b = dir.Write("b.ini", JoinLines(text));
    const auto r = RunProcess(Cli(), {"diff", a, b});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const auto lines = Lines(r.out);
    // Compared as the editor stores them: a zone that comes into use joins partition 1.
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(lines[0], "Индикация\tВремя работы сирены\t90 сек.\t30 сек.");
    EXPECT_EQ(lines[1].substr(0, lines[1].find('\t', lines[1].find('\t') + 1)),
              "Шлейфы\tШлейф 2: тип");
    EXPECT_EQ(lines[2], "Шлейфы\tШлейф 2: раздел\tнет раздела\t1");
    EXPECT_EQ(lines[3], "Ключи\tПользователь 17: код\t(пусто)\t1A2B00000000");

    const auto same = RunProcess(Cli(), {"diff", a, a});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
    const auto fromProtected = RunProcess(Cli(), {"diff", good, b, "--key", keyUtf8});
    EXPECT_EQ(fromProtected.exitCode, 1) << fromProtected.err;
    EXPECT_NE(fromProtected.out.find("Ключ шифрования конфигурации\t"), std::string::npos);
    EXPECT_EQ(RunProcess(Cli(), {"diff", good, b, "--key", "wrong"}).exitCode, 4);
    EXPECT_EQ(RunProcess(Cli(), {"diff", a}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"diff", a, b, a}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"diff", a, "/no/such.ini"}).exitCode, 66);
}

// The users out as a table and in from one; refused rows on stderr with exit 1, the
// configuration written with the rows that were taken.
TEST_F(CliCrypto, UsersToATableAndBack) {
    T_Command_DEVICE d;
    d.Reset();
    d.SetKeyName(3, "Ivan");
    d.SetKeyCode(3, "1A2B");
    TextLines text;
    WriteConfig(d, text);
    const std::string config = dir.Write("c.ini", JoinLines(text));

    const auto without = RunProcess(Cli(), {"users-export", config});
    EXPECT_EQ(without.exitCode, 0) << without.err;
    EXPECT_EQ(without.out, ExportUsersCsv(d, false));
    const auto with = RunProcess(Cli(), {"users-export", config, "--codes"});
    EXPECT_EQ(with.out, ExportUsersCsv(d, true));

    const std::string table = dir.Write("u.csv", "7;Petrov;2;ab;2-3\n8;X;boss;;\n");
    const std::string out = (dir.Path() / "out.ini").string();
    const auto imported = RunProcess(Cli(), {"users-import", config, table, "-o", out});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_NE(imported.err.find("line 2: режим «boss» неизвестен"), std::string::npos)
        << imported.err;
    const auto back = RunProcess(Cli(), {"users-export", out, "--codes"});
    EXPECT_NE(back.out.find("\r\n7;Petrov;Патруль;\"=\"\"AB0000000000\"\"\";\"=\"\"2-3\"\"\"\r\n"),
              std::string::npos);
    EXPECT_NE(
        back.out.find("\r\n3;Ivan;Постановка/Снятие;\"=\"\"1A2B00000000\"\"\";\"=\"\"1\"\"\"\r\n"),
        std::string::npos);
    EXPECT_NE(back.out.find("\r\n8;;"), std::string::npos); // the refused row changed nothing

    const std::string clean = dir.Write("ok.csv", "9;Nina;;;\n");
    EXPECT_EQ(RunProcess(Cli(), {"users-import", config, clean, "-o", out}).exitCode, 0);
    EXPECT_EQ(RunProcess(Cli(), {"users-import", config, clean}).exitCode, 64);
    EXPECT_EQ(RunProcess(Cli(), {"users-import", config, "/no/such.csv", "-o", out}).exitCode, 66);
    const std::string folder = (dir.Path() / "no" / "out.ini").string();
    EXPECT_EQ(RunProcess(Cli(), {"users-import", config, clean, "-o", folder}).exitCode, 73);
}
