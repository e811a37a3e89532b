/*
 * Keeps a zone's or relay's delay and partitions consistent with its type once the type is set.
 * ApplyUnloadRules reruns both on every zone and relay.
 */
#include "rules/TypeRules.h"

namespace travo {

void ApplyShleifType(T_Command_DEVICE& d, int zone, std::int32_t code) {
    d.SetShleifType(zone, code);
    if (IsDelayShleif(code)) {
        // Only a zero delay is replaced, so a delay already chosen survives a change from one
        // delay type to another.
        if (d.GetShleifDelay(zone) == 0) {
            d.SetShleifDelay(zone, T_Command_DEVICE::ShleifDelayLimit(LimitDefault));
        }
    } else {
        d.SetShleifDelay(zone, 0);
    }
    if (IsNoPartShleif(code))
        d.SetShleifPart(zone, 0);
    else if (d.GetShleifPart(zone) == 0)
        d.SetShleifPart(zone, 1);
}

void ApplyReleType(T_Command_DEVICE& d, int rele, std::int32_t code) {
    d.SetReleType(rele, code);
    if (HasReleTime(code)) {
        if (d.GetReleDelay(rele) == 0) {
            d.SetReleDelay(rele, T_Command_DEVICE::ReleDelayLimit(LimitDefault));
        }
    } else {
        d.SetReleDelay(rele, 0);
    }
    PartSet parts;
    if (code != rele_type::NotUsed) {
        parts = d.GetReleParts(rele).OnDevice();
        if (parts.Empty()) {
            parts = PartSet{1};
        } else if (code == rele_type::Lock) {
            for (int p = 1; p <= kParts; ++p) {
                if (parts.Contains(p)) {
                    parts = PartSet{p};
                    break;
                }
            }
        }
    }
    // Type NotUsed stores an empty set.
    d.SetReleParts(rele, parts);
}

void ApplyUnloadRules(T_Command_DEVICE& d) {
    for (int z = 1; z <= kZones; ++z) ApplyShleifType(d, z, d.GetShleifType(z));
    for (int r = 1; r <= kReles; ++r) ApplyReleType(d, r, d.GetReleType(r));
}

} // namespace travo
