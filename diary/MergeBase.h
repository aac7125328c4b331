// The version of the diary this computer last had in common with the
// others: what a merge of another version is made against. It is the last
// "vl.dat" this computer read that it had not written itself (a version
// that came from elsewhere, so the other computers' later versions grew
// from it). A version this computer wrote is never the base: merged against
// its own writing, another computer's version would seem to have removed
// every entry written here since. An older base is safe (a merge against it
// may keep an entry twice or bring back one removed elsewhere, never lose
// one), a base that is no ancestor is not: so the base moves on only once
// the versions waiting have been merged and set aside.
//
// Kept per computer in the backup folder, which a sync tool may carry to
// the other computers too (each uses only its own):
//   vl-backups/base-<computer>.dat   the base (a hard link to the backup the
//                                    save made of it, where possible)
//   vl-backups/base-<computer>.txt   its text's hash, and the hashes of the
//                                    versions this computer wrote lately
// <computer> is a random id kept in the user's data folder. Nothing is
// written at a start that saves nothing.
#pragma once

#include <string>
#include <vector>

class MergeBase {
public:
    // Reads this computer's state (none yet is no error). A look at the
    // diary (`bMakeId` false) makes no id where there is none: it has no
    // state then.
    explicit MergeBase(bool bMakeId = true);

    const std::string& Computer() const { return m_computer; }
    // The base's file and the hash of its text; empty when there is none.
    std::string BaseFile() const;
    const std::string& BaseTextHash() const { return m_baseHash; }

    // Whether this computer wrote a version whose text has this hash.
    bool Wrote(const std::string& textHash) const;
    // Whether it is one this computer wrote before its latest: a "vl.dat"
    // put back from a backup (or a copy of it), which goes back in time.
    bool WroteBeforeLatest(const std::string& textHash) const;
    // The hash (hex) of the text this computer wrote last; empty for none.
    std::string LatestWritten() const { return m_written.empty() ? std::string() : m_written.back(); }
    // Notes, durably, that this computer is about to put a version with this
    // text hash in place (before the rename, so that no crash can leave a
    // version of ours unknown as ours).
    bool NoteWriting(const std::string& textHash);

    // Right after "vl.dat" is read: the hash of its text.
    void NoteRead(const std::string& textHash);
    // The version read is no longer the one a save replaces.
    void ForgetRead() { m_readFromElsewhere = false; }
    // A save replaced the version read and kept it as `backup`.
    void NoteReadKept(const std::string& backup);
    // Once the versions waiting have been merged and set aside: the version
    // read becomes the base when it came from elsewhere and a save kept it.
    bool AdoptRead();

private:
    bool SaveState();

    std::string m_computer;
    std::string m_baseHash;
    std::vector<std::string> m_written;  // newest last
    std::string m_readHash;              // raw bytes of the hash
    bool m_readFromElsewhere = false;
    std::string m_readKept;  // the backup of the version read
};

// This computer's id: made once, kept in the user's data folder
// (<data>/velmora/computer-id). Without `bMake`, empty when there is none.
std::string ComputerId(bool bMake = true);
