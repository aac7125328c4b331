#include "app/cli/TextInput.h"

#include <unistd.h>

#include "diary/DiaryLimits.h"
#include "platform/io/BoundedRead.h"

bool ReadTextFromStandardInput(std::string& text, std::string& error)
{
    const std::int64_t most = MostBytesToRead(kAddTimesTheText);
    const BoundedRead read = ReadDescriptorBounded(STDIN_FILENO, most, text);
    if (read.result == BoundedRead::TooLarge) {
        error = "the text on standard input is larger than Velmora can add with the memory it may use now (" +
                MegabytesText(most) + "): no entry added";
        return false;
    }
    if (!read.Ok()) {
        error = "cannot read the text from standard input: no entry added";
        return false;
    }
    return true;
}
