// A scoped change to process-wide state for tests, put back when the scope ends, so one test
// never leaves a mount point behind for the next.
#pragma once

#include "CoreMinimal.h"
#include "Misc/PackageName.h"

// A content mount point for the length of a scope; one that was already there stays.
class FScopedMountPoint
{
public:
	FScopedMountPoint(const FString& InRootPath, const FString& InContentPath)
		: RootPath(InRootPath), ContentPath(InContentPath)
	{
		bWasMounted = FPackageName::MountPointExists(RootPath);
		FPackageName::RegisterMountPoint(RootPath, ContentPath);
	}
	~FScopedMountPoint()
	{
		if (!bWasMounted)
		{
			FPackageName::UnRegisterMountPoint(RootPath, ContentPath);
		}
	}
	FScopedMountPoint(const FScopedMountPoint&) = delete;
	FScopedMountPoint& operator=(const FScopedMountPoint&) = delete;

private:
	FString RootPath;
	FString ContentPath;
	bool bWasMounted = false;
};

// The fixture content the suites read, mounted as "/Test/". It stays for the rest of the test
// program: it is the program's own content root, like "/Game/", not a change one test makes.
inline void MountTestFixtureContent()
{
	if (!FPackageName::MountPointExists(TEXT("/Test/")))
	{
		FPackageName::RegisterMountPoint(TEXT("/Test/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/"));
	}
}
