/*
 * Answers the map's questions about gravity and time, holds who paused the game, and starts play
 * for the world's actors. The frame step comes from FixupDeltaSeconds, which uses the dilation
 * product of GetEffectiveTimeDilation only when a frame-time limit has changed the real time.
 * NotifyBeginPlay dispatches to the actors and then marks the world begun, which makes later calls
 * return at once.
 */
#include "GameFramework/WorldSettings.h"

#include "Engine/Level.h"
#include "Engine/LevelScriptActor.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerState.h"

DEFINE_LOG_CATEGORY(LogWorldSettings);

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bGlobalGravitySet = false;
	bMatchStarted = false;
}

float AWorldSettings::GetGravityZ() const
{
	return bGlobalGravitySet ? GlobalGravityZ : WorldGravityZ;
}

float AWorldSettings::GetEffectiveTimeDilation() const
{
	return FMath::Clamp(TimeDilation * MatineeTimeDilation * DemoPlayTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
}

float AWorldSettings::SetTimeDilation(float NewTimeDilation)
{
	TimeDilation = FMath::Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
	return TimeDilation;
}

float AWorldSettings::FixupDeltaSeconds(float DeltaSeconds, float RealDeltaSeconds) const
{
	// The limits bound the real frame time; the dilation is applied to the bounded time.
	float UndilatedDeltaSeconds = RealDeltaSeconds;
	if (MinUndilatedFrameTime > 0.f)
	{
		UndilatedDeltaSeconds = FMath::Max(UndilatedDeltaSeconds, MinUndilatedFrameTime);
	}
	if (MaxUndilatedFrameTime > 0.f)
	{
		UndilatedDeltaSeconds = FMath::Min(UndilatedDeltaSeconds, MaxUndilatedFrameTime);
	}
	// No limit took effect, so the caller's DeltaSeconds is kept as given. Otherwise a 0.5 s frame
	// capped at 0.1 with dilation 2 gives 0.2.
	if (UndilatedDeltaSeconds == RealDeltaSeconds)
	{
		return DeltaSeconds;
	}
	return UndilatedDeltaSeconds * GetEffectiveTimeDilation();
}

void AWorldSettings::SetPauserPlayerState(APlayerState* NewPauserPlayerState)
{
	PauserPlayerState = NewPauserPlayerState;
}

void AWorldSettings::NotifyBeginPlay()
{
	// Starts play once for the whole world; actors spawned from here on begin play as they spawn.
	UWorld* World = GetWorld();
	if (World == nullptr || World->bBegunPlay)
	{
		return;
	}
	// Collected first, because one actor's begin play may spawn or destroy others while the world
	// is being walked; hence the validity test below.
	TArray<AActor*> ActorsToBegin;
	for (FActorIterator It(World); It; ++It)
	{
		ActorsToBegin.Add(*It);
	}
	for (AActor* Actor : ActorsToBegin)
	{
		if (IsValid(Actor) && !Actor->HasActorBegunPlay() && Actor->IsActorInitialized())
		{
			Actor->DispatchBeginPlay(true);
		}
	}
	World->bBegunPlay = true;
}

void AWorldSettings::NotifyMatchStarted()
{
	bMatchStarted = true;
}
