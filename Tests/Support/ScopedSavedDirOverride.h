// A scoped change to process-wide state for tests, put back when the scope ends, so one test
// never leaves its saved-data folder behind for the next.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Paths.h"

// The saved-data folder redirected for the length of a scope; the previous redirect comes back.
class FScopedSavedDirOverride
{
public:
	explicit FScopedSavedDirOverride(const FString& Folder)
		: Previous(FPaths::GetProjectSavedDirOverride())
	{
		FPaths::SetProjectSavedDirOverride(Folder);
	}
	~FScopedSavedDirOverride() { FPaths::SetProjectSavedDirOverride(Previous); }
	FScopedSavedDirOverride(const FScopedSavedDirOverride&) = delete;
	FScopedSavedDirOverride& operator=(const FScopedSavedDirOverride&) = delete;

private:
	FString Previous;
};
