#pragma once

// Index tags kept in memory. An existing CDX file is read only for its tag directory (names,
// key and filter expressions, unique and descending flags); the keys are built from the
// records. No index file is ever written: an index in another format in the old data's folder
// would break the old program for a customer going back to it.

#include "EngineInternals.h"

#include <string>
#include <vector>

namespace cbengine {

struct TagDefinition {
    std::string name;
    std::string expression;
    std::string filter;
    int unique = 0;
    bool descending = false;
};

// The tag directory of a CDX file; false when the file is not a compound index we can read.
bool readCdxDirectory(const std::string& path, std::vector<TagDefinition>& tags);

// Adds an index of these tags to the table; their keys are built when first needed (settleTag,
// updateKeys). Null with the error set.
INDEX4* addIndex(DATA4& data, const std::string& fileName, const std::vector<TagDefinition>& tags, int& error);
int closeIndex(INDEX4* index);
void rebuildTag(TAG4& tag);
void rebuildAll(DATA4& data);

// Builds the keys of a tag added unbuilt, or puts its pending keys among its entries, each after
// the equal keys already there (the place it would have taken when it came); called before
// anything reads the entries.
void settleTag(TAG4& tag);

// The key of the current record for the tag; false when its filter leaves the record out.
bool currentKey(TAG4& tag, std::string& key);
// Keeps every tag in step after record `rec` changed from `before` to the current buffer.
// r4unique when a unique tag refuses the new key (nothing changed then).
int updateKeys(DATA4& data, uint32_t rec, const std::string* before);

// Movement in the selected tag.
int tagTop(DATA4& data);
int tagBottom(DATA4& data);
int tagSkip(DATA4& data, long count);
// r4success found (the key starts with `key`), r4after, r4eof.
int tagSeek(DATA4& data, const std::string& key);
int tagSeekDouble(DATA4& data, double value);
// The seek key in the tag's own form (numbers and dates as sortable doubles).
std::string seekKeyFor(const TAG4& tag, const std::string& text);
// Position of the current record in the tag, found again when unknown.
long tagPosition(DATA4& data);

}  // namespace cbengine
