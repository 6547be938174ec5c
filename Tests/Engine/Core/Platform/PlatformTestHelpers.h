/*
 * Creates a uniquely named directory, makes it the saved folder override, and on destruction
 * restores the earlier override before deleting the directory; FixturePath locates checked-in test
 * data.
 */
#pragma once

// A throw-away saved-data folder for one test: ProjectSavedDir() points into it while it lives.

#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"

#include <cstdlib>

struct FScopedTempSavedDir
{
	FString Dir;
	// Member initialisers run before the constructor body, so this holds the override that was in
	// force earlier.
	FString Previous = FPaths::GetProjectSavedDirOverride();

	FScopedTempSavedDir()
	{
		// A writable array, because mkdtemp replaces the X characters in place.
		char Template[] = "/tmp/cs-platform-test-XXXXXX";
		const char* Created = mkdtemp(Template);
		Dir = FString(Created != nullptr ? Created : "/tmp/cs-platform-test-fallback") + TEXT("/");
		FPaths::SetProjectSavedDirOverride(Dir);
	}

	~FScopedTempSavedDir()
	{
		FPaths::SetProjectSavedDirOverride(Previous);
		IFileManager::Get().DeleteDirectory(*Dir, false, true);
	}

	FString Path(const TCHAR* Relative) const { return FPaths::Combine(Dir, Relative); }
};

inline FString FixturePath(const TCHAR* Relative)
{
	return FPaths::Combine(FString(CS_SOURCE_DIR), TEXT("Tests/Fixtures"), Relative);
}
