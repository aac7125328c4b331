// Passphrases for the command line: from a file descriptor the caller
// opened (--passphrase-fd N, one line each), or asked on the terminal with
// the echo off. Never from an argument, which other users could see.
#pragma once

#include <optional>
#include <string>

#include "diary/crypto/Passphrase.h"

class PassphraseInput {
public:
    // `fd` < 0: the terminal.
    explicit PassphraseInput(int fd = -1) : m_fd(fd) {}
    // The next passphrase: the next line of the descriptor, or the answer to
    // `prompt` on the terminal. nullopt (and `error` said) when there is none.
    std::optional<Passphrase> Next(const char* prompt, std::string& error);
    // The passphrase of a diary to open: as Next, and an empty one is none.
    std::optional<Passphrase> Current(const char* prompt, std::string& error);
    bool FromTerminal() const { return m_fd < 0; }

private:
    static std::string TooLong();

    int m_fd;
};

// --passphrase-fd's value: a descriptor number, or -1 for the terminal;
// false when the text is no number.
bool ParsePassphraseFd(const std::string& text, int* fd);
