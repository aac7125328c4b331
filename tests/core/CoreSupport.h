// What the core's tests share: a fresh temporary folder as the working
// folder of each test, and files by their bytes. No window, no toolkit.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// Names in a folder (hidden ones included), sorted.
std::vector<std::string> FolderEntries(const std::string& folder = ".");
// The versions kept in vl-backups/, without this computer's merge base
// (base-<computer>.dat and .txt), which any save may bring.
std::vector<std::string> KeptVersions();
// "vl.dat" bytes for entries given top row first (as the list shows them).
std::string DiaryBytes(const std::vector<std::vector<std::string>>& rowsTopFirst);

class CoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_data;
    std::string m_previous;
};

#include "diary/DiarySession.h"

// The folder's diary opened as a command opens it: false with `error`.
// `notes` gets what the opening reports in words: a replayed journal's
// count, then the merge's message.
bool OpenSession(DiarySession& session, DiarySession::Mode mode, std::string& error,
                 std::vector<std::string>* notes = nullptr);
// The run ended with its rows saved: false with `error`.
bool SaveSession(DiarySession& session, std::string& error);
// The diary put under `codec`; `notes` gets the copies left alone.
bool RekeySession(DiarySession& session, std::shared_ptr<const DiaryCodec> codec, std::string& error,
                  std::vector<std::string>& notes);
