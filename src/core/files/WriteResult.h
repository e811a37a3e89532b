#pragma once
// How a replacing write and a read-back ended; the callers choose the words.
namespace travo {

enum class WriteFault {
    None,
    ReadOnly,     // the target exists and may not be written
    NotRegular,   // the target exists and is no plain file: a folder, a device, a pipe
    CannotCreate, // no temporary file next to the target
    CannotWrite,  // writing, flushing or renaming failed: the disk is full or gone
    OtherVolume,  // the file would land on another disk than the one it was meant for
};

enum class ReadBack { Same, Differs, Unreadable };

} // namespace travo
