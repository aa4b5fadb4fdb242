#pragma once

// Whether this process may leave a core dump, or be read by a debugger of the
// same user (the system's "dumpable" flag).
namespace ProcessDumps {

bool isDumpable();
void setDumpable(bool dumpable);

} // namespace ProcessDumps
