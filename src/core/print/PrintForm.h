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
    // The page is narrower than the widest table or shorter than the tallest part
    // (the users' heading, one user and the reserve below it at least): nothing was
    // drawn.
    PageTooSmall,
    // The printer or the file would not start a document (the platform's to say).
    DeviceFailed,
};

struct PrintOptions {
    // Key codes, the file key and the password in clear; otherwise masked as the Keys
    // page masks codes while they are hidden.
    bool showCodes = true;
};

// What the form needs of a printable page, in layout units (a tenth of the
// millimetre the form counts, 1/25 inch): the widest table and the tallest part
// that must stand on one page.
struct FormNeeds {
    double width = 0, height = 0;
    double pageWidth = 0, pageHeight = 0; // what the canvas's page offers
    bool Fit() const { return width <= pageWidth && height <= pageHeight; }
};
FormNeeds MeasureForm(const T_Command_DEVICE& device, PrintCanvas& canvas,
                      const PrintOptions& options = {});

// Nothing is drawn unless the whole form fits the page's width and its tallest part
// its height (PageTooSmall). date: the print date as the footer shows it.
PrintResult PrintConfiguration(const T_Command_DEVICE& device, PrintCanvas& canvas,
                               const std::string& date, const PrintOptions& options = {});

} // namespace travo
