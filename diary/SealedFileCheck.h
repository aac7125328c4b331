// Checking an encrypted diary file whole without keeping its text: every
// chunk is opened with the key, a piece of the file at a time, so that a
// damaged or cut file is found before anything in the folder changes.
#pragma once

#include <string>

#include "diary/DiaryCodec.h"

// Empty when the file opens whole with `codec`'s key, else what is wrong.
std::string ProblemOfSealedFile(const char* name, const DiaryCodec& codec);
