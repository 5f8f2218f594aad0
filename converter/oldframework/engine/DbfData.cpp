#include "DbfData.h"

#include "MemoryTags.h"
#include "XBaseExpression.h"
#include "FolderEntries.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cbengine {

void (*stepHook)(const char* step) = nullptr;

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other)
        reset(other.release());
    return *this;
}

int UniqueFd::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

// Another program may cut a table short while it is mapped here (a pack of another process, a
// copy over it): a read of a page past the new end raises SIGBUS. The handler below puts a page
// of zeros in its place, so the copy ends, and counts the fault; the reader then treats the
// record as unreadable. Each mapping is registered so that faults of other memory reach the
// handler that was there before.
namespace {

constexpr int kMappingSlots = 1024;
std::atomic<uintptr_t> gMappedStart[kMappingSlots];
std::atomic<uintptr_t> gMappedEnd[kMappingSlots];
std::atomic<unsigned> gMappingFaults{0};
struct sigaction gPreviousBusAction;
std::once_flag gBusHandlerInstalled;

bool inRegisteredMapping(uintptr_t address)
{
    for (int i = 0; i < kMappingSlots; ++i) {
        const uintptr_t start = gMappedStart[i].load(std::memory_order_acquire);
        if (start && address >= start && address < gMappedEnd[i].load(std::memory_order_acquire))
            return true;
    }
    return false;
}

void onBusError(int signal, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    if (inRegisteredMapping(address)) {
        const uintptr_t page = address & ~(uintptr_t(::sysconf(_SC_PAGESIZE)) - 1);
        if (::mmap(reinterpret_cast<void*>(page), size_t(::sysconf(_SC_PAGESIZE)), PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            gMappingFaults.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
    // Not ours: the action that was there before handles the fault raised again on return.
    if (gPreviousBusAction.sa_flags & SA_SIGINFO) {
        gPreviousBusAction.sa_sigaction(signal, info, context);
        return;
    }
    ::sigaction(SIGBUS, &gPreviousBusAction, nullptr);
}

void installBusHandler()
{
    std::call_once(gBusHandlerInstalled, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &gPreviousBusAction);
    });
}

int registerMapping(const char* data, size_t size)
{
    for (int i = 0; i < kMappingSlots; ++i) {
        uintptr_t expected = 0;
        if (gMappedStart[i].compare_exchange_strong(expected, reinterpret_cast<uintptr_t>(data))) {
            // Nothing reads through the mapping before it is returned.
            gMappedEnd[i].store(reinterpret_cast<uintptr_t>(data) + size, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

} // namespace

unsigned mappingFaults() { return gMappingFaults.load(std::memory_order_relaxed); }

bool FileMapping::map(int fd, size_t length)
{
    reset();
    installBusHandler();
    void* address = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED)
        return false;
    slot_ = registerMapping(static_cast<const char*>(address), length);
    if (slot_ < 0) {
        // Every slot taken: this table is read from the file.
        ::munmap(address, length);
        return false;
    }
    data_ = static_cast<const char*>(address);
    size_ = length;
    return true;
}

void FileMapping::reset()
{
    if (data_) {
        gMappedStart[slot_].store(0, std::memory_order_release);
        ::munmap(const_cast<char*>(data_), size_);
    }
    data_ = nullptr;
    size_ = 0;
    slot_ = -1;
}

bool readAt(int fd, void* buffer, size_t size, uint64_t offset)
{
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

bool writeAt(int fd, const void* buffer, size_t size, uint64_t offset)
{
    const auto* in = static_cast<const char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, in, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        in += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

uint64_t fileSize(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return 0;
    return uint64_t(info.st_size);
}

bool lockRange(int fd, uint64_t start, uint64_t length, bool exclusive)
{
    struct flock lock {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(start);
    lock.l_len = off_t(length);
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return true;
    // Only a lock held by someone else is a refusal; a file system without these locks (some
    // network mounts) leaves the tables usable, as the old program's own files were.
    return errno != EAGAIN && errno != EACCES && errno != EDEADLK;
}

void unlockRange(int fd, uint64_t start, uint64_t length)
{
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(start);
    lock.l_len = off_t(length);
    ::fcntl(fd, F_OFD_SETLK, &lock);
}

namespace {
long monotonicMs()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
}  // namespace

bool lockWaiting(int fd, uint64_t start, uint64_t length, long budgetMs, uint64_t turnstile, bool exclusive)
{
    const long deadline = budgetMs < 0 ? 0 : monotonicMs() + budgetMs;
    long pauseUs = 100;
    bool haveTurn = turnstile == 0;
    for (;;) {
        if (!haveTurn)
            haveTurn = lockRange(fd, turnstile, 1, true);
        if (haveTurn && lockRange(fd, start, length, exclusive)) {
            if (turnstile)
                unlockRange(fd, turnstile, 1);
            return true;
        }
        const long left = budgetMs < 0 ? 5 : deadline - monotonicMs();
        if (left <= 0) {
            if (turnstile && haveTurn)
                unlockRange(fd, turnstile, 1);
            return false;
        }
        const long wait = std::min(pauseUs, left * 1000);
        struct timespec pause {wait / 1000000, (wait % 1000000) * 1000};
        ::nanosleep(&pause, nullptr);
        pauseUs = std::min(pauseUs * 2, 5000L);
    }
}

long lockBudgetMs(const CODE4& code)
{
    const int attempts = code.setting("code4lockAttempts");
    if (attempts < 0)
        return -1;
    return long(std::max(0, attempts - 1)) * std::max(0, code.setting("code4lockDelay")) * 10;
}

std::string resolveCase(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return path;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::shared_ptr<const winpaths::FolderEntries> entries = winpaths::folderEntries(folder);
    if (!entries)
        return path;
    for (const auto& entry : *entries)
        if (::strcasecmp(entry.first.c_str(), name.c_str()) == 0)
            return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + entry.first;
    return path;
}

bool isOemLanguageDriver(uint8_t driver)
{
    switch (driver) {
    case 0x01: case 0x02: case 0x0A: case 0x0B: case 0x0D: case 0x0E: case 0x0F: case 0x10:
    case 0x11: case 0x12: case 0x14: case 0x15: case 0x16: case 0x17: case 0x18: case 0x19:
    case 0x1A: case 0x1B: case 0x1C: case 0x1D: case 0x24: case 0x25: case 0x37: case 0x40:
    case 0x55: case 0x56: case 0x57: case 0x58: case 0x59: case 0x64: case 0x65: case 0x66:
    case 0x67: case 0x68: case 0x69: case 0x6A: case 0x6B: case 0x6C: case 0x7C: case 0x7D:
    case 0x7E: case 0x86: case 0x87: case 0x88:
        return true;
    default:
        return false;
    }
}

unsigned char upperByte(unsigned char c, bool oem)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c < 0x80)
        return c;
    if (!oem) {
        // Windows-1252: the Latin-1 letters, and the three letters of 0x9A, 0x9C, 0x9E, 0xFF.
        if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
            return c - 32;
        if (c == 0x9A || c == 0x9C || c == 0x9E)
            return c - 16;
        if (c == 0xFF)
            return 0x9F;
        return c;
    }
    // CP850 lower-case letters and their capitals.
    static const unsigned char pairs[][2] = {
        {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
        {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
        {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
        {0x97, 0xEB}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9},
        {0xA4, 0xA5}, {0xC6, 0xC7}, {0xD0, 0xD1}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED}};
    for (const auto& pair : pairs)
        if (pair[0] == c)
            return pair[1];
    return c;
}

long julianFromDtos(const std::string& dtos)
{
    if (dtos.size() < 8)
        return 0;
    int year = 0, month = 0, day = 0;
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit((unsigned char)dtos[size_t(i)]))
            return 0;
    year = std::stoi(dtos.substr(0, 4));
    month = std::stoi(dtos.substr(4, 2));
    day = std::stoi(dtos.substr(6, 2));
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1])
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        return 0;
    const int a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

std::string dtosFromJulian(long julian)
{
    if (julian <= 0)
        return std::string(8, ' ');
    long a = julian + 32044;
    long b = (4 * a + 3) / 146097;
    long c = a - 146097 * b / 4;
    long d = (4 * c + 3) / 1461;
    long e = c - 1461 * d / 4;
    long m = (5 * e + 2) / 153;
    const long day = e - (153 * m + 2) / 5 + 1;
    const long month = m + 3 - 12 * (m / 10);
    const long year = 100 * b + d - 4800 + m / 10;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04ld%02ld%02ld", year, month, day);
    return buffer;
}

std::string sortableDouble(double value)
{
    if (value == 0)
        value = 0;  // -0 sorts with 0
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = (bits & 0x8000000000000000ULL) ? ~bits : bits ^ 0x8000000000000000ULL;
    std::string key(8, '\0');
    for (int i = 0; i < 8; ++i)
        key[size_t(i)] = char((bits >> (56 - 8 * i)) & 0xFF);
    return key;
}

}  // namespace cbengine

using namespace cbengine;

namespace {

// Lock bytes live far beyond any data, as the old engines did, so they never block reads.
constexpr uint64_t kLockBase = 0x40000000ULL;
constexpr uint64_t kLockSpan = 0x3FFFFFFFULL;
constexpr uint64_t kOpenModeByte = kLockBase - 1;
constexpr uint64_t kMemoLockByte = kLockBase;
constexpr size_t kFoxProBacklink = 263;
// Header byte 14 (dBase IV's "transaction under way") marks an append between the write of its
// record and the write of the new count.
constexpr size_t kAppendFlagOffset = 14;
constexpr unsigned char kAppendFlag = 0x01;
// Records held in memory come in blocks of this size; a table that grows past the limit writes
// them and goes on in its file.
constexpr uint32_t kHeldBlockBytes = 256 * 1024;
constexpr uint64_t kHeldLimitBytes = uint64_t(64) << 20;

uint32_t readBigEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
void writeBigEndian32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
uint32_t readLittleEndian32(const unsigned char* p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
void writeLittleEndian32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

bool knownVersion(uint8_t version)
{
    switch (version) {
    case 0x02: case 0x03: case 0x83: case 0x8B: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

std::string withExtension(const std::string& path, const char* extension)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const std::string base = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? path.substr(0, dot) : path;
    return base + extension;
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(resolveCase(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The append byte is where concurrent writers meet: its waiters queue on a turnstile.
constexpr uint64_t kTurnstileByte = kLockBase - 2;

bool lockWithAttempts(CODE4& code, int fd, uint64_t start, uint64_t length, bool queue = false)
{
    return lockWaiting(fd, start, length, lockBudgetMs(code), queue ? kTurnstileByte : 0);
}

void invalidateCache(DATA4& data) { data.cacheCount = 0; }

// A record copied over one of the same length in place: a move between records of a table
// copies two of them, and the string's own assignment checks more than it copies.
void copyRecord(std::string& parDesti, const char* parOrigen, size_t parLongitud)
{
    if (parDesti.size() == parLongitud)
        std::memcpy(parDesti.data(), parOrigen, parLongitud);
    else
        parDesti.assign(parOrigen, parLongitud);
}

bool readRecordBytesFromFile(DATA4& data, long rec, std::string& out);

// The counted records mapped for reading, as far as the file holds them: a truncation of the
// file never reaches a counted record (appends undone and dropped lie past the count), so no
// read through the mapping passes the file's end. Without a mapping records are read.
void mapRecords(DATA4& data)
{
    data.mapping.reset();
    const uint64_t counted = data.headerLength + uint64_t(data.recCount) * data.recordLength;
    const uint64_t length = std::min<uint64_t>(counted, fileSize(data.fd.get()));
    if (data.recCount > 0 && length > data.headerLength)
        data.mapping.map(data.fd.get(), size_t(length));
}

bool readRecordBytes(DATA4& data, long rec, std::string& out)
{
    if (data.heldInMemory) {
        copyRecord(out, heldRecord(data, rec), data.recordLength);
        return true;
    }
    if (!data.unwrittenRecords.empty() && writeUnwrittenRecords(data) < 0)
        return false;
    const uint64_t start = data.headerLength + uint64_t(rec - 1) * data.recordLength;
    if (start + data.recordLength > data.mapping.size() && rec <= long(data.recCount)) {
        // Mapped again once the records counted since make a good part of the table; a few
        // appended ones are read.
        const uint64_t counted = data.headerLength + uint64_t(data.recCount) * data.recordLength;
        if (counted - data.mapping.size() >= std::max<uint64_t>(data.mapping.size() / 4, 1u << 20))
            mapRecords(data);
    }
    if (start + data.recordLength <= data.mapping.size()) {
        const unsigned faults = mappingFaults();
        copyRecord(out, data.mapping.data() + start, data.recordLength);
        if (mappedRecordsIntact(data, faults))
            return true;
        return readRecordBytesFromFile(data, rec, out);
    }
    if (rec >= data.cacheFirst && rec < data.cacheFirst + data.cacheCount) {
        copyRecord(out, data.cache.data() + size_t(rec - data.cacheFirst) * data.recordLength, data.recordLength);
        return true;
    }
    return readRecordBytesFromFile(data, rec, out);
}

// Kept apart from the read of a cached record, which a walk over the file takes for nearly
// every record.
[[gnu::noinline]] bool readRecordBytesFromFile(DATA4& data, long rec, std::string& out)
{
    // Read ahead only while the records are taken in file order; a seek reads its one record.
    const bool sequential = data.cacheCount > 0 && rec == data.cacheFirst + data.cacheCount;
    const long wanted = sequential || rec == 1 ? std::max<long>(1, 65536 / std::max<int>(1, data.recordLength)) : 1;
    long count = std::min<long>(wanted, long(data.recCount) - rec + 1);
    if (count < 1)
        count = 1;
    data.cache.resize(size_t(count) * data.recordLength);
    const uint64_t offset = data.headerLength + uint64_t(rec - 1) * data.recordLength;
    if (!readAt(data.fd.get(), data.cache.data(), data.cache.size(), offset)) {
        data.cacheCount = 0;
        data.cache.resize(data.recordLength);
        if (!readAt(data.fd.get(), data.cache.data(), data.recordLength, offset))
            return false;
        count = 1;
    }
    data.cacheFirst = rec;
    data.cacheCount = count;
    out.assign(data.cache, 0, data.recordLength);
    return true;
}

void resetMemos(DATA4& data)
{
    for (FIELD4* field : data.memoFields) {
        field->memoLoaded = false;
        field->memoChanged = false;
        field->memo.clear();
    }
}

// The memo block the record points to; false for a pointer that is not a number or does not
// fit a block number (a damaged record, never read as an empty memo).
bool memoPointer(const FIELD4& field, uint32_t& block)
{
    block = 0;
    const char* p = field.data->record.data() + field.offset;
    if (field.len == 4) {
        block = readLittleEndian32(reinterpret_cast<const unsigned char*>(p));
        return true;
    }
    uint64_t value = 0;
    bool digits = false, ended = false;
    for (unsigned i = 0; i < field.len; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            if (ended)
                return false;  // digits after blanks: "12 34"
            digits = true;
            value = value * 10 + uint64_t(c - '0');
            if (value > UINT32_MAX)
                return false;
        } else if (c == ' ' || c == '\0') {
            ended = digits;
        } else {
            return false;
        }
    }
    block = uint32_t(value);
    return true;
}

// Writes into the record buffer: the caller keeps the stored record first where it matters.
void setMemoPointer(FIELD4& field, uint32_t block)
{
    char* p = field.data->record.data() + field.offset;
    if (field.len == 4) {
        writeLittleEndian32(reinterpret_cast<unsigned char*>(p), block);
        return;
    }
    std::string text = block == 0 ? std::string(field.len, ' ') : formatNumber(double(block), int(field.len), 0);
    std::memcpy(p, text.data(), field.len);
}

// Today's date as the header's date of last update (year within the century, month, day).
void stampLastUpdate(unsigned char* header)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    header[1] = uint8_t(local.tm_year % 100);
    header[2] = uint8_t(local.tm_mon + 1);
    header[3] = uint8_t(local.tm_mday);
}

int writeHeaderCount(DATA4& data, bool stampDate, bool clearAppendFlag = false)
{
    // Count and flag go in one write: no moment shows the new count with the flag still set.
    unsigned char header[16];
    if (!readAt(data.fd.get(), header, sizeof header, 0))
        return e4read;
    if (clearAppendFlag)
        header[kAppendFlagOffset] = 0;
    if (stampDate)
        stampLastUpdate(header);
    writeLittleEndian32(header + 4, data.recCount);
    return writeAt(data.fd.get(), header, sizeof header, 0) ? r4success : e4write;
}

int writeMemos(DATA4& data)
{
    for (FIELD4* field : data.memoFields) {
        if (!field->memoChanged)
            continue;
        if (!data.memo)
            return e4write;
        uint32_t old = 0;
        if (!memoPointer(*field, old))
            old = 0;  // a damaged pointer is replaced, its blocks never reused
        uint32_t block = 0;
        const int rc = data.memo->write(old, field->memo, block);
        if (rc < 0)
            return rc;
        keepStoredRecord(data);
        setMemoPointer(*field, block);
        field->memoChanged = false;
    }
    return r4success;
}

}  // namespace

// --- memo files ----------------------------------------------------------------------------

std::unique_ptr<MemoFile> MemoFile::open(const std::string& path, Kind kind, bool readOnly, int& error)
{
    error = 0;
    const std::string actual = resolveCase(path);
    UniqueFd fd(::open(actual.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC));
    if (!fd) {
        error = e4open;
        return nullptr;
    }
    auto memo = std::make_unique<MemoFile>();
    memo->kind_ = kind;
    memo->path_ = actual;
    memo->readOnly_ = readOnly;
    unsigned char header[8];
    if (!readAt(fd.get(), header, sizeof header, 0)) {
        error = e4data;
        return nullptr;
    }
    if (kind == Kind::Fpt) {
        memo->blockSize_ = uint32_t(header[6]) << 8 | header[7];
        if (memo->blockSize_ == 0)
            memo->blockSize_ = 512;
    } else {
        memo->blockSize_ = 512;
    }
    memo->fd_ = std::move(fd);
    return memo;
}

bool MemoFile::create(const std::string& path, Kind kind)
{
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd)
        return false;
    unsigned char header[512] = {};
    if (kind == Kind::Fpt) {
        const uint32_t blockSize = 64;
        writeBigEndian32(header, 512 / blockSize);
        header[6] = uint8_t(blockSize >> 8);
        header[7] = uint8_t(blockSize);
    } else {
        writeLittleEndian32(header, 1);
        header[16] = 0x03;
    }
    return writeAt(fd.get(), header, sizeof header, 0);
}

int MemoFile::read(uint32_t block, std::string& out, bool text) const
{
    out.clear();
    if (block == 0)
        return r4success;
    const uint64_t size = fileSize(fd_.get());
    const uint64_t offset = uint64_t(block) * blockSize_;
    if (offset < 512 || offset >= size)
        return e4memoCorrupt;
    if (kind_ == Kind::Fpt) {
        if (offset + 8 > size)
            return e4memoCorrupt;
        unsigned char head[8];
        if (!readAt(fd_.get(), head, sizeof head, offset))
            return e4memoCorrupt;
        // 1 is text; a picture or object block in a text memo is damage, not text to show.
        const uint32_t blockType = readBigEndian32(head);
        if (text ? blockType != 1 : blockType > 2)
            return e4memoCorrupt;
        const uint32_t length = readBigEndian32(head + 4);
        if (uint64_t(length) > size - offset - 8)
            return e4memoCorrupt;
        out.resize(length);
        if (length > 0 && !readAt(fd_.get(), out.data(), length, offset + 8))
            return e4memoCorrupt;
        return r4success;
    }
    unsigned char head[8] = {};
    if (!readAt(fd_.get(), head, size_t(std::min<uint64_t>(sizeof head, size - offset)), offset))
        return e4memoCorrupt;
    if (head[0] == 0xFF && head[1] == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
        // dBase IV block: its length counts the 8 bytes of the block header.
        const uint32_t length = readLittleEndian32(head + 4);
        if (length < 8 || uint64_t(length) > size - offset)
            return e4memoCorrupt;
        out.resize(length - 8);
        if (length > 8 && !readAt(fd_.get(), out.data(), length - 8, offset + 8))
            return e4memoCorrupt;
        return r4success;
    }
    // dBase III: text up to the first end-of-file mark, never past the end of the file.
    uint64_t position = offset;
    char chunk[512];
    while (position < size) {
        const size_t n = size_t(std::min<uint64_t>(sizeof chunk, size - position));
        if (!readAt(fd_.get(), chunk, n, position))
            return e4memoCorrupt;
        const void* end = std::memchr(chunk, 0x1A, n);
        if (end) {
            out.append(chunk, size_t(static_cast<const char*>(end) - chunk));
            return r4success;
        }
        out.append(chunk, n);
        position += n;
    }
    return r4success;
}

int MemoFile::write(uint32_t oldBlock, const std::string& text, uint32_t& newBlock)
{
    newBlock = 0;
    if (readOnly_)
        return e4write;
    if (text.empty())
        return r4success;
    // Other processes allocate blocks too: the header is read and written under a lock.
    struct Guard {
        int fd;
        bool held;
        ~Guard()
        {
            if (held)
                unlockRange(fd, kMemoLockByte, 1);
        }
    } guard{fd_.get(), false};
    guard.held = lockWaiting(fd_.get(), kMemoLockByte, 1, lockBudgetMs_, kLockBase - 2);
    if (!guard.held)
        return e4lock;
    unsigned char header[8];
    if (!readAt(fd_.get(), header, sizeof header, 0))
        return e4read;
    if (kind_ == Kind::Fpt) {
        const uint64_t needed = (8 + text.size() + blockSize_ - 1) / blockSize_;
        if (oldBlock != 0) {
            std::string old;
            if (read(oldBlock, old) == r4success) {
                const uint64_t had = (8 + old.size() + blockSize_ - 1) / blockSize_;
                if (needed <= had) {
                    newBlock = oldBlock;
                }
            }
        }
        // The file's real end decides: a header pointing before it would overwrite memos, one
        // pointing past it would leave a hole of the difference.
        const uint64_t minimumFree = (512 + blockSize_ - 1) / blockSize_;
        const uint64_t endBlock = (fileSize(fd_.get()) + blockSize_ - 1) / blockSize_;
        const uint64_t nextFree = std::max(minimumFree, endBlock);
        const bool inPlace = newBlock != 0;
        // Block numbers and offsets are 32 bits in the file and in the old readers: refused,
        // never wrapped onto the header.
        if (!inPlace && (nextFree + needed) * blockSize_ > UINT32_MAX)
            return e4memoCorrupt;
        if (!inPlace)
            newBlock = uint32_t(nextFree);
        std::string image(size_t(needed * blockSize_), '\0');
        unsigned char* head = reinterpret_cast<unsigned char*>(image.data());
        writeBigEndian32(head, 1);
        writeBigEndian32(head + 4, uint32_t(text.size()));
        std::memcpy(image.data() + 8, text.data(), text.size());
        if (!writeAt(fd_.get(), image.data(), image.size(), uint64_t(newBlock) * blockSize_))
            return e4write;
        if (!inPlace) {
            writeBigEndian32(header, uint32_t(nextFree + needed));
            if (!writeAt(fd_.get(), header, 4, 0))
                return e4write;
        }
        return r4success;
    }
    // dBase III never reuses blocks: every memo goes to the file's real end.
    const uint64_t nextFree = std::max<uint64_t>(1, (fileSize(fd_.get()) + 511) / 512);
    std::string image = text;
    image += "\x1A\x1A";
    image.resize((image.size() + 511) / 512 * 512, '\0');
    if ((nextFree + image.size() / 512) * 512 > UINT32_MAX)
        return e4memoCorrupt;
    if (!writeAt(fd_.get(), image.data(), image.size(), uint64_t(nextFree) * 512))
        return e4write;
    newBlock = uint32_t(nextFree);
    writeLittleEndian32(header, uint32_t(nextFree + image.size() / 512));
    return writeAt(fd_.get(), header, 4, 0) ? r4success : e4write;
}

// --- tables -------------------------------------------------------------------------------

DATA4::DATA4() = default;
DATA4::~DATA4() = default;

CODE4::CODE4()
{
    settings["code4autoOpen"] = 1;
    settings["code4safety"] = 1;
    settings["code4lockAttempts"] = 1;
    settings["code4lockDelay"] = 100;  // hundredths of a second each attempt waits
    settings["code4errDefaultUnique"] = r4uniqueContinue;
    settings["code4codePage"] = 3;
}

int CODE4::setting(const char* name) const
{
    const auto it = settings.find(name);
    return it == settings.end() ? 0 : it->second;
}

int CODE4::setSetting(const char* name, int value)
{
    int& slot = settings[name];
    const int old = slot;
    slot = value;
    return old;
}

namespace cbengine {

const char* mappedRecords(DATA4& data, int& error)
{
    error = r4success;
    if (data.heldInMemory)
        return nullptr;  // not in one piece: read by heldRecord
    if (!data.unwrittenRecords.empty() && writeUnwrittenRecords(data) < 0) {
        error = data.code->fail(e4read);
        return nullptr;
    }
    if (data.recCount == 0)
        return nullptr;
    const uint64_t counted = data.headerLength + uint64_t(data.recCount) * data.recordLength;
    if (counted > data.mapping.size())
        mapRecords(data);
    return counted <= data.mapping.size() ? data.mapping.data() + data.headerLength : nullptr;
}

bool mappedRecordsIntact(DATA4& data, unsigned faultsBefore)
{
    if (mappingFaults() == faultsBefore)
        return true;
    // The file was cut short under the mapping: read from the file from now on.
    data.mapping.reset();
    data.cacheCount = 0;
    return false;
}

bool isMemoType(char type) { return type == 'M' || type == 'B' || type == 'G'; }

namespace {

// The header length must end where the descriptors end: after their terminator, with
// nothing but FoxPro's 263-byte backlink or one filler byte in between.
bool headerLengthAgrees(const std::string& descriptors, size_t terminator)
{
    if (terminator >= descriptors.size() || descriptors[terminator] != 0x0D)
        return false;
    const size_t slack = descriptors.size() - terminator - 1;
    if (slack != 0 && slack != 1 && slack != kFoxProBacklink && slack != kFoxProBacklink + 1)
        return false;
    if (slack == 1 || slack == kFoxProBacklink + 1)
        return descriptors.back() == '\0';
    return true;
}

// An append killed between its record and its count: the record beyond the count is dropped
// and the flag cleared, leaving the table as it was before it. Called holding the append lock.
int dropInterruptedAppend(DATA4& data)
{
    if (data.readOnly)
        return r4success;
    const uint64_t end = data.headerLength + uint64_t(data.recCount) * data.recordLength;
    if (fileSize(data.fd.get()) > end + 1) {
        if (!writeAt(data.fd.get(), "\x1A", 1, end) || ::ftruncate(data.fd.get(), off_t(end + 1)) != 0)
            return e4write;
    }
    unsigned char flag = 0;
    if (!writeAt(data.fd.get(), &flag, 1, kAppendFlagOffset))
        return e4write;
    return r4success;
}

int readStructure(DATA4& data, bool exclusive)
{
    unsigned char header[32];
    uint64_t size = fileSize(data.fd.get());
    if (!readAt(data.fd.get(), header, sizeof header, 0))
        return e4data;
    data.version = header[0];
    data.recCount = readLittleEndian32(header + 4);
    data.headerLength = uint16_t(header[8] | header[9] << 8);
    data.recordLength = uint16_t(header[10] | header[11] << 8);
    data.languageDriver = header[29];
    if (!knownVersion(data.version) || data.headerLength < 65 || data.recordLength < 2 || data.headerLength > size)
        return e4data;
    std::string descriptors(data.headerLength - 32, '\0');
    if (!readAt(data.fd.get(), descriptors.data(), descriptors.size(), 32))
        return e4data;
    unsigned offset = 1;
    size_t pos = 0;
    for (; pos + 32 <= descriptors.size() && descriptors[pos] != 0x0D; pos += 32) {
        const auto* d = reinterpret_cast<const unsigned char*>(descriptors.data() + pos);
        auto field = std::make_unique<FIELD4>();
        field->data = &data;
        field->name.assign(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), 11));
        for (char& c : field->name)
            c = char(std::toupper((unsigned char)c));
        field->type = char(std::toupper(d[11]));
        field->len = d[16];
        field->dec = d[17];
        if (field->type == 'C') {
            // Long character fields keep the high byte of their length in the decimals byte.
            field->len = unsigned(d[16]) | unsigned(d[17]) << 8;
            field->dec = 0;
        }
        field->offset = offset;
        offset += field->len;
        if (field->len == 0)
            return e4data;
        if (isMemoType(field->type))
            data.memoFields.push_back(field.get());
        data.fields.push_back(std::move(field));
    }
    if (data.fields.empty() || offset != data.recordLength)
        return e4data;
    if (!headerLengthAgrees(descriptors, pos))
        return e4data;
    if (size < data.headerLength || (size - data.headerLength) / data.recordLength != data.recCount
        || (header[kAppendFlagOffset] & kAppendFlag)) {
        // Another process's append moves the size before the count: both are read again holding
        // its lock shared, so a record under way is never taken for damage.
        const long budget = std::max(lockBudgetMs(*data.code), 2000L);
        const bool appendsHeld = lockWaiting(data.fd.get(), kLockBase, 1, budget, 0, false);
        size = fileSize(data.fd.get());
        const bool countRead = readAt(data.fd.get(), header, sizeof header, 0);
        if (appendsHeld)
            unlockRange(data.fd.get(), kLockBase, 1);
        if (!countRead)
            return e4data;
        data.recCount = readLittleEndian32(header + 4);
    }
    const uint64_t body = size - data.headerLength;
    const uint64_t whole = body / data.recordLength;
    if (whole < data.recCount)
        return e4data;  // the header counts records the file does not hold
    if (whole > data.recCount) {
        // Whole records beyond the count are an append under way, or one that was killed
        // (the header's flag tells), or damage: never hidden.
        if (!(header[kAppendFlagOffset] & kAppendFlag))
            return e4data;
        if (lockRange(data.fd.get(), kLockBase, 1, true)) {
            const int rc = dropInterruptedAppend(data);
            unlockRange(data.fd.get(), kLockBase, 1);
            if (rc < 0)
                return rc;
        } else if (exclusive) {
            return e4data;
        }
    } else if ((header[kAppendFlagOffset] & kAppendFlag) && !data.readOnly
               && lockRange(data.fd.get(), kLockBase, 1, true)) {
        const int rc = dropInterruptedAppend(data);
        unlockRange(data.fd.get(), kLockBase, 1);
        if (rc < 0)
            return rc;
    }
    if (data.recCount > 0 || whole > 0) {
        // The first record must start with its deletion flag: a header length that points
        // into the middle of a record reads every field shifted.
        char flag = 0;
        if (!readAt(data.fd.get(), &flag, 1, data.headerLength) || (flag != ' ' && flag != '*'))
            return e4data;
    }
    return r4success;
}

int openMemo(DATA4& data, const std::string& parPath)
{
    const bool hasMemo = std::any_of(data.fields.begin(), data.fields.end(), [](const auto& f) { return isMemoType(f->type); });
    if (!hasMemo)
        return r4success;
    const bool dbt = data.version == 0x83 || data.version == 0x8B;
    const std::string path = parPath.empty() ? withExtension(data.fileName, dbt ? ".DBT" : ".FPT") : parPath;
    int error = 0;
    data.memo = MemoFile::open(path, dbt ? MemoFile::Kind::Dbt : MemoFile::Kind::Fpt, data.readOnly, error);
    if (data.memo)
        data.memo->setLockBudget(std::max(lockBudgetMs(*data.code), 2000L));
    return data.memo ? r4success : error;
}

}  // namespace

DATA4* openData(CODE4& code, const std::string& name)
{
    auto data = std::make_unique<DATA4>();
    data->code = &code;
    std::string path = name;
    if (path.rfind('.') == std::string::npos || path.rfind('.') < path.rfind('/') + 1)
        path += ".DBF";
    path = resolveCase(path);
    data->fileName = path;
    data->readOnly = code.setting("code4readOnly") != 0;
    data->exclusive = code.setting("code4accessMode") == OPEN4DENY_RW;
    std::string readData, readMemo;
    if (finishInterruptedRewrite(code, path, readData, readMemo) < 0)
        return nullptr;
    data->fd.reset(::open((readData.empty() ? path : readData).c_str(), (data->readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC));
    if (!data->fd) {
        code.fail(e4open);
        return nullptr;
    }
    // Exclusive opens hold the mode byte for writing, shared opens for reading: each keeps the
    // other kind out, across processes and within this one.
    if (!lockRange(data->fd.get(), kOpenModeByte, 1, data->exclusive)) {
        code.fail(e4open);
        return nullptr;
    }
    if (const int rc = readStructure(*data, data->exclusive); rc < 0) {
        code.fail(rc);
        return nullptr;
    }
    if (const int rc = openMemo(*data, readMemo); rc < 0) {
        code.fail(rc);
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    std::string alias = path.substr(slash == std::string::npos ? 0 : slash + 1);
    alias = alias.substr(0, alias.rfind('.'));
    for (char& c : alias)
        c = char(std::toupper((unsigned char)c));
    data->alias = alias;
    data->record.assign(data->recordLength, ' ');
    recordIsStored(*data);
    mapRecords(*data);
    data->recNo = long(data->recCount) + 1;
    data->eof = true;
    data->bof = true;
    if (code.setting("code4autoOpen")) {
        const std::string cdx = withExtension(path, ".CDX");
        std::vector<TagDefinition> tags;
        if (fileExists(cdx) && readCdxDirectory(resolveCase(cdx), tags) && !tags.empty()) {
            int error = 0;
            addIndex(*data, resolveCase(cdx), tags, error);
        }
    }
    DATA4* result = data.get();
    code.open.push_back(std::move(data));
    return result;
}

DATA4* createData(CODE4& code, const std::string& name, const FIELD4INFO* fields, const TAG4INFO* tags)
{
    std::string path = name;
    if (path.rfind('.') == std::string::npos || path.rfind('.') < path.rfind('/') + 1)
        path += ".DBF";
    struct stat info {};
    if (code.setting("code4safety") && ::stat(path.c_str(), &info) == 0) {
        code.fail(e4create);
        return nullptr;
    }
    std::string descriptors;
    unsigned recordLength = 1;
    bool hasMemo = false;
    for (const FIELD4INFO* f = fields; f && f->name; ++f) {
        unsigned char d[32] = {};
        std::string fieldName = f->name;
        if (fieldName.empty() || fieldName.size() > 10) {
            code.fail(e4fieldName);
            return nullptr;
        }
        for (size_t i = 0; i < fieldName.size(); ++i)
            d[i] = uint8_t(std::toupper((unsigned char)fieldName[i]));
        char type = char(std::toupper(f->type));
        unsigned len = f->len;
        unsigned dec = f->dec;
        switch (type) {
        case 'D': len = 8; dec = 0; break;
        case 'L': len = 1; dec = 0; break;
        case 'M': case 'B': case 'G': len = 10; dec = 0; hasMemo = true; break;
        case 'C':
            if (len == 0 || len > 65500) {
                code.fail(e4fieldType);
                return nullptr;
            }
            dec = len >> 8;
            break;
        case 'N': case 'F':
            if (len == 0 || len > 20 || dec >= len) {
                code.fail(e4fieldType);
                return nullptr;
            }
            break;
        default:
            code.fail(e4fieldType);
            return nullptr;
        }
        d[11] = uint8_t(type);
        writeLittleEndian32(d + 12, recordLength);
        d[16] = uint8_t(len & 0xFF);
        d[17] = uint8_t(dec);
        recordLength += len;
        descriptors.append(reinterpret_cast<const char*>(d), 32);
    }
    if (descriptors.empty() || recordLength > 65535) {
        code.fail(e4recordLen);
        return nullptr;
    }
    const size_t headerLength = 32 + descriptors.size() + 1 + kFoxProBacklink;
    std::string header(headerLength, '\0');
    auto* h = reinterpret_cast<unsigned char*>(header.data());
    h[0] = hasMemo ? 0xF5 : 0x03;
    stampLastUpdate(h);
    h[8] = uint8_t(headerLength & 0xFF);
    h[9] = uint8_t(headerLength >> 8);
    h[10] = uint8_t(recordLength & 0xFF);
    h[11] = uint8_t(recordLength >> 8);
    h[28] = hasMemo ? 0x02 : 0x00;
    h[29] = code.setting("code4codePage") == 850 ? 0x02 : 0x03;
    std::memcpy(header.data() + 32, descriptors.data(), descriptors.size());
    header[32 + descriptors.size()] = 0x0D;
    header += '\x1A';
    {
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (!fd || !writeAt(fd.get(), header.data(), header.size(), 0)) {
            code.fail(e4create);
            return nullptr;
        }
    }
    if (hasMemo && !MemoFile::create(withExtension(path, ".FPT"), MemoFile::Kind::Fpt)) {
        code.fail(e4create);
        return nullptr;
    }
    DATA4* data = openData(code, path);
    if (!data)
        return nullptr;
    if (tags && tags->name) {
        std::vector<TagDefinition> definitions;
        for (const TAG4INFO* t = tags; t->name; ++t)
            definitions.push_back({t->name, t->expression ? t->expression : "", t->filter ? t->filter : "",
                                   t->unique, t->descending != 0});
        int error = 0;
        if (!addIndex(*data, withExtension(path, ".CDX"), definitions, error)) {
            closeData(data);
            code.fail(error);
            return nullptr;
        }
    }
    return data;
}

int closeData(DATA4* data)
{
    if (!data)
        return e4parm;
    CODE4& code = *data->code;
    int rc = flushChanged(*data);
    if (const int counted = writeAppendCount(*data); rc >= 0 && counted < 0)
        rc = code.fail(counted);
    unlockAll(*data);
    auto& open = code.open;
    open.erase(std::remove_if(open.begin(), open.end(), [data](const auto& p) { return p.get() == data; }), open.end());
    return rc < 0 ? rc : r4success;
}

int refreshHeader(DATA4& data)
{
    // Appends whose count is not written yet, or records held in memory: the table is held
    // exclusively, so the count kept here is the table's.
    if (data.uncountedAppends || data.heldInMemory)
        return r4success;
    unsigned char header[8];
    if (!readAt(data.fd.get(), header, sizeof header, 0))
        return data.code->fail(e4read);
    const uint32_t count = readLittleEndian32(header + 4);
    if (count != data.recCount) {
        data.recCount = count;
        invalidateCache(data);
    }
    return r4success;
}

int writeChangedRecord(DATA4& data)
{
    if (data.appending)
        return r4success;  // an append not completed is dropped, as the engine always did
    if (data.recNo < 1 || data.recNo > long(data.recCount))
        return r4success;
    return writeRecord(data, data.recNo, false);
}

int goRecord(DATA4& data, long rec)
{
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    data.appending = false;
    if (rec < 1 || rec > long(data.recCount))
        refreshHeader(data);
    if (rec < 1 || rec > long(data.recCount))
        return r4entry;
    if (!readRecordBytes(data, rec, data.record))
        return data.code->fail(e4read);
    // The stored record is kept apart only once something writes into the buffer.
    recordIsStored(data);
    data.recNo = rec;
    data.eof = false;
    data.bof = false;
    data.changed = false;
    data.tagPos = -1;
    resetMemos(data);
    return r4success;
}

int goEofPosition(DATA4& data)
{
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    data.appending = false;
    data.recNo = long(data.recCount) + 1;
    data.record.assign(data.recordLength, ' ');
    recordIsStored(data);
    data.eof = true;
    data.changed = false;
    data.tagPos = -1;
    resetMemos(data);
    return r4eof;
}

int refreshRecord(DATA4& data)
{
    if (const int rc = writeUnwrittenRecords(data); rc < 0)
        return data.code->fail(rc);
    if (data.recNo < 1 || data.recNo > long(data.recCount))
        return r4success;
    invalidateCache(data);
    data.record.resize(data.recordLength);
    if (data.heldInMemory)
        readRecordBytes(data, data.recNo, data.record);
    else if (!readAt(data.fd.get(), data.record.data(), data.recordLength,
                     data.headerLength + uint64_t(data.recNo - 1) * data.recordLength))
        return data.code->fail(e4read);
    recordIsStored(data);
    data.changed = false;
    data.tagPos = -1;
    resetMemos(data);
    return r4success;
}

int writeRecord(DATA4& data, long rec, bool doLock)
{
    if (data.readOnly)
        return data.code->fail(e4write);
    if (rec < 1 || rec > long(data.recCount))
        return data.code->fail(e4write);
    if (const int rc = writeUnwrittenRecords(data); rc < 0)
        return data.code->fail(rc);
    if (doLock && !data.exclusive) {
        if (const int rc = lockRecord(data, (unsigned long)rec); rc != r4success)
            return rc;
    }
    if (const int rc = writeMemos(data); rc < 0)
        return data.code->fail(rc);
    if (const int rc = updateKeys(data, uint32_t(rec), &storedRecord(data)); rc != r4success)
        return rc;
    if (data.heldInMemory) {
        std::memcpy(heldRecord(data, rec), data.record.data(), data.recordLength);
        data.heldChanged = true;
    } else if (!writeAt(data.fd.get(), data.record.data(), data.recordLength,
                        data.headerLength + uint64_t(rec - 1) * data.recordLength)) {
        return data.code->fail(e4write);
    }
    invalidateCache(data);
    recordIsStored(data);
    data.changed = false;
    return r4success;
}

namespace {

// The record appended is now the current one.
void appended(DATA4& data, long rec)
{
    invalidateCache(data);
    data.recNo = rec;
    recordIsStored(data);
    data.changed = false;
    data.appending = false;
    data.eof = false;
    data.bof = false;
    data.tagPos = -1;
}

// An append to a table held exclusively: its record waits in memory with the rest of its block,
// which is written in one go, then counted (see kAppendBlock). Nobody else reads the file
// meanwhile; this process reads the waiting records once they are written (writeUnwrittenRecords).
int appendToBlock(DATA4& data)
{
    CODE4& code = *data.code;
    const long rec = long(data.recCount) + 1;
    // Refused by a unique tag before anything is written.
    if (const int rc = updateKeys(data, uint32_t(rec), nullptr); rc != r4success)
        return rc;
    if (data.heldInMemory) {
        if (const int rc = writeMemos(data); rc < 0) {
            rebuildAll(data);
            return code.fail(rc);
        }
        if (size_t(rec - 1) / data.heldPerBlock == data.heldBlocks.size())
            data.heldBlocks.push_back(std::make_unique_for_overwrite<char[]>(size_t(data.heldPerBlock) * data.recordLength));
        std::memcpy(heldRecord(data, rec), data.record.data(), data.recordLength);
        data.heldChanged = true;
        data.recCount = uint32_t(rec);
        appended(data, rec);
        if (uint64_t(data.recCount) * data.recordLength >= kHeldLimitBytes)
            if (const int rc = holdRecords(data, false); rc < 0)
                return rc;
        return r4success;
    }
    const bool opensBlock = !data.uncountedAppends;
    if (opensBlock) {
        // The flag first: a kill from here until the count is written leaves records that
        // the next open drops, never one counted half-written.
        unsigned char flag = kAppendFlag;
        if (!writeAt(data.fd.get(), &flag, 1, kAppendFlagOffset))
            return code.fail(e4write);
        stepDone("append:flag");
    }
    if (const int rc = writeMemos(data); rc < 0) {
        if (opensBlock) {
            const unsigned char clear = 0;
            writeAt(data.fd.get(), &clear, 1, kAppendFlagOffset);
        }
        rebuildAll(data);  // the tags took the record's keys already
        return code.fail(rc);
    }
    stepDone("append:memo");
    data.unwrittenRecords += data.record;
    data.recCount = uint32_t(rec);
    ++data.uncountedAppends;
    appended(data, rec);
    if (data.uncountedAppends >= kAppendBlock)
        if (const int rc = writeAppendCount(data); rc < 0)
            return code.fail(rc);
    return r4success;
}

}  // namespace

int appendRecord(DATA4& data)
{
    CODE4& code = *data.code;
    if (data.readOnly)
        return code.fail(e4write);
    if (data.exclusive)
        return appendToBlock(data);
    const bool needLock = !data.fileLocked;
    if (needLock && !lockWithAttempts(code, data.fd.get(), kLockBase, 1, true))
        return r4locked;
    struct Release {
        DATA4& data;
        bool held;
        ~Release()
        {
            if (held)
                unlockRange(data.fd.get(), kLockBase, 1);
        }
    } release{data, needLock};
    if (const int rc = refreshHeader(data); rc < 0)
        return rc;
    uint64_t sizeBefore = fileSize(data.fd.get());
    if ((sizeBefore - data.headerLength) / data.recordLength > data.recCount) {
        // Another process died in the middle of its append (its flag is still set; we hold
        // the lock it held): its record goes. Anything else is damage: never written over.
        unsigned char flag = 0;
        if (!readAt(data.fd.get(), &flag, 1, kAppendFlagOffset) || !(flag & kAppendFlag)
            || dropInterruptedAppend(data) < 0)
            return code.fail(e4data);
        sizeBefore = fileSize(data.fd.get());
    }
    const long rec = long(data.recCount) + 1;
    // Refused by a unique tag before anything is written.
    if (const int rc = updateKeys(data, uint32_t(rec), nullptr); rc != r4success)
        return rc;
    // The flag first: a kill from here until the count is written leaves a record that the
    // next open drops, never one counted half-written.
    unsigned char flag = kAppendFlag;
    if (!writeAt(data.fd.get(), &flag, 1, kAppendFlagOffset))
        return code.fail(e4write);
    stepDone("append:flag");
    auto undo = [&](int error) {
        if (::ftruncate(data.fd.get(), off_t(sizeBefore)) == 0) {
            const unsigned char clear = 0;
            writeAt(data.fd.get(), &clear, 1, kAppendFlagOffset);
        }
        invalidateCache(data);
        rebuildAll(data);  // the tags took the record's keys already
        return code.fail(error);
    };
    if (const int rc = writeMemos(data); rc < 0)
        return undo(rc);
    stepDone("append:memo");
    std::string image = data.record;
    image += '\x1A';
    if (!writeAt(data.fd.get(), image.data(), image.size(), data.headerLength + uint64_t(rec - 1) * data.recordLength))
        return undo(e4write);
    stepDone("append:record");
    data.recCount = uint32_t(rec);
    if (const int rc = writeHeaderCount(data, true, true); rc < 0) {
        data.recCount = uint32_t(rec - 1);
        return undo(rc);
    }
    stepDone("append:count");
    appended(data, rec);
    return r4success;
}

int writeUnwrittenRecords(DATA4& data)
{
    if (data.unwrittenRecords.empty())
        return r4success;
    const uint64_t waiting = data.unwrittenRecords.size() / data.recordLength;
    data.unwrittenRecords += '\x1A';
    const bool written = writeAt(data.fd.get(), data.unwrittenRecords.data(), data.unwrittenRecords.size(),
                                 data.headerLength + (uint64_t(data.recCount) - waiting) * data.recordLength);
    data.unwrittenRecords.clear();
    if (!written) {
        // The block is lost whole: the table goes back to its last count.
        data.recCount -= data.uncountedAppends;
        data.uncountedAppends = 0;
        const uint64_t end = data.headerLength + uint64_t(data.recCount) * data.recordLength;
        if (writeAt(data.fd.get(), "\x1A", 1, end) && ::ftruncate(data.fd.get(), off_t(end + 1)) == 0) {
            const unsigned char clear = 0;
            writeAt(data.fd.get(), &clear, 1, kAppendFlagOffset);
        }
        invalidateCache(data);
        data.mapping.reset();
        rebuildAll(data);
        return e4write;
    }
    stepDone("append:record");
    return r4success;
}

namespace {

// visit(first record, the block's bytes, their offset in the file) for each block of the counted
// records, in order, until one answers false.
template <typename Block>
bool eachHeldBlock(const DATA4& data, uint32_t perBlock, Block visit)
{
    for (uint32_t first = 1; first <= data.recCount; first += perBlock) {
        const size_t count = std::min<size_t>(perBlock, data.recCount - first + 1);
        if (!visit(first, count * data.recordLength, data.headerLength + uint64_t(first - 1) * data.recordLength))
            return false;
    }
    return true;
}

// The records held in memory written over the file's, then their count. Past the count the file
// had they are appends: the flag goes first, as for an append block.
int writeHeldRecords(DATA4& data)
{
    if (!data.heldChanged)
        return r4success;
    const unsigned char flag = kAppendFlag;
    if (!writeAt(data.fd.get(), &flag, 1, kAppendFlagOffset))
        return e4write;
    stepDone("append:flag");
    const bool written = eachHeldBlock(data, data.heldPerBlock, [&data](uint32_t first, size_t bytes, uint64_t offset) {
        return writeAt(data.fd.get(), heldRecord(data, first), bytes, offset);
    });
    if (!written || !writeAt(data.fd.get(), "\x1A", 1, data.headerLength + uint64_t(data.recCount) * data.recordLength))
        return e4write;
    stepDone("append:record");
    if (const int rc = writeHeaderCount(data, true, true); rc < 0)
        return rc;
    data.heldChanged = false;
    stepDone("append:count");
    return r4success;
}

}  // namespace

int writeAppendCount(DATA4& data)
{
    if (data.heldInMemory)
        return writeHeldRecords(data);
    if (!data.uncountedAppends)
        return r4success;
    if (const int rc = writeUnwrittenRecords(data); rc < 0)
        return rc;
    if (const int rc = writeHeaderCount(data, true, true); rc < 0)
        return rc;
    data.uncountedAppends = 0;
    stepDone("append:count");
    return r4success;
}

int holdRecords(DATA4& data, bool hold)
{
    CODE4& code = *data.code;
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    if (hold == data.heldInMemory)
        return r4success;
    if (!hold) {
        if (const int rc = writeHeldRecords(data); rc < 0)
            return code.fail(rc);
        data.heldInMemory = false;
        data.heldBlocks.clear();
        invalidateCache(data);
        data.mapping.reset();
        return r4success;
    }
    if (data.readOnly)
        return code.fail(e4write);
    if (!data.exclusive)
        return code.fail(e4lock);  // another process would read a file without them
    if (const int rc = writeAppendCount(data); rc < 0)
        return code.fail(rc);
    std::vector<std::unique_ptr<char[]>> blocks;
    const uint32_t perBlock = std::max<uint32_t>(1, kHeldBlockBytes / data.recordLength);
    const bool read = eachHeldBlock(data, perBlock, [&](uint32_t, size_t bytes, uint64_t offset) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(size_t(perBlock) * data.recordLength));
        return readAt(data.fd.get(), blocks.back().get(), bytes, offset);
    });
    if (!read)
        return code.fail(e4read);
    data.heldBlocks = std::move(blocks);
    data.heldPerBlock = perBlock;
    data.heldInMemory = true;
    data.heldChanged = false;
    invalidateCache(data);
    data.mapping.reset();
    return r4success;
}

int removeData(DATA4* data)
{
    if (!data)
        return e4parm;
    CODE4& code = *data->code;
    if (!data->exclusive)
        return code.fail(e4lock);
    // Nothing more reaches the files that go.
    data->heldInMemory = false;
    data->heldChanged = false;
    data->heldBlocks.clear();
    data->unwrittenRecords.clear();
    data->uncountedAppends = 0;
    data->changed = false;
    data->appending = false;
    resetMemos(*data);
    const std::string dataPath = data->fileName;
    const std::string memoPath = data->memo ? data->memo->path() : std::string();
    closeData(data);
    const auto remove = [](const std::string& parPath) { return ::unlink(parPath.c_str()) == 0 || errno == ENOENT; };
    const bool dataRemoved = remove(dataPath);
    const bool memoRemoved = memoPath.empty() || remove(memoPath);
    return dataRemoved && memoRemoved ? r4success : code.fail(e4remove);
}

int lockRecord(DATA4& data, unsigned long rec)
{
    if (data.exclusive || data.fileLocked || data.lockedRecords.count(rec))
        return r4success;
    if (!lockWithAttempts(*data.code, data.fd.get(), kLockBase + rec, 1))
        return r4locked;
    data.lockedRecords.insert(rec);
    return r4success;
}

int lockFile(DATA4& data)
{
    if (data.exclusive || data.fileLocked)
        return r4success;
    if (!lockWithAttempts(*data.code, data.fd.get(), kLockBase, kLockSpan))
        return r4locked;
    data.fileLocked = true;
    return r4success;
}

int unlockAll(DATA4& data)
{
    if (data.fileLocked) {
        unlockRange(data.fd.get(), kLockBase, kLockSpan);
        data.fileLocked = false;
    }
    for (unsigned long rec : data.lockedRecords)
        unlockRange(data.fd.get(), kLockBase + rec, 1);
    data.lockedRecords.clear();
    return r4success;
}

namespace {

// The files of a rewrite: each new file is written and synced beside the old one under a
// ".m61tmp" name; a memo compaction, which replaces two files, commits with a marker naming
// its step before the first rename and removes it after the last.
struct RewriteFiles {
    std::string data, dataTemp, memo, memoTemp, marker, markerTemp;
    explicit RewriteFiles(const std::string& dataPath, const std::string& memoPath = std::string())
        : data(dataPath), dataTemp(dataPath + ".m61tmp"), memo(memoPath),
          memoTemp(memoPath.empty() ? std::string() : memoPath + ".m61tmp"), marker(dataPath + ".m61step"),
          markerTemp(dataPath + ".m61step.m61tmp")
    {
    }
};

bool exists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool syncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && ::fsync(fd.get()) == 0;
}

// Writes `bytes` as a new file, in slices so that a test can stop the process between them.
bool writeWholeFile(const std::string& path, const std::string& bytes, const char* step)
{
    UniqueFd out(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out)
        return false;
    constexpr size_t kSlice = 128 * 1024;
    for (size_t at = 0; at < bytes.size(); at += kSlice) {
        if (!writeAt(out.get(), bytes.data() + at, std::min(kSlice, bytes.size() - at), at))
            return false;
        stepDone(step);
    }
    return ::fsync(out.get()) == 0;
}

// After the files were replaced: the table reads the new ones and holds its open mode again.
int reopenReplaced(DATA4& data)
{
    CODE4& code = *data.code;
    data.fd.reset(::open(data.fileName.c_str(), O_RDWR | O_CLOEXEC));
    if (!data.fd || !lockRange(data.fd.get(), kOpenModeByte, 1, data.exclusive))
        return code.fail(e4open);
    if (data.memo) {
        int error = 0;
        const std::string memoPath = data.memo->path();
        const MemoFile::Kind kind = data.memo->kind();
        data.memo = MemoFile::open(memoPath, kind, false, error);
        if (!data.memo)
            return code.fail(error);
        data.memo->setLockBudget(std::max(lockBudgetMs(code), 2000L));
    }
    data.fileLocked = false;
    data.lockedRecords.clear();
    invalidateCache(data);
    mapRecords(data);
    return r4success;
}

// The table's header and records as they stand.
bool readWholeTable(DATA4& data, std::string& whole)
{
    whole.assign(data.headerLength + size_t(data.recCount) * data.recordLength, '\0');
    return readAt(data.fd.get(), whole.data(), whole.size(), 0);
}

void stampHeader(std::string& whole, uint32_t count)
{
    auto* h = reinterpret_cast<unsigned char*>(whole.data());
    stampLastUpdate(h);
    writeLittleEndian32(h + 4, count);
    h[kAppendFlagOffset] = 0;
}

}  // namespace

int packData(DATA4& data)
{
    CODE4& code = *data.code;
    if (data.readOnly)
        return code.fail(e4write);
    if (!data.exclusive)
        return code.fail(e4lock);  // nobody else may read the file while it is replaced
    if (const int rc = holdRecords(data, false); rc < 0)
        return rc;
    if (const int rc = writeAppendCount(data); rc < 0)
        return code.fail(rc);
    invalidateCache(data);
    std::string whole;
    if (!readWholeTable(data, whole))
        return code.fail(e4read);
    // The packed table is written aside and replaces the original only when whole: a kill or a
    // failure before the rename leaves the original untouched.
    std::string packed = whole.substr(0, data.headerLength);
    uint32_t kept = 0;
    for (uint32_t rec = 1; rec <= data.recCount; ++rec) {
        const char* image = whole.data() + data.headerLength + size_t(rec - 1) * data.recordLength;
        if (image[0] == '*')
            continue;
        packed.append(image, data.recordLength);
        // A damaged flag reads as a live record everywhere; written as one, so that the table still
        // opens when that record moves to the front (the open checks the first record's flag).
        packed[packed.size() - data.recordLength] = ' ';
        ++kept;
    }
    packed += '\x1A';
    stampHeader(packed, kept);
    const RewriteFiles files(data.fileName);
    if (!writeWholeFile(files.dataTemp, packed, "pack:write")) {
        ::unlink(files.dataTemp.c_str());
        return code.fail(e4write);
    }
    stepDone("pack:synced");
    if (::rename(files.dataTemp.c_str(), files.data.c_str()) != 0) {
        ::unlink(files.dataTemp.c_str());
        return code.fail(e4rename);
    }
    stepDone("pack:renamed");
    syncFolderOf(files.data);
    data.recCount = kept;
    if (const int rc = reopenReplaced(data); rc < 0)
        return rc;
    rebuildAll(data);
    goEofPosition(data);
    return r4success;
}

int compressMemo(DATA4& data)
{
    CODE4& code = *data.code;
    if (!data.memo)
        return r4success;
    if (data.readOnly)
        return code.fail(e4write);
    if (!data.exclusive)
        return code.fail(e4lock);
    // The compaction rewrites the records' memo pointers in the file.
    if (const int rc = holdRecords(data, false); rc < 0)
        return rc;
    if (const int rc = writeAppendCount(data); rc < 0)
        return code.fail(rc);
    invalidateCache(data);
    const RewriteFiles files(data.fileName, data.memo->path());
    const MemoFile::Kind kind = data.memo->kind();
    struct Cleanup {
        const RewriteFiles& files;
        bool active = true;
        ~Cleanup()
        {
            if (active) {
                ::unlink(files.dataTemp.c_str());
                ::unlink(files.memoTemp.c_str());
            }
        }
    } cleanup{files};
    if (!MemoFile::create(files.memoTemp, kind))
        return code.fail(e4create);
    int error = 0;
    auto fresh = MemoFile::open(files.memoTemp, kind, false, error);
    if (!fresh)
        return code.fail(error);
    // Every memo is copied into the new memo file and the table with its new pointers is
    // written beside the old one; the old files stay as they were until the commit.
    std::string whole;
    if (!readWholeTable(data, whole))
        return code.fail(e4read);
    const std::string saved = data.record;
    struct Restore {
        DATA4& data;
        const std::string& saved;
        ~Restore() { data.record = saved; }
    } restore{data, saved};
    for (uint32_t rec = 1; rec <= data.recCount; ++rec) {
        char* image = whole.data() + data.headerLength + size_t(rec - 1) * data.recordLength;
        data.record.assign(image, data.recordLength);
        for (auto& field : data.fields) {
            if (!isMemoType(field->type))
                continue;
            uint32_t block = 0;
            std::string text;
            if (!memoPointer(*field, block))
                return code.fail(e4memoCorrupt);
            if (const int rc = data.memo->read(block, text, field->type == 'M'); rc < 0)
                return code.fail(rc);
            if (const int rc = fresh->write(0, text, block); rc < 0)
                return code.fail(rc);
            setMemoPointer(*field, block);
        }
        std::memcpy(image, data.record.data(), data.recordLength);
        if (rec % 2000 == 0)
            stepDone("memo:copy");
    }
    whole += '\x1A';
    stampHeader(whole, data.recCount);
    if (::fsync(fresh->fd()) != 0)
        return code.fail(e4write);
    stepDone("memo:memo-synced");
    const uint64_t memoSize = fileSize(fresh->fd());
    fresh.reset();
    if (!writeWholeFile(files.dataTemp, whole, "memo:write"))
        return code.fail(e4write);
    stepDone("memo:data-synced");
    // The commit: from the marker on, the next open completes the step instead of undoing it.
    char marker[96];
    const int length = std::snprintf(marker, sizeof marker, "M61STEP MEMO %llu %llu\n",
                                     (unsigned long long)whole.size(), (unsigned long long)memoSize);
    if (!writeWholeFile(files.markerTemp, std::string(marker, size_t(length)), "memo:marker-write")
        || ::rename(files.markerTemp.c_str(), files.marker.c_str()) != 0 || !syncFolderOf(files.data)) {
        ::unlink(files.markerTemp.c_str());
        ::unlink(files.marker.c_str());
        return code.fail(e4write);
    }
    cleanup.active = false;
    stepDone("memo:marker");
    // Fixed order: the memo file first, then the table.
    if (::rename(files.memoTemp.c_str(), files.memo.c_str()) != 0)
        return code.fail(e4rename);
    stepDone("memo:renamed-memo");
    if (::rename(files.dataTemp.c_str(), files.data.c_str()) != 0)
        return code.fail(e4rename);
    stepDone("memo:renamed-data");
    syncFolderOf(files.data);
    ::unlink(files.marker.c_str());
    syncFolderOf(files.data);
    stepDone("memo:done");
    if (const int rc = reopenReplaced(data); rc < 0)
        return rc;
    goEofPosition(data);
    return r4success;
}

namespace {

// The sizes of the new table and memo file that a committed compaction's marker gives.
bool readStepMarker(const std::string& parMarker, unsigned long long& parDataSize, unsigned long long& parMemoSize)
{
    std::string text(96, '\0');
    UniqueFd markerFd(::open(parMarker.c_str(), O_RDONLY | O_CLOEXEC));
    const ssize_t n = markerFd ? ::pread(markerFd.get(), text.data(), text.size() - 1, 0) : -1;
    return n > 0 && std::sscanf(text.c_str(), "M61STEP MEMO %llu %llu", &parDataSize, &parMemoSize) == 2;
}

bool hasSize(const std::string& parPath, unsigned long long parSize)
{
    struct stat info {};
    return ::stat(parPath.c_str(), &info) == 0 && uint64_t(info.st_size) == parSize;
}

}  // namespace

int finishInterruptedRewrite(CODE4& code, const std::string& path, std::string& parReadData, std::string& parReadMemo)
{
    parReadData.clear();
    parReadMemo.clear();
    const std::string fpt = resolveCase(withExtension(path, ".FPT"));
    const std::string dbt = resolveCase(withExtension(path, ".DBT"));
    const RewriteFiles withFpt(path, fpt), withDbt(path, dbt);
    const bool marked = exists(withFpt.marker);
    if (!marked && !exists(withFpt.dataTemp) && !exists(withFpt.markerTemp) && !exists(withFpt.memoTemp)
        && !exists(withDbt.memoTemp))
        return r4success;
    // Only a table nobody has open is mended: one that is open may be in the middle of the step.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd && !lockRange(fd.get(), kOpenModeByte, 1, true))
        return code.fail(e4open);
    if (!marked) {
        if (code.setting("code4readOnly"))
            return r4success;  // the old files are whole; the temporary ones are never read
        // Stopped before its commit: the old files are whole; what was written aside goes.
        ::unlink(withFpt.markerTemp.c_str());
        ::unlink(withFpt.dataTemp.c_str());
        ::unlink(withFpt.memoTemp.c_str());
        ::unlink(withDbt.memoTemp.c_str());
        syncFolderOf(path);
        return r4success;
    }
    // Committed: the renames are completed in their order, then the files must be the ones
    // the marker describes; anything else cannot be decided and the table is damaged.
    unsigned long long dataSize = 0, memoSize = 0;
    if (!readStepMarker(withFpt.marker, dataSize, memoSize))
        return code.fail(e4data);
    // A dBase table's memo file is the .DBT, also once its new one has been renamed into place.
    const bool dbtTable = exists(withDbt.memoTemp) || (!exists(withFpt.memoTemp) && !exists(fpt) && exists(dbt));
    const RewriteFiles& files = dbtTable ? withDbt : withFpt;
    if (code.setting("code4readOnly")) {
        // Nothing is renamed: the new pair is read where it stands when the marker finds it
        // whole, the old pair as long as neither of its files has been replaced.
        const std::string newData = exists(files.dataTemp) ? files.dataTemp : files.data;
        const std::string newMemo = exists(files.memoTemp) ? files.memoTemp : files.memo;
        if (hasSize(newData, dataSize) && hasSize(newMemo, memoSize)) {
            if (newData != files.data)
                parReadData = newData;
            if (newMemo != files.memo)
                parReadMemo = newMemo;
            return r4success;
        }
        return exists(files.dataTemp) && exists(files.memoTemp) ? r4success : code.fail(e4data);
    }
    ::unlink(withFpt.markerTemp.c_str());
    if (exists(files.memoTemp) && ::rename(files.memoTemp.c_str(), files.memo.c_str()) != 0)
        return code.fail(e4rename);
    if (exists(files.dataTemp) && ::rename(files.dataTemp.c_str(), files.data.c_str()) != 0)
        return code.fail(e4rename);
    syncFolderOf(path);
    if (!hasSize(files.data, dataSize) || !hasSize(files.memo, memoSize))
        return code.fail(e4data);
    ::unlink(files.marker.c_str());
    syncFolderOf(path);
    return r4success;
}

XValue fieldValue(FIELD4& field)
{
    XValue value;
    const char* p = field.data->record.data() + field.offset;
    switch (field.type) {
    case 'N':
    case 'F': {
        value.type = 'N';
        std::string text(p, field.len);
        value.number = std::strtod(text.c_str(), nullptr);
        break;
    }
    case 'D':
        value.type = 'D';
        value.number = double(julianFromDtos(std::string(p, 8)));
        break;
    case 'L':
        value.type = 'L';
        value.logical = *p == 'T' || *p == 't' || *p == 'Y' || *p == 'y';
        break;
    default:
        value.type = 'C';
        value.text.assign(p, field.len);
        break;
    }
    return value;
}

void assignField(FIELD4& field, const char* text, size_t length)
{
    DATA4& data = *field.data;
    if (isMemoType(field.type)) {
        data.changed = true;
        field.memo.assign(text, length);
        field.memoLoaded = true;
        field.memoChanged = true;
        return;
    }
    keepStoredRecord(data);
    char* p = data.record.data() + field.offset;
    switch (field.type) {
    case 'N':
    case 'F': {
        // Numbers are right-aligned without their surrounding blanks.
        size_t first = 0, end = length;
        while (first < end && text[first] == ' ')
            ++first;
        while (end > first && text[end - 1] == ' ')
            --end;
        const size_t size = end - first;
        if (size > field.len) {
            // Stored as asterisks the amount would be lost while the save answered success.
            data.code->fail(e4valueTooBig);
            return;
        }
        // The text may be the field's own bytes.
        std::memmove(p + (field.len - size), text + first, size);
        std::memset(p, ' ', field.len - size);
        break;
    }
    case 'L':
        *p = length == 0 ? ' ' : char(std::toupper((unsigned char)text[0]));
        std::memset(p + 1, ' ', field.len - 1);
        break;
    default: {
        const size_t size = std::min<size_t>(length, field.len);
        std::memmove(p, text, size);
        std::memset(p + size, ' ', field.len - size);
        break;
    }
    }
    data.changed = true;
}

void assignNumber(FIELD4& field, double value)
{
    const std::string text = formatNumber(value, int(field.len), int(field.dec));
    if (!text.empty() && text.find_first_not_of('*') == std::string::npos) {
        field.data->code->fail(e4valueTooBig);
        return;
    }
    assignField(field, text.data(), text.size());
}

int loadMemo(FIELD4& field)
{
    if (field.memoLoaded)
        return r4success;
    DATA4& data = *field.data;
    if (!data.memo)
        return data.code->fail(e4memoCorrupt);
    if (data.recNo < 1 || data.recNo > long(data.recCount) || data.appending) {
        field.memo.clear();
        field.memoLoaded = true;
        return r4success;
    }
    uint32_t block = 0;
    const int rc = memoPointer(field, block) ? data.memo->read(block, field.memo, field.type == 'M') : e4memoCorrupt;
    if (rc < 0) {
        field.memo.clear();
        return data.code->fail(rc);
    }
    field.memoLoaded = true;
    return r4success;
}

}  // namespace cbengine
