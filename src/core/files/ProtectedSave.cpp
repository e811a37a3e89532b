/*
 * Enciphers the device's configuration text under keyText, with the device's name in the header as
 * its alias.
 */
#include "files/ProtectedSave.h"

#include "model/Catalogue.h"
#include "text/ConfigWriter.h"

namespace travo {

ProtectedFile ProtectConfiguration(const T_Command_DEVICE& device, std::string_view keyText,
                                   const RandomBits& random) {
    CryptoHeader header;
    // Requires at least one name command.
    header.alias = device.Commands(kind::DeviceName)[0].GetText(1);
    return EncodeCryptoBytes(WriteConfigText(device), header, keyText, random);
}

} // namespace travo
