#pragma once

// The engine's own structures behind the C handles of M61CB.h.

#include "M61CB.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace cbengine {

// A file descriptor closed by its owner.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    int release();
    void reset(int fd = -1);
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The first bytes of a file mapped for reading, unmapped by its owner. Reads through it see
// every write to the file (this process's or another's) as a read of the file would.
class FileMapping {
public:
    FileMapping() = default;
    ~FileMapping() { reset(); }
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    // Maps the first `length` bytes of `fd`; false (nothing mapped) when the system refuses.
    bool map(int fd, size_t length);
    void reset();
    const char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    const char* data_ = nullptr;
    size_t size_ = 0;
    int slot_ = -1;
};

// The value of an expression: C text, N number, D date (Julian day, 0 blank), L logical.
struct XValue {
    char type = 'C';
    std::string text;
    double number = 0;
    bool logical = false;
};

struct ExprNode;

// Byte of the language driver in the header: 0x01/0x02 and friends are OEM pages.
bool isOemLanguageDriver(uint8_t driver);
// Upper-cases one byte of the table's code page.
unsigned char upperByte(unsigned char c, bool oem);

// Days of the Julian calendar count for "CCYYMMDD"; 0 for a blank or invalid date.
long julianFromDtos(const std::string& dtos);
std::string dtosFromJulian(long julian);
// A double as 8 bytes that sort like the numbers.
std::string sortableDouble(double value);

// Atomic writes, reads and whole-range locks on a descriptor.
bool readAt(int fd, void* buffer, size_t size, uint64_t offset);
bool writeAt(int fd, const void* buffer, size_t size, uint64_t offset);
uint64_t fileSize(int fd);
// fcntl open-file-description locks: they conflict between processes and between two
// opens of one file in the same process. False only when someone else holds the range.
bool lockRange(int fd, uint64_t start, uint64_t length, bool exclusive);
void unlockRange(int fd, uint64_t start, uint64_t length);
// Takes the range, polling until `budgetMs` has passed (-1: without end, 0: one try). With a
// turnstile byte the waiters queue on it, so a process locking again at once cannot starve
// the others.
bool lockWaiting(int fd, uint64_t start, uint64_t length, long budgetMs, uint64_t turnstile = 0, bool exclusive = true);
// What a context lets a lock wait: the attempts after the first, each the lock delay.
long lockBudgetMs(const CODE4& code);

// A table held exclusively writes the count of its appends once a block of them, not once
// each: a kill loses at most the block under way, never a counted record.
constexpr uint32_t kAppendBlock = 256;
// Called after each step of a write that must survive the process being killed; the tests
// stop the process there. Null in the program.
extern void (*stepHook)(const char* step);
inline void stepDone(const char* step)
{
    if (stepHook)
        stepHook(step);
}
// The existing file whose name equals `path`'s apart from case (old data comes from Windows
// disks); `path` itself when none does.
std::string resolveCase(const std::string& path);

}  // namespace cbengine

struct EXPR4 {
    DATA4* data = nullptr;
    std::string source;
    std::unique_ptr<cbengine::ExprNode> root;
    std::string textResult;  // expr4str's buffer
    EXPR4();
    ~EXPR4();
};

struct FIELD4 {
    DATA4* data = nullptr;
    std::string name;
    char type = 'C';
    unsigned offset = 0;
    unsigned len = 0;
    unsigned dec = 0;
    std::string textBuffer;  // f4str
    // Memo of the current record: loaded on demand, written with the record when changed.
    bool memoLoaded = false;
    bool memoChanged = false;
    std::string memo;
};

struct TAG4 {
    INDEX4* index = nullptr;
    std::string name;
    std::string expression;
    std::string filter;
    int unique = 0;
    bool descending = false;
    std::unique_ptr<EXPR4> keyExpr;
    std::unique_ptr<EXPR4> filterExpr;
    char keyType = 'C';
    int keyLength = 0;
    // A key of character fields joined by "+" alone (the work tables' keys): their indexes, the
    // key read straight from the record's bytes instead of evaluated.
    std::vector<int> keyFields;
    bool broken = false;  // its expression does not parse: seeks on it fail
    int brokenError = 0;  // why (e4exprLimit for a key nested too deep or too long)
    bool caseless = false;  // character keys compared upper-cased (the general collating sequence)
    bool oem = false;       // the table's code page is an OEM one
    struct Entry {
        std::string key;
        uint32_t rec;
    };
    std::vector<Entry> entries;
    // Beside each entry, the first eight bytes of its key as the tag compares them (capitals
    // for a caseless tag; zeros past a shorter key), big-endian, and its record: a seek narrows
    // the entries to those of its own first bytes in this flat array before it compares whole
    // keys, and a seek of a key no longer than those bytes takes its record from here without
    // reading the entry.
    struct Prefix {
        uint64_t bytes;
        uint32_t rec;
    };
    std::vector<Prefix> prefixes;
    // The bytes of every kPrefixBlock-th prefix, a directory small enough to stay in the cache:
    // a seek searches it first, then one block of prefixes, instead of probing the whole array
    // from its middle. Its first `sampledBlocks` samples are current; a change of the prefixes
    // cuts that count to the block it changed, and the next seek takes the rest again.
    static constexpr size_t kPrefixBlock = 64;
    std::vector<uint64_t> prefixSamples;
    size_t sampledBlocks = 0;
    // Keys of records that joined the tag since its entries were last put in order, as they
    // came: a batch of appends costs one merge instead of moving the entries once per key.
    // Every reader of the entries calls settleTag first (MemoryTags.h).
    std::vector<Entry> pending;
    // Added without its entries yet: the first reader builds them from the records as they
    // are then (a unique tag is built at its first changed key, to refuse duplicates), so an
    // index added and closed unread (an index file written through a second handle) costs no
    // pass over the records, and records written before the first read no key upkeep.
    bool unbuilt = false;
    // No record number in the entries or the pending keys is above it.
    uint32_t highestRec = 0;
};

struct INDEX4 {
    DATA4* data = nullptr;
    std::string fileName;
    std::vector<std::unique_ptr<TAG4>> tags;
};

class MemoFile;

struct DATA4 {
    CODE4* code = nullptr;
    std::string fileName;  // full local path as opened
    std::string alias;
    cbengine::UniqueFd fd;
    bool readOnly = false;
    bool exclusive = false;
    uint8_t version = 0x03;
    uint8_t languageDriver = 0;
    uint32_t recCount = 0;
    uint16_t headerLength = 0;
    uint16_t recordLength = 0;
    std::vector<std::unique_ptr<FIELD4>> fields;
    std::vector<FIELD4*> memoFields;  // the memo fields among them, reset on every move
    std::vector<FIELD4INFO> fieldInfo;  // d4fieldInfo's answer, kept until the table closes
    std::unique_ptr<MemoFile> memo;

    std::string record;     // current record buffer
    // The record as last read or written (the keys to take out of the tags), kept apart only
    // once the buffer is about to change (oldSaved); until then it is the buffer itself.
    std::string oldRecord;
    bool oldSaved = false;
    long recNo = 0;
    bool bof = false;
    bool eof = false;
    bool changed = false;
    bool appending = false;
    // Records appended to a table held exclusively since its count was last written: the
    // header's append flag stays set until the count of the block is written.
    uint32_t uncountedAppends = 0;
    // The last of those records, not written yet (they are written before any read or write
    // of a record and before the count).
    std::string unwrittenRecords;
    // Records held in memory (d4optimizeWrite, a table held exclusively): every record is read
    // and written here, and reaches the file only when the table is flushed or closed, whole,
    // as an append block, or once they pass 64 MB (the table then goes on in its file);
    // d4remove drops them unwritten. Memos still go to the memo file.
    bool heldInMemory = false;
    bool heldChanged = false;  // held records the file does not have yet
    // In blocks of whole records that never move: a table growing to megabytes is not copied
    // as it grows (see heldRecord).
    std::vector<std::unique_ptr<char[]>> heldBlocks;
    uint32_t heldPerBlock = 1;

    std::vector<std::unique_ptr<INDEX4>> indexes;
    TAG4* selected = nullptr;
    long tagPos = -1;  // place of the current record in the selected tag, -1 unknown

    std::set<unsigned long> lockedRecords;
    bool fileLocked = false;

    // The counted records as they stood mapped (see mapRecords); records past it are read.
    cbengine::FileMapping mapping;
    // Read-ahead of consecutive records for scans.
    std::string cache;
    long cacheFirst = 0;
    long cacheCount = 0;

    DATA4();
    ~DATA4();
};

namespace cbengine {

// The stored record: the buffer itself until a change to it began.
inline const std::string& storedRecord(const DATA4& data) { return data.oldSaved ? data.oldRecord : data.record; }
// Called before anything writes into the record buffer: keeps the stored record apart.
inline void keepStoredRecord(DATA4& data)
{
    if (data.oldSaved)
        return;
    data.oldRecord = data.record;
    data.oldSaved = true;
}
// The buffer now holds the stored record (just read or written).
inline void recordIsStored(DATA4& data) { data.oldSaved = false; }
// The bytes of held record `rec` (1 to the count, or the count plus one once its block is there).
inline char* heldRecord(const DATA4& data, long rec)
{
    const size_t index = size_t(rec - 1);
    return data.heldBlocks[index / data.heldPerBlock].get() + (index % data.heldPerBlock) * data.recordLength;
}

}  // namespace cbengine

struct CODE4 {
    std::unordered_map<std::string, int> settings;  // the SET entry points, by name
    int errorCode = 0;
    std::vector<std::unique_ptr<DATA4>> open;
    CODE4();
    int setting(const char* name) const;
    int setSetting(const char* name, int value);
    int fail(int code)
    {
        errorCode = code;
        return code;
    }
};
