/*
 * Keeps changes to a folder reversible until they are committed. Each path gets at most one note,
 * made by setAside(), preserve() or created(), which holds the name its first state was moved or
 * copied to, or nothing when there was no file. rollBack() and commit() both use up the list and
 * clear it, so the destructor puts back only what was noted since. recover() runs without notes
 * and works from the hidden file names alone, so the prefixes must stay the same from one program
 * start to the next.
 */
#include "update/takeover_journal.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using platform::Status;
using platform::dbf::Env;

TakeoverJournal::~TakeoverJournal()
{
    static_cast<void>(rollBack());
}

namespace {

const std::string kAside = ".vor-uebernahme.";
const std::string kPartial = ".kopie.";
const std::string kCommitMark = ".uebernahme-abschluss";

std::string commitMarkIn(const fs::path& folder)
{
    return (folder / kCommitMark).string();
}

} // namespace

// The set-aside file stays in the folder of the original, so recover() can rebuild the path from
// the name alone: "kunden.dbf" becomes ".vor-uebernahme.kunden.dbf".
std::string TakeoverJournal::asideName(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / (kAside + p.filename().string())).string();
}

bool TakeoverJournal::noted(const std::string& path) const
{
    for (const Note& note : m_notes)
        if (note.path == path)
            return true;
    return false;
}

Status TakeoverJournal::setAside(const std::string& path)
{
    // Its first state is safe already: what is there now goes.
    if (noted(path))
        return m_env.remove(path);
    std::error_code error;
    if (!fs::exists(path, error)) {
        m_notes.push_back({path, {}});
        return platform::success();
    }
    const std::string aside = asideName(path);
    if (Status moved = m_env.rename(path, aside); !moved)
        return moved;
    // Noted only after the rename succeeded: a note naming a set-aside file that does not exist
    // would make rollBack() remove the untouched original.
    m_notes.push_back({path, aside});
    return platform::success();
}

Status TakeoverJournal::preserve(const std::string& path)
{
    // A second copy would overwrite the saved first state with one already changed.
    if (noted(path))
        return platform::success();
    std::error_code error;
    if (!fs::exists(path, error)) {
        m_notes.push_back({path, {}});
        return platform::success();
    }
    const std::string aside = asideName(path);
    if (Status copied = copyFile(m_env, path, aside); !copied)
        return copied;
    m_notes.push_back({path, aside});
    return platform::success();
}

void TakeoverJournal::created(const std::string& path)
{
    if (!noted(path))
        m_notes.push_back({path, {}});
}

Status TakeoverJournal::rollBack()
{
    // The first failure is the one reported, yet the loop goes on, so one stuck file does not keep
    // the others from going back.
    Status result = platform::success();
    for (auto note = m_notes.rbegin(); note != m_notes.rend(); ++note) {
        // The standard env's removal: a failure injected for the takeover must not stop the put-back.
        Status removed = Env::standard().remove(note->path);
        Status back = note->aside.empty() ? platform::success() : Env::standard().rename(note->aside, note->path);
        if (result && !removed)
            result = removed;
        if (result && !back)
            result = back;
    }
    m_notes.clear();
    return result;
}

void TakeoverJournal::commit()
{
    std::vector<fs::path> folders;
    for (const Note& note : m_notes) {
        const fs::path folder = fs::path(note.aside).parent_path();
        if (!note.aside.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // Once the mark is on disk, a crash finishes the commit instead of putting the folder back.
    for (const fs::path& folder : folders) {
        if (auto mark = Env::standard().open(commitMarkIn(folder), Env::OpenMode::CreateNew)) {
            static_cast<void>(Env::standard().sync(*mark, commitMarkIn(folder)));
            Env::standard().close(*mark);
        }
        // Syncing the folder is meant to put the mark's own name on disk before the first
        // set-aside file is removed.
        static_cast<void>(Env::standard().syncFolderOf(commitMarkIn(folder)));
    }
    for (const Note& note : m_notes)
        if (!note.aside.empty())
            static_cast<void>(Env::standard().remove(note.aside));
    // The mark goes last: set-aside files found without it count as an unfinished takeover, and
    // recover() would put the old states back.
    for (const fs::path& folder : folders)
        static_cast<void>(Env::standard().remove(commitMarkIn(folder)));
    m_notes.clear();
}

TakeoverJournal::Recovery TakeoverJournal::recover(Env& env, const std::string& folder, std::string* failed)
{
    // The names are gathered first, since the removals and renames below change the folder being
    // listed.
    std::vector<fs::path> asides;
    std::vector<fs::path> partials;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kAside))
            asides.push_back(it->path());
        else if (name.starts_with(kPartial))
            partials.push_back(it->path());
    }
    const bool committing = fs::exists(commitMarkIn(folder), error);
    if (asides.empty() && !committing)
        return Recovery::None;
    for (const fs::path& partial : partials)
        static_cast<void>(env.remove(partial.string()));
    Recovery result = committing ? Recovery::Finished : Recovery::PutBack;
    for (const fs::path& aside : asides) {
        // Cutting the 16 characters of kAside turns ".vor-uebernahme.kunden.dbf" back into
        // "kunden.dbf".
        const fs::path original = aside.parent_path() / aside.filename().string().substr(kAside.size());
        const Status done = committing ? env.remove(aside.string()) : env.rename(aside.string(), original.string());
        // Another station starting at the same time may have dealt with it already.
        if (!done && fs::exists(fs::symlink_status(aside, error))) {
            if (failed)
                *failed = aside.filename().string();
            result = Recovery::Failed;
        }
    }
    // After a failure the mark stays, so the next start goes on finishing instead of putting the
    // remaining files back.
    if (result != Recovery::Failed)
        static_cast<void>(env.remove(commitMarkIn(folder)));
    return result;
}

Status TakeoverJournal::copyFile(Env& env, const std::string& from, const std::string& to)
{
    const fs::path target(to);
    // The name must begin with the text of kPartial, by which recover() finds copies a crash left
    // behind.
    const std::string partial = (target.parent_path() / (".kopie." + target.filename().string())).string();
    // A partial copy of an earlier attempt; tidying, not a step of the copy.
    static_cast<void>(Env::standard().remove(partial));
    auto source = env.open(from, Env::OpenMode::ReadOnly);
    if (!source)
        return source.error();
    auto sink = env.open(partial, Env::OpenMode::CreateNew);
    if (!sink) {
        env.close(*source);
        return sink.error();
    }
    Status result = platform::success();
    // Copies in blocks of 65536 bytes: with full reads, a file of 150000 bytes takes reads of
    // 65536, 65536 and 18928 bytes, and a fourth that returns 0 ends the loop.
    std::vector<char> buffer(1 << 16);
    std::uint64_t offset = 0;
    for (;;) {
        auto got = env.read(*source, offset, buffer.data(), buffer.size(), from);
        if (!got) {
            result = got.error();
            break;
        }
        if (*got == 0)
            break;
        if (Status written = env.write(*sink, offset, buffer.data(), *got, partial); !written) {
            result = written;
            break;
        }
        offset += *got;
    }
    // Synced before the rename, so that the target name is given only to content already written
    // out.
    if (result)
        result = env.sync(*sink, partial);
    env.close(*sink);
    env.close(*source);
    if (result)
        result = env.rename(partial, to);
    if (!result)
        static_cast<void>(Env::standard().remove(partial));
    return result;
}
