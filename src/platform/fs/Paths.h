// Paths of data written on a system with backslashes and case-insensitive names, found on
// this one. Inside the program paths use '/'; stored relative paths keep their backslashes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fsys {

using Path = std::filesystem::path;

// '\' -> '/' and the reverse. Nothing else changes.
std::string ToSlashes(std::string_view path);
std::string ToBackslashes(std::string_view path);

// Finds `relative` (separators '\' or '/', any case) below `base`: one component at a time,
// an exact match first, else the first entry whose name is equal ignoring case. Empty
// components and "." are skipped; ".." is refused. The result is the path as it is on disk.
std::optional<Path> Resolve(const Path& base, std::string_view relative);

// Like Resolve, but an absolute `path` is resolved from its root.
std::optional<Path> ResolveAny(const Path& base, std::string_view path);

// `base` / `relative` with the separators of `relative` turned to '/'.
Path Join(const Path& base, std::string_view relative);

// Whether two names are equal ignoring case (Unicode-aware for the Latin letters in use).
bool EqualNoCase(std::string_view a, std::string_view b);
// The name with its letters folded as EqualNoCase folds them: two names are equal ignoring
// case exactly when their folded names are equal, so a table of folded names finds either.
std::wstring FoldedName(std::string_view name);

// The program's private per-user folder for files it unpacks or writes for a moment
// (XDG runtime or cache folder, created with mode 0700). Empty when it cannot be made.
Path ScratchFolder();

// Reads or writes a whole file. Reading fails for a missing or unreadable file.
bool ReadFile(const Path& path, std::string& contents);
// Writes through a temporary file in the same folder that then replaces the target, so a
// failed write leaves the old file whole.
bool WriteFileAtomic(const Path& path, std::string_view contents);

}  // namespace fsys
