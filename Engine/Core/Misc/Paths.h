#pragma once

// Project folders and path-string helpers. Paths use '/' and folder paths from the *Dir() getters end in '/'.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class CORE_API FPaths
{
public:
	/** The project root: SetProjectDir, else "-ProjectDir=" on the command line, else the build's source folder. */
	static FString ProjectDir();
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	/** Where saved data goes: the override when set (tests use a temporary folder), else ProjectDir()/Saved/. */
	static FString ProjectSavedDir();
	static FString ProjectLogDir();
	static FString ProjectUserDir();
	static FString EngineDir();
	/** ProjectSavedDir()/Config/: the saved ini layer lives in its platform folder. */
	static FString GeneratedConfigDir();

	/** Sets the project root (made absolute, trailing '/'); an empty path is refused. */
	static bool SetProjectDir(const FString& NewProjectDir);

	/** Redirects ProjectSavedDir(); an empty path removes the redirect. */
	static void SetProjectSavedDirOverride(const FString& NewSavedDir);
	/** The redirect SetProjectSavedDirOverride set; empty when there is none. */
	static FString GetProjectSavedDirOverride();

	/** Reads "-ProjectDir=" from the command line now; true when it was present and valid. */
	static bool InitFromCommandLine();

	/** Joins parts with exactly one '/' between them; empty parts are skipped. */
	template <typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		const TCHAR* Parts[] = { GetTCharPtr(InPaths)... };
		return CombineInternal(Parts, int32(sizeof...(PathTypes)));
	}

	/** "Dir/Name.ext" -> "ext" (".ext" with bIncludeDot); "" when the file name has no dot. */
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	/** "Dir/Name.ext" -> "Name.ext" */
	static FString GetCleanFilename(const FString& InPath);
	/** "Dir/Name.ext" -> "Name" ("Dir/Name" when bRemovePath is false). */
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	/** "Dir/Sub/Name.ext" -> "Dir/Sub" */
	static FString GetPath(const FString& InPath);
	/** "Dir/Sub/" -> "Sub" */
	static FString GetPathLeaf(const FString& InPath);
	/** Replaces an existing extension (an empty one removes it); a name without extension is returned as is. */
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	/** Like ChangeExtension, but also adds the extension when there is none. */
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);

	/** False for "/x", "\\x" and "C:x" style paths. */
	static bool IsRelative(const FString& InPath);

	/** Backslashes become '/'. */
	static void NormalizeFilename(FString& InPath);
	/** Backslashes become '/' and a trailing '/' goes (except for the root). */
	static void NormalizeDirectoryName(FString& InPath);
	/** Turns runs of '/' into one. */
	static void RemoveDuplicateSlashes(FString& InPath);

	/**
	 * Resolves "." and "dir/.." parts and drops duplicate slashes. Returns false, leaving InPath
	 * unchanged, when a ".." would climb above the start of the path.
	 */
	static bool CollapseRelativeDirectories(FString& InPath);

	/** Absolute, normalised and collapsed; relative paths start at the current working folder. ".." never climbs above "/". */
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	/** Rewrites InPath relative to InRelativeTo (a folder when it ends in '/', else a file whose folder is used). */
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);

	/**
	 * True when InPath is InDirectory or inside it, after both are made absolute and their ".." parts
	 * resolved, so "Saved/../../etc" is not under "Saved". Compares case-sensitively, like the file system.
	 */
	static bool IsUnderDirectory(const FString& InPath, const FString& InDirectory);

	/** Characters that may not appear in a file name made from outside text. */
	static FString GetInvalidFileSystemChars();

	/**
	 * Replaces invalid file-system characters and control characters with InReplacementChar (or drops
	 * them when it is 0); a name made only of dots is replaced too, so the result never names a folder
	 * above the one it is combined with.
	 */
	static FString MakeValidFileName(const FString& InString, TCHAR InReplacementChar = TEXT('\0'));

private:
	static const TCHAR* GetTCharPtr(const TCHAR* Path) { return Path != nullptr ? Path : TEXT(""); }
	static const TCHAR* GetTCharPtr(const FString& Path) { return *Path; }
	static FString CombineInternal(const TCHAR** Parts, int32 NumParts);
};
