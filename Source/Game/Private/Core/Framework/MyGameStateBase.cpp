/*
 * Reads the project version once at construction and uses that copy to decide which patch versions
 * a loaded save must be told about. The constructor also hooks a global level-removal delegate,
 * and the destructor unhooks it through the stored handle. A removal reported without a level
 * clears the module-wide world flag.
 */
#include "Core/Framework/MyGameStateBase.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/WorldValidFlag.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Save/SaveCreatorComponent.h"

AMyGameStateBase::AMyGameStateBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SaveCreator = CreateDefaultSubobject<USaveCreatorComponent>(TEXT("SaveCreator"));
	ProjectVersion = ReadProjectVersion();
	LevelRemovedHandle = FWorldDelegates::LevelRemovedFromWorld.AddUObject(this, &AMyGameStateBase::SetWorldInvalid);
}

AMyGameStateBase::~AMyGameStateBase()
{
	FWorldDelegates::LevelRemovedFromWorld.Remove(LevelRemovedHandle);
}

FString AMyGameStateBase::ReadProjectVersion()
{
	return UGlobalFunctionLibrary::GetCurrentProjectVersion();
}

void AMyGameStateBase::ApplyPatchVersions(const FString& SavedVersion)
{
	bool bFromSavedVersion = false;
	for (const FString& PatchVersion : PatchVersions)
	{
		// Tested before the broadcast, so the current version ends the walk unannounced. With
		// patches 1.0, 1.1, 1.2, a save of 1.0 and a project at 1.2, listeners get 1.0 and 1.1; a
		// saved version not found before that point announces nothing.
		if (PatchVersion.Equals(ProjectVersion, ESearchCase::IgnoreCase))
		{
			break;
		}
		bFromSavedVersion = bFromSavedVersion || PatchVersion.Equals(SavedVersion, ESearchCase::IgnoreCase);
		if (bFromSavedVersion)
		{
			OnPatchVersionChanged.Broadcast(PatchVersion);
		}
	}
}

void AMyGameStateBase::SetWorldInvalid(ULevel* Level, UWorld* /*World*/)
{
	if (!Level)
	{
		GameModule::SetWorldValid(false);
	}
}

void AMyGameStateBase::Whois()
{
	const UWorld* World = GetWorld();
	const FString LevelName = World ? World->GetName() : FString(TEXT("Unknown"));
	const FString Message = FString::Printf(TEXT("Current level: %s, on version: %s"), *LevelName, *ReadProjectVersion());
	if (GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 10.f, FColor(217, 217, 25), Message, true, FVector2D(1.0, 1.0));
	}
}
