#include "FolderEntries.h"

#include <cerrno>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace winpaths {
namespace {

constexpr size_t kFoldersKept = 16;
constexpr uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF
                                   | IN_ONLYDIR;

std::shared_ptr<FolderEntries> readFolder(const std::string& folder)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return nullptr;
    auto entries = std::make_shared<FolderEntries>();
    while (const dirent* entry = ::readdir(dir.get()))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries->emplace_back(entry->d_name, entry->d_type);
    return entries;
}

// The kernel reports every change of a local disk's folder to its watchers; a share's changes
// made by other machines it does not.
bool isLocalDisk(const std::string& folder)
{
    struct statfs disk {};
    if (::statfs(folder.c_str(), &disk) != 0)
        return false;
    switch (static_cast<unsigned long>(disk.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

struct KeptFolder {
    dev_t device = 0;
    ino_t inode = 0;
    int watch = -1;
    std::shared_ptr<FolderEntries> entries;  // null when it must be read again
    unsigned long long lastUse = 0;
};

class FolderCache {
public:
    ~FolderCache()
    {
        if (fNotify >= 0)
            ::close(fNotify);
    }

    std::shared_ptr<const FolderEntries> entries(const std::string& folder)
    {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !isLocalDisk(folder))
            return readFolder(folder);
        std::lock_guard lock(fMutex);
        if (!notifier())
            return readFolder(folder);
        readEvents();
        KeptFolder* kept = find(info);
        if (kept && kept->entries) {
            kept->lastUse = ++fUses;
            return kept->entries;
        }
        // Watched before it is read: a change made while it is read is reported and applied after.
        const int watch = ::inotify_add_watch(fNotify, folder.c_str(), kEntryChanges);
        if (watch < 0)
            return readFolder(folder);
        std::shared_ptr<FolderEntries> entries = readFolder(folder);
        if (!kept)
            kept = make(info);
        kept->watch = watch;
        kept->entries = entries;
        kept->lastUse = ++fUses;
        return entries;
    }

private:
    bool notifier()
    {
        if (fNotify == -2)
            fNotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return fNotify >= 0;
    }

    // An entry made, removed or renamed is applied to its folder's entries (a folder the old
    // engine fills with temporary indexes changes all the time); a folder that went, or all of
    // them when events were lost, are read again.
    void readEvents()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t length = ::read(fNotify, buffer, sizeof buffer);
            if (length <= 0) {
                if (length < 0 && errno == EINTR)
                    continue;
                return;
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    for (KeptFolder& kept : fKept)
                        kept.entries.reset();
                    continue;
                }
                for (size_t i = 0; i < fKept.size(); ++i) {
                    if (fKept[i].watch != event->wd)
                        continue;
                    if (event->mask & IN_IGNORED)
                        fKept.erase(fKept.begin() + std::ptrdiff_t(i));
                    else
                        apply(fKept[i], *event);
                    break;
                }
            }
        }
    }

    static void apply(KeptFolder& kept, const inotify_event& event)
    {
        if (!kept.entries)
            return;
        const bool made = event.mask & (IN_CREATE | IN_MOVED_TO);
        const bool removed = event.mask & (IN_DELETE | IN_MOVED_FROM);
        if (event.len == 0 || (!made && !removed)) {
            kept.entries.reset();
            return;
        }
        // Entries handed out stay as they were: a listing in use is changed on a copy.
        if (kept.entries.use_count() > 1)
            kept.entries = std::make_shared<FolderEntries>(*kept.entries);
        FolderEntries& entries = *kept.entries;
        const std::string name(event.name);
        std::erase_if(entries, [&name](const auto& entry) { return entry.first == name; });
        // A made entry's kind is asked of the disk when it matters, as for a listing that tells none.
        if (made)
            entries.emplace_back(name, (event.mask & IN_ISDIR) ? DT_DIR : DT_UNKNOWN);
    }

    KeptFolder* find(const struct stat& info)
    {
        for (KeptFolder& kept : fKept)
            if (kept.device == info.st_dev && kept.inode == info.st_ino)
                return &kept;
        return nullptr;
    }

    KeptFolder* make(const struct stat& info)
    {
        if (fKept.size() >= kFoldersKept) {
            auto oldest = fKept.begin();
            for (auto it = fKept.begin(); it != fKept.end(); ++it)
                if (it->lastUse < oldest->lastUse)
                    oldest = it;
            ::inotify_rm_watch(fNotify, oldest->watch);
            fKept.erase(oldest);
        }
        KeptFolder& kept = fKept.emplace_back();
        kept.device = info.st_dev;
        kept.inode = info.st_ino;
        return &kept;
    }

    std::mutex fMutex;
    int fNotify = -2;  // not opened yet; -1 when the kernel gave none
    std::vector<KeptFolder> fKept;
    unsigned long long fUses = 0;
};

}  // namespace

std::shared_ptr<const FolderEntries> folderEntries(const std::string& folder)
{
    static FolderCache cache;
    return cache.entries(folder);
}

}  // namespace winpaths
