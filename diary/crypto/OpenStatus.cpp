#include "diary/crypto/OpenStatus.h"

std::string DescribeOpenStatus(OpenStatus status, int version, std::string_view problem)
{
    switch (status) {
    case OpenStatus::Opened:
        return "The file was opened.";
    case OpenStatus::NotEncrypted:
        return "The file is not encrypted.";
    case OpenStatus::OtherVersion:
        if (!problem.empty())
            return "The file was encrypted by a newer version of Velmora or by another program: " +
                   std::string(problem) + ".";
        return "The file is encrypted in format version " + std::to_string(version) +
               ", which this version of Velmora cannot read.";
    case OpenStatus::WrongPassphrase:
        return "Wrong passphrase.";
    case OpenStatus::Damaged:
        return problem.empty() ? std::string("The file is damaged.")
                               : "The file is damaged: " + std::string(problem) + ".";
    case OpenStatus::NoMemory:
        return "There is not enough memory to derive the key from the passphrase.";
    }
    return {};
}
