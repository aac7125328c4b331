// Large buffers and the cost of filling them.
#pragma once

#include <string>

// Asks the system to back the capacity of a large string with huge pages
// (where it gives them on request): a page fault then brings in 2 MiB
// instead of 4 KiB, which is most of the cost of filling a buffer of
// hundreds of megabytes for the first time. Only advice: nothing changes
// when the system says no. Call it after reserve(), before filling.
void PreferHugePages(std::string& bytes);
