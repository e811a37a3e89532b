#pragma once
// Configuration texts made at random from the commands a panel's file may hold,
// values in and out of their ranges: lists with numbers beyond the device's, names
// longer than the pages show, every mode mark and type.
#include <random>
#include <string>

#include "model/Catalogue.h"

namespace travo::test {

class RandomConfig {
public:
    explicit RandomConfig(unsigned seed) : random_(seed) {}

    // One command line, as a file may hold it.
    std::string Line() {
        for (;;) {
            const int kind = Pick(0, kCommandKinds - 1);
            const TParamImage& p = ParamImage(kind);
            if (p.mnemonic.empty() || (p.format1 == ValueFormat::None)) continue;
            std::string line = p.mnemonic;
            if (!p.SingleInstance()) line += std::to_string(Pick(p.first, p.first + 4));
            line += '-' + Value(p.format1);
            if (p.format2 != ValueFormat::None && Pick(0, 3) > 0) line += '.' + Value(p.format2);
            return line;
        }
    }

    // A few lines over the defaults; the same number gives the same text.
    std::string Text(int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += Line() + "\r\n";
        return text;
    }

    int Pick(int first, int last) {
        return std::uniform_int_distribution<int>(first, last)(random_);
    }

private:
    std::string Value(ValueFormat f) {
        switch (f) {
        case ValueFormat::Integer:
            return std::to_string(Pick(0, 3) == 0 ? Pick(0, 2000) : Pick(0, 16));
        case ValueFormat::List: {
            std::string list;
            for (int i = Pick(0, 6); i > 0; --i) {
                if (!list.empty()) list += ',';
                list += std::to_string(Pick(0, 3) == 0 ? Pick(0, 300) : Pick(1, 4));
            }
            return list;
        }
        case ValueFormat::Word:
        case ValueFormat::FreeText: {
            static const std::string signs = "!*AbZ09 \xC0\xFF\x98-_";
            std::string word;
            for (int i = Pick(0, 14); i > 0; --i)
                word += signs[static_cast<size_t>(Pick(0, int(signs.size()) - 1))];
            return word;
        }
        case ValueFormat::None: break;
        }
        return {};
    }

    std::mt19937 random_;
};

} // namespace travo::test
