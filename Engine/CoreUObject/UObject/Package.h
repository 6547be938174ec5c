#pragma once

// UPackage: the outermost object of a group ("/Game/Maps/Start", "/Script/Game", "/Engine/Transient").

#include "CoreTypes.h"
#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS_INTRINSIC(UPackage, UObject)

public:
	UPackage() = default;

	void SetDirtyFlag(bool bInIsDirty) { bDirty = bInIsDirty; }
	bool IsDirty() const { return bDirty; }
	bool MarkPackageDirty() { bDirty = true; return true; }

private:
	bool bDirty = false;
};

// The package called PackageName, made when missing.
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
