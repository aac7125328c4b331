// The text of an entry given on standard input (velmora add --text -).
#pragma once

#include <string>

// Standard input to its end, at most what the program can add as one
// entry with the memory it may use: a pipe that never ends (or a file of
// terabytes) is refused, not read until the memory runs out. False with
// `error` (one line) when it cannot be read or is too large.
bool ReadTextFromStandardInput(std::string& text, std::string& error);
