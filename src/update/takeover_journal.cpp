#include "update/takeover_journal.h"

#include <filesystem>

namespace fs = std::filesystem;
using platform::Status;
using platform::dbf::Env;

TakeoverJournal::~TakeoverJournal()
{
    static_cast<void>(rollBack());
}

std::string TakeoverJournal::asideName(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / (".vor-uebernahme." + p.filename().string())).string();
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
    m_notes.push_back({path, aside});
    return platform::success();
}

Status TakeoverJournal::preserve(const std::string& path)
{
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
    for (const Note& note : m_notes)
        if (!note.aside.empty())
            static_cast<void>(Env::standard().remove(note.aside));
    m_notes.clear();
}

Status TakeoverJournal::copyFile(Env& env, const std::string& from, const std::string& to)
{
    const fs::path target(to);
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
