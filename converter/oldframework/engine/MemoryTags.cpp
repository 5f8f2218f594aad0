#include "MemoryTags.h"

#include "DbfData.h"
#include "XBaseExpression.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace cbengine {
namespace {

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr size_t kNode = 512;

// The keys of one leaf node of a compact index: each entry's bytes in the info area give the
// record number, how many leading bytes it shares with the previous key and how many
// trailing blanks were dropped; the rest of each key is stored from the node's end backwards.
bool readLeaf(const unsigned char* node, size_t keyLength, std::vector<std::pair<std::string, uint32_t>>& out)
{
    const uint16_t count = le16(node + 2);
    const uint32_t recMask = le32(node + 14);
    const uint8_t dupMask = node[18];
    const uint8_t trailMask = node[19];
    const uint8_t recBits = node[20];
    const uint8_t dupBits = node[21];
    const uint8_t infoLength = node[23];
    // The shift counts come from the file: beyond the 64 bits of an entry they mean nothing.
    if (infoLength == 0 || infoLength > 8 || size_t(count) * infoLength > kNode - 24 || unsigned(recBits) + dupBits >= 64)
        return false;
    std::string previous;
    size_t tail = kNode;
    for (uint16_t i = 0; i < count; ++i) {
        uint64_t value = 0;
        for (int b = infoLength - 1; b >= 0; --b)
            value = value << 8 | node[24 + size_t(i) * infoLength + size_t(b)];
        const uint32_t rec = uint32_t(value & recMask);
        const size_t dup = size_t((value >> recBits) & dupMask);
        const size_t trail = size_t((value >> (recBits + dupBits)) & trailMask);
        if (dup + trail > keyLength || dup > previous.size())
            return false;
        const size_t stored = keyLength - dup - trail;
        if (stored > tail - 24 - size_t(count) * infoLength)
            return false;
        tail -= stored;
        std::string key = previous.substr(0, dup);
        key.append(reinterpret_cast<const char*>(node + tail), stored);
        key.append(trail, ' ');
        out.emplace_back(key, rec);
        previous = key;
    }
    return true;
}

bool readTagHeader(int fd, uint64_t offset, TagDefinition& tag)
{
    unsigned char header[1024];
    if (!readAt(fd, header, sizeof header, offset))
        return false;
    const uint8_t options = header[14];
    tag.unique = (options & 0x01) ? r4uniqueContinue : 0;
    tag.descending = le16(header + 502) != 0;
    const char* pool = reinterpret_cast<const char*>(header + 512);
    const size_t keyLength = strnlen(pool, 512);
    tag.expression.assign(pool, keyLength);
    if ((options & 0x08) && keyLength + 1 < 512)
        tag.filter.assign(pool + keyLength + 1, strnlen(pool + keyLength + 1, 512 - keyLength - 1));
    return !tag.expression.empty();
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(std::string(" \0", 2));
    const size_t last = text.find_last_not_of(std::string(" \0", 2));
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// upperByte of every byte of each code page (0 Windows-1252, 1 OEM), looked up by the key
// comparisons of seeks and sorts.
const unsigned char* upperTable(bool oem)
{
    static const auto tables = [] {
        std::array<std::array<unsigned char, 256>, 2> result {};
        for (int c = 0; c < 256; ++c) {
            result[0][size_t(c)] = upperByte((unsigned char)c, false);
            result[1][size_t(c)] = upperByte((unsigned char)c, true);
        }
        return result;
    }();
    return tables[oem ? 1 : 0].data();
}

int compareBytes(const TAG4& tag, const std::string& a, const std::string& b, size_t n)
{
    if (!tag.caseless)
        return std::memcmp(a.data(), b.data(), n);
    const unsigned char* upper = upperTable(tag.oem);
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = (unsigned char)a[i];
        unsigned char y = (unsigned char)b[i];
        if (x == y)
            continue;
        x = upper[x];
        y = upper[y];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

uint64_t keyPrefix(const TAG4& tag, const std::string& key)
{
    const unsigned char* upper = tag.caseless ? upperTable(tag.oem) : nullptr;
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) {
        unsigned char c = 0;
        if (i < key.size())
            c = upper ? upper[(unsigned char)key[i]] : (unsigned char)key[i];
        value = value << 8 | c;
    }
    return value;
}

bool lessKey(const TAG4& tag, const std::string& a, const std::string& b)
{
    const int order = compareBytes(tag, a, b, std::min(a.size(), b.size()));
    const bool less = order < 0 || (order == 0 && a.size() < b.size());
    const bool greater = order > 0 || (order == 0 && a.size() > b.size());
    return tag.descending ? greater : less;
}

// Stably in the tag's order. Records are mostly written in the order of some tag (a work table
// filled from another table's order, old data entered by number): keys that came in order
// already are only checked.
void sortEntries(const TAG4& tag, std::vector<TAG4::Entry>& entries)
{
    const auto less = [&tag](const TAG4::Entry& a, const TAG4::Entry& b) { return lessKey(tag, a.key, b.key); };
    if (!std::is_sorted(entries.begin(), entries.end(), less))
        std::stable_sort(entries.begin(), entries.end(), less);
}

bool prefixMatches(const TAG4& tag, const std::string& key, const std::string& prefix)
{
    return key.size() >= prefix.size() && compareBytes(tag, key, prefix, prefix.size()) == 0;
}

// The prefixes from `position` on moved or changed: the samples of their blocks are taken again.
void prefixesChangedFrom(TAG4& tag, size_t position)
{
    tag.sampledBlocks = std::min(tag.sampledBlocks, position / TAG4::kPrefixBlock);
}

using PrefixIterator = std::vector<TAG4::Prefix>::const_iterator;

// The first prefix whose bytes under `mask` do not order below `sought`: the directory of
// samples tells the block it is in (after the last sample below it), a search of that block
// finds it.
PrefixIterator firstPrefixNotBelow(TAG4& tag, uint64_t sought, uint64_t mask)
{
    const std::vector<TAG4::Prefix>& prefixes = tag.prefixes;
    const size_t blocks = (prefixes.size() + TAG4::kPrefixBlock - 1) / TAG4::kPrefixBlock;
    tag.prefixSamples.resize(blocks);
    for (size_t block = tag.sampledBlocks; block < blocks; ++block)
        tag.prefixSamples[block] = prefixes[block * TAG4::kPrefixBlock].bytes;
    tag.sampledBlocks = blocks;
    const auto sample = std::lower_bound(tag.prefixSamples.cbegin(), tag.prefixSamples.cend(), sought,
                                         [mask](uint64_t parSample, uint64_t parSought) { return (parSample & mask) < parSought; });
    const size_t block = size_t(sample - tag.prefixSamples.cbegin());
    if (block == 0)
        return prefixes.cbegin();
    // The sample before it orders below: the answer is past it and at most the next sample.
    const size_t from = (block - 1) * TAG4::kPrefixBlock + 1;
    const size_t to = std::min(block * TAG4::kPrefixBlock, prefixes.size());
    return std::lower_bound(prefixes.cbegin() + std::ptrdiff_t(from), prefixes.cbegin() + std::ptrdiff_t(to), sought,
                            [mask](const TAG4::Prefix& parPrefix, uint64_t parSought) { return (parPrefix.bytes & mask) < parSought; });
}

// The end of the run of prefixes equal to `sought` (under `mask`) that starts at `low`. A run is
// short (one entry for a key of its own), so it is walked from `low` by doubling steps, whose
// probes stay beside the ones the search for `low` has just read; a search over the rest of the
// tag would miss the cache at nearly every probe.
PrefixIterator endOfEqualPrefixes(PrefixIterator low, PrefixIterator end, uint64_t sought, uint64_t mask)
{
    const auto above = [sought, mask](const TAG4::Prefix& parPrefix) { return sought < (parPrefix.bytes & mask); };
    if (low == end || above(*low))
        return low;
    // `from` never orders above the sought prefix; the run ends at or before `from + step`.
    auto from = low;
    std::ptrdiff_t step = 1;
    while (end - from > step && !above(from[step])) {
        from += step;
        step *= 2;
    }
    const auto limit = end - from > step ? from + step : end;
    return std::upper_bound(from + 1, limit, sought,
                            [mask](uint64_t parSought, const TAG4::Prefix& parPrefix) { return parSought < (parPrefix.bytes & mask); });
}

void positionOn(DATA4& data, long pos)
{
    TAG4& tag = *data.selected;
    goRecord(data, long(tag.entries[size_t(pos)].rec));
    data.tagPos = pos;
}

// Whether the expression is character fields joined by "+" and nothing else, their indexes
// appended in order.
bool plainFieldsKey(const ExprNode& node, const DATA4& data, std::vector<int>& fields)
{
    if (node.kind == ExprNode::Field) {
        if (data.fields[size_t(node.field)]->type != 'C')
            return false;
        fields.push_back(node.field);
        return true;
    }
    return node.kind == ExprNode::Binary && node.op == "+" && node.type == 'C' && node.args.size() == 2
           && plainFieldsKey(*node.args[0], data, fields) && plainFieldsKey(*node.args[1], data, fields);
}

bool prepareTag(DATA4& data, TAG4& tag, int& error)
{
    tag.keyExpr = parseExpression(&data, tag.expression, error);
    if (!tag.keyExpr) {
        tag.broken = true;
        tag.brokenError = error;
        return false;
    }
    if (!tag.filter.empty()) {
        tag.filterExpr = parseExpression(&data, tag.filter, error);
        if (!tag.filterExpr || tag.filterExpr->root->type != 'L') {
            tag.broken = true;
            error = error ? error : e4expression;
            tag.brokenError = error;
            return false;
        }
    }
    tag.keyType = tag.keyExpr->root->type;
    // Collating sequence 1001, the general one the old framework sets, ignores case.
    tag.caseless = tag.keyType == 'C' && data.code->setting("code4collatingSequence") == 1001;
    tag.oem = isOemLanguageDriver(data.languageDriver);
    tag.keyLength = tag.keyType == 'C' ? tag.keyExpr->root->length : tag.keyType == 'L' ? 1 : 8;
    if (!plainFieldsKey(*tag.keyExpr->root, data, tag.keyFields))
        tag.keyFields.clear();
    return true;
}

}  // namespace

bool readCdxDirectory(const std::string& path, std::vector<TagDefinition>& tags)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return false;
    const uint64_t size = fileSize(fd.get());
    unsigned char header[1024];
    if (!readAt(fd.get(), header, sizeof header, 0))
        return false;
    const size_t keyLength = le16(header + 12);
    if (keyLength == 0 || keyLength > 240)
        return false;
    uint64_t node = le32(header);
    unsigned char buffer[kNode];
    // Down the left edge to the first leaf, then along the leaves.
    for (int depth = 0; depth < 32; ++depth) {
        if (node + kNode > size || !readAt(fd.get(), buffer, kNode, node))
            return false;
        if (le16(buffer) & 0x02)
            break;
        if (le16(buffer + 2) == 0)
            return true;
        node = be32(buffer + 12 + keyLength + 4);
    }
    std::vector<std::pair<std::string, uint32_t>> entries;
    for (int leaves = 0; leaves < 10000; ++leaves) {
        if (!readLeaf(buffer, keyLength, entries))
            return false;
        const int32_t right = int32_t(le32(buffer + 8));
        if (right == -1 || right == 0)
            break;
        if (uint64_t(right) + kNode > size || !readAt(fd.get(), buffer, kNode, uint64_t(right)))
            return false;
    }
    // The directory is sorted by name; tags are given in their natural order (TAG2 before TAG10).
    auto natural = [](const std::string& a, const std::string& b) {
        const size_t da = a.find_first_of("0123456789"), db = b.find_first_of("0123456789");
        if (da != std::string::npos && db != std::string::npos && a.compare(0, da, b, 0, db) == 0) {
            const std::string na = trimmed(a.substr(da)), nb = trimmed(b.substr(db));
            if (na.find_first_not_of("0123456789") == std::string::npos && nb.find_first_not_of("0123456789") == std::string::npos)
                return na.size() != nb.size() ? na.size() < nb.size() : na < nb;
        }
        return a < b;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& x, const auto& y) { return natural(x.first, y.first); });
    for (const auto& [key, offset] : entries) {
        TagDefinition tag;
        tag.name = trimmed(key);
        if (tag.name.empty() || uint64_t(offset) + 1024 > size)
            continue;
        if (readTagHeader(fd.get(), offset, tag))
            tags.push_back(tag);
    }
    return true;
}

INDEX4* addIndex(DATA4& data, const std::string& fileName, const std::vector<TagDefinition>& tags, int& error)
{
    error = 0;
    auto index = std::make_unique<INDEX4>();
    index->data = &data;
    index->fileName = fileName;
    for (const TagDefinition& definition : tags) {
        auto tag = std::make_unique<TAG4>();
        tag->index = index.get();
        tag->name = definition.name;
        for (char& c : tag->name)
            c = char(std::toupper((unsigned char)c));
        tag->expression = definition.expression;
        tag->filter = definition.filter;
        tag->unique = definition.unique;
        tag->descending = definition.descending;
        int tagError = 0;
        if (prepareTag(data, *tag, tagError))
            tag->unbuilt = true;
        else if (!error)
            error = tagError;
        index->tags.push_back(std::move(tag));
    }
    INDEX4* result = index.get();
    data.indexes.push_back(std::move(index));
    return result;
}

int closeIndex(INDEX4* index)
{
    if (!index)
        return e4parm;
    DATA4& data = *index->data;
    for (const auto& tag : index->tags)
        if (data.selected == tag.get())
            data.selected = nullptr;
    auto& list = data.indexes;
    list.erase(std::remove_if(list.begin(), list.end(), [index](const auto& p) { return p.get() == index; }), list.end());
    return r4success;
}

namespace {

// The key of a tag on fields alone, from a record's bytes.
void fieldsKey(const TAG4& tag, const char* record, std::string& key)
{
    const DATA4& data = *tag.keyExpr->data;
    key.clear();
    // One allocation for a key longer than a short string: a tag is built from thousands.
    if (tag.keyLength > 0)
        key.reserve(size_t(tag.keyLength));
    for (const int index : tag.keyFields) {
        const FIELD4& field = *data.fields[size_t(index)];
        key.append(record + field.offset, field.len);
    }
    // As the text's key is padded or cut.
    if (tag.keyLength > 0)
        key.resize(size_t(tag.keyLength), ' ');
}

enum class InPlace { Read, Failed, NotPossible };

// Each record's key of a tag on fields alone into its entries, the record's bytes given by
// parRegistre(record number).
template <typename Registre>
void keysOfRecords(TAG4& tag, const DATA4& data, Registre parRegistre)
{
    for (uint32_t rec = 1; rec <= data.recCount; ++rec) {
        std::string key;
        fieldsKey(tag, parRegistre(rec), key);
        tag.entries.push_back({std::move(key), rec});
    }
}

// The keys of a tag on fields alone, without a filter, read where the mapping (or the memory)
// holds every record: the walk over the records copies none of them into the record buffer.
InPlace keysInPlace(TAG4& tag, DATA4& data)
{
    if (tag.filterExpr || tag.keyFields.empty())
        return InPlace::NotPossible;
    if (data.heldInMemory) {
        keysOfRecords(tag, data, [&data](uint32_t rec) { return heldRecord(data, long(rec)); });
        tag.highestRec = data.recCount;
        return InPlace::Read;
    }
    int error = r4success;
    const char* records = mappedRecords(data, error);
    if (!records)
        return error < 0 ? InPlace::Failed : InPlace::NotPossible;
    const unsigned faults = mappingFaults();
    keysOfRecords(tag, data, [&data, records](uint32_t rec) { return records + size_t(rec - 1) * data.recordLength; });
    if (!mappedRecordsIntact(data, faults)) {
        tag.entries.clear();
        return InPlace::NotPossible;
    }
    tag.highestRec = data.recCount;
    return InPlace::Read;
}

}  // namespace

bool currentKey(TAG4& tag, std::string& key)
{
    if (tag.filterExpr && !evaluate(*tag.filterExpr).logical)
        return false;
    if (tag.keyFields.empty()) {
        key = keyOf(evaluate(*tag.keyExpr), tag.keyLength);
        return true;
    }
    fieldsKey(tag, tag.keyExpr->data->record.data(), key);
    return true;
}

namespace {

// The entry of `rec` under `key`, or the end: it is among the keys the tag orders equal to
// `key`, which in a caseless tag may differ from it in case.
std::vector<TAG4::Entry>::iterator entryOf(TAG4& tag, const std::string& key, uint32_t rec)
{
    auto it = std::lower_bound(tag.entries.begin(), tag.entries.end(), key,
                               [&](const TAG4::Entry& e, const std::string& k) { return lessKey(tag, e.key, k); });
    for (; it != tag.entries.end() && !lessKey(tag, key, it->key); ++it)
        if (it->rec == rec && it->key == key)
            return it;
    return tag.entries.end();
}

}  // namespace

void rebuildTag(TAG4& tag)
{
    tag.unbuilt = false;
    tag.entries.clear();
    tag.prefixes.clear();
    tag.sampledBlocks = 0;
    tag.pending.clear();
    tag.highestRec = 0;
    if (tag.broken)
        return;
    DATA4& data = *tag.index->data;
    const std::string saved = data.record;
    const std::string savedOld = data.oldRecord;
    const bool savedOldSaved = data.oldSaved;
    const long savedRec = data.recNo;
    const bool savedChanged = data.changed;
    const bool savedEof = data.eof, savedBof = data.bof;
    // Reading the records ends an append in progress: it is taken up again afterwards, so that
    // its buffer is neither lost nor written over the current record by the next move.
    const bool savedAppending = data.appending;
    // So are the memos assigned to the current record and not written yet (the moves reset them).
    struct MemoState {
        bool loaded, changed;
        std::string text;
    };
    std::vector<MemoState> savedMemos;
    savedMemos.reserve(data.memoFields.size());
    for (const FIELD4* field : data.memoFields)
        savedMemos.push_back({field->memoLoaded, field->memoChanged, field->memo});
    data.changed = false;
    tag.entries.reserve(data.recCount);
    // A walk that cannot write the appends still waiting stops at once, as the first move would.
    const InPlace inPlace = keysInPlace(tag, data);
    for (uint32_t rec = 1; inPlace == InPlace::NotPossible && rec <= data.recCount; ++rec) {
        if (goRecord(data, long(rec)) != r4success)
            break;
        std::string key;
        if (currentKey(tag, key)) {
            tag.entries.push_back({std::move(key), rec});
            tag.highestRec = rec;
        }
    }
    sortEntries(tag, tag.entries);
    if (tag.unique) {
        auto last = std::unique(tag.entries.begin(), tag.entries.end(),
                                [](const TAG4::Entry& a, const TAG4::Entry& b) { return a.key == b.key; });
        tag.entries.erase(last, tag.entries.end());
    }
    tag.prefixes.reserve(tag.entries.size());
    for (const TAG4::Entry& entry : tag.entries)
        tag.prefixes.push_back({keyPrefix(tag, entry.key), entry.rec});
    data.record = saved;
    data.oldRecord = savedOld;
    data.oldSaved = savedOldSaved;
    data.recNo = savedRec;
    data.changed = savedChanged;
    data.eof = savedEof;
    data.bof = savedBof;
    data.appending = savedAppending;
    for (size_t i = 0; i < savedMemos.size(); ++i) {
        FIELD4& field = *data.memoFields[i];
        field.memoLoaded = savedMemos[i].loaded;
        field.memoChanged = savedMemos[i].changed;
        field.memo = std::move(savedMemos[i].text);
    }
    data.tagPos = -1;
}

void settleTag(TAG4& tag)
{
    if (tag.unbuilt) {
        rebuildTag(tag);
        return;
    }
    if (tag.pending.empty())
        return;
    auto less = [&tag](const TAG4::Entry& a, const TAG4::Entry& b) { return lessKey(tag, a.key, b.key); };
    sortEntries(tag, tag.pending);
    auto& entries = tag.entries;
    auto& prefixes = tag.prefixes;
    // Merged from the back, in place: the entries ordering below every pending key stay
    // where they are, and an entry equal to a pending key stays before it.
    size_t kept = entries.size();
    size_t added = tag.pending.size();
    entries.resize(kept + added);
    prefixes.resize(kept + added);
    size_t to = kept + added;
    while (added > 0) {
        --to;
        TAG4::Entry& next = tag.pending[added - 1];
        if (kept > 0 && less(next, entries[kept - 1])) {
            --kept;
            entries[to] = std::move(entries[kept]);
            prefixes[to] = prefixes[kept];
        } else {
            --added;
            prefixes[to] = {keyPrefix(tag, next.key), next.rec};
            entries[to] = std::move(next);
        }
    }
    prefixesChangedFrom(tag, to);
    tag.pending.clear();
    tag.pending.shrink_to_fit();
}

void rebuildAll(DATA4& data)
{
    for (auto& index : data.indexes)
        for (auto& tag : index->tags)
            rebuildTag(*tag);
}

int updateKeys(DATA4& data, uint32_t rec, const std::string* before)
{
    struct Change {
        TAG4* tag;
        bool hadOld, hasNew;
        std::string oldKey, newKey;
    };
    std::vector<Change> changes;
    for (auto& index : data.indexes) {
        for (auto& tag : index->tags) {
            if (tag->broken)
                continue;
            // Unbuilt, it takes the change when it is built from the records; a unique one is
            // built now, from the records as they stand before this change, to refuse a key.
            if (tag->unbuilt) {
                if (!tag->unique)
                    continue;
                rebuildTag(*tag);
            }
            Change change{tag.get(), false, false, {}, {}};
            if (before) {
                std::string current = data.record;
                data.record = *before;
                change.hadOld = currentKey(*tag, change.oldKey);
                data.record = std::move(current);
            }
            change.hasNew = currentKey(*tag, change.newKey);
            if (change.hadOld == change.hasNew && change.oldKey == change.newKey)
                continue;
            if (change.hasNew && tag->unique) {
                settleTag(*tag);
                auto it = std::lower_bound(tag->entries.begin(), tag->entries.end(), change.newKey,
                                           [&](const TAG4::Entry& e, const std::string& k) { return lessKey(*tag, e.key, k); });
                const bool taken = it != tag->entries.end() && it->key == change.newKey && it->rec != rec;
                if (taken) {
                    if (tag->unique == r4unique)
                        return r4unique;
                    if (tag->unique == e4unique)
                        return data.code->fail(e4unique);
                    change.hasNew = false;  // r4uniqueContinue: the record stays out of this tag
                }
            }
            changes.push_back(std::move(change));
        }
    }
    for (Change& change : changes) {
        auto& entries = change.tag->entries;
        TAG4& tag = *change.tag;
        // A key new to the tag whose record is above all of its records (an appended one) goes
        // after every equal key: it waits with the other such keys for the next reader.
        if (!change.hadOld && change.hasNew && !tag.unique && rec > tag.highestRec) {
            tag.pending.push_back({std::move(change.newKey), rec});
            tag.highestRec = rec;
            continue;
        }
        settleTag(tag);
        tag.highestRec = std::max(tag.highestRec, rec);
        if (change.hadOld) {
            const auto it = entryOf(tag, change.oldKey, rec);
            if (it != entries.end()) {
                prefixesChangedFrom(tag, size_t(it - entries.begin()));
                tag.prefixes.erase(tag.prefixes.begin() + (it - entries.begin()));
                entries.erase(it);
            }
        }
        if (change.hasNew) {
            auto it = std::upper_bound(entries.begin(), entries.end(), change.newKey,
                                       [&](const std::string& k, const TAG4::Entry& e) { return lessKey(tag, k, e.key); });
            // Equal keys stay in record order.
            while (it != entries.begin() && !lessKey(tag, (it - 1)->key, change.newKey) && (it - 1)->rec > rec)
                --it;
            prefixesChangedFrom(tag, size_t(it - entries.begin()));
            tag.prefixes.insert(tag.prefixes.begin() + (it - entries.begin()), {keyPrefix(tag, change.newKey), rec});
            entries.insert(it, {change.newKey, rec});
        }
    }
    if (!changes.empty())
        data.tagPos = -1;
    return r4success;
}

long tagPosition(DATA4& data)
{
    TAG4* tag = data.selected;
    if (!tag)
        return -1;
    settleTag(*tag);
    if (data.tagPos >= 0 && size_t(data.tagPos) < tag->entries.size() && tag->entries[size_t(data.tagPos)].rec == uint32_t(data.recNo))
        return data.tagPos;
    if (data.recNo < 1 || data.recNo > long(data.recCount))
        return -1;
    std::string key;
    bool inTag = false;
    if (data.oldSaved) {
        // The key the tag holds is that of the stored record.
        const std::string saved = data.record;
        data.record = data.oldRecord;
        inTag = currentKey(*tag, key);
        data.record = saved;
    } else {
        inTag = currentKey(*tag, key);
    }
    if (!inTag)
        return -1;
    const auto it = entryOf(*tag, key, uint32_t(data.recNo));
    if (it == tag->entries.end())
        return -1;
    data.tagPos = long(it - tag->entries.begin());
    return data.tagPos;
}

int tagTop(DATA4& data)
{
    TAG4& tag = *data.selected;
    settleTag(tag);
    if (tag.entries.empty()) {
        goEofPosition(data);
        data.bof = true;
        return r4eof;
    }
    positionOn(data, 0);
    return r4success;
}

int tagBottom(DATA4& data)
{
    TAG4& tag = *data.selected;
    settleTag(tag);
    if (tag.entries.empty()) {
        goEofPosition(data);
        data.bof = true;
        return r4eof;
    }
    positionOn(data, long(tag.entries.size()) - 1);
    return r4success;
}

int tagSkip(DATA4& data, long count)
{
    TAG4& tag = *data.selected;
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    settleTag(tag);
    long pos = data.eof ? long(tag.entries.size()) : tagPosition(data);
    if (pos < 0) {
        // The current record is not in the tag (its filter leaves it out): start from the top.
        pos = count > 0 ? -1 : long(tag.entries.size());
    }
    const long target = pos + count;
    if (target < 0) {
        if (tag.entries.empty()) {
            goEofPosition(data);
        } else {
            positionOn(data, 0);
        }
        data.bof = true;
        return r4bof;
    }
    if (target >= long(tag.entries.size())) {
        goEofPosition(data);
        return r4eof;
    }
    positionOn(data, target);
    return r4success;
}

std::string seekKeyFor(const TAG4& tag, const std::string& text)
{
    if (tag.keyType == 'N')
        return sortableDouble(std::strtod(text.c_str(), nullptr));
    if (tag.keyType == 'D') {
        std::string digits = text;
        digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
        return sortableDouble(double(julianFromDtos(digits)));
    }
    return text.substr(0, size_t(std::max(0, tag.keyLength)));
}

int tagSeek(DATA4& data, const std::string& key)
{
    TAG4& tag = *data.selected;
    if (tag.broken)
        return data.code->fail(tag.brokenError ? tag.brokenError : e4expression);
    if (const int rc = flushChanged(data); rc < 0)
        return rc;
    settleTag(tag);
    const bool exactLength = tag.keyType != 'C';
    auto first = tag.entries.begin();
    auto last = tag.entries.end();
    if (!tag.descending && tag.prefixes.size() == tag.entries.size()) {
        // Entries whose first bytes (as many as the key has, up to eight) order below the
        // key's come before it, those ordering above after it: only the equal ones are
        // compared whole.
        const size_t compared = std::min<size_t>(key.size(), 8);
        const uint64_t mask = compared == 0 ? 0 : ~uint64_t(0) << (8 * (8 - compared));
        const uint64_t sought = keyPrefix(tag, key) & mask;
        const auto low = firstPrefixNotBelow(tag, sought, mask);
        // A key within the first eight bytes, no longer than the tag's keys (each of them that
        // long): the entries compare with it as their prefixes do, so the first one at or above
        // it is the answer, found without reading the entries.
        if (key.size() <= 8 && key.size() <= size_t(std::max(tag.keyLength, 0))) {
            if (low == tag.prefixes.cend()) {
                goEofPosition(data);
                return r4eof;
            }
            goRecord(data, long(low->rec));
            data.tagPos = long(low - tag.prefixes.cbegin());
            return (low->bytes & mask) == sought ? r4success : r4after;
        }
        const auto high = endOfEqualPrefixes(low, tag.prefixes.cend(), sought, mask);
        first = tag.entries.begin() + (low - tag.prefixes.cbegin());
        last = tag.entries.begin() + (high - tag.prefixes.cbegin());
    }
    auto it = std::lower_bound(first, last, key, [&](const TAG4::Entry& e, const std::string& k) {
        if (exactLength)
            return lessKey(tag, e.key, k);
        // Keys shorter than the tag's compare by their own length.
        const size_t n = std::min(e.key.size(), k.size());
        const int order = compareBytes(tag, e.key, k, n);
        const bool less = order < 0 || (order == 0 && e.key.size() < k.size());
        const bool greater = order > 0;
        return tag.descending ? greater : less;
    });
    if (it == tag.entries.end()) {
        goEofPosition(data);
        return r4eof;
    }
    positionOn(data, long(it - tag.entries.begin()));
    return prefixMatches(tag, it->key, key) ? r4success : r4after;
}

int tagSeekDouble(DATA4& data, double value)
{
    return tagSeek(data, sortableDouble(value));
}

}  // namespace cbengine
