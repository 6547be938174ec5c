#pragma once

// ULevelStreaming: a sub-level of a world that is loaded and shown on request. Loading builds an
// empty level named after the package (streamed levels have no content of their own yet);
// the world applies requested states in its frame or at FlushLevelStreaming.

#include "CoreTypes.h"
#include "Math/Transform.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptDelegates.h"

#include "LevelStreaming.generated.h"

class ULevel;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLevelStreamingLoadedStatus);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FLevelStreamingVisibilityStatus);

UCLASS()
class ULevelStreaming : public UObject
{
	GENERATED_BODY()

public:
	// The level package, e.g. "/Game/Maps/MAP_Start_Audio".
	UPROPERTY()
	FName PackageNameToLoad;

	UPROPERTY()
	FTransform LevelTransform;

	UPROPERTY(BlueprintAssignable)
	FLevelStreamingLoadedStatus OnLevelLoaded;

	UPROPERTY(BlueprintAssignable)
	FLevelStreamingLoadedStatus OnLevelUnloaded;

	UPROPERTY(BlueprintAssignable)
	FLevelStreamingVisibilityStatus OnLevelShown;

	UPROPERTY(BlueprintAssignable)
	FLevelStreamingVisibilityStatus OnLevelHidden;

	UWorld* GetWorld() const override;

	FName GetWorldAssetPackageFName() const { return PackageNameToLoad; }
	FString GetWorldAssetPackageName() const { return PackageNameToLoad.ToString(); }
	void SetWorldAssetByPackageName(FName InPackageName) { PackageNameToLoad = InPackageName; }

	void SetShouldBeLoaded(bool bInShouldBeLoaded) { bShouldBeLoaded = bInShouldBeLoaded; }
	bool ShouldBeLoaded() const { return bShouldBeLoaded; }
	void SetShouldBeVisible(bool bInShouldBeVisible) { bShouldBeVisible = bInShouldBeVisible; }
	bool ShouldBeVisible() const { return bShouldBeVisible; }

	ULevel* GetLoadedLevel() const { return LoadedLevel; }
	bool IsLevelLoaded() const { return LoadedLevel != nullptr; }
	bool IsLevelVisible() const;
	// True while the requested load or visibility differs from the current one.
	bool IsStreamingStatePending() const;

	// Moves toward the requested state (load, show, hide, unload); the world calls it.
	void UpdateStreamingState();

	UPROPERTY()
	uint8 bShouldBeLoaded : 1;

	UPROPERTY()
	uint8 bShouldBeVisible : 1;

	ULevelStreaming();

private:
	UPROPERTY(Transient)
	ULevel* LoadedLevel = nullptr;
};
