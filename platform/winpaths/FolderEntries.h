#pragma once

// The entries of a folder, for names looked up in another case. Plain C++ (no Qt): the old data
// engine's module uses it too.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace winpaths {

// Each entry's name and its kind as readdir gives it (DT_DIR, DT_REG, DT_UNKNOWN...), in
// readdir's order, without "." and "..".
using FolderEntries = std::vector<std::pair<std::string, unsigned char>>;

// The entries of `folder`; null when it cannot be read. A folder of a local disk is read once
// and kept up to date with the entries the kernel reports made, removed or renamed in it
// (inotify): a transfer looks through its old data folder, where temporary indexes come and
// go, for many names that are not there. Folders of other file systems (network shares, whose
// changes by other machines the kernel does not report) are read on every call. An entry made
// after the reading comes last, where a new reading might give another order.
std::shared_ptr<const FolderEntries> folderEntries(const std::string& folder);

}  // namespace winpaths
