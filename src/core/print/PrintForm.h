#pragma once
// The configuration form for the site records: keys and password, indication and
// general settings, exit delays, zones, relays, all 250 users over as many pages
// as they need, the print date and a signature line.
#include <string>

#include "model/Device.h"
#include "print/PrintCanvas.h"

namespace travo {

enum class PrintResult {
    Printed,
    // The page cannot take the users' heading, one user and the reserve below it:
    // nothing was drawn.
    PageTooSmall,
    // The printer or the file would not start a document (the platform's to say).
    DeviceFailed,
};

// date: the print date as the footer shows it (the system's short form).
PrintResult PrintConfiguration(const T_Command_DEVICE& device, PrintCanvas& canvas,
                               const std::string& date);

} // namespace travo
