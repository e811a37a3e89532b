/*
 * Keeps settings in three maps by kind, so a name written as a number is not seen by ReadText or
 * ReadPath. Every write also appends its name to order, duplicates included, so a test can check
 * which names were written and in what sequence. Commit only reports writable and changes nothing.
 */
#pragma once
#include <map>
#include <vector>

#include "files/Settings.h"

namespace travo::test {

// A store in memory; numbers and texts live apart, as registry types do.
class MemoryStore : public SettingsStore {
public:
    std::optional<std::int32_t> ReadNumber(const std::string& n) override {
        auto it = numbers.find(n);
        // A name that was never written as a number yields nullopt.
        return it == numbers.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::string> ReadText(const std::string& n) override {
        auto it = texts.find(n);
        return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::filesystem::path> ReadPath(const std::string& n) override {
        auto it = paths.find(n);
        return it == paths.end() ? std::nullopt : std::optional(it->second);
    }
    void WritePath(const std::string& n, const std::filesystem::path& v) override {
        paths[n] = v;
        order.push_back(n);
    }
    void WriteNumber(const std::string& n, std::int32_t v) override {
        numbers[n] = v;
        order.push_back(n);
    }
    void WriteText(const std::string& n, const std::string& v) override {
        texts[n] = v;
        order.push_back(n);
    }
    // Setting writable to false makes every save report failure while the written values stay in
    // the maps.
    bool Commit() override { return writable; }

    std::map<std::string, std::int32_t> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::filesystem::path> paths;
    std::vector<std::string> order;
    bool writable = true;
};

} // namespace travo::test
