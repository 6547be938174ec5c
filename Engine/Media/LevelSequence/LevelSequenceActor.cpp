/*
 * Drives a sequence player from the actor's life cycle and keeps the table that replaces a
 * binding's actors at run time. The player is initialized once the components are, started in
 * BeginPlay if auto-play is set, advanced by each Tick and stopped in EndPlay. The by-tag methods
 * turn a tag into binding ids through the sequence asset and then call the by-id methods, so both
 * edit the same table. GetBindingOverride is the read side, giving the live actors of an override.
 */
#include "LevelSequence/LevelSequenceActor.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogLevelSequenceActor, Log, All);

ALevelSequenceActor::ALevelSequenceActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent")));
	SequencePlayer = CreateDefaultSubobject<ULevelSequencePlayer>(TEXT("AnimationPlayer"));
}

void ALevelSequenceActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Runs before BeginPlay, so the player already has its sequence, world and settings when
	// auto-play calls Play.
	InitializePlayer();
}

void ALevelSequenceActor::InitializePlayer()
{
	// An actor placed without a sequence is left uninitialized here; SetSequence calls this again
	// once one is given.
	if (SequencePlayer && LevelSequenceAsset && GetWorld())
	{
		SequencePlayer->Initialize(LevelSequenceAsset, GetWorld(), PlaybackSettings);
	}
}

void ALevelSequenceActor::BeginPlay()
{
	Super::BeginPlay();
	if (PlaybackSettings.bAutoPlay && SequencePlayer)
	{
		SequencePlayer->Play();
	}
}

void ALevelSequenceActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Stopped before the base class ends play, while this actor has not yet gone through its own
	// teardown.
	if (SequencePlayer)
	{
		SequencePlayer->Stop();
	}
	Super::EndPlay(EndPlayReason);
}

void ALevelSequenceActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (SequencePlayer)
	{
		SequencePlayer->Update(DeltaSeconds);
	}
}

void ALevelSequenceActor::SetSequence(ULevelSequence* InSequence)
{
	// Any status other than Stopped refuses the change, leaving both the asset and the player as
	// they were.
	if (SequencePlayer && SequencePlayer->GetPlaybackStatus() != EMovieScenePlayerStatus::Stopped)
	{
		UE_LOG(LogLevelSequenceActor, Warning, TEXT("%s: the sequence cannot change while it plays"), *GetName());
		return;
	}
	LevelSequenceAsset = InSequence;
	InitializePlayer();
}

ALevelSequenceActor::FBindingOverride* ALevelSequenceActor::FindOverride(const FMovieSceneObjectBindingID& Binding)
{
	// A linear search; the setters look here before adding, so a binding has at most one entry.
	for (FBindingOverride& Override : BindingOverrides)
	{
		if (Override.Binding == Binding)
		{
			return &Override;
		}
	}
	return nullptr;
}

const ALevelSequenceActor::FBindingOverride* ALevelSequenceActor::FindOverride(const FMovieSceneObjectBindingID& Binding) const
{
	// The cast only shares the search with the overload above, which changes nothing itself.
	return const_cast<ALevelSequenceActor*>(this)->FindOverride(Binding);
}

void ALevelSequenceActor::SetBinding(FMovieSceneObjectBindingID Binding, const TArray<AActor*>& Actors, bool bAllowBindingsFromAsset)
{
	if (!Binding.IsValid())
	{
		return;
	}
	FBindingOverride* Override = FindOverride(Binding);
	if (!Override)
	{
		// The reference points into the array, so it must not be kept past another add or removal.
		Override = &BindingOverrides.AddDefaulted_GetRef();
		Override->Binding = Binding;
	}
	// Replaces the former actors rather than adding to them. With an empty or all-null list the
	// override stays, holding no actors.
	Override->Actors.Reset();
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Override->Actors.AddUnique(Actor);
		}
	}
	Override->bAllowBindingsFromAsset = bAllowBindingsFromAsset;
}

void ALevelSequenceActor::AddBinding(FMovieSceneObjectBindingID Binding, AActor* Actor, bool bAllowBindingsFromAsset)
{
	if (!Binding.IsValid() || !Actor)
	{
		return;
	}
	FBindingOverride* Override = FindOverride(Binding);
	if (!Override)
	{
		Override = &BindingOverrides.AddDefaulted_GetRef();
		Override->Binding = Binding;
	}
	Override->Actors.AddUnique(Actor);
	// The latest call decides the flag for the whole binding, not just for the actor it adds.
	Override->bAllowBindingsFromAsset = bAllowBindingsFromAsset;
}

void ALevelSequenceActor::RemoveBinding(FMovieSceneObjectBindingID Binding, AActor* Actor)
{
	if (FBindingOverride* Override = FindOverride(Binding))
	{
		// The entry stays even when its last actor goes, so GetBindingOverride still returns true
		// for it; ResetBinding drops the entry itself.
		Override->Actors.Remove(Actor);
	}
}

void ALevelSequenceActor::ResetBinding(FMovieSceneObjectBindingID Binding)
{
	BindingOverrides.RemoveAll([&Binding](const FBindingOverride& Override) { return Override.Binding == Binding; });
}

void ALevelSequenceActor::ResetBindings()
{
	BindingOverrides.Reset();
}

void ALevelSequenceActor::SetBindingByTag(FName BindingTag, const TArray<AActor*>& Actors, bool bAllowBindingsFromAsset)
{
	// A tag may name several bindings, and each gets the same actors. An unknown tag or a missing
	// sequence does nothing.
	for (const FMovieSceneObjectBindingID& Binding : FindNamedBindings(BindingTag))
	{
		SetBinding(Binding, Actors, bAllowBindingsFromAsset);
	}
}

void ALevelSequenceActor::AddBindingByTag(FName BindingTag, AActor* Actor, bool bAllowBindingsFromAsset)
{
	for (const FMovieSceneObjectBindingID& Binding : FindNamedBindings(BindingTag))
	{
		AddBinding(Binding, Actor, bAllowBindingsFromAsset);
	}
}

void ALevelSequenceActor::RemoveBindingByTag(FName BindingTag, AActor* Actor)
{
	for (const FMovieSceneObjectBindingID& Binding : FindNamedBindings(BindingTag))
	{
		RemoveBinding(Binding, Actor);
	}
}

FMovieSceneObjectBindingID ALevelSequenceActor::FindNamedBinding(FName Tag) const
{
	return LevelSequenceAsset ? LevelSequenceAsset->FindBindingByTag(Tag) : FMovieSceneObjectBindingID();
}

TArray<FMovieSceneObjectBindingID> ALevelSequenceActor::FindNamedBindings(FName Tag) const
{
	return LevelSequenceAsset ? LevelSequenceAsset->FindBindingsByTag(Tag) : TArray<FMovieSceneObjectBindingID>();
}

bool ALevelSequenceActor::GetBindingOverride(const FMovieSceneObjectBindingID& Binding, TArray<UObject*>& OutObjects, bool& bOutAllowDefault) const
{
	const FBindingOverride* Override = FindOverride(Binding);
	if (!Override)
	{
		return false;
	}
	// Objects are added to what OutObjects already holds, without duplicates. Actors are held
	// weakly, so destroyed ones are skipped here but keep their place in the entry.
	for (const TWeakObjectPtr<AActor>& Actor : Override->Actors)
	{
		if (AActor* Resolved = Actor.Get(); IsValid(Resolved))
		{
			OutObjects.AddUnique(Resolved);
		}
	}
	// Written only when an override exists; on a false return the caller's value is untouched.
	bOutAllowDefault = Override->bAllowBindingsFromAsset;
	return true;
}
