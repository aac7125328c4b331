// A run on the diary of the working folder without a window, as the
// command line makes it: through the same store as the window (the lock,
// the journal a crashed run left, the durable save, the backup of the
// replaced version, the check for a version changed on disk).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diary/DiaryRows.h"
#include "diary/DiaryStore.h"
#include "diary/OtherVersions.h"
#include "diary/crypto/Passphrase.h"

class DiarySession {
public:
    enum class Mode {
        // Reads; the edits of a journal that a run which did not end
        // properly left are applied to the rows in memory, no file changes.
        Look,
        // Takes the folder's lock first (refused while a Velmora has the
        // diary open), reads, and replays and takes over a journal left
        // behind, as the window would at its start.
        Change,
    };

    DiarySession() = default;
    ~DiarySession();
    DiarySession(const DiarySession&) = delete;
    DiarySession& operator=(const DiarySession&) = delete;

    // Where the passphrase of an encrypted diary comes from: asked for with
    // the attempt's number (1, 2, 3); nullopt when there is none.
    using PassphraseSource = std::function<std::optional<Passphrase>(int attempt)>;
    void SetPassphraseSource(PassphraseSource source) { m_passphrase = std::move(source); }

    // False with one plain line in `error` when the diary cannot be used.
    bool Open(Mode mode, std::string& error);
    bool Encrypted() const { return m_store.Codec().Seals(); }
    DiaryRows& Rows() { return m_rows; }
    // What the user should be told about the opening: recovered changes,
    // journals set aside.
    const std::vector<std::string>& Notes() const { return m_notes; }

    // Puts the rows in place of "vl.dat" durably (a new file only when they
    // differ from the file read), keeping the replaced version as a backup.
    // False with `error` when "vl.dat" was left as it was; a journal left
    // behind stays then too. `notes` gets what the user should be told.
    bool Save(std::string& error, std::vector<std::string>& notes);

    // Puts the diary and every copy of it under `codec` (encrypting it, a
    // new passphrase, decrypting it); see CDiaryStore::Rekey.
    bool Rekey(std::shared_ptr<const DiaryCodec> codec, std::string& error, std::vector<std::string>& notes);

    // Whether the opening took in other versions of the diary.
    bool Merged() const { return m_bMerged; }

private:
    bool Unlock(std::string& error);
    // The other versions waiting beside "vl.dat": merged into the rows; when
    // changing, saved at once and set aside.
    bool TakeInOtherVersions(std::string& error);
    void SetTakenAside(const std::vector<OtherVersionFile>& taken, std::vector<std::string>& notes);

    CDiaryStore m_store;
    PassphraseSource m_passphrase;
    DiaryRows m_rows;
    std::vector<std::string> m_notes;
    Mode m_mode = Mode::Look;
    bool m_bOpen = false;
    bool m_bMerged = false;
    bool m_bEnded = false;
};
