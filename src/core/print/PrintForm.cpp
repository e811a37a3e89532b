#include "print/PrintForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "model/Keys.h"
#include "model/Rele.h"
#include "model/Shleif.h"
#include "rules/KeyCodes.h"
#include "text/Cp1251.h"

namespace travo {
namespace {

using S = TextStyle;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string PaddedTo(std::string text, std::size_t length) {
    if (text.size() < length) text.append(length - text.size(), ' ');
    return text;
}

// A text cut to at most room characters, its end marked with "…" where it was cut
// (the font is fixed-pitch: a character is a column).
std::string Fitted(const std::string& text, double room) {
    const auto most = static_cast<std::size_t>(std::max(1.0, std::floor(room)));
    if (text.size() <= most) return text;
    std::string cut = text.substr(0, most - 1);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + '\x85'; // "…" in Windows-1251
}

// The file key or the password as the form shows it: masked, letter for letter,
// while codes are hidden.
std::string Secret(const std::string& text, const PrintOptions& options) {
    return options.showCodes ? text : std::string(text.size(), '*');
}

// A table's columns: where each one's rule stands (none for the first) and where its
// values start. A value ends before the next column's rule, or the table's edge.
struct TableColumn {
    double rule;
    double text;
};
constexpr double kNoRule = -1;

// Positions in layout units (a tenth of a millimetre, the millimetre taken as 1/25
// inch); a section is computed twice, measured and then drawn.
class Layout {
public:
    explicit Layout(PrintCanvas& canvas) : canvas_(canvas) {
        scaleX_ = canvas.DpiX() * 0.04;
        scaleY_ = canvas.DpiY() * 0.04;
        originX_ = canvas.OffsetX();
        originY_ = canvas.OffsetY();
        usableWidth = ToUnitsX(canvas.PageWidth()) - 2 * ToUnitsX(canvas.OffsetX());
        usableHeight = ToUnitsY(canvas.PageHeight()) - 2 * ToUnitsY(canvas.OffsetY());
        L = static_cast<int>(
            std::lround(ToUnitsY(canvas.TextHeight(Cp1251FromUtf8("Рр"), S::Normal))));
        C = static_cast<int>(std::lround(ToUnitsX(canvas.TextWidth("0", S::Normal))));
    }

    double usableWidth = 0, usableHeight = 0;
    int L = 0, C = 0;
    bool drawing = false;

    // How far right anything was laid out, drawn or measured.
    double widest = 0;

    double Width(const std::string& text, S style) const {
        return std::lround(ToUnitsX(canvas_.TextWidth(text, style)));
    }
    void Text(double x, double y, const std::string& text, S style) {
        Extend(x + Width(text, style));
        if (drawing) canvas_.Text(X(x), Y(y), text, style);
    }
    // A rule from x1 to x2 along y (thin for rows, thick for headings).
    void Rule(double x1, double x2, double y, int pen) {
        Extend(x2);
        if (drawing) canvas_.Line(X(x1), Y(y), X(x2), Y(y), Pen(pen));
    }
    void Vertical(double x, double y1, double y2) {
        Extend(x);
        if (drawing) canvas_.Line(X(x), Y(y1), X(x), Y(y2), Pen(kThin));
    }
    void Shade(double left, double top, double right, double bottom) {
        Extend(right);
        if (drawing) canvas_.Shade(X(left), Y(top), X(right), Y(bottom));
    }
    void Frame(double left, double top, double right, double bottom) {
        Extend(right);
        if (drawing) canvas_.Frame(X(left), Y(top), X(right), Y(bottom), Pen(kThin));
    }
    static constexpr int kThin = 2, kThick = 4;
    void NewPage() { canvas_.NewPage(); }

private:
    void Extend(double x) { widest = std::max(widest, x); }
    // Pens are as wide on every device as on the PDF of 600 dots an inch, where the
    // thin one is two dots: a printer of 1200 would otherwise draw them half as wide.
    int Pen(int at600) const {
        return std::max(1, static_cast<int>(std::lround(at600 * canvas_.DpiX() / 600.0)));
    }
    double ToUnitsX(int pixels) const { return pixels * 10.0 / scaleX_; }
    double ToUnitsY(int pixels) const { return pixels * 10.0 / scaleY_; }
    int X(double units) const { return static_cast<int>(units * scaleX_ / 10) + originX_; }
    int Y(double units) const { return static_cast<int>(units * scaleY_ / 10) + originY_; }

    PrintCanvas& canvas_;
    double scaleX_ = 1, scaleY_ = 1;
    int originX_ = 0, originY_ = 0;
};

// One section's lines: line n stands at y + n L; column c at x0 + c C.
struct Lines {
    Layout& lay;
    double x0, y;
    double At(double line) const { return y + line * lay.L; }
    double Col(double column) const { return x0 + column * lay.C; }
    void Text(double column, double line, const std::string& text, S style) {
        lay.Text(Col(column), At(line), text, style);
    }
    void HeadingRule(double line, double width) {
        lay.Rule(x0 + 2, x0 + width - 2, At(line), Layout::kThick);
    }
    void RowRule(double line, double width) {
        lay.Rule(x0, x0 + width - 2, At(line), Layout::kThin);
    }
    // The rules of a table's columns, from line `from` down to just above line `to`.
    template <std::size_t N>
    void ColumnRules(const std::array<TableColumn, N>& columns, double from, double to) {
        for (const TableColumn& c : columns) {
            if (c.rule != kNoRule) Vertical(c.rule, from, to);
        }
    }
    // A value in column i, ending before the next column's rule or the table's edge.
    template <std::size_t N>
    void Cell(const std::array<TableColumn, N>& columns, std::size_t i, double line,
              const std::string& text, double width) {
        const double end = i + 1 < N ? columns[i + 1].rule : width / lay.C;
        Text(columns[i].text, line, Fitted(text, end - columns[i].text), S::Bold);
    }
    // From line `from` down to just above line `to`.
    void Vertical(double column, double from, double to) {
        lay.Vertical(Col(column), At(from), At(to) - 2);
    }
    void ShadeRow(double endLine, double width) {
        lay.Shade(x0, At(endLine - 1), x0 + width, At(endLine));
    }
    void Frame(double from, double to, double width) {
        lay.Frame(x0, At(from), x0 + width, At(to));
    }
};

const char* OnOff(bool on, const char* yes, const char* no) {
    return on ? yes : no;
}

double KeySection(const T_Command_DEVICE& d, const PrintOptions& o, Layout& lay, double y) {
    Lines l{lay, 0, y};
    l.Text(0, 1, Cp1251FromUtf8("Ключ шифрования файла :"), S::Normal);
    l.Text(23, 1, Quoted(Secret(d.GetCryptoKey(), o)), S::Bold);
    return lay.L;
}

double DeviceSection(const T_Command_DEVICE& d, const PrintOptions& o, Layout& lay, double y) {
    Lines l{lay, 0, y};
    l.Text(0, 1, Cp1251FromUtf8("Тип устройства:ТРАВО ВАРНОТ 18кГц 4"), S::BoldUnderline);
    l.Text(0, 2, Cp1251FromUtf8("Пароль доступа:"), S::Normal);
    l.Text(16, 2, Quoted(Secret(d.GetPassword(), o)), S::Bold);
    return 2 * lay.L;
}

double IndicationSection(const T_Command_DEVICE& d, Layout& lay, double y) {
    const std::string heading = Cp1251FromUtf8("Сигнализация и индикация:             ");
    const double w1 = lay.Width(heading, S::Bold);
    Lines l{lay, 0, y};
    for (int row : {2, 4, 6, 8}) l.ShadeRow(row, w1);
    l.Text(0, 1, heading, S::Bold);
    const std::pair<const char*, std::string> rows[] = {
        {"Время работы выносн инд.   ", std::to_string(d.GetExtIndic()) + Cp1251FromUtf8(" сек.")},
        {"Раздел выносного индикатора", std::to_string(d.GetIndicZone())},
        {"Уровень встроенного зуммера", std::to_string(d.GetIntZummer())},
        {"Время работы сирены        ", std::to_string(d.GetSirena())},
        {"Сообщение \"ВХОД\"           ",
         Cp1251FromUtf8(OnOff(d.GetEnterEnable(), "ВКЛЮЧЕН", "выключен"))},
        {nullptr, {}},
        {"Тип сигнала \"на резерве\"   ",
         Cp1251FromUtf8(d.GetPowerOffMode() == 0 ? "низкий " : "высокий")},
        {"Акселерометр (уровень)     ", std::to_string(d.GetAccel())},
    };
    for (int i = 0; i < 8; ++i) {
        if (!rows[i].first) continue;
        l.Text(0, i + 2, Cp1251FromUtf8(rows[i].first), S::Normal);
        l.Text(29, i + 2, rows[i].second, S::Bold);
    }
    l.HeadingRule(1, w1);
    for (int line = 2; line <= 9; ++line) l.RowRule(line, w1);
    l.Vertical(28, 1, 8);
    l.Frame(1, 8, w1);

    // The general table to its right; only the indication's height counts.
    const std::string general = Cp1251FromUtf8("Общие параметры:                       ");
    const double w2 = lay.Width(general, S::Bold);
    Lines g{lay, w1 + lay.C, y};
    for (int row : {2, 4}) g.ShadeRow(row, w2);
    g.Text(0, 1, general, S::Bold);
    g.Text(0, 2, Cp1251FromUtf8("Ведение LOG-файла     "), S::Normal);
    g.Text(25, 2, Cp1251FromUtf8(OnOff(d.GetLogEnable(), "ВКЛЮЧЕНО", "выключено")), S::Bold);
    g.Text(0, 3, Cp1251FromUtf8("Двойное снятие        "), S::Normal);
    g.Text(25, 3, Cp1251FromUtf8(OnOff(d.GetUnlockMode(), "ВКЛЮЧЕНО", "выключено")), S::Bold);
    g.HeadingRule(1, w2);
    g.RowRule(2, w2);
    g.Vertical(23, 1, 4);
    g.Frame(1, 4, w2);
    return 10 * lay.L;
}

double ExitDelaysSection(const T_Command_DEVICE& d, Layout& lay, double y) {
    const std::string block = Cp1251FromUtf8("№  Выход ");
    const double w3 = std::lround(4 * lay.Width(block, S::Bold) * 1.08);
    Lines l{lay, 0, y};
    l.ShadeRow(3, w3);
    l.Text(0, 1, PaddedTo(Cp1251FromUtf8("Задержки на выход разделов (секунды):"), 78), S::Bold);
    for (int k = 0; k < 4; ++k) {
        l.Text(10.1 * k + 0.25, 2, block, S::Bold);
        l.Text(10.1 * k + 0.25, 3, std::to_string(k + 1), S::Normal);
        l.Text(10.1 * k + 4.25, 3, std::to_string(d.GetPartDelay(k + 1)), S::Normal);
    }
    l.HeadingRule(1, w3);
    l.RowRule(2, w3);
    for (int k = 0; k < 4; ++k) l.Vertical(10.1 * k + 2.5, 1, 3);
    for (int k = 0; k < 3; ++k) l.Vertical(10.1 * k + 9, 1, 3);
    l.Frame(1, 3, w3);
    return 4 * lay.L;
}

double ZonesSection(const T_Command_DEVICE& d, Layout& lay, double y) {
    // Number, type, partition, alias.
    static constexpr std::array<TableColumn, 4> columns = {
        {{kNoRule, 0.25}, {2.5, 3}, {38.5, 41}, {46.5, 47}}};
    // The heading's width is the table's; each heading stands clear of its rule.
    const std::string heading = Cp1251FromUtf8(
        "№  Режим                              Раздел  Псевдоним                       ");
    const double w4 = lay.Width(heading, S::Bold);
    Lines l{lay, 0, y};
    for (int row : {3, 5}) l.ShadeRow(row, w4);
    l.Text(0, 1, Cp1251FromUtf8("Шлейфы:"), S::Bold);
    l.Text(0.25, 2, Cp1251FromUtf8("№  Режим"), S::Bold);
    l.Text(columns[2].rule + 0.5, 2, Cp1251FromUtf8("Раздел"), S::Bold);
    l.Text(columns[3].rule + 0.5, 2, Cp1251FromUtf8("Псевдоним"), S::Bold);
    for (int z = 1; z <= kZones; ++z) {
        const double line = z + 2;
        const std::int32_t type = d.GetShleifType(z);
        // The delay stays whole; the type's name gives way to it.
        const std::string delay = IsDelayShleif(type) ? "(" + std::to_string(d.GetShleifDelay(z)) +
                                                            Cp1251FromUtf8("сек.)")
                                                      : std::string();
        const double room = columns[2].rule - columns[1].text - delay.size();
        l.Text(columns[0].text, line, std::to_string(z), S::Normal);
        l.Text(columns[1].text, line,
               Fitted(std::string(ShortName(ShleifTypeName(type))), room) + delay, S::Bold);
        if (type != shleif_type::Patrol)
            l.Cell(columns, 2, line, std::to_string(d.GetShleifPart(z)), w4);
        l.Cell(columns, 3, line, d.GetShleifName(z), w4);
    }
    l.HeadingRule(1, w4);
    for (int line = 2; line <= 5; ++line) l.RowRule(line, w4);
    l.ColumnRules(columns, 1, 6);
    l.Frame(1, 6, w4);
    l.Text(0, 7, Cp1251FromUtf8("Число повторов тревог:"), S::Normal);
    l.Text(22, 7,
           d.GetAlarmRepeat() == 0 ? Cp1251FromUtf8("Все тревоги")
                                   : std::to_string(d.GetAlarmRepeat()),
           S::Bold);
    return 7 * lay.L;
}

double RelaysSection(const T_Command_DEVICE& d, Layout& lay, double y) {
    // Number, type, time, partitions.
    static constexpr std::array<TableColumn, 4> columns = {
        {{kNoRule, 0.25}, {1.5, 2}, {21.5, 22}, {29.5, 30}}};
    const std::string heading = Cp1251FromUtf8(
        "№ Режим               Время   Разделы                                         ");
    const double w5 = lay.Width(heading, S::Bold);
    Lines l{lay, 0, y};
    for (int row : {3, 5}) l.ShadeRow(row, w5);
    l.Text(0, 1, Cp1251FromUtf8("Реле:"), S::Bold);
    l.Text(0.25, 2, heading, S::Bold);
    for (int r = 1; r <= kReles; ++r) {
        const double line = r + 2;
        const std::int32_t type = d.GetReleType(r);
        l.Text(columns[0].text, line, std::to_string(r), S::Normal);
        l.Cell(columns, 1, line, std::string(ShortName(ReleTypeName(type))), w5);
        if (HasReleTime(type)) {
            // "120 сек." is a column too wide; "120сек." fits, as the zones print it.
            const std::string delay = std::to_string(d.GetReleDelay(r));
            const std::string spaced = delay + Cp1251FromUtf8(" сек.");
            const bool fits = spaced.size() <= columns[3].rule - columns[2].text;
            l.Cell(columns, 2, line, fits ? spaced : delay + Cp1251FromUtf8("сек."), w5);
        }
        l.Cell(columns, 3, line, FormatPartSet(d.GetReleParts(r)), w5);
    }
    l.HeadingRule(1, w5);
    for (int line = 2; line <= 5; ++line) l.RowRule(line, w5);
    l.ColumnRules(columns, 1, 6);
    l.Frame(1, 6, w5);
    const std::string on = Cp1251FromUtf8("Вкл"), off = Cp1251FromUtf8("Выкл");
    l.Text(0, 7, Cp1251FromUtf8("Реле при нарушении КТС:"), S::Normal);
    l.Text(23, 7, d.GetActiveKTS() ? on : off, S::Bold);
    l.Text(35, 7, Cp1251FromUtf8("Реле при нарушении тампера:"), S::Normal);
    l.Text(62, 7, d.GetActiveTamper() ? on : off, S::Bold);
    return 7 * lay.L;
}

const std::string& UsersHeading() {
    static const std::string heading = Cp1251FromUtf8(
        "№   Псевдоним  Тип        Код ключа    Разделы                                ");
    return heading;
}

// Users from `first` on, as many as fit from y down, under "Ключи:" in the first
// chunk; the number after the last one printed. bottom: where the table ends.
int UsersChunk(const T_Command_DEVICE& d, const PrintOptions& o, Layout& lay, double y, int first,
               bool titled, double& bottom) {
    // Number, alias, mode, code, partitions.
    static constexpr std::array<TableColumn, 5> columns = {
        {{kNoRule, 0.25}, {3.5, 4}, {14.5, 15}, {25.5, 26}, {38.5, 39}}};
    Lines l{lay, 0, y};
    double top = y;
    if (titled) {
        l.Text(0, 1, PaddedTo(Cp1251FromUtf8("Ключи:"), 78), S::BoldUnderline);
        l.HeadingRule(1, lay.Width(UsersHeading(), S::Bold));
        top = l.At(1);
    }
    const double w6 = lay.Width(UsersHeading(), S::Bold);
    Lines t{lay, 0, top};
    t.Text(0.75, 1, UsersHeading(), S::Bold);
    int u = first;
    int row = 0;
    while (u <= kUsers && t.At(row + 2) + 4 * lay.L < lay.usableHeight) {
        const double line = row + 2;
        if (row % 2 == 0) t.ShadeRow(line, w6); // the odd rows of the chunk, counted from 1
        t.RowRule(line - 1, w6);
        std::string number = std::to_string(u);
        number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0'); // 001 ... 250
        t.Text(columns[0].text, line, number, S::Normal);
        t.Cell(columns, 1, line, d.GetKeyName(u), w6);
        t.Cell(columns, 2, line, KeyModeLabel(d.GetKeyType(u)), w6);
        const std::string& code = d.GetKeyCode(u);
        t.Cell(columns, 3, line, o.showCodes ? code : MaskedKeyCode(code), w6);
        t.Cell(columns, 4, line, FormatNumberSet(ToNumberSet(d.GetKeyParts(u))), w6);
        ++u;
        ++row;
    }
    bottom = t.At(row + 1);
    for (const TableColumn& c : columns) {
        if (c.rule != kNoRule) lay.Vertical(t.Col(c.rule), top, bottom);
    }
    lay.Frame(0, top, w6, bottom);
    return u;
}

const std::string& Signature() {
    static const std::string signature =
        Cp1251FromUtf8("Подпись:           /                    /");
    return signature;
}

using Section = std::function<double(Layout&, double y)>;

// The form's parts before the users, each with the gap after it.
std::vector<std::pair<Section, double>> Sections(const T_Command_DEVICE& d, const PrintOptions& o,
                                                 const Layout& lay) {
    const double halfL = std::lround(lay.L / 2.0);
    return {
        {[&d, &o](Layout& l, double at) { return KeySection(d, o, l, at); }, halfL},
        {[&d, &o](Layout& l, double at) { return DeviceSection(d, o, l, at); }, double(lay.L)},
        {[&d](Layout& l, double at) { return IndicationSection(d, l, at); }, halfL},
        {[&d](Layout& l, double at) { return ExitDelaysSection(d, l, at); }, halfL},
        {[&d](Layout& l, double at) { return ZonesSection(d, l, at); }, halfL},
        {[&d](Layout& l, double at) { return RelaysSection(d, l, at); }, halfL},
    };
}

FormNeeds Measure(const T_Command_DEVICE& d, const PrintOptions& o, Layout& lay,
                  const std::string& date) {
    lay.drawing = false;
    lay.widest = 0;
    FormNeeds needs;
    needs.pageWidth = lay.usableWidth;
    needs.pageHeight = lay.usableHeight;
    // The heading, one user and the reserve below it, or the users would never all
    // be printed; every part before them on a page of its own.
    needs.height = 6 * lay.L + 1;
    for (const auto& [section, gap] : Sections(d, o, lay))
        needs.height = std::max(needs.height, section(lay, 0) + 1);
    double bottom = 0;
    UsersChunk(d, o, lay, 0, 1, true, bottom);
    // The footer: the date at the left, the signature 150 units in from the right.
    const double footer = lay.Width(Cp1251FromUtf8("Дата печати:") + date, S::Normal) + lay.C +
                          lay.Width(Signature(), S::Normal) + 150;
    needs.width = std::max(lay.widest, footer);
    return needs;
}

} // namespace

FormNeeds MeasureForm(const T_Command_DEVICE& device, PrintCanvas& canvas,
                      const PrintOptions& options) {
    Layout lay(canvas);
    return Measure(device, options, lay, "00.00.0000");
}

PrintResult PrintConfiguration(const T_Command_DEVICE& d, PrintCanvas& canvas,
                               const std::string& date, const PrintOptions& options) {
    Layout lay(canvas);
    if (!Measure(d, options, lay, date).Fit()) return PrintResult::PageTooSmall;

    double y = 0;
    lay.drawing = true;
    lay.Text(0, y, Cp1251FromUtf8("Конфигурация устройства:"), S::BoldUnderline);
    y += lay.L;

    for (const auto& [section, gap] : Sections(d, options, lay)) {
        lay.drawing = false;
        const double height = section(lay, y);
        if (y + height >= lay.usableHeight) {
            lay.NewPage();
            y = 0;
        }
        lay.drawing = true;
        section(lay, y);
        y += height + gap;
    }

    double bottom = y;
    for (int next = UsersChunk(d, options, lay, y, 1, true, bottom); next <= kUsers;) {
        lay.NewPage();
        next = UsersChunk(d, options, lay, 0, next, false, bottom);
    }

    const double footer = bottom + 4 * lay.L;
    lay.Text(0, footer, Cp1251FromUtf8("Дата печати:") + date, S::Normal);
    lay.Text(lay.usableWidth - lay.Width(Signature(), S::Normal) - 150, footer, Signature(),
             S::Normal);
    return PrintResult::Printed;
}

} // namespace travo
