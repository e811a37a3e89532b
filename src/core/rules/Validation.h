#pragma once
// The editor's validation rules as data plus logic, in the order the validation run
// takes them. Nothing here shows a window: the editor drives its dialogs over it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Device.h"

namespace travo {

// The editor's pages, in the order of their tabs; Count counts them.
enum class Page : std::uint8_t { Common, Mode, Indic, Parts, Shleifs, Rele, Keys, Count };
inline constexpr std::size_t kPageCount = static_cast<std::size_t>(Page::Count);

struct Fault;
using CheckStep = std::function<std::optional<Fault>(const T_Command_DEVICE&)>;

// What the program knows of a page beside its window, one row a page (Validation.cpp):
// a new page is its class, its row here and its class's line in the window's list.
struct PageFacts {
    Page page;
    const char* objectName; // the tab's: "Tab_Common"
    const char* caption;    // UTF-8, as the tab shows it
    int validation;         // its place in the validation run, from 0
    int unload;             // its place when the pages are written back; -1: nothing to write
    std::vector<CheckStep> (*checks)(); // its rules in order; null: none
};
const std::array<PageFacts, kPageCount>& PageTable();

// The tab caption of a page, Windows-1251.
const std::string& PageCaption(Page page);

// Modes, Indication, Partitions, Zones, Relays, Keys, Common.
const std::array<Page, kPageCount>& ValidationOrder();
// The pages that write controls back, in their order.
const std::vector<Page>& UnloadOrder();

// The controls a fault can name, one per faulty field the rules know.
enum class Field : std::uint8_t {
    E_Indic_ExtIndic,
    E_Indic_Sirena,
    SG_Parts,
    SG_Shleifs,
    SG_Reles,
    SG_Keys,
    E_Common_Password,
    E_Common_KEY,
};
const std::array<Field, 8>& AllFields();
// The control's name in the editor.
const char* FieldName(Field field);
// The page the control stands on.
Page FieldPage(Field field);

// What "Исправить" focuses: a control, and for a grid its cell.
struct FocusTarget {
    Field field;
    int row = 0; // 0 for a plain control
    int column = 0;
};

struct Fault {
    Page page;
    std::string message; // Windows-1251
    std::string recommendation;
    // A range error offers "Установить \"по-умолчанию\"" beside "Исправить".
    bool defaultAllowed = false;
    FocusTarget focus;
    // Puts the catalogue default into the faulty value (when defaultAllowed).
    std::function<void(T_Command_DEVICE&)> setDefault;
};

// A CheckStep is one step of a page check: one rule, or one zone's rules (its first
// failing one).

// A page's steps in rule order; each is evaluated on the configuration as it is then,
// so a default set for one step is seen by the next.
std::vector<CheckStep> PageChecks(Page page);

// Every fault of every page in validation order, as a batch check reports them;
// the configuration is not changed.
std::vector<Fault> AllFaults(const T_Command_DEVICE& device);

} // namespace travo
