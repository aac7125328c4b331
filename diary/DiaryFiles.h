// The names of the diary's files in its folder.
#pragma once

// The diary itself.
inline constexpr char kDiaryFile[] = "vl.dat";
// Backups, conflict and preserved copies, merged copies, the merge base.
inline constexpr char kBackupFolder[] = "vl-backups";
// The journal of a run's edits ("vl.dat.journal", then "-2", "-3", ...
// while an older one waits).
inline constexpr char kJournalFile[] = "vl.dat.journal";
