// The engine's exported entry points: every name of EntryPoints.def, the ones the program
// does not use yet answering e4notSupported.

#include "DbfData.h"
#include "MemoryTags.h"
#include "XBaseExpression.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <strings.h>

// C linkage keeps each name unmangled, so callers bind by name alone: entry points cannot be
// overloaded, and a changed parameter list still links. The visibility attribute keeps them
// exported when the library is built with hidden symbols.
#define CB_EXPORT extern "C" __attribute__((visibility("default")))

using namespace cbengine;

namespace {

// The table's path with its extension replaced. A dot counts only after the last slash:
// "/data/cust.dbf" gives "/data/cust.CDX", while "/data.v2/cust" has no extension and gives
// "/data.v2/cust.CDX".
std::string productionIndexName(const DATA4& data)
{
    const std::string& path = data.fileName;
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    const std::string base = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? path.substr(0, dot) : path;
    return base + ".CDX";
}

// Compares the spelling only, ignoring case; two different paths to one file, such as "x.CDX" and
// "./x.CDX", count as different files.
bool sameFile(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Looks among the indexes already open on this table. Callers complete the extension first,
// because the whole stored file name is compared. The table keeps ownership of the result.
INDEX4* findIndex(DATA4& data, const std::string& name)
{
    for (auto& index : data.indexes)
        if (sameFile(index->fileName, name))
            return index.get();
    return nullptr;
}

// Passes over index files without tags, so null means that the table has no tag at all. The seeks
// fall back on this tag when none is selected.
TAG4* firstTag(DATA4& data)
{
    for (auto& index : data.indexes)
        if (!index->tags.empty())
            return index->tags.front().get();
    return nullptr;
}

// Index files in the order of the table's list, and within each its tags in order; d4tagNext and
// d4tagPrev walk this sequence. The pointers are borrowed and end with the index that owns them.
std::vector<TAG4*> allTags(DATA4& data)
{
    std::vector<TAG4*> tags;
    for (auto& index : data.indexes)
        for (auto& tag : index->tags)
            tags.push_back(tag.get());
    return tags;
}

// Moves by record number, without a tag. A pending change is written first, and when that fails
// the position stays where it was.
int physicalSkip(DATA4& data, long count)
{
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    // The end position counts as one past the last record: with 10 records, skipping -1 from there
    // gives 11 - 1 = 10, the last record.
    const long from = data.eof ? long(data.recCount) + 1 : data.recNo;
    const long target = from + count;
    if (target > long(data.recCount))
        refreshHeader(data);  // other processes may have appended
    // Skipping back beyond the first record stays on record 1, or at the end position of an empty
    // table, and reports r4bof. The flag is set after the move, so nothing the move does to it can
    // remain.
    if (target < 1) {
        if (data.recCount == 0)
            goEofPosition(data);
        else
            goRecord(data, 1);
        data.bof = true;
        return r4bof;
    }
    // Compared again because refreshHeader may have raised the count: with 10 known records and a
    // target of 11, a record appended by another process makes 11 a valid place to go.
    if (target > long(data.recCount)) {
        goEofPosition(data);
        return r4eof;
    }
    return goRecord(data, target);
}

// Null means that no tag is selected and the caller goes by record number. The tag is settled
// before its list is handed out, and the pointer leads to the tag's own list, not to a copy.
std::vector<TAG4::Entry>* selectedEntries(DATA4& data)
{
    if (!data.selected)
        return nullptr;
    settleTag(*data.selected);
    return &data.selected->entries;
}

}  // namespace

// --- engine context --------------------------------------------------------------------------

#define CB_ENTRY(name, kind) CB_ENTRY_##kind(name)
// The entry's own name, as a string, is the key under which the value is stored, so renaming an
// entry of this kind also changes the setting it reaches.
#define CB_ENTRY_SET(name) \
    CB_EXPORT int name(CODE4* code, int value) { return code ? code->setSetting(#name, value) : e4parm; }
// Expands to nothing: these entries have their bodies written out below, and the list only names
// them.
#define CB_ENTRY_IMPL(name)
// Takes no parameters, whatever the callers pass; with C linkage the name alone decides the link.
#define CB_ENTRY_STUB(name) \
    CB_EXPORT int name() { return e4notSupported; }
#include "EntryPoints.def"

CB_EXPORT CODE4* code4initP()
{
    // The caller owns the context until code4initUndo.
    return std::make_unique<CODE4>().release();
}

// Takes back the ownership that code4initP gave away, so the context is freed on return and the
// pointer must not be used again. Results of the closes are not passed on; a caller that needs
// them calls code4close first.
CB_EXPORT int code4initUndo(CODE4* code)
{
    if (!code)
        return e4parm;
    std::unique_ptr<CODE4> owned(code);
    // Ends only because closeData takes the table out of `open`, which must hold after a failed
    // write too. The tables go from the last opened to the first.
    while (!owned->open.empty())
        closeData(owned->open.back().get());
    return r4success;
}

// Answers the code held before the call. Passing r4check only reads it; any other value, 0
// included, replaces it.
CB_EXPORT int code4errorCode(CODE4* code, int value)
{
    if (!code)
        return e4parm;
    const int old = code->errorCode;
    if (value != r4check)
        code->errorCode = value;
    return old;
}

// A failed close does not stop the others: every table is closed, and the last negative code is
// answered. The context itself stays usable.
CB_EXPORT int code4close(CODE4* code)
{
    if (!code)
        return e4parm;
    int result = r4success;
    while (!code->open.empty())
        if (const int rc = closeData(code->open.back().get()); rc < 0)
            result = rc;
    return result;
}

// Stops at the first failure, so the tables after it in the list are not flushed by this call.
CB_EXPORT int code4flush(CODE4* code)
{
    if (!code)
        return e4parm;
    for (auto& data : code->open) {
        // The changed record goes before the count, so that what writeAppendCount puts out already
        // includes it.
        if (const int rc = flushChanged(*data); rc < 0)
            return rc;
        if (const int rc = writeAppendCount(*data); rc < 0)
            return code->fail(rc);
    }
    return r4success;
}

CB_EXPORT int code4unlock(CODE4* code)
{
    if (!code)
        return e4parm;
    for (auto& data : code->open)
        unlockAll(*data);
    return r4success;
}

// --- tables ----------------------------------------------------------------------------------

CB_EXPORT DATA4* d4open(CODE4* code, const char* name) { return code && name ? openData(*code, name) : nullptr; }
CB_EXPORT DATA4* d4create(CODE4* code, const char* name, const FIELD4INFO* fields, const TAG4INFO* tags)
{
    return code && name ? createData(*code, name, fields, tags) : nullptr;
}
CB_EXPORT int d4close(DATA4* data) { return closeData(data); }
CB_EXPORT const char* d4alias(DATA4* data) { return data->alias.c_str(); }
CB_EXPORT const char* d4fileName(DATA4* data) { return data->fileName.c_str(); }
CB_EXPORT int d4append(DATA4* data) { return appendRecord(*data); }

// Prepares the buffer for a new record. Fields other than memos keep their values, so appending
// right after this copies the current record; d4blank in between gives an empty one.
CB_EXPORT int d4appendStart(DATA4* data, short useMemoEntries)
{
    if (const int rc = flushChanged(*data); rc < 0)
        return rc;
    data->appending = true;
    for (auto& field : data->fields) {
        if (!isMemoType(field->type))
            continue;
        // The memo text has to be loaded before its pointer is blanked below, since the pointer in
        // the record is what leads to it. Marking it changed makes the append store the text for
        // the new record.
        if (useMemoEntries && loadMemo(*field) == r4success) {
            field->memoChanged = !field->memo.empty();
        } else {
            field->memo.clear();
            // Counts as loaded although nothing was read, so that a later access takes the empty
            // text and does not go to the file.
            field->memoLoaded = true;
            field->memoChanged = false;
        }
        keepStoredRecord(*data);
        // The new record must not keep the old record's block number, or two records would share
        // one memo block and a write to one could alter the other.
        std::memset(data->record.data() + field->offset, ' ', field->len);
    }
    return r4success;
}

// Clears the buffer only; the file changes when the record is next written. Memos are marked
// changed even though they are empty, so that the write also replaces a memo the record had
// before.
CB_EXPORT int d4blank(DATA4* data)
{
    // Has to come before the first change to the buffer, while it still holds the stored bytes.
    keepStoredRecord(*data);
    // Byte 0 is the deletion mark and is set apart. Replacing as many bytes as are removed (29 for
    // a record of 30) keeps the length, on which the field offsets rely.
    data->record.replace(1, data->recordLength - 1, data->recordLength - 1, ' ');
    data->record[0] = ' ';
    for (auto& field : data->fields) {
        if (isMemoType(field->type)) {
            field->memo.clear();
            field->memoLoaded = true;
            field->memoChanged = true;
        }
    }
    data->changed = true;
    return r4success;
}

// The order matters: d4appendStart first writes a pending change of the current record, which
// d4blank would otherwise wipe out of the buffer.
CB_EXPORT int d4appendBlank(DATA4* data)
{
    d4appendStart(data, 0);
    d4blank(data);
    return d4append(data);
}

CB_EXPORT int d4bof(DATA4* data) { return data->bof ? 1 : 0; }
CB_EXPORT int d4eof(DATA4* data) { return data->eof ? 1 : 0; }

// First record in the selected tag's order, or record 1 without a tag. An empty table stands at
// its end with bof set as well, and answers r4eof.
CB_EXPORT int d4top(DATA4* data)
{
    if (data->selected)
        return tagTop(*data);
    refreshHeader(*data);
    if (data->recCount == 0) {
        goEofPosition(*data);
        data->bof = true;
        return r4eof;
    }
    return goRecord(*data, 1);
}

CB_EXPORT int d4bottom(DATA4* data)
{
    if (data->selected)
        return tagBottom(*data);
    // The count is read again first, so the last record may be one that another process has just
    // appended.
    refreshHeader(*data);
    if (data->recCount == 0) {
        goEofPosition(*data);
        data->bof = true;
        return r4eof;
    }
    return goRecord(*data, long(data->recCount));
}

CB_EXPORT int d4skip(DATA4* data, long count) { return data->selected ? tagSkip(*data, count) : physicalSkip(*data, count); }
CB_EXPORT int d4goLow(DATA4* data, long rec, short) { return goRecord(*data, rec); }
CB_EXPORT int d4goEof(DATA4* data) { return goEofPosition(*data); }

// Stands on the first record with bof set. Only a negative result of d4top is passed on; an empty
// table thus answers r4bof here, not r4eof.
CB_EXPORT int d4goBof(DATA4* data)
{
    const int rc = d4top(data);
    data->bof = true;
    return rc < 0 ? rc : r4bof;
}

// Answers the old state; a negative flag only asks. Passing 0 makes the next move or flush write
// nothing for the edits in the buffer, because flushChanged looks at this mark alone.
CB_EXPORT int d4changed(DATA4* data, int flag)
{
    const int old = data->changed ? 1 : 0;
    if (flag >= 0)
        data->changed = flag != 0;
    return old;
}

// Only marks the buffer; the record keeps its number and its data, and the mark reaches the file
// with the next write. d4recall takes it back.
CB_EXPORT int d4delete(DATA4* data)
{
    keepStoredRecord(*data);
    data->record[0] = '*';
    data->changed = true;
    return r4success;
}

CB_EXPORT int d4recall(DATA4* data)
{
    keepStoredRecord(*data);
    data->record[0] = ' ';
    data->changed = true;
    return r4success;
}

CB_EXPORT int d4deleted(DATA4* data) { return data->record[0] == '*' ? 1 : 0; }

// Field numbers start at 1, so 0 or a number above the field count records e4parm and gives null.
CB_EXPORT FIELD4* d4fieldJ(DATA4* data, short j)
{
    if (j < 1 || size_t(j) > data->fields.size()) {
        data->code->fail(e4parm);
        return nullptr;
    }
    return data->fields[size_t(j - 1)].get();
}

// Counts from 1 and ignores case. An unknown name gives the negative e4fieldName without recording
// it in the context; d4field, built on this, does record it.
CB_EXPORT int d4fieldNumber(DATA4* data, const char* name)
{
    for (size_t i = 0; i < data->fields.size(); ++i)
        if (::strcasecmp(data->fields[i]->name.c_str(), name) == 0)
            return int(i + 1);
    return e4fieldName;
}

CB_EXPORT FIELD4* d4field(DATA4* data, const char* name)
{
    const int j = d4fieldNumber(data, name);
    if (j < 0) {
        data->code->fail(e4fieldName);
        return nullptr;
    }
    return data->fields[size_t(j - 1)].get();
}

CB_EXPORT short d4numFields(DATA4* data) { return short(data->fields.size()); }

// The table's field description, ended by an entry with a null name, as d4create takes it.
// The table keeps it until it closes (the caller does not free it).
CB_EXPORT FIELD4INFO* d4fieldInfo(DATA4* data)
{
    // The array is built anew in the table's own vector, so the one from an earlier call must no
    // longer be used. The names point into the fields' strings. Two fields give three entries, the
    // last with the null name.
    data->fieldInfo.clear();
    for (const auto& field : data->fields)
        data->fieldInfo.push_back({field->name.c_str(), short(field->type), (unsigned short)field->len,
                                   (unsigned short)field->dec, 0});
    data->fieldInfo.push_back({nullptr, 0, 0, 0, 0});
    return data->fieldInfo.data();
}
CB_EXPORT int d4flush(DATA4* data)
{
    if (const int rc = flushChanged(*data); rc < 0)
        return rc;
    const int rc = writeAppendCount(*data);
    return rc < 0 ? data->code->fail(rc) : r4success;
}
CB_EXPORT int d4lockFile(DATA4* data) { return lockFile(*data); }
CB_EXPORT int d4lockInternal(DATA4* data, unsigned long rec, char, long) { return lockRecord(*data, rec); }
CB_EXPORT int d4unlock(DATA4* data) { return unlockAll(*data); }
CB_EXPORT int d4memoCompress(DATA4* data) { return compressMemo(*data); }
CB_EXPORT int d4pack(DATA4* data) { return packData(*data); }
// Any flag but OPT4OFF (0) holds the records in memory (a table open exclusively only).
CB_EXPORT int d4optimizeWrite(DATA4* data, int optFlag) { return data ? holdRecords(*data, optFlag != 0) : e4parm; }
CB_EXPORT int d4remove(DATA4* data) { return removeData(data); }

// Reads the header at each call to see other processes' appends, whereas d4recNoLow works from the
// count last read.
CB_EXPORT long d4recCountDo(DATA4* data)
{
    refreshHeader(*data);
    return long(data->recCount);
}

CB_EXPORT long d4recNoLow(DATA4* data) { return data->eof ? long(data->recCount) + 1 : data->recNo; }
// The whole buffer handed out for writing: the stored record is kept apart first.
CB_EXPORT char* d4recordLow(DATA4* data)
{
    keepStoredRecord(*data);
    return data->record.data();
}
CB_EXPORT unsigned long d4recWidthLow(DATA4* data) { return data->recordLength; }

// The pending change is written before the cached records are dropped, so later reads find it in
// the file.
CB_EXPORT int d4refresh(DATA4* data)
{
    if (const int rc = flushChanged(*data); rc < 0)
        return rc;
    data->cacheCount = 0;
    return refreshHeader(*data);
}

CB_EXPORT int d4refreshRecord(DATA4* data) { return refreshRecord(*data); }

CB_EXPORT int d4reindex(DATA4* data)
{
    // The tags are rebuilt from the table, so the buffer's change has to be stored, and the
    // records of other processes counted, before that starts.
    if (const int rc = flushChanged(*data); rc < 0)
        return rc;
    refreshHeader(*data);
    rebuildAll(*data);
    return r4success;
}

// Locks are released even when the write failed; the answer is the write's result.
CB_EXPORT int d4writeLow(DATA4* data, long rec, int unlock, int doLock)
{
    const int rc = writeRecord(*data, rec, doLock != 0);
    if (unlock)
        unlockAll(*data);
    return rc;
}

// Without a selected tag the first one is selected and stays so, which means that later skips
// follow that tag's order. The key is taken by length and may hold zero bytes; a negative length
// counts as 0.
CB_EXPORT int d4seekN(DATA4* data, const char* key, short length)
{
    if (!data->selected)
        data->selected = firstTag(*data);
    if (!data->selected)
        return data->code->fail(e4index);
    return tagSeek(*data, seekKeyFor(*data->selected, std::string(key, size_t(std::max<short>(0, length)))));
}

CB_EXPORT int d4seek(DATA4* data, const char* key) { return d4seekN(data, key, short(std::strlen(key))); }

CB_EXPORT int d4seekDouble(DATA4* data, double value)
{
    if (!data->selected)
        data->selected = firstTag(*data);
    if (!data->selected)
        return data->code->fail(e4index);
    return tagSeekDouble(*data, value);
}

// The first match in allTags order wins; a tag of the same name in a later index file is reached
// through i4tag. An unknown name gives null without an error in the context.
CB_EXPORT TAG4* d4tag(DATA4* data, const char* name)
{
    for (TAG4* tag : allTags(*data))
        if (::strcasecmp(tag->name.c_str(), name) == 0)
            return tag;
    return nullptr;
}

CB_EXPORT TAG4* d4tagDefault(DATA4* data) { return data->selected ? data->selected : firstTag(*data); }

// Null starts the walk. With tags A, B and C it goes null to A, A to B, B to C, and C to null; a
// tag that is not this table's also gives null. d4tagPrev runs the other way, from null to C.
CB_EXPORT TAG4* d4tagNext(DATA4* data, TAG4* tag)
{
    const auto tags = allTags(*data);
    if (!tag)
        return tags.empty() ? nullptr : tags.front();
    auto it = std::find(tags.begin(), tags.end(), tag);
    return (it == tags.end() || it + 1 == tags.end()) ? nullptr : *(it + 1);
}

CB_EXPORT TAG4* d4tagPrev(DATA4* data, TAG4* tag)
{
    const auto tags = allTags(*data);
    if (!tag)
        return tags.empty() ? nullptr : tags.back();
    auto it = std::find(tags.begin(), tags.end(), tag);
    return (it == tags.end() || it == tags.begin()) ? nullptr : *(it - 1);
}

// A null tag returns to record order. The current record stays; the position within the tag is
// forgotten, since a place in the former tag's list means nothing in the new one.
CB_EXPORT void d4tagSelectP(DATA4* data, TAG4* tag)
{
    data->selected = tag;
    data->tagPos = -1;
}

CB_EXPORT TAG4* d4tagSelected(DATA4* data) { return data->selected; }

CB_EXPORT INDEX4* d4index(DATA4* data, const char* name)
{
    if (!name)
        return data->indexes.empty() ? nullptr : data->indexes.front().get();
    // A name matches either the whole stored file name or its last part without the extension:
    // "/data/CUST.CDX" is found by "cust", but not by "cust.cdx".
    for (auto& index : data->indexes) {
        const std::string& file = index->fileName;
        const size_t slash = file.rfind('/');
        std::string base = file.substr(slash == std::string::npos ? 0 : slash + 1);
        base = base.substr(0, base.rfind('.'));
        if (sameFile(file, name) || sameFile(base, name))
            return index.get();
    }
    return nullptr;
}

// The place in the table as a fraction from 0 to 1, with 1 also for the end position. Record 6 of
// 11 gives 5 / 10 = 0.5.
CB_EXPORT int d4position2(DATA4* data, double* result)
{
    *result = 1.0;
    if (data->eof)
        return r4success;
    if (auto* entries = selectedEntries(*data)) {
        // Within a tag the place in its entries counts, not the record number. A negative position
        // gives 0, and so does a list of one entry, which would otherwise divide by zero.
        const long pos = tagPosition(*data);
        *result = entries->size() <= 1 || pos < 0 ? 0.0 : double(pos) / double(entries->size() - 1);
        return r4success;
    }
    *result = data->recCount <= 1 ? 0.0 : double(data->recNo - 1) / double(data->recCount - 1);
    return r4success;
}

// The reverse of d4position2, rounding to the nearest place: 0.25 among 101 records gives 25 + 1,
// record 26; 0.6 among 5 tag entries gives 2.4, rounded to index 2, the third entry.
CB_EXPORT int d4positionSet(DATA4* data, double position)
{
    position = std::clamp(position, 0.0, 1.0);
    if (auto* entries = selectedEntries(*data)) {
        if (entries->empty())
            return goEofPosition(*data);
        const long pos = std::lround(position * double(entries->size() - 1));
        goRecord(*data, long((*entries)[size_t(pos)].rec));
        // Set after the move, so that the next step in the tag starts from this very entry.
        data->tagPos = pos;
        return r4success;
    }
    if (data->recCount == 0)
        return goEofPosition(*data);
    return goRecord(*data, std::lround(position * double(data->recCount - 1)) + 1);
}

// --- fields ----------------------------------------------------------------------------------

CB_EXPORT void f4assign(FIELD4* field, const char* text) { assignField(*field, text, std::strlen(text)); }
CB_EXPORT void f4assignN(FIELD4* field, const char* text, unsigned length) { assignField(*field, text, length); }

CB_EXPORT void f4assignChar(FIELD4* field, int c)
{
    const char text = char(c);
    assignField(*field, &text, 1);
}

// In a date field the value is a Julian day number, also when it comes through f4assignLong or
// f4assignInt. It is brought into 0..INT_MAX before it becomes date text.
CB_EXPORT void f4assignDouble(FIELD4* field, double value)
{
    if (field->type == 'D') {
        const std::string text = dtosFromJulian(clampToInt(value, 0, INT_MAX));
        assignField(*field, text.data(), text.size());
        return;
    }
    assignNumber(*field, value);
}

CB_EXPORT void f4assignLong(FIELD4* field, long value) { f4assignDouble(field, double(value)); }
CB_EXPORT void f4assignInt(FIELD4* field, int value) { f4assignDouble(field, double(value)); }
CB_EXPORT void f4blank(FIELD4* field) { assignField(*field, "", 0); }
// Read as unsigned, so a byte above 127 comes back as 128..255 and not as a negative number.
CB_EXPORT int f4char(FIELD4* field) { return (unsigned char)field->data->record[field->offset]; }
// For reading the field in place; values are written through the f4assign entry points.
CB_EXPORT char* f4ptr(FIELD4* field) { return field->data->record.data() + field->offset; }
CB_EXPORT char* f4data(FIELD4* field) { return f4ptr(field); }
CB_EXPORT int f4decimals(FIELD4* field) { return int(field->dec); }
CB_EXPORT unsigned long f4len(FIELD4* field) { return field->len; }
CB_EXPORT const char* f4name(FIELD4* field) { return field->name.c_str(); }
CB_EXPORT int f4type(FIELD4* field) { return field->type; }
CB_EXPORT int f4null(FIELD4*) { return 0; }

// Finds the field by identity, not by name, and counts from 1, so d4fieldJ with the result gives
// the same field again.
CB_EXPORT int f4number(FIELD4* field)
{
    const auto& fields = field->data->fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].get() == field)
            return int(i + 1);
    return e4fieldName;
}

CB_EXPORT int f4double2(FIELD4* field, double* result)
{
    const XValue value = fieldValue(*field);
    *result = value.type == 'L' ? (value.logical ? 1 : 0) : value.number;
    return r4success;
}

CB_EXPORT long f4long(FIELD4* field)
{
    double value = 0;
    f4double2(field, &value);
    // Clamped, never wrapped: a value beyond the range reads as the range's end.
    if (std::isnan(value))
        return 0;
    // The limit lies a little below the top of a 64-bit long (about 9.223e18), so every value that
    // reaches the cast fits; 9.21e18 already reads as LONG_MAX.
    if (value >= 9.2e18)
        return LONG_MAX;
    if (value <= -9.2e18)
        return LONG_MIN;
    return long(value);
}

// Narrowed by clamping too: 3000000000 reads as 2147483647.
CB_EXPORT int f4int(FIELD4* field) { return int(std::clamp<long>(f4long(field), INT_MIN, INT_MAX)); }
CB_EXPORT int f4true(FIELD4* field) { return fieldValue(*field).logical ? 1 : 0; }

// Copies the field out of the record, blanks included, because the record has no terminator
// between fields. The text lives in the field's own buffer until the next f4str of the same field.
CB_EXPORT const char* f4str(FIELD4* field)
{
    field->textBuffer.assign(field->data->record, field->offset, field->len);
    return field->textBuffer.c_str();
}

CB_EXPORT int f4memoAssign(FIELD4* field, const char* text)
{
    assignField(*field, text, std::strlen(text));
    return r4success;
}

CB_EXPORT int f4memoAssignN(FIELD4* field, const char* text, unsigned length)
{
    assignField(*field, text, length);
    return r4success;
}

// A changed memo is kept, since its new text is not stored yet. Otherwise the memory is given up
// and the next access loads the memo again; pointers from f4memoPtr end here.
CB_EXPORT int f4memoFree(FIELD4* field)
{
    if (!field->memoChanged) {
        field->memo.clear();
        field->memo.shrink_to_fit();
        field->memoLoaded = false;
    }
    return r4success;
}

// 0 stands for an empty memo and for one that cannot be read; f4memoPtr tells them apart,
// answering null only for the second.
CB_EXPORT unsigned f4memoLen(FIELD4* field)
{
    if (!isMemoType(field->type))
        return field->len;
    return loadMemo(*field) == r4success ? unsigned(field->memo.size()) : 0;
}

CB_EXPORT const char* f4memoPtr(FIELD4* field)
{
    if (!isMemoType(field->type))
        return f4str(field);
    return loadMemo(*field) == r4success ? field->memo.c_str() : nullptr;
}

CB_EXPORT const char* f4memoStr(FIELD4* field) { return f4memoPtr(field); }

// --- index files and tags --------------------------------------------------------------------

CB_EXPORT INDEX4* i4open(DATA4* data, const char* name)
{
    std::string file = name ? std::string(name) : productionIndexName(*data);
    // Adds the extension only when the last path part has no dot: "data.d/cust" becomes
    // "data.d/cust.CDX" and "cust.idx" stays. Without a slash, npos + 1 wraps to 0, so a dot
    // anywhere counts.
    if (file.rfind('.') == std::string::npos || file.rfind('.') < file.rfind('/') + 1)
        file += ".CDX";
    file = resolveCase(file);
    // Opening a file that is already open on this table gives the same INDEX4 again, so a single
    // i4close ends it for all its users.
    if (INDEX4* open = findIndex(*data, file))
        return open;
    std::vector<TagDefinition> tags;
    if (!readCdxDirectory(file, tags)) {
        data->code->fail(e4open);
        return nullptr;
    }
    int error = 0;
    return addIndex(*data, file, tags, error);
}

CB_EXPORT INDEX4* i4create(DATA4* data, const char* name, const TAG4INFO* tags)
{
    std::string file = name ? std::string(name) : productionIndexName(*data);
    if (file.rfind('.') == std::string::npos || file.rfind('.') < file.rfind('/') + 1)
        file += ".CDX";
    // An open index of this name is closed before it is replaced: pointers to it and to its tags
    // are void from here on, even if the creation fails later.
    if (INDEX4* open = findIndex(*data, file))
        closeIndex(open);
    if (const int rc = flushChanged(*data); rc < 0)
        return nullptr;
    refreshHeader(*data);
    std::vector<TagDefinition> definitions;
    // The list ends at the entry with a null name. A missing expression or filter becomes an empty
    // string.
    for (const TAG4INFO* t = tags; t && t->name; ++t)
        definitions.push_back({t->name, t->expression ? t->expression : "", t->filter ? t->filter : "", t->unique,
                               t->descending != 0});
    if (definitions.empty()) {
        data->code->fail(e4index);
        return nullptr;
    }
    int error = 0;
    INDEX4* index = addIndex(*data, file, definitions, error);
    // An index that could not be completed is closed again, so the caller gets either a whole
    // index or null with the error recorded.
    if (error < 0) {
        closeIndex(index);
        data->code->fail(error);
        return nullptr;
    }
    return index;
}

CB_EXPORT int i4close(INDEX4* index) { return closeIndex(index); }
CB_EXPORT const char* i4fileName(INDEX4* index) { return index->fileName.c_str(); }

CB_EXPORT TAG4* i4tag(INDEX4* index, const char* name)
{
    for (auto& tag : index->tags)
        if (::strcasecmp(tag->name.c_str(), name) == 0)
            return tag.get();
    return nullptr;
}

CB_EXPORT int i4reindex(INDEX4* index)
{
    for (auto& tag : index->tags)
        rebuildTag(*tag);
    return r4success;
}

CB_EXPORT const char* t4alias(TAG4* tag) { return tag->name.c_str(); }
CB_EXPORT const char* t4exprCB(TAG4* tag) { return tag->expression.c_str(); }
CB_EXPORT const char* t4filterCB(TAG4* tag) { return tag->filter.c_str(); }
CB_EXPORT int t4unique(TAG4* tag) { return tag->unique; }

// --- expressions -----------------------------------------------------------------------------

CB_EXPORT EXPR4* expr4parseLow(DATA4* data, const char* source, void*)
{
    int error = 0;
    auto expr = parseExpression(data, source ? source : "", error);
    // A null source is parsed as an empty string; a failure leaves its code in the table's
    // context.
    if (!expr) {
        data->code->fail(error);
        return nullptr;
    }
    return expr.release();  // freed by expr4freeCB
}

// Deletes the expression, together with the texts that expr4source and expr4str handed out; null
// does nothing.
CB_EXPORT void expr4freeCB(EXPR4* expr) { std::unique_ptr<EXPR4> owned(expr); }
CB_EXPORT const char* expr4source(EXPR4* expr) { return expr->source.c_str(); }
CB_EXPORT int expr4typeCB(EXPR4* expr) { return expr->root->type; }

CB_EXPORT int expr4lenCB(EXPR4* expr)
{
    switch (expr->root->type) {
    case 'C': return expr->root->length;
    case 'L': return 1;
    default: return 8;
    }
}

// Evaluates afresh at each call and keeps the text in the expression, so the next call replaces
// what an earlier pointer shows. A date's value is a Julian day number and is turned into date
// text.
CB_EXPORT const char* expr4str(EXPR4* expr)
{
    const XValue value = evaluate(*expr);
    switch (value.type) {
    case 'C': expr->textResult = value.text; break;
    case 'D': expr->textResult = dtosFromJulian(long(value.number)); break;
    case 'L': expr->textResult = value.logical ? "T" : "F"; break;
    default: expr->textResult = formatNumber(value.number, 20, 4); break;
    }
    return expr->textResult.c_str();
}

// A logical result gives 1 or 0; a date gives its Julian day number.
CB_EXPORT int expr4double2(EXPR4* expr, double* result)
{
    const XValue value = evaluate(*expr);
    *result = value.type == 'L' ? (value.logical ? 1 : 0) : value.number;
    return r4success;
}

CB_EXPORT int expr4true(EXPR4* expr) { return evaluate(*expr).logical ? 1 : 0; }

// Frees nothing: an array such as the one from d4fieldInfo belongs to its table, and freeing it
// here would leave the table with a dead pointer.
CB_EXPORT void u4freeDefault(void*) {}
