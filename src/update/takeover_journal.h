// Every file a takeover puts into the current data folder, changes or removes there is noted first,
// so that a takeover that fails at any step leaves the folder as it was:
//   1. A file about to be replaced or removed is renamed aside (".vor-uebernahme." + name); a file
//      about to be changed in place is first copied aside under that name.
//   2. A file that is new is noted, so that putting back removes it.
//   3. rollBack() works through the notes from the last to the first: removes what is there now and
//      renames the set-aside file back. commit() first leaves its mark in the folders of the set-aside
//      files, then removes them, then the mark.
//   4. A takeover that a crash stopped leaves its set-aside files behind; recover() finds them at
//      the next start: without the mark it puts each back (the folder as it was, but for files the
//      takeover added), with the mark it finishes the commit.
// A file is noted once: its first state is the one put back. All file work goes through the Env,
// so tests can make any step fail.
#pragma once

#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <string>
#include <vector>

class TakeoverJournal {
public:
    explicit TakeoverJournal(platform::dbf::Env& env) : m_env(env) {}
    // Puts back what was not committed.
    ~TakeoverJournal();
    TakeoverJournal(const TakeoverJournal&) = delete;
    TakeoverJournal& operator=(const TakeoverJournal&) = delete;

    platform::dbf::Env& env() const { return m_env; }

    // Before `path` is replaced or removed: the existing file is renamed aside (removed when the
    // journal holds its first state already).
    platform::Status setAside(const std::string& path);
    // Before `path` is changed in place: the existing file is copied aside.
    platform::Status preserve(const std::string& path);
    // `path` is about to be made (a temporary file, a new table): putting back removes it.
    void created(const std::string& path);

    // Everything back as it was; false when a file could not be put back.
    platform::Status rollBack();
    // Removes the set-aside files; the changes stay.
    void commit();

    enum class Recovery { None, PutBack, Finished, Failed };
    // What recovery did in `folder` after a crash (see 4); Failed names the file left in `failed`.
    static Recovery recover(platform::dbf::Env& env, const std::string& folder, std::string* failed = nullptr);
    bool empty() const { return m_notes.empty(); }

    // Copies a file through the env: written under a hidden name beside the target, synced, then
    // renamed over the target.
    static platform::Status copyFile(platform::dbf::Env& env, const std::string& from, const std::string& to);

private:
    struct Note {
        std::string path;
        std::string aside;  // empty: the file was not there
    };
    bool noted(const std::string& path) const;
    static std::string asideName(const std::string& path);

    platform::dbf::Env& m_env;
    std::vector<Note> m_notes;
};
