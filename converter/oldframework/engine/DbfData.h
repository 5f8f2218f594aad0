#pragma once

// Data files of the old tables: dBase III (memos in DBT) and FoxPro (memos in FPT), with
// Clipper's long character fields (the decimals byte carries the length's high byte).

#include "EngineInternals.h"

#include <string>

// Memo file of a table: FPT (FoxPro, big-endian block headers) or DBT (dBase III, text
// ended by 0x1A; dBase IV blocks with their own length header are read too).
class MemoFile {
public:
    enum class Kind { Fpt, Dbt };
    static std::unique_ptr<MemoFile> open(const std::string& path, Kind kind, bool readOnly, int& error);
    static bool create(const std::string& path, Kind kind);

    // The memo at `block` (0: empty); e4memoCorrupt for a pointer past the file or a length
    // the file cannot hold.
    // `text`: the field is a text memo, whose FPT blocks must be of the text kind.
    int read(uint32_t block, std::string& out, bool text = true) const;
    // Stores `text`, in place when it fits the old blocks (FPT); answers the new block, 0 for
    // an empty text; e4write on failure.
    int write(uint32_t oldBlock, const std::string& text, uint32_t& newBlock);
    Kind kind() const { return kind_; }
    int fd() const { return fd_.get(); }
    const std::string& path() const { return path_; }
    // How long a write waits for the allocation lock that other processes hold.
    void setLockBudget(long milliseconds) { lockBudgetMs_ = milliseconds; }
    uint32_t blockSize() const { return blockSize_; }

private:
    cbengine::UniqueFd fd_;
    std::string path_;
    Kind kind_ = Kind::Fpt;
    uint32_t blockSize_ = 512;
    bool readOnly_ = false;
    long lockBudgetMs_ = 1000;
};

namespace cbengine {

// Opens a data file with its memo and production index; null with the context's error set.
DATA4* openData(CODE4& code, const std::string& name);
DATA4* createData(CODE4& code, const std::string& name, const FIELD4INFO* fields, const TAG4INFO* tags);
int closeData(DATA4* data);

// Record movement by physical number (1..count); flushes a changed record first.
int goRecord(DATA4& data, long rec);
int goEofPosition(DATA4& data);
// Writes the current record (`rec`), its memos and its keys; locks it when asked.
int writeRecord(DATA4& data, long rec, bool doLock);
int appendRecord(DATA4& data);
// Writes the count of the appends of a block under way (see kAppendBlock), or the records held
// in memory with their count; on flush and close.
int writeAppendCount(DATA4& data);
// Holds the table's records in memory from now on (see DATA4::heldInMemory), or writes them
// and reads the file again; e4lock unless held exclusively, e4write when read-only.
int holdRecords(DATA4& data, bool hold);
// Closes the table without writing what is held or pending and deletes its data and memo
// files (its index files are the caller's); e4lock unless held exclusively, e4remove when a
// file stays.
int removeData(DATA4* data);
// Writes the records of that block still held in memory; on failure the block is dropped.
int writeUnwrittenRecords(DATA4& data);
int writeChangedRecord(DATA4& data);
// How many reads through any mapping met a file cut short under it, since the process began.
unsigned mappingFaults();
// The first counted record's bytes in the table's mapping, the appends still waiting written
// first, for a walk over every record that reads them in place: null when the mapping does not
// hold them all, and then `error` is set when the waiting appends could not be written.
const char* mappedRecords(DATA4& data, int& error);
// After such a walk, begun when mappingFaults() was `faultsBefore`: false when the file was
// cut short under the mapping (what was read is void, and the table reads its file from now on).
bool mappedRecordsIntact(DATA4& data, unsigned faultsBefore);
// An unchanged record has nothing to write: the moves over the records call nothing for it.
inline int flushChanged(DATA4& data) { return data.changed ? writeChangedRecord(data) : r4success; }
// Re-reads the count from the header (other processes may have appended).
int refreshHeader(DATA4& data);
int refreshRecord(DATA4& data);

int lockRecord(DATA4& data, unsigned long rec);
int lockFile(DATA4& data);
int unlockAll(DATA4& data);

// Both need the table to themselves and replace its files only when the new ones are whole.
int packData(DATA4& data);
int compressMemo(DATA4& data);
// Before an open: completes a memo compaction that was stopped after its commit, or removes
// what a stopped pack or compaction had written aside; e4data when it cannot tell. A read-only
// open changes nothing: it is told in parReadData and parReadMemo which whole pair of files to
// read (the new one of a committed step when it is complete; empty: the table's own files).
int finishInterruptedRewrite(CODE4& code, const std::string& path, std::string& parReadData, std::string& parReadMemo);

// Field values.
XValue fieldValue(FIELD4& field);
void assignField(FIELD4& field, const char* text, size_t length);
void assignNumber(FIELD4& field, double value);
// The memo of the current record; e4memoCorrupt for a damaged memo.
int loadMemo(FIELD4& field);
bool isMemoType(char type);

}  // namespace cbengine
