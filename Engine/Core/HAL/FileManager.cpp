/*
 * Implements file and folder operations on top of std::filesystem and POSIX calls, behind a single
 * shared IFileManager instance. Names pass through the engine's path normalisation and become
 * filesystem paths before the system sees them. Failures come back as return values, with a log
 * warning in some cases, because the filesystem calls that touch the disk use their error_code
 * forms. Both wildcard searches share one entry filter and sort just the results they add, while
 * IterateDirectory takes a snapshot of a folder before calling its visitor.
 */
#include "HAL/FileManager.h"

#include "Logging/LogMacros.h"
#include "Misc/CString.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace FileManagerPrivate
{
	namespace fs = std::filesystem;

	// A null name is treated as an empty string, so callers can pass their argument on unchecked.
	fs::path ToPath(const TCHAR* Filename)
	{
		FString Normalized(Filename != nullptr ? Filename : TEXT(""));
		FPaths::NormalizeFilename(Normalized);
		return fs::path(Normalized.ToStdString());
	}

	// '*' and '?' wildcards, ignoring ASCII case like the engine's file searches.
	bool MatchesWildcard(const TCHAR* Name, const TCHAR* Pattern)
	{
		// Remembering just the latest star is enough: on a mismatch, that star swallows one more
		// character and matching resumes behind it. With "*bd" against "abbd", the star takes "a",
		// "b" matches but "d" fails on the second "b", so the star takes "ab" and "bd" then
		// matches.
		const TCHAR* StarPattern = nullptr;
		const TCHAR* StarName = nullptr;
		while (*Name != 0)
		{
			if (*Pattern == TEXT('*'))
			{
				StarPattern = ++Pattern;
				StarName = Name;
				continue;
			}
			if (*Pattern == TEXT('?') || (*Pattern != 0 && FChar::ToLower(*Pattern) == FChar::ToLower(*Name)))
			{
				++Pattern;
				++Name;
				continue;
			}
			if (StarPattern == nullptr)
			{
				return false;
			}
			Pattern = StarPattern;
			Name = ++StarName;
		}
		// The name has run out, so leftover stars match nothing at all: "abc*" accepts "abc",
		// while "abc?" does not.
		while (*Pattern == TEXT('*'))
		{
			++Pattern;
		}
		return *Pattern == 0;
	}

	// Directory iteration has no defined order, so sorting makes results repeatable. Entries
	// before FirstNew came from the caller and keep their places.
	void SortNewEntries(TArray<FString>& Found, int32 FirstNew)
	{
		if (Found.Num() - FirstNew > 1)
		{
			std::sort(Found.GetData() + FirstNew, Found.GetData() + Found.Num(),
				[](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::CaseSensitive) < 0; });
		}
	}

	// The error_code overload keeps a missing or unreadable path from throwing; it reads as false.
	// Symbolic links are followed.
	bool IsDirectory(const fs::path& Path)
	{
		std::error_code Error;
		return fs::is_directory(Path, Error);
	}

	bool IsRegularFile(const fs::path& Path)
	{
		std::error_code Error;
		return fs::is_regular_file(Path, Error);
	}

	bool EnsureParentDirectory(const fs::path& Path)
	{
		const fs::path Parent = Path.parent_path();
		// A bare file name has no parent part and lands in the current folder, so there is nothing
		// to create.
		if (Parent.empty() || IsDirectory(Parent))
		{
			return true;
		}
		std::error_code Error;
		fs::create_directories(Parent, Error);
		// Judged by the end state rather than by Error, so a folder made by another process in the
		// meantime counts as success.
		return IsDirectory(Parent);
	}

	// A listed entry the search wants: a folder or a regular file as asked, whose name matches Wildcard.
	bool IsWantedEntry(const fs::directory_entry& Entry, const TCHAR* Wildcard, bool bFiles, bool bDirectories)
	{
		// Links are followed here, so a link to a folder counts as a folder. Sockets, devices and
		// broken links are neither kind and are skipped.
		std::error_code EntryError;
		const bool bIsDirectory = Entry.is_directory(EntryError);
		const bool bIsFile = !bIsDirectory && Entry.is_regular_file(EntryError);
		return ((bIsDirectory && bDirectories) || (bIsFile && bFiles)) && MatchesWildcard(Entry.path().filename().c_str(), Wildcard);
	}

	// Walks the tree below Root, adding "Prefix/relative" paths of matching entries.
	void CollectRecursive(TArray<FString>& Found, const fs::path& Root, const FString& Prefix, const TCHAR* Wildcard, bool bFiles, bool bDirectories)
	{
		std::error_code Error;
		// Links to folders can be listed but are not entered, since the iterator follows them only
		// on request; this keeps link cycles from looping.
		fs::recursive_directory_iterator It(Root, fs::directory_options::skip_permission_denied, Error);
		const fs::recursive_directory_iterator End;
		while (!Error && It != End)
		{
			const fs::directory_entry& Entry = *It;
			// The wildcard is tested against the last name alone, and a folder that fails it is
			// still descended into.
			if (IsWantedEntry(Entry, Wildcard, bFiles, bDirectories))
			{
				// With Root and Prefix "/data", the entry "/data/a/b.txt" gives "a/b.txt" and is
				// added as "/data/a/b.txt".
				const std::string Relative = Entry.path().lexically_relative(Root).generic_string();
				Found.Add(Prefix + TEXT("/") + FString(Relative));
			}
			// An error while advancing ends the walk; what was found up to then stays in Found.
			It.increment(Error);
		}
	}

	class FFileManagerGeneric final : public IFileManager
	{
	public:
		bool FileExists(const TCHAR* Filename) override
		{
			return IsRegularFile(ToPath(Filename));
		}

		bool DirectoryExists(const TCHAR* Directory) override
		{
			return IsDirectory(ToPath(Directory));
		}

		int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Info;
			if (stat(ToPath(Filename).c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
			{
				// Distinguishes a missing file or a folder from an empty file, whose size is 0.
				return -1;
			}
			return int64(Info.st_size);
		}

		bool IsReadOnly(const TCHAR* Filename) override
		{
			const fs::path Path = ToPath(Filename);
			// Asks whether this process may write the file, and a missing file is not reported as
			// read-only.
			return IsRegularFile(Path) && access(Path.c_str(), W_OK) != 0;
		}

		bool Delete(const TCHAR* Filename, bool bRequireExists, bool bEvenReadOnly, bool bQuiet) override
		{
			const fs::path Path = ToPath(Filename);
			struct stat Info;
			// lstat looks at a link itself, matching unlink below, so a link to a folder is not
			// refused as a folder.
			if (lstat(Path.c_str(), &Info) != 0)
			{
				return !bRequireExists;
			}
			if (S_ISDIR(Info.st_mode))
			{
				if (!bQuiet)
				{
					UE_LOG(LogPlatform, Warning, TEXT("Could not delete %s: it is a folder"), Path.c_str());
				}
				return false;
			}
			// unlink needs write permission on the containing folder, not on the file, so without
			// this test a read-only file would be removed regardless.
			if (!bEvenReadOnly && access(Path.c_str(), W_OK) != 0)
			{
				if (!bQuiet)
				{
					UE_LOG(LogPlatform, Warning, TEXT("Could not delete %s: the file is read-only"), Path.c_str());
				}
				return false;
			}
			if (unlink(Path.c_str()) != 0)
			{
				if (!bQuiet)
				{
					UE_LOG(LogPlatform, Warning, TEXT("Could not delete %s: %s"), Path.c_str(), std::strerror(errno));
				}
				return false;
			}
			return true;
		}

		bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace, bool /*bEvenIfReadOnly*/, bool /*bAttributes*/, bool bDoNotRetryOrError) override
		{
			const fs::path DestPath = ToPath(Dest);
			const fs::path SrcPath = ToPath(Src);
			if (!IsRegularFile(SrcPath))
			{
				return false;
			}
			if (!bReplace && IsRegularFile(DestPath))
			{
				return false;
			}
			if (!EnsureParentDirectory(DestPath))
			{
				if (!bDoNotRetryOrError)
				{
					UE_LOG(LogPlatform, Warning, TEXT("Could not move %s to %s: cannot create the destination folder"), SrcPath.c_str(), DestPath.c_str());
				}
				return false;
			}
			// Within one filesystem, rename replaces an existing destination file in a single
			// step, so no separate delete is needed.
			if (rename(SrcPath.c_str(), DestPath.c_str()) == 0)
			{
				return true;
			}
			// rename cannot cross filesystems. The content is copied instead, and the source is
			// unlinked only once the copy has succeeded, so a failed copy leaves it in place.
			if (errno == EXDEV)
			{
				std::error_code Error;
				fs::copy_file(SrcPath, DestPath, fs::copy_options::overwrite_existing, Error);
				if (!Error)
				{
					unlink(SrcPath.c_str());
					return true;
				}
			}
			if (!bDoNotRetryOrError)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Could not move %s to %s: %s"), SrcPath.c_str(), DestPath.c_str(), std::strerror(errno));
			}
			return false;
		}

		uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace, bool /*bEvenIfReadOnly*/, bool /*bAttributes*/) override
		{
			const fs::path DestPath = ToPath(Dest);
			const fs::path SrcPath = ToPath(Src);
			std::error_code Error;
			if (!IsRegularFile(SrcPath) || (!bReplace && fs::exists(DestPath, Error)) || !EnsureParentDirectory(DestPath))
			{
				return COPY_Fail;
			}
			// Source and destination may be one file under two spellings or through a link; there
			// is nothing to copy then, and copy_file would report an error.
			if (fs::equivalent(SrcPath, DestPath, Error))
			{
				return COPY_OK;
			}
			fs::copy_file(SrcPath, DestPath, fs::copy_options::overwrite_existing, Error);
			if (Error)
			{
				UE_LOG(LogPlatform, Warning, TEXT("Could not copy %s to %s: %s"), SrcPath.c_str(), DestPath.c_str(), Error.message().c_str());
				return COPY_Fail;
			}
			return COPY_OK;
		}

		bool MakeDirectory(const TCHAR* Path, bool bTree) override
		{
			const fs::path DirPath = ToPath(Path);
			if (DirPath.empty())
			{
				return false;
			}
			if (IsDirectory(DirPath))
			{
				return true;
			}
			std::error_code Error;
			if (bTree)
			{
				fs::create_directories(DirPath, Error);
			}
			else
			{
				// Creates the last level only, so this fails when the parent folder is missing.
				fs::create_directory(DirPath, Error);
			}
			return IsDirectory(DirPath);
		}

		bool DeleteDirectory(const TCHAR* Path, bool bRequireExists, bool bTree) override
		{
			FString Normalized(Path != nullptr ? Path : TEXT(""));
			FPaths::NormalizeDirectoryName(Normalized);
			const fs::path DirPath(Normalized.ToStdString());
			if (!IsDirectory(DirPath))
			{
				std::error_code Error;
				// A missing folder is acceptable unless the caller requires it, but something else
				// at that path, such as a regular file, still gives false.
				return !bRequireExists && !fs::exists(DirPath, Error);
			}
			// A tree delete of a root is always a bug in the caller; refuse it outright.
			if (Normalized.IsEmpty() || Normalized == TEXT("/") || Normalized == TEXT(".") || DirPath.lexically_normal() == DirPath.root_path())
			{
				UE_LOG(LogPlatform, Error, TEXT("Refusing to delete the folder '%s'"), *Normalized);
				return false;
			}
			std::error_code Error;
			if (bTree)
			{
				// Removes the contents as well, whereas the plain remove below fails on a folder
				// that is not empty.
				fs::remove_all(DirPath, Error);
			}
			else
			{
				fs::remove(DirPath, Error);
			}
			return !IsDirectory(DirPath);
		}

		void FindFiles(TArray<FString>& FoundFiles, const TCHAR* WildcardPath, bool bFiles, bool bDirectories) override
		{
			FString Search(WildcardPath != nullptr ? WildcardPath : TEXT(""));
			FPaths::NormalizeFilename(Search);
			FString Directory = FPaths::GetPath(Search);
			FString Pattern = FPaths::GetCleanFilename(Search);
			// "*.*" is widened because the matcher takes the dot literally and would miss names
			// without one, such as "Makefile".
			if (Pattern.IsEmpty() || Pattern == TEXT("*.*"))
			{
				Pattern = TEXT("*");
			}
			// A search directly under the root must not fall through to the current folder, which
			// is what an empty Directory means below.
			if (Directory.IsEmpty() && Search.StartsWith(TEXT("/")))
			{
				Directory = TEXT("/");
			}
			const fs::path DirPath(Directory.IsEmpty() ? std::string(".") : Directory.ToStdString());
			const int32 FirstNew = FoundFiles.Num();
			std::error_code Error;
			fs::directory_iterator It(DirPath, fs::directory_options::skip_permission_denied, Error);
			const fs::directory_iterator End;
			while (!Error && It != End)
			{
				if (IsWantedEntry(*It, *Pattern, bFiles, bDirectories))
				{
					// Adds the bare name without its folder, unlike the recursive search, which
					// adds paths starting with the start folder.
					FoundFiles.Add(FString(It->path().filename().string()));
				}
				It.increment(Error);
			}
			SortNewEntries(FoundFiles, FirstNew);
		}

		void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles, bool bDirectories, bool bClearFileNames) override
		{
			if (bClearFileNames)
			{
				FoundFiles.Reset();
			}
			FString Start(StartDirectory != nullptr ? StartDirectory : TEXT(""));
			FPaths::NormalizeDirectoryName(Start);
			if (Start.IsEmpty() || !IsDirectory(fs::path(Start.ToStdString())))
			{
				return;
			}
			const TCHAR* Pattern = (Wildcard != nullptr && *Wildcard != 0 && FCString::Strcmp(Wildcard, TEXT("*.*")) != 0) ? Wildcard : TEXT("*");
			const int32 FirstNew = FoundFiles.Num();
			// The root is passed as an empty prefix, so results read "/etc" rather than "//etc".
			CollectRecursive(FoundFiles, fs::path(Start.ToStdString()), Start == TEXT("/") ? FString() : Start, Pattern, bFiles, bDirectories);
			SortNewEntries(FoundFiles, FirstNew);
		}

		bool IterateDirectory(const TCHAR* Directory, TFunctionRef<bool(const TCHAR*, bool)> Visitor) override
		{
			FString Start(Directory != nullptr ? Directory : TEXT(""));
			FPaths::NormalizeDirectoryName(Start);
			const fs::path DirPath(Start.ToStdString());
			std::error_code Error;
			fs::directory_iterator It(DirPath, fs::directory_options::skip_permission_denied, Error);
			if (Error)
			{
				return false;
			}
			// The listing is finished before the first visit, so the visitor can create or delete
			// entries without disturbing the iterator. A visited entry may therefore be gone
			// already if an earlier visit removed it.
			TArray<FString> Entries;
			TArray<bool> bIsDirectoryFlags;
			const fs::directory_iterator End;
			while (!Error && It != End)
			{
				std::error_code EntryError;
				Entries.Add(FPaths::Combine(Start, FString(It->path().filename().string())));
				bIsDirectoryFlags.Add(It->is_directory(EntryError));
				It.increment(Error);
			}
			for (int32 Index = 0; Index < Entries.Num(); ++Index)
			{
				if (!Visitor(*Entries[Index], bIsDirectoryFlags[Index]))
				{
					// A visitor returning false stops the iteration, and the caller gets the same
					// result as for a folder that cannot be opened.
					return false;
				}
			}
			return true;
		}

		FDateTime GetTimeStamp(const TCHAR* Filename) override
		{
			struct stat Info;
			if (stat(ToPath(Filename).c_str(), &Info) != 0)
			{
				return FDateTime::MinValue();
			}
			// Whole seconds and the sub-second part are converted separately; nanoseconds that do
			// not fill a tick are dropped.
			return FDateTime::FromUnixTimestamp(int64(Info.st_mtim.tv_sec)) + FTimespan(int64(Info.st_mtim.tv_nsec) / ETimespan::NanosecondsPerTick);
		}
	};
}

IFileManager& IFileManager::Get()
{
	// Constructed on the first call, which the language makes thread-safe, and owned here, so
	// callers must not delete it.
	static FileManagerPrivate::FFileManagerGeneric Instance;
	return Instance;
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension)
{
	FString Wildcard(TEXT("*"));
	if (Extension != nullptr && *Extension != 0)
	{
		FString Ext(Extension);
		// "txt", ".txt" and "*.txt" all end up as "*.txt". A lone "*" is stripped to nothing and
		// keeps the match-everything wildcard.
		Ext.RemoveFromStart(TEXT("*"));
		Ext.RemoveFromStart(TEXT("."));
		if (!Ext.IsEmpty())
		{
			Wildcard = FString(TEXT("*.")) + Ext;
		}
	}
	FString Folder(Directory != nullptr ? Directory : TEXT(""));
	FPaths::NormalizeDirectoryName(Folder);
	FindFiles(FoundFiles, *FPaths::Combine(Folder.IsEmpty() ? FString(TEXT(".")) : Folder, Wildcard), true, false);
}
