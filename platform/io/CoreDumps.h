// Keeping what the program holds out of core dumps.
#pragma once

// From now on the process leaves no core dump (and may not be traced by
// other processes of its user): called before a passphrase becomes a key,
// as an encrypted diary's plain text is about to be in memory.
void ForbidCoreDumps();
