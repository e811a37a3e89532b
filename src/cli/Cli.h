#pragma once
// travo4gsm-cli: the configuration tools for scripts and integrators.
#include <ostream>
#include <string>
#include <vector>

#include "files/PanelWrite.h"
#include "print/PrintForm.h"

namespace travo {
class T_Command_DEVICE;
}

namespace travo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitNotConfig = 65; // a file that is no configuration of its kind
inline constexpr int kExitNoInput = 66;
inline constexpr int kExitUnavailable = 69; // the panel's disk is not there
inline constexpr int kExitCannotCreate = 73;
inline constexpr int kExitCannotWrite = 74; // the output could not be written
inline constexpr int kExitArmed = 77;       // the panel is armed: no write allowed

// The printed form as a PDF file; a build without Qt has none.
class FormPdf {
public:
    virtual ~FormPdf() = default;
    enum class Result { Made, UnknownPageSize, PageTooSmall };
    // The form as PDF bytes on the paper named (A4, Letter, or the name the print
    // dialog shows); needs: what the form needs of the paper and what it gives.
    virtual Result Make(const T_Command_DEVICE& configuration, const std::string& paper,
                        bool showCodes, std::string& pdf, FormNeeds& needs) = 0;
    // The papers that take the whole form, by the names --page-size takes.
    virtual std::vector<std::string> Papers(const T_Command_DEVICE& configuration) = 0;
};

// The removable disks and the panel write's side of the system; a build without Qt
// has none.
class PanelSystem {
public:
    virtual ~PanelSystem() = default;
    struct Disk {
        std::string name;  // UTF-8, as the disk chooser shows it: "/media/stick", "E:"
        std::string label; // UTF-8
        PanelDisk disk;
    };
    virtual std::vector<Disk> RemovableDisks() = 0;
    virtual PanelIo& Io() = 0;
    virtual std::filesystem::path BackupFolder() = 0;
    virtual Stamp Now() = 0;
};

// Runs one command. File contents go to out as exact Windows-1251 bytes;
// messages go to err in UTF-8.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        FormPdf* pdf = nullptr, PanelSystem* panel = nullptr);

} // namespace travo::cli
