#include "Misc/Paths.h"

#include "Containers/Array.h"
#include "HAL/FileManager.h"
#include "Logging/LogMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <mutex>
#include <unistd.h>

#ifndef CS_PROJECT_DIR
#define CS_PROJECT_DIR "./"
#endif

namespace PathsPrivate
{
	struct FState
	{
		std::mutex Mutex;
		FString ProjectDir;
		FString SavedDirOverride;
		bool bProjectDirResolved = false;
	};

	FState& GetState()
	{
		static FState State;
		return State;
	}

	bool IsSlash(TCHAR Char)
	{
		return Char == TEXT('/') || Char == TEXT('\\');
	}

	FString CurrentWorkingDirectory()
	{
		char Buffer[4096];
		if (getcwd(Buffer, sizeof(Buffer)) == nullptr)
		{
			return FString(TEXT("/"));
		}
		return FString(Buffer);
	}

	// Absolute folder path with a trailing '/', or "" when the input is empty.
	FString MakeFolderPath(const FString& InPath)
	{
		FString Path = InPath.TrimStartAndEnd();
		if (Path.IsEmpty())
		{
			return FString();
		}
		Path = FPaths::ConvertRelativePathToFull(Path);
		if (!Path.EndsWith(TEXT("/")))
		{
			Path.AppendChar(TEXT('/'));
		}
		return Path;
	}

	void SplitSegments(const FString& InPath, TArray<FString>& OutSegments)
	{
		InPath.ParseIntoArray(OutSegments, TEXT("/"), true);
	}

	// Collapses "." and ".." on segments; a ".." at the start either fails or, with bClampAtRoot, is dropped.
	bool CollapseSegments(TArray<FString>& Segments, bool bHasRoot, bool bClampAtRoot)
	{
		TArray<FString> Result;
		for (FString& Segment : Segments)
		{
			if (Segment == TEXT("."))
			{
				continue;
			}
			if (Segment == TEXT(".."))
			{
				const bool bCanPop = Result.Num() > 0 && !(Result.Num() == 1 && !bHasRoot && Result[0].EndsWith(TEXT(":")));
				if (bCanPop)
				{
					Result.Pop();
					continue;
				}
				if (bClampAtRoot)
				{
					continue;
				}
				return false;
			}
			Result.Add(MoveTemp(Segment));
		}
		Segments = MoveTemp(Result);
		return true;
	}

	FString JoinSegments(const TArray<FString>& Segments, bool bLeadingSlash, bool bTrailingSlash)
	{
		FString Result;
		if (bLeadingSlash)
		{
			Result.AppendChar(TEXT('/'));
		}
		for (int32 Index = 0; Index < Segments.Num(); ++Index)
		{
			if (Index > 0)
			{
				Result.AppendChar(TEXT('/'));
			}
			Result.Append(Segments[Index]);
		}
		if (bTrailingSlash && Segments.Num() > 0)
		{
			Result.AppendChar(TEXT('/'));
		}
		return Result;
	}

	// Resolves the project folder from the command line or the build default; call with the lock held.
	void ResolveProjectDir(FState& State)
	{
		if (State.bProjectDirResolved)
		{
			return;
		}
		State.bProjectDirResolved = true;
		FString FromCommandLine;
		if (FParse::Value(FCommandLine::Get(), TEXT("-ProjectDir="), FromCommandLine))
		{
			FString Folder = MakeFolderPath(FromCommandLine);
			if (!Folder.IsEmpty())
			{
				State.ProjectDir = MoveTemp(Folder);
				return;
			}
		}
		State.ProjectDir = MakeFolderPath(FString(TEXT(CS_PROJECT_DIR)));
	}
}

FString FPaths::ProjectDir()
{
	PathsPrivate::FState& State = PathsPrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	PathsPrivate::ResolveProjectDir(State);
	return State.ProjectDir;
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	{
		PathsPrivate::FState& State = PathsPrivate::GetState();
		std::lock_guard<std::mutex> Lock(State.Mutex);
		if (!State.SavedDirOverride.IsEmpty())
		{
			return State.SavedDirOverride;
		}
	}
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::ProjectLogDir()
{
	return ProjectSavedDir() + TEXT("Logs/");
}

FString FPaths::ProjectUserDir()
{
	return ProjectDir();
}

FString FPaths::EngineDir()
{
	return ProjectDir() + TEXT("Engine/");
}

FString FPaths::GeneratedConfigDir()
{
	return ProjectSavedDir() + TEXT("Config/");
}

bool FPaths::SetProjectDir(const FString& NewProjectDir)
{
	FString Folder = PathsPrivate::MakeFolderPath(NewProjectDir);
	if (Folder.IsEmpty())
	{
		UE_LOG(LogPlatform, Warning, TEXT("FPaths::SetProjectDir: an empty project folder was ignored"));
		return false;
	}
	PathsPrivate::FState& State = PathsPrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	State.ProjectDir = MoveTemp(Folder);
	State.bProjectDirResolved = true;
	return true;
}

void FPaths::SetProjectSavedDirOverride(const FString& NewSavedDir)
{
	FString Folder = PathsPrivate::MakeFolderPath(NewSavedDir);
	PathsPrivate::FState& State = PathsPrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	State.SavedDirOverride = MoveTemp(Folder);
}

FString FPaths::GetProjectSavedDirOverride()
{
	PathsPrivate::FState& State = PathsPrivate::GetState();
	std::lock_guard<std::mutex> Lock(State.Mutex);
	return State.SavedDirOverride;
}

bool FPaths::InitFromCommandLine()
{
	FString FromCommandLine;
	if (!FParse::Value(FCommandLine::Get(), TEXT("-ProjectDir="), FromCommandLine))
	{
		return false;
	}
	if (FromCommandLine.TrimStartAndEnd().IsEmpty())
	{
		UE_LOG(LogPlatform, Warning, TEXT("-ProjectDir= on the command line is empty; keeping %s"), *ProjectDir());
		return false;
	}
	return SetProjectDir(FromCommandLine);
}

FString FPaths::CombineInternal(const TCHAR** Parts, int32 NumParts)
{
	FString Result;
	for (int32 Index = 0; Index < NumParts; ++Index)
	{
		const TCHAR* Part = Parts[Index];
		if (Part == nullptr || *Part == 0)
		{
			continue;
		}
		if (Result.IsEmpty())
		{
			Result.Append(Part);
			continue;
		}
		while (Result.Len() > 1 && PathsPrivate::IsSlash(Result[Result.Len() - 1]))
		{
			Result.LeftChopInline(1);
		}
		while (PathsPrivate::IsSlash(*Part))
		{
			++Part;
		}
		if (!PathsPrivate::IsSlash(Result[Result.Len() - 1]))
		{
			Result.AppendChar(TEXT('/'));
		}
		Result.Append(Part);
	}
	return Result;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Filename = GetCleanFilename(InPath);
	int32 DotPos = INDEX_NONE;
	if (Filename.FindLastChar(TEXT('.'), DotPos))
	{
		return Filename.Mid(DotPos + (bIncludeDot ? 0 : 1));
	}
	return FString();
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const int32 SlashPos = InPath.FindLastCharByPredicate(PathsPrivate::IsSlash);
	return SlashPos == INDEX_NONE ? InPath : InPath.Mid(SlashPos + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Work = bRemovePath ? GetCleanFilename(InPath) : InPath;
	int32 DotPos = INDEX_NONE;
	if (Work.FindLastChar(TEXT('.'), DotPos))
	{
		const int32 SlashPos = Work.FindLastCharByPredicate(PathsPrivate::IsSlash);
		if (SlashPos == INDEX_NONE || DotPos > SlashPos)
		{
			Work.LeftInline(DotPos);
		}
	}
	return Work;
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 SlashPos = InPath.FindLastCharByPredicate(PathsPrivate::IsSlash);
	return SlashPos == INDEX_NONE ? FString() : InPath.Left(SlashPos);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	NormalizeDirectoryName(Path);
	return GetCleanFilename(Path);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	int32 DotPos = INDEX_NONE;
	if (!InPath.FindLastChar(TEXT('.'), DotPos))
	{
		return InPath;
	}
	const int32 SlashPos = InPath.FindLastCharByPredicate(PathsPrivate::IsSlash);
	if (SlashPos != INDEX_NONE && SlashPos > DotPos)
	{
		return InPath;
	}
	FString Result = InPath.Left(DotPos);
	if (!InNewExtension.IsEmpty() && InNewExtension[0] != TEXT('.'))
	{
		Result.AppendChar(TEXT('.'));
	}
	Result.Append(InNewExtension);
	return Result;
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	if (!GetExtension(InPath).IsEmpty() || GetCleanFilename(InPath).EndsWith(TEXT(".")))
	{
		return ChangeExtension(InPath, InNewExtension);
	}
	FString Result = InPath;
	if (!InNewExtension.IsEmpty() && InNewExtension[0] != TEXT('.'))
	{
		Result.AppendChar(TEXT('.'));
	}
	Result.Append(InNewExtension);
	return Result;
}

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	const bool bRooted = InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\"))
		|| (InPath.Len() >= 2 && FChar::IsAlpha(InPath[0]) && InPath[1] == TEXT(':'));
	return !bRooted;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline(TEXT('\\'), TEXT('/'));
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")) && !InPath.EndsWith(TEXT(":/")))
	{
		InPath.LeftChopInline(1);
	}
}

void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	while (InPath.ReplaceInline(TEXT("//"), TEXT("/"), ESearchCase::CaseSensitive) > 0)
	{
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	const bool bLeadingSlash = Path.StartsWith(TEXT("/"));
	const bool bTrailingSlash = Path.Len() > 1 && Path.EndsWith(TEXT("/"));
	TArray<FString> Segments;
	PathsPrivate::SplitSegments(Path, Segments);
	if (!PathsPrivate::CollapseSegments(Segments, bLeadingSlash, false))
	{
		return false;
	}
	InPath = PathsPrivate::JoinSegments(Segments, bLeadingSlash, bTrailingSlash);
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(PathsPrivate::CurrentWorkingDirectory(), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	if (IsRelative(Path))
	{
		FString Base = BasePath;
		NormalizeFilename(Base);
		if (IsRelative(Base))
		{
			Base = Combine(PathsPrivate::CurrentWorkingDirectory(), Base);
		}
		Path = Combine(Base, Path);
	}
	const bool bLeadingSlash = Path.StartsWith(TEXT("/"));
	const bool bTrailingSlash = Path.Len() > 1 && Path.EndsWith(TEXT("/"));
	TArray<FString> Segments;
	PathsPrivate::SplitSegments(Path, Segments);
	PathsPrivate::CollapseSegments(Segments, bLeadingSlash, true);
	FString Result = PathsPrivate::JoinSegments(Segments, bLeadingSlash, bTrailingSlash);
	return Result.IsEmpty() ? FString(TEXT("/")) : Result;
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	const FString Target = ConvertRelativePathToFull(InPath);
	FString From = ConvertRelativePathToFull(FString(InRelativeTo != nullptr ? InRelativeTo : TEXT("")));
	if (InRelativeTo == nullptr || !(FString(InRelativeTo).EndsWith(TEXT("/")) || FString(InRelativeTo).EndsWith(TEXT("\\"))))
	{
		From = GetPath(From);
	}
	const bool bTrailingSlash = Target.Len() > 1 && Target.EndsWith(TEXT("/"));

	TArray<FString> TargetSegments;
	TArray<FString> FromSegments;
	PathsPrivate::SplitSegments(Target, TargetSegments);
	PathsPrivate::SplitSegments(From, FromSegments);

	// Paths on different Windows-style drives have no relative form.
	const bool bTargetDrive = TargetSegments.Num() > 0 && TargetSegments[0].EndsWith(TEXT(":"));
	const bool bFromDrive = FromSegments.Num() > 0 && FromSegments[0].EndsWith(TEXT(":"));
	if ((bTargetDrive || bFromDrive) && (TargetSegments.Num() == 0 || FromSegments.Num() == 0 || !TargetSegments[0].Equals(FromSegments[0], ESearchCase::IgnoreCase)))
	{
		return false;
	}

	int32 Common = 0;
	while (Common < TargetSegments.Num() && Common < FromSegments.Num() && TargetSegments[Common].Equals(FromSegments[Common], ESearchCase::CaseSensitive))
	{
		++Common;
	}
	TArray<FString> Result;
	for (int32 Index = Common; Index < FromSegments.Num(); ++Index)
	{
		Result.Add(FString(TEXT("..")));
	}
	for (int32 Index = Common; Index < TargetSegments.Num(); ++Index)
	{
		Result.Add(TargetSegments[Index]);
	}
	InPath = PathsPrivate::JoinSegments(Result, false, bTrailingSlash);
	return true;
}

bool FPaths::IsUnderDirectory(const FString& InPath, const FString& InDirectory)
{
	if (InPath.TrimStartAndEnd().IsEmpty() || InDirectory.TrimStartAndEnd().IsEmpty())
	{
		return false;
	}
	const FString Path = ConvertRelativePathToFull(InPath);
	FString Directory = ConvertRelativePathToFull(InDirectory);
	NormalizeDirectoryName(Directory);
	if (Directory == TEXT("/"))
	{
		return Path.StartsWith(TEXT("/"), ESearchCase::CaseSensitive);
	}
	FString PathNoSlash = Path;
	NormalizeDirectoryName(PathNoSlash);
	if (PathNoSlash.Equals(Directory, ESearchCase::CaseSensitive))
	{
		return true;
	}
	return PathNoSlash.StartsWith(Directory + TEXT("/"), ESearchCase::CaseSensitive);
}

FString FPaths::GetInvalidFileSystemChars()
{
	return FString(TEXT("/?:&\\*\"<>|%#@^ "));
}

FString FPaths::MakeValidFileName(const FString& InString, TCHAR InReplacementChar)
{
	const FString Invalid = GetInvalidFileSystemChars();
	FString Result;
	Result.Reserve(InString.Len());
	for (const TCHAR Char : InString)
	{
		int32 Unused = INDEX_NONE;
		const uint8 Byte = uint8(Char);
		const bool bControl = Byte < 0x20 || Byte == 0x7F;
		if (bControl || Invalid.FindChar(Char, Unused))
		{
			if (InReplacementChar != 0)
			{
				Result.AppendChar(InReplacementChar);
			}
			continue;
		}
		Result.AppendChar(Char);
	}
	if (Result.FindCharByPredicate([](TCHAR Char) { return Char != TEXT('.'); }) == INDEX_NONE && !Result.IsEmpty())
	{
		const TCHAR Replacement = (InReplacementChar != 0 && InReplacementChar != TEXT('.')) ? InReplacementChar : TEXT('_');
		Result = FString::ChrN(Result.Len(), Replacement);
	}
	return Result;
}
