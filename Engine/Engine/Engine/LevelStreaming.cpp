/*
 * Brings a streamed level from its current state to the requested one. The two request flags are
 * only stored by their setters; UpdateStreamingState compares them with the loaded level and does
 * what is needed in the order load, show, hide, unload, broadcasting after each step. One call can
 * therefore both load and show a level, or hide and unload it.
 */
#include "Engine/LevelStreaming.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

ULevelStreaming::ULevelStreaming()
	: bShouldBeLoaded(false)
	, bShouldBeVisible(false)
{
}

UWorld* ULevelStreaming::GetWorld() const
{
	return Cast<UWorld>(GetOuter());
}

bool ULevelStreaming::IsLevelVisible() const
{
	const UWorld* World = GetWorld();
	return LoadedLevel && LoadedLevel->bIsVisible && World && World->ContainsLevel(LoadedLevel);
}

bool ULevelStreaming::IsStreamingStatePending() const
{
	// A visibility request implies loading, even when bShouldBeLoaded is false.
	const bool bWantsLoaded = bShouldBeLoaded || bShouldBeVisible;
	if (bWantsLoaded != IsLevelLoaded())
	{
		return true;
	}
	return IsLevelLoaded() && bool(bShouldBeVisible) != IsLevelVisible();
}

void ULevelStreaming::UpdateStreamingState()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const bool bWantsLoaded = bShouldBeLoaded || bShouldBeVisible;
	if (bWantsLoaded && !LoadedLevel)
	{
		// The streamed level's name follows its package ("/Game/Maps/Sub" -> "Sub").
		FString LevelName = PackageNameToLoad.ToString();
		int32 SlashIndex = INDEX_NONE;
		if (LevelName.FindLastChar(TEXT('/'), SlashIndex))
		{
			LevelName = LevelName.Mid(SlashIndex + 1);
		}
		// A name ending in a slash, such as "/Game/Maps/", leaves nothing after the cut and takes
		// the fallback.
		FName LevelFName = LevelName.IsEmpty() ? FName(TEXT("StreamedLevel")) : FName(*LevelName);
		// Packages "/Game/A/Sub" and "/Game/B/Sub" both yield "Sub"; the second to load gets a
		// unique name instead of clashing with the first.
		if (StaticFindObjectFastInternal(nullptr, World, LevelFName))
		{
			LevelFName = MakeUniqueObjectName(World, ULevel::StaticClass(), LevelFName);
		}
		LoadedLevel = NewObject<ULevel>(World, ULevel::StaticClass(), LevelFName);
		if (!LoadedLevel)
		{
			return;
		}
		LoadedLevel->OwningWorld = World;
		LoadedLevel->OnLevelLoaded();
		OnLevelLoaded.Broadcast();
	}
	if (LoadedLevel && bShouldBeVisible && !IsLevelVisible())
	{
		World->AddLevel(LoadedLevel);
		OnLevelShown.Broadcast();
	}
	if (LoadedLevel && !bShouldBeVisible && IsLevelVisible())
	{
		World->RemoveLevel(LoadedLevel);
		OnLevelHidden.Broadcast();
	}
	// Reached only with visibility off too, so a shown level has been taken out of the world by
	// the step above.
	if (LoadedLevel && !bWantsLoaded)
	{
		ULevel* Level = LoadedLevel;
		// Cleared first, so code run by the destruction of the actors already sees the level as
		// unloaded.
		LoadedLevel = nullptr;
		for (AActor* Actor : Level->Actors)
		{
			if (IsValid(Actor))
			{
				World->DestroyActor(Actor);
			}
		}
		Level->MarkAsGarbage();
		OnLevelUnloaded.Broadcast();
	}
}
