// The accessors that translate between the stored form and the editor's form.
#include "model/Device.h"
#include "model/Keys.h"
#include "model/Rele.h"
#include "model/Shleif.h"

namespace travo {
namespace {

// Aliases are stored with at most ten characters, a user's mode mark included.
constexpr size_t kNameLimit = 10;

std::string Cut(std::string s) {
    if (s.size() > kNameLimit) s.resize(kNameLimit);
    return s;
}

} // namespace

const std::string& T_Command_DEVICE::GetShleifTypeName(int zone) const {
    const T_Command* c = Instance(kind::ZoneMode, zone);
    // A zone outside the range is looked up as code 0.
    return ShleifTypeName(c ? c->GetValue(1) : 0);
}

const std::string& T_Command_DEVICE::GetReleTypeName(int rele) const {
    const T_Command* c = Instance(kind::ReleMode, rele);
    return ReleTypeName(c ? c->GetValue(1) : 0);
}

const std::string& T_Command_DEVICE::GetShleifName(int zone) const {
    static const std::string empty;
    const T_Command* c = Instance(kind::ZoneName, zone);
    return c ? c->GetText(1) : empty;
}

void T_Command_DEVICE::SetShleifName(int zone, std::string s) {
    if (T_Command* c = Instance(kind::ZoneName, zone)) c->SetText(1, std::move(s));
}

// Keeps the five slots' values that lie in 1..7, so empty slots (0) and other numbers are skipped,
// and a repeated number counts once.
PartSet T_Command_DEVICE::ListToParts(const T_Command& c) {
    PartSet set;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::int32_t v = c.GetItem(slot);
        if (v >= 1 && v <= 7) set.Insert(v);
    }
    return set;
}

// Clears all five slots, then writes members 1..4 in ascending order from slot 1, so {1,3} is
// stored as 1,3,0,0,0. Other members are not stored.
void T_Command_DEVICE::PartsToList(T_Command& c, PartSet s) {
    for (int slot = 1; slot <= 5; ++slot) c.SetItem(slot, 0);
    int slot = 1;
    for (int p = 1; p <= 4; ++p) {
        if (s.Contains(p)) c.SetItem(slot++, p);
    }
}

PartSet T_Command_DEVICE::GetReleParts(int rele) const {
    const T_Command* c = Instance(kind::ReleParts, rele);
    return c ? ListToParts(*c) : PartSet{};
}

void T_Command_DEVICE::SetReleParts(int rele, PartSet s) {
    if (T_Command* c = Instance(kind::ReleParts, rele)) PartsToList(*c, s);
}

PartSet T_Command_DEVICE::GetKeyParts(int user) const {
    const T_Command* c = Instance(kind::UserParts, user);
    return c ? ListToParts(*c) : PartSet{};
}

void T_Command_DEVICE::SetKeyParts(int user, PartSet s) {
    if (T_Command* c = Instance(kind::UserParts, user)) PartsToList(*c, s);
}

// Scans the partitions' zone lists in order and returns the first partition that lists the zone,
// or 0 when none does.
int T_Command_DEVICE::GetShleifPart(int zone) const {
    if (zone < 1 || zone > kZones) return 0;
    for (int p = 1; p <= kParts; ++p) {
        const T_Command& list = *Instance(kind::PartZones, p);
        for (int slot = 1; slot <= 5; ++slot) {
            if (list.GetItem(slot) == zone) return p;
        }
    }
    return 0;
}

void T_Command_DEVICE::SetShleifPart(int zone, int part) {
    if (zone < 1 || zone > kZones) return;
    // The zone is first taken out of every list, so after this call it is in at most one
    // partition.
    for (int p = 1; p <= kParts; ++p) {
        T_Command& list = *Instance(kind::PartZones, p);
        for (int slot = 1; slot <= 5; ++slot) {
            if (list.GetItem(slot) == zone) list.SetItem(slot, 0);
        }
    }
    T_Command* target = Instance(kind::PartZones, part);
    // An out-of-range part, such as 0, leaves the zone in no list. So does a target whose five
    // slots are all full.
    if (!target) return;
    for (int slot = 1; slot <= 5; ++slot) {
        if (target->GetItem(slot) == 0) {
            target->SetItem(slot, zone);
            return;
        }
    }
}

int T_Command_DEVICE::GetKeyType(int user) const {
    const T_Command* c = Instance(kind::User, user);
    // The mode is kept as the alias's first character: '!' means duress, '*' means patrol, and
    // anything else, or an empty alias, means control.
    if (!c || c->GetText(1).empty()) return key_mode::Control;
    const char first = c->GetText(1)[0];
    if (first == '!') return key_mode::Duress;
    if (first == '*') return key_mode::Patrol;
    return key_mode::Control;
}

std::string T_Command_DEVICE::GetKeyName(int user) const {
    const T_Command* c = Instance(kind::User, user);
    if (!c) return {};
    const std::string& text = c->GetText(1);
    if (GetKeyType(user) == key_mode::Control) return text;
    // A marked alias is cut to ten characters and then loses its mark: "!Door" gives "Door".
    return Cut(text).substr(1);
}

void T_Command_DEVICE::SetKeyName(int user, const std::string& name) {
    T_Command* c = Instance(kind::User, user);
    if (!c) return;
    // The current mode's mark goes first, so renaming keeps the mode. With a mark in front, the
    // name keeps nine characters.
    std::string text = KeyModeMark(GetKeyType(user));
    text += name;
    c->SetText(1, Cut(std::move(text)));
}

void T_Command_DEVICE::SetKeyType(int user, int mode) {
    T_Command* c = Instance(kind::User, user);
    if (!c) return;
    std::string text = KeyModeMark(mode);
    // The name is read before the text is overwritten, so changing the mode keeps it: "*Door" set
    // to control becomes "Door".
    text += GetKeyName(user);
    c->SetText(1, Cut(std::move(text)));
}

const std::string& T_Command_DEVICE::GetKeyCode(int user) const {
    static const std::string empty;
    const T_Command* c = Instance(kind::User, user);
    return c ? c->GetText(2) : empty;
}

void T_Command_DEVICE::SetKeyCode(int user, std::string code) {
    T_Command* c = Instance(kind::User, user);
    if (!c) return;
    // Non-empty codes are stored padded with '0' to kKeyCodeLength.
    c->SetText(2, PadKeyCode(std::move(code)));
}

} // namespace travo
