// The files a menu saves (TorvaneSetups.ini, TorvaneConfig.ini) are changed
// one way: read whole as they are on disk now, edited as bytes, held to
// their size limit, and replaced atomically through the file store, with
// one set of messages for the player.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Reads the whole file, bounded by limit. False, with what to tell the
// player, when it cannot be read whole: "NAME cannot be read: REASON" or
// "NAME is larger than N KB and is not read". A missing file reads as no
// bytes, and exists says so.
bool readFileToEdit(const char* name, std::size_t limit, std::string& bytes, bool& exists, std::string& problem);

// What an edit makes of the file's bytes (empty when it does not exist):
// the new bytes in edited, or a refusal to tell the player, returned, the
// file then left as it is.
using FileEdit = std::function<std::string(const std::string& bytes, bool exists, std::string& edited)>;

// Reads the file, edits it, and writes what the edit made of it: nothing
// when that is what the file holds, the file removed when it holds nothing
// but blank lines, else the file replaced. Empty on success, else what to
// tell the player: a read's problem, the edit's refusal, "NAME would pass
// N KB" (what is written must read back), or the file store's reason.
std::string editFile(const char* name, std::size_t limit, const FileEdit& edit);
