#pragma once

// The fixture assets of these suites ("/Test/RootMotion/...") and what their loading reported.

#include "CoreMinimal.h"
#include "Content/ContentLoader.h"
#include "ScopedMountPoint.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace RootMotionFixtures
{
template<class T>
T* Load(const TCHAR* Name)
{
	MountTestFixtureContent();
	T* Loaded = LoadObject<T>(nullptr, *(FString(TEXT("/Test/RootMotion/")) + Name));
	EXPECT_NE(Loaded, nullptr) << Name;
	return Loaded;
}

// The property paths of the asset's load errors.
inline TArray<FString> ErrorProperties(const TCHAR* Name)
{
	TArray<FString> Properties;
	for (const FContentLoadError& Error : FContentLoader::Get().GetLoadErrors(FString(TEXT("/Test/RootMotion/")) + Name))
	{
		Properties.Add(Error.Property);
	}
	return Properties;
}
}
