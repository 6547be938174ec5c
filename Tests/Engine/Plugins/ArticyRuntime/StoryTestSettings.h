#pragma once

// The story runtime's settings pointed at the test vocabulary, scripts and story data for one
// scope, and put back after it, so no other test sees them.

#include "ArticyDatabaseSubsystem.h"
#include "CoreMinimal.h"
#include "ScopedMountPoint.h"
#include "StoryTestTypes.h"

class FScopedStorySettings
{
public:
	explicit FScopedStorySettings(const TArray<FString>& StoryDataPaths = {})
		: Settings(GetMutableDefault<UArticyDatabaseSubsystem>())
		, SavedDatabaseClass(Settings->DatabaseClass)
		, SavedGlobalVariablesClass(Settings->GlobalVariablesClass)
		, SavedStoryData(Settings->StoryData)
	{
		MountTestFixtureContent();
		Settings->DatabaseClass = FSoftClassPath(UStoryTestDatabase::StaticClass());
		Settings->GlobalVariablesClass = FSoftClassPath(UStoryTestGlobalVariables::StaticClass());
		Settings->StoryData.Reset();
		for (const FString& Path : StoryDataPaths)
		{
			Settings->StoryData.Add(FSoftObjectPath(Path));
		}
	}
	~FScopedStorySettings()
	{
		Settings->DatabaseClass = SavedDatabaseClass;
		Settings->GlobalVariablesClass = SavedGlobalVariablesClass;
		Settings->StoryData = SavedStoryData;
	}
	FScopedStorySettings(const FScopedStorySettings&) = delete;
	FScopedStorySettings& operator=(const FScopedStorySettings&) = delete;

private:
	UArticyDatabaseSubsystem* Settings;
	FSoftClassPath SavedDatabaseClass;
	FSoftClassPath SavedGlobalVariablesClass;
	TArray<FSoftObjectPath> SavedStoryData;
};
