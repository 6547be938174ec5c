#pragma once

// File-system access: existence, sizes, moving, copying, deleting and listing files and folders.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"
#include "Templates/Function.h"

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20
};

enum EFileRead
{
	FILEREAD_None = 0x00,
	FILEREAD_NoFail = 0x01,
	FILEREAD_Silent = 0x02,
	FILEREAD_AllowWrite = 0x04
};

enum ECopyResult
{
	COPY_OK = 0,
	COPY_Fail = 1,
	COPY_Canceled = 2
};

class CORE_API IFileManager
{
public:
	virtual ~IFileManager() = default;

	/** The process-wide file manager. */
	static IFileManager& Get();

	virtual bool FileExists(const TCHAR* Filename) = 0;
	virtual bool DirectoryExists(const TCHAR* Directory) = 0;

	/** Size in bytes; -1 when the file is missing or is a folder. */
	virtual int64 FileSize(const TCHAR* Filename) = 0;

	virtual bool IsReadOnly(const TCHAR* Filename) = 0;

	/** Deletes a file (never a folder); a missing file counts as deleted unless bRequireExists. */
	virtual bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false) = 0;

	/** Moves or renames a file, creating the destination folder; across file systems it copies then deletes. */
	virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true, bool bEvenIfReadOnly = false, bool bAttributes = false, bool bDoNotRetryOrError = false) = 0;

	/** Copies a file, creating the destination folder; returns an ECopyResult. */
	virtual uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true, bool bEvenIfReadOnly = false, bool bAttributes = false) = 0;

	/** Creates a folder (with its parents when bTree); true when it exists afterwards. */
	virtual bool MakeDirectory(const TCHAR* Path, bool bTree = false) = 0;

	/** Deletes a folder; without bTree it must be empty. A missing folder counts as deleted unless bRequireExists. */
	virtual bool DeleteDirectory(const TCHAR* Path, bool bRequireExists = false, bool bTree = false) = 0;

	/**
	 * Adds the clean names (no paths) of the entries matching a wildcard path such as Saved/SaveGames with "*.sav"
	 * ('*' and '?', any case), files and/or folders, sorted by name.
	 */
	virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* WildcardPath, bool bFiles, bool bDirectories) = 0;

	/** Adds the clean names of the files in Directory with the given extension ("ini", ".ini"; null or "" for all). */
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension = nullptr);

	/** Adds the full paths of matching entries in StartDirectory and every folder below it, sorted. */
	virtual void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles, bool bDirectories, bool bClearFileNames = true) = 0;

	/** Calls Visitor(FullPath, bIsDirectory) for each entry of Directory; the visitor returns false to stop. */
	virtual bool IterateDirectory(const TCHAR* Directory, TFunctionRef<bool(const TCHAR*, bool)> Visitor) = 0;

	/** Last modification time (UTC); FDateTime::MinValue() when the file is missing. */
	virtual FDateTime GetTimeStamp(const TCHAR* Filename) = 0;
};
