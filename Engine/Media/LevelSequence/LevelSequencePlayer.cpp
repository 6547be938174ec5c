/*
 * Connects the generic sequence player to the level sequence actor that is its outer. The static
 * factory spawns such an actor, fills in its settings and asset, and hands back the player the
 * actor holds. The overridden hooks ask that actor for binding overrides and event receivers, and
 * pass camera changes on to OnCameraCut.
 */
#include "LevelSequence/LevelSequencePlayer.h"

#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"

ULevelSequencePlayer* ULevelSequencePlayer::CreateLevelSequencePlayer(UObject* WorldContextObject, ULevelSequence* LevelSequence,
	FMovieSceneSequencePlaybackSettings Settings, ALevelSequenceActor*& OutActor)
{
	OutActor = nullptr;
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World || !LevelSequence)
	{
		return nullptr;
	}
	// Deferred spawning holds back the actor's construction until FinishSpawning, so the settings
	// and asset assigned in between are already in place when it runs.
	ALevelSequenceActor* Actor = World->SpawnActorDeferred<ALevelSequenceActor>(ALevelSequenceActor::StaticClass(), FTransform::Identity);
	if (!Actor)
	{
		return nullptr;
	}
	Actor->PlaybackSettings = Settings;
	Actor->LevelSequenceAsset = LevelSequence;
	Actor->FinishSpawning(FTransform::Identity);
	OutActor = Actor;
	return Actor->GetSequencePlayer();
}

void ULevelSequencePlayer::Initialize(ULevelSequence* InLevelSequence, UWorld* InWorld, const FMovieSceneSequencePlaybackSettings& InSettings)
{
	UMovieSceneSequencePlayer::Initialize(InLevelSequence, InWorld, InSettings);
}

ALevelSequenceActor* ULevelSequencePlayer::GetSequenceActor() const
{
	// Null when the outer is not a level sequence actor; the hooks then leave their defaults in
	// place.
	return Cast<ALevelSequenceActor>(GetOuter());
}

void ULevelSequencePlayer::ResolveBindingOverrides(const FMovieSceneObjectBindingID& Binding, TArray<UObject*>& OutObjects, bool& bOutAllowDefault) const
{
	bOutAllowDefault = true;
	if (const ALevelSequenceActor* Actor = GetSequenceActor())
	{
		Actor->GetBindingOverride(Binding, OutObjects, bOutAllowDefault);
	}
}

void ULevelSequencePlayer::GetEventContexts(TArray<UObject*>& OutContexts) const
{
	if (ALevelSequenceActor* Actor = GetSequenceActor())
	{
		OutContexts.Add(Actor);
		for (AActor* Receiver : Actor->AdditionalEventReceivers)
		{
			if (IsValid(Receiver))
			{
				OutContexts.AddUnique(Receiver);
			}
		}
	}
}

void ULevelSequencePlayer::OnCameraCutChanged(UCameraComponent* Camera)
{
	// Stored before the broadcast, so listeners that ask GetActiveCameraComponent get the new
	// camera.
	ActiveCameraComponent = Camera;
	OnCameraCut.Broadcast(Camera);
}
