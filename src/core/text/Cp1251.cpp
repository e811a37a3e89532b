/*
 * Converts between Windows-1251 bytes and Unicode. Bytes below 0x80 are ASCII, 0xC0..0xFF map by
 * offset onto a contiguous block, and 0x80..0xBF go through the table. Decoding to UTF-8 cannot
 * fail. Encoding from UTF-8 gives nothing on malformed input or on a code point with no byte, and
 * Cp1251FromUtf8 turns that case into a std::logic_error for built-in texts. Small helpers
 * upper-case, trim and test digits on Windows-1251 text.
 */
#include "text/Cp1251.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace travo {
namespace {

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Writes at most three bytes; every value Cp1251ToUnicode yields is below 0x10000, so that covers
// its use here. For 0x0410 it writes 0xC0|0x10 = 0xD0, then 0x80|0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; nothing on malformed input.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& pos) {
    // pos must be below s.size() on entry; pos moves past every byte consumed, even when the
    // sequence is then rejected.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(s[pos++]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms by the smallest value each length may encode: C0 80 decodes to 0 but
    // a two-byte form needs at least 0x80. Values past 0x10FFFF and surrogates are rejected too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

} // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kHigh[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCp1251(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    // Any other code point is found by a linear search of the 64 table entries, and its index
    // gives the byte.
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    // Only a hint: one byte may need up to three UTF-8 bytes.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = NextCodePoint(utf8, pos);
        // One bad sequence or one unmappable character rejects the whole text.
        if (!cp) return std::nullopt;
        const auto byte = UnicodeToCp1251(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string UpperCp1251(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        // a..z and the block from 0xE0 drop by 0x20, so 0xE0 becomes 0xC0; bytes that are already
        // upper-case or have no case fall through unchanged.
        if ((c >= 'a' && c <= 'z') || c >= 0xE0) {
            ch = static_cast<char>(c - 0x20);
            continue;
        }
        // The letters outside the two regular blocks pair up through their code points.
        const char32_t cp = Cp1251ToUnicode(c);
        if (cp >= 0x0450 && cp <= 0x045F) {
            // A code point with no Windows-1251 byte leaves the byte as it was.
            if (const auto upper = UnicodeToCp1251(cp - 0x50)) ch = static_cast<char>(*upper);
        } else if (cp == 0x0491) {
            ch = static_cast<char>(0xA5);
        }
    }
    return out;
}

// Returns a view into the argument, valid only while that text lives; bytes up to 0x20 count as
// blanks.
std::string_view TrimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

// An empty text does not count as all digits.
bool AllDecimalDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Cp1251FromUtf8(std::string_view utf8) {
    auto converted = Utf8ToCp1251(utf8);
    if (!converted) throw std::logic_error("text outside Windows-1251");
    return *converted;
}

} // namespace travo
