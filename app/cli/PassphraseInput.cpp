#include "app/cli/PassphraseInput.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

std::optional<Passphrase> PassphraseInput::Next(const char* prompt, std::string& error)
{
    bool tooLong = false;
    if (m_fd >= 0) {
        std::optional<Passphrase> line = Passphrase::ReadLine(m_fd, &tooLong);
        if (!line)
            error = tooLong ? "the passphrase on descriptor " + std::to_string(m_fd) + TooLong()
                            : "cannot read a passphrase from descriptor " + std::to_string(m_fd);
        return line;
    }
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        error = "a passphrase is needed: give it on a descriptor with --passphrase-fd N, or run on a terminal";
        return std::nullopt;
    }
    termios before{};
    const bool isTerminal = ::tcgetattr(tty, &before) == 0;
    if (isTerminal) {
        termios quiet = before;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    const std::string_view text(prompt);
    [[maybe_unused]] const ssize_t shown = ::write(tty, text.data(), text.size());
    std::optional<Passphrase> line = Passphrase::ReadLine(tty, &tooLong);
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &before);
    ::close(tty);
    if (!line)
        error = tooLong ? "the passphrase typed" + TooLong() : "no passphrase was read from the terminal";
    return line;
}

std::optional<Passphrase> PassphraseInput::Current(const char* prompt, std::string& error)
{
    std::optional<Passphrase> passphrase = Next(prompt, error);
    // Nothing (an empty line, or an input at its end) is no passphrase to
    // try: deriving a key from it would only say that it is wrong.
    if (passphrase && passphrase->empty()) {
        error = m_fd >= 0 ? "no passphrase was given: descriptor " + std::to_string(m_fd) + " gave an empty line or nothing"
                          : "no passphrase was given";
        return std::nullopt;
    }
    return passphrase;
}

std::string PassphraseInput::TooLong()
{
    return " is longer than " + std::to_string(Passphrase::kMaxBytes) + " bytes, the most Velmora takes";
}

bool ParsePassphraseFd(const std::string& text, int* fd)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 1 << 20)
        return false;
    *fd = static_cast<int>(value);
    return true;
}
