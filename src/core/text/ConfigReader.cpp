/*
 * Parses configuration text into a T_Command_DEVICE. ReadConfig pulls lexemes from a TLexPipe and
 * gathers the first non-empty line, up to any command on it, as a header. Each word matching a
 * command mnemonic plus instance number starts a command, whose values LineReader reads into one
 * shared T_Command buffer according to the kind's two value formats. Only when both values read
 * does ApplyCommand replace out-of-range integers with defaults, normalise user key codes and copy
 * the buffer into the device's slot. Lexemes that start no command are skipped, and a failed value
 * read returns its lexeme to the pipe so the loop resumes there.
 */
#include "text/ConfigReader.h"

#include <algorithm>
#include <array>

#include "model/Catalogue.h"
#include "model/Keys.h"

namespace travo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// With controlsToo, every byte up to 0x20 (tab, CR and the like) is trimmed, otherwise only
// spaces; the unsigned cast keeps bytes from 0x80 up, such as Cyrillic letters, from counting as
// blanks.
std::string Trim(const std::string& s, bool controlsToo) {
    auto blank = [controlsToo](char c) {
        return controlsToo ? static_cast<unsigned char>(c) <= ' ' : c == ' ';
    };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The value routines of one reading; each that fails pushes its last lexeme back.
class LineReader {
public:
    // Holds references only: the pipe, lexeme and buffer must outlive it, and every routine
    // overwrites the shared lexeme.
    LineReader(TLexPipe& pipe, TLexema& lex, T_Command& buf) : pipe_(pipe), lex_(lex), buf_(buf) {}

    // Formats other than Integer, FreeText and List are read as a word.
    bool Value1(ValueFormat f) {
        switch (f) {
        case ValueFormat::Integer: return Int();
        case ValueFormat::FreeText: return Text();
        case ValueFormat::List: return List();
        default: return Word();
        }
    }

    // Reads the optional second value, introduced by a dot; formats with no second integer or word
    // accept nothing and succeed without reading.
    bool Value2(ValueFormat f) {
        switch (f) {
        case ValueFormat::Integer: return Int2();
        case ValueFormat::Word: return Word2();
        default: return true;
        }
    }

private:
    std::uint8_t Next(std::uint8_t mode = kNormalMode) {
        pipe_.GetLexema(mode, lex_);
        return lex_.GetKind();
    }
    // Returns the lexeme just read to the pipe, so the next reader or the main loop sees it again.
    bool Fail() {
        pipe_.UngetLexema();
        return false;
    }
    bool Dash() { return Next() == LexDash || Fail(); }

    // After the dash, a number becomes value 1 and an empty value (line end, dot or comma) stores
    // 0. A dot or comma is pushed back because it belongs to what follows; in "-.5" the dot starts
    // the second value.
    bool Int() {
        if (!Dash()) return false;
        switch (Next()) {
        case LexNumber: buf_.SetValue(1, lex_.GetValue()); return true;
        case LexLineEnd: buf_.SetValue(1, 0); return true;
        case LexDot:
        case LexComma:
            buf_.SetValue(1, 0);
            pipe_.UngetLexema();
            return true;
        default: return Fail();
        }
    }

    // Same shape as Int, with an empty text in place of 0; a word is trimmed of spaces and control
    // bytes.
    bool Word() {
        if (!Dash()) return false;
        switch (Next(kTextMode)) {
        case LexLineEnd: buf_.SetText(1, {}); return true;
        case LexWord: buf_.SetText(1, Trim(lex_.GetText(), true)); return true;
        case LexDot:
            buf_.SetText(1, {});
            pipe_.UngetLexema();
            return true;
        default: return Fail();
        }
    }

    // Unlike the other readers, the leading dash is optional: without it, the first lexeme's text
    // begins the value. Words and dots are joined until the line end, and the result is trimmed of
    // spaces only.
    bool Text() {
        std::string collected;
        switch (Next()) {
        case LexDash: break;
        // A value that is missing altogether is empty; it must not swallow the next line.
        case LexLineEnd: buf_.SetText(1, {}); return true;
        case LexEnd: pipe_.UngetLexema(); return true;
        default: collected = lex_.GetText(); break;
        }
        for (;;) {
            switch (Next(kTextMode)) {
            case LexWord: collected += lex_.GetText(); break;
            case LexDot: collected += '.'; break;
            case LexLineEnd: buf_.SetText(1, Trim(collected, false)); return true;
            default: // the end of the text
                pipe_.UngetLexema();
                return true;
            }
        }
    }

    // Reads up to five comma-separated numbers into items 1..5. The count records how far the line
    // got, so empty entries count: "-4,,9" puts 4 and 9 in places 1 and 3 with count 3, and "-4,"
    // gives count 2.
    bool List() {
        if (!Dash()) return false;
        const bool hasValue2 = ParamImage(buf_.GetKind()).format2 != ValueFormat::None;
        for (int p = 1; p <= 5; ++p) {
            const auto count = static_cast<std::uint8_t>(p);
            switch (Next()) {
            case LexNumber:
                buf_.SetItem(p, lex_.GetValue());
                buf_.SetItemCount(count);
                switch (Next()) {
                case LexComma: continue;
                // The line end goes back to the main loop; a list ending here is accepted only if
                // the kind has no second value.
                case LexLineEnd: pipe_.UngetLexema(); return !hasValue2;
                case LexDot: pipe_.UngetLexema(); return true;
                default: return Fail();
                }
            case LexComma: buf_.SetItemCount(count); continue;
            case LexLineEnd: buf_.SetItemCount(count); return true;
            case LexDot:
                pipe_.UngetLexema();
                buf_.SetItemCount(count);
                return true;
            default: return Fail();
            }
        }
        return true; // a comma after the fifth entry: the rest of the line is skipped
    }

    // The second integer is the number after a dot; a bare line end, or a dot with nothing after
    // it, stores 0.
    bool Int2() {
        switch (Next()) {
        case LexLineEnd: buf_.SetValue(2, 0); return true;
        case LexDot:
            switch (Next()) {
            case LexNumber: buf_.SetValue(2, lex_.GetValue()); return true;
            case LexLineEnd: buf_.SetValue(2, 0); return true;
            default: return Fail();
            }
        default: return Fail();
        }
    }

    // Like Int2 but for text, trimmed of spaces only.
    bool Word2() {
        switch (Next()) {
        case LexLineEnd: buf_.SetText(2, {}); return true;
        case LexDot:
            switch (Next(kTextMode)) {
            case LexWord: buf_.SetText(2, Trim(lex_.GetText(), false)); return true;
            case LexLineEnd: buf_.SetText(2, {}); return true;
            default: return Fail();
            }
        default: return Fail();
        }
    }

    TLexPipe& pipe_;
    TLexema& lex_;
    T_Command& buf_;
};

// Feeds one lexeme to the header. Words and numbers are joined with one space and dots, commas and
// dashes with none, so the lexemes abc, 12, dot, 3 give "abc 12.3". The phase ends at the first
// line end after something was gathered, at the end of the text, or at a command word; blank lines
// before the header are passed over. FindCommand lowers a word's ASCII letters in place before the
// word is appended, so header words come out lower-case.
void AppendHeader(std::string& header, std::uint8_t& prevKind, TLexema& lex, bool& headerPhase) {
    const std::uint8_t k = lex.GetKind();
    switch (k) {
    case LexLineEnd:
        if (!header.empty()) headerPhase = false;
        break;
    case LexEnd: headerPhase = false; break;
    case LexDot: header += '.'; break;
    case LexComma: header += ','; break;
    case LexDash: header += '-'; break;
    case LexWord:
    case LexNumber:
        if (k == LexWord && FindCommand(lex) != 0) {
            headerPhase = false; // a command on the header's line: no blank before it
            break;
        }
        if (prevKind == LexWord || prevKind == LexNumber) header += ' ';
        if (k == LexNumber)
            header += std::to_string(lex.GetValue());
        else
            header += lex.GetText();
        break;
    default: break;
    }
    prevKind = k;
}

// Built once: each kind's mnemonic with its ASCII letters lowered, so FindCommand matches
// regardless of case.
const std::array<std::string, kCommandKinds>& LowerMnemonics() {
    static const auto table = [] {
        std::array<std::string, kCommandKinds> t;
        for (int k = 0; k < kCommandKinds; ++k) {
            t[static_cast<size_t>(k)] = ParamImage(k).mnemonic;
            auto& m = t[static_cast<size_t>(k)];
            std::transform(m.begin(), m.end(), m.begin(), LowerAscii);
        }
        return t;
    }();
    return table;
}

} // namespace

// Lowers the lexeme's own text in place, and ParseNumber relies on that. The mnemonic must be
// followed by the end of the word or a digit, so "ua07" matches "ua" while "uax" does not, and the
// first matching kind in table order wins. Kinds with an empty mnemonic are skipped, and 0 doubles
// as "no command", so kind 0 is never reported.
int FindCommand(TLexema& lexeme) {
    if (lexeme.GetKind() != LexWord) return 0;
    std::string& text = lexeme.Text();
    std::transform(text.begin(), text.end(), text.begin(), LowerAscii);
    const auto& mnemonics = LowerMnemonics();
    for (int k = 0; k < kCommandKinds; ++k) {
        const std::string& mnemonic = mnemonics[static_cast<size_t>(k)];
        if (mnemonic.empty() || text.size() < mnemonic.size() || text[0] != mnemonic[0]) continue;
        if (text.compare(0, mnemonic.size(), mnemonic) != 0) continue;
        if (text.size() == mnemonic.size() || IsDigit(text[mnemonic.size()])) return k;
    }
    return 0;
}

// Single-instance kinds return their first number without reading digits. Otherwise the digits
// after the mnemonic must form a value in first..last, leading zeros allowed: with 1..250, "ua07"
// gives 7 while "ua", "ua7x" and "ua0" give -1.
std::int32_t ParseNumber(const TLexema& lexeme, int k) {
    const TParamImage& p = ParamImage(k);
    if (p.SingleInstance()) return p.first;
    const std::string& text = lexeme.GetText();
    if (text.size() <= p.mnemonic.size()) return -1;
    std::int64_t n = 0;
    for (size_t i = p.mnemonic.size(); i < text.size(); ++i) {
        if (!IsDigit(text[i])) return -1;
        n = n * 10 + (text[i] - '0');
        if (n > p.last) return -1; // also keeps a long run of digits from overflowing
    }
    return (n >= p.first && n <= p.last) ? static_cast<std::int32_t>(n) : -1;
}

// Relies on the buffer's number lying in first..last, as ParseNumber ensures; the slot is number
// minus first, so user 7 with first 1 lands in slot 6.
void ApplyCommand(T_Command& buffer, T_Command_DEVICE& device) {
    const int k = buffer.GetKind();
    const TParamImage& p = ParamImage(k);
    // The indicator's "нет раздела" is 0, below the catalogue's minimum: the editor
    // stores it and the writer writes it, so it must read back as 0.
    const std::int32_t min1 = k == kind::IndicPart ? 0 : p.min1;
    // An out-of-range integer is replaced by the catalogue default rather than refused, so the
    // command is still stored.
    if (p.format1 == ValueFormat::Integer &&
        (buffer.GetValue(1) < min1 || buffer.GetValue(1) > p.max1)) {
        buffer.SetValue(1, p.def1);
    }
    if (p.format2 == ValueFormat::Integer &&
        (buffer.GetValue(2) < p.min2 || buffer.GetValue(2) > p.max2)) {
        buffer.SetValue(2, p.def2);
    }
    // A code containing any star becomes a run of kKeyCodeLength stars. Other codes are padded,
    // upper-cased in ASCII and reversed; UserLine writes the stored code reversed, so a code reads
    // back as it was written.
    if (k == kind::User && !buffer.GetText(2).empty()) {
        std::string code = buffer.GetText(2);
        if (code.find('*') != std::string::npos) {
            code.assign(kKeyCodeLength, '*');
        } else {
            code = PadKeyCode(std::move(code));
            std::transform(code.begin(), code.end(), code.begin(), UpperAscii);
            std::reverse(code.begin(), code.end());
        }
        buffer.SetText(2, std::move(code));
    }
    device.Commands(k)[static_cast<size_t>(buffer.GetNumber() - p.first)].Assign(buffer);
}

// The version is cleared first; the header becomes the version only if it is still empty after all
// commands.
void ReadConfig(T_Command& buffer, TLexPipe& pipe, TLexema& lex, T_Command_DEVICE& device) {
    device.SetVersion({});
    std::string header;
    bool headerPhase = true;
    std::uint8_t prevKind = LexEnd;
    LineReader line(pipe, lex, buffer);
    for (;;) {
        pipe.GetLexema(kNormalMode, lex);
        if (headerPhase) AppendHeader(header, prevKind, lex, headerPhase);
        // Line ends have already reached AppendHeader above before being skipped, so they can end
        // the header phase.
        if (lex.GetKind() == LexLineEnd) continue;
        if (lex.GetKind() == LexEnd) break;
        const int k = FindCommand(lex);
        if (k == 0) continue;
        // Any command ends header gathering, even one found on a later line.
        headerPhase = false;
        const std::int32_t n = ParseNumber(lex, k);
        // A malformed or out-of-range instance number drops the word, and the rest of its line is
        // read as ordinary lexemes.
        if (n < 0) continue;
        buffer.SetKind(static_cast<std::uint8_t>(k));
        buffer.SetNumber(n);
        // The buffer is shared across commands, so its values are reset before each reading.
        buffer.ResetValues();
        const TParamImage& p = ParamImage(k);
        if (line.Value1(p.format1) && line.Value2(p.format2)) ApplyCommand(buffer, device);
    }
    // An empty header still yields a non-empty version.
    if (header.empty()) header = "??????";
    if (device.GetVersion().empty()) device.SetVersion(header);
}

// Takes the text by value and moves it into the pipe; the lexeme and buffer live only for this
// call.
void ReadConfigText(std::string text, T_Command_DEVICE& device) {
    TLexPipe pipe;
    TLexema lexeme;
    T_Command buffer;
    pipe.SetText(std::move(text));
    ReadConfig(buffer, pipe, lexeme, device);
}

} // namespace travo
