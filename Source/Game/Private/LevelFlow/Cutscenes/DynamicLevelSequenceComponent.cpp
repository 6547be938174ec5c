/*
 * Spawns a level sequence actor at run time, binds the caller's actors to it by tag and hands it
 * to the cutscene trigger on the same owner, which does the playing. Until then a trigger box
 * tracks which pawns are inside and holds the player's thrower; the owner's death, or the end of
 * the cutscene for an owner without health, shuts that area down. During playback each camera cut
 * is checked a frame later for a clear line to a chosen component, and a blocked camera is swapped
 * for another one under the same tag. The swaps are undone when the cuts end.
 */
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "CineCamera/CineCameraActor.h"
#include "CineCamera/CineCameraComponent.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/BoxComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "LevelSequence/MovieScene.h"
#include "LevelSequence/MovieSceneCameraCutSection.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "TimerManager.h"
#include "WorldCollision.h"

UDynamicLevelSequenceComponent::UDynamicLevelSequenceComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDynamicLevelSequenceComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Templates bind nothing: their delegates would be copied into every instance.
	const AActor* Owner = GetOwner();
	if (IsTemplate() || !Owner || Owner->IsTemplate())
	{
		return;
	}
	// The search runs this early so that the health events are bound before BeginPlay, which also
	// reads OwnerHealth to decide whether the end of the cutscene closes the area.
	OwnerHealth = GetComponentByNameOrClass<UHealthComponent>(Owner);
	if (OwnerHealth)
	{
		OwnerHealth->OnDeath.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::OnOwnerDeath);
		OwnerHealth->OnLoadedAsDead.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::DisableDynamicLevelSequence);
	}
}

void UDynamicLevelSequenceComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	CutsceneTrigger = Owner ? Owner->FindComponentByClass<UCutsceneTrigger>() : nullptr;
	if (!OwnerHealth && CutsceneTrigger)
	{
		// Without health the sequence area is done once its cutscene has been played.
		CutsceneTrigger->OnCutsceneFinished.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::DisableDynamicLevelSequence);
	}
	CameraVisibilityComponent = GetComponentByNameOrClass<USceneComponent>(Owner, CameraVisibilityComponentName);
	TriggerBox = GetComponentByNameOrClass<UBoxComponent>(Owner, SequenceTriggerComponentName);
	if (TriggerBox)
	{
		TriggerBox->SetCollisionProfileName(TriggerProfileName, true);
		TriggerBox->OnComponentBeginOverlap.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::OnPawnBeginOverlap);
		TriggerBox->OnComponentEndOverlap.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::OnPawnEndOverlap);
		// Asked for after the overlap handlers are bound, so a pawn already standing in the box is
		// picked up even if no begin overlap is raised for it.
		FindPawnsInsideTrigger();
	}
	PlayerCharacter = UGameplayStatics::GetPlayerCharacter(this, 0);
	if (PlayerCharacter)
	{
		// The player's own body must not count as an obstacle in the camera traces.
		TraceIgnoredActors.Add(PlayerCharacter);
	}
}

// ---- The sequence area ----

bool UDynamicLevelSequenceComponent::IsPlayerControlledPawn(const AActor* Actor)
{
	const APawn* Pawn = Cast<APawn>(Actor);
	return Pawn && Pawn->IsPlayerControlled();
}

void UDynamicLevelSequenceComponent::FindPawnsInsideTrigger()
{
	UWorld* World = GetWorld();
	if (!World || !TriggerBox)
	{
		return;
	}
	const FVector Location = TriggerBox->GetComponentLocation();
	// Extent and scale are combined per axis because the sweep shape knows nothing of the
	// component: an unscaled half extent of 100 at scale 2 sweeps 200.
	const FVector HalfExtent = TriggerBox->GetUnscaledBoxExtent() * TriggerBox->GetComponentScale();
	FCollisionObjectQueryParams Objects;
	Objects.AddObjectTypesToQuery(ECC_Pawn);
	FTraceDelegate Delegate = FTraceDelegate::CreateUObject(this, &UDynamicLevelSequenceComponent::OnPawnsInsideFound);
	// Start and end are the same point, so the sweep is a plain overlap test in the box's
	// rotation. It is asynchronous: PawnsInside is not filled yet when this returns, and the hits
	// come later through OnPawnsInsideFound.
	World->AsyncSweepByObjectType(EAsyncTraceType::Multi, Location, Location, TriggerBox->GetComponentQuat(), Objects,
		FCollisionShape::MakeBox(HalfExtent), FCollisionQueryParams::DefaultQueryParam, &Delegate);
}

void UDynamicLevelSequenceComponent::OnPawnsInsideFound(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
{
	for (const FHitResult& Hit : Datum.OutHits)
	{
		APawn* Pawn = Cast<APawn>(Hit.GetActor());
		if (Pawn && !Pawn->IsPlayerControlled())
		{
			// The overlap event may have added the same pawn before the sweep answered, and a
			// multi sweep can report several components of one pawn; the list holds each pawn
			// once.
			PawnsInside.AddUnique(Pawn);
		}
	}
}

void UDynamicLevelSequenceComponent::OnPawnBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	APawn* Pawn = Cast<APawn>(OtherActor);
	if (!Pawn)
	{
		return;
	}
	if (Pawn->IsPlayerControlled())
	{
		// The player is never put in PawnsInside; only the thrower is kept, and it stays null for
		// a player pawn without one.
		PlayerThrower = Pawn->FindComponentByClass<UThrowerComponent>();
		return;
	}
	PawnsInside.AddUnique(Pawn);
}

void UDynamicLevelSequenceComponent::OnPawnEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	APawn* Pawn = Cast<APawn>(OtherActor);
	if (!Pawn)
	{
		return;
	}
	if (Pawn->IsPlayerControlled())
	{
		PlayerThrower = nullptr;
		return;
	}
	// Removing one entry is enough, since both places that add use AddUnique.
	PawnsInside.RemoveSingle(Pawn);
}

UShapeComponent* UDynamicLevelSequenceComponent::GetTriggerComponent() const
{
	return TriggerBox;
}

TArray<APawn*> UDynamicLevelSequenceComponent::GetPawnsInsideTrigger() const
{
	TArray<APawn*> Pawns;
	for (APawn* Pawn : PawnsInside)
	{
		// Destroyed pawns are left out of the returned copy, while PawnsInside itself is not
		// pruned here.
		if (IsValid(Pawn))
		{
			Pawns.Add(Pawn);
		}
	}
	return Pawns;
}

UFPPThrowerComponent* UDynamicLevelSequenceComponent::GetPlayerThrowerComponent() const
{
	// Null when the player is outside the box, and also when the thrower found is not of the
	// first-person class.
	return Cast<UFPPThrowerComponent>(PlayerThrower.Get());
}

void UDynamicLevelSequenceComponent::DisableDynamicLevelSequence()
{
	PlayerThrower = nullptr;
	if (TriggerBox)
	{
		// The handlers go before the collision does, so the end overlaps caused by switching
		// collision off do not reach OnPawnEndOverlap and PawnsInside keeps its entries.
		TriggerBox->OnComponentBeginOverlap.RemoveDynamic(this, &UDynamicLevelSequenceComponent::OnPawnBeginOverlap);
		TriggerBox->OnComponentEndOverlap.RemoveDynamic(this, &UDynamicLevelSequenceComponent::OnPawnEndOverlap);
		TriggerBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
}

void UDynamicLevelSequenceComponent::OnOwnerDeath(APawn* /*Pawn*/)
{
	DisableDynamicLevelSequence();
}

// ---- Playing ----

void UDynamicLevelSequenceComponent::PlayDynamicLevelSequence(const FDynamicSequenceConfig& Config)
{
	// Loads the asset on the spot if it is not in memory, so the call can block the game thread.
	ULevelSequence* LevelSequence = DynamicSequence.LoadSynchronous();
	UWorld* World = GetWorld();
	if (!LevelSequence || !CutsceneTrigger || !World)
	{
		return;
	}
	const FTransform Origin = FTransform::Identity;
	// Spawning is deferred so that the asset is already set when the actor initialises and its
	// player is fetched below.
	SequenceActor = World->SpawnActorDeferred<ALevelSequenceActor>(ALevelSequenceActor::StaticClass(), Origin);
	if (SequenceActor)
	{
		SequenceActor->LevelSequenceAsset = LevelSequence;
		SequenceActor->FinishSpawning(Origin);
	}
	SequencePlayer = SequenceActor ? SequenceActor->GetSequencePlayer() : nullptr;
	if (!SequenceActor || !SequencePlayer)
	{
		return;
	}
	// The configuration is copied into members because the camera checks use the tags during
	// playback and GetPlayedConfig rebuilds the configuration from them.
	DynamicBindings = Config.DynamicBindings;
	CameraBindingTags = Config.CameraBindingTags;
	Sequence = SequencePlayer->GetSequence();
	SequenceActor->ResetBindings();
	SequencePlayer->OnCameraCut.AddUniqueDynamic(this, &UDynamicLevelSequenceComponent::OnCameraCut);
	for (const FDynamicBinding& Binding : DynamicBindings)
	{
		SequenceActor->AddBindingByTag(Binding.BindingTag, Binding.ActorRef, false);
		// Actors taking part in the sequence may stand in front of a camera without making it
		// count as blocked.
		TraceIgnoredActors.Add(Binding.ActorRef);
	}
	// The sequence must be handed over before the start, because the trigger does nothing on a
	// start without one.
	CutsceneTrigger->OverrideLevelSequenceActor(SequenceActor);
	CutsceneTrigger->PlayCutscene();
}

FDynamicSequenceConfig UDynamicLevelSequenceComponent::GetPlayedConfig() const
{
	FDynamicSequenceConfig Config;
	Config.DynamicBindings = DynamicBindings;
	Config.CameraBindingTags = CameraBindingTags;
	return Config;
}

// Returns the first actor found among the objects bound under the tag, skipping bound objects that
// are not actors. The result is null before a sequence has been played, for a none tag, or when
// nothing is bound.
AActor* UDynamicLevelSequenceComponent::GetBoundActor(FName BindingTag) const
{
	if (!SequencePlayer || !Sequence || BindingTag.IsNone())
	{
		return nullptr;
	}
	for (const FMovieSceneObjectBindingID& Binding : Sequence->FindBindingsByTag(BindingTag))
	{
		for (UObject* Object : SequencePlayer->GetBoundObjects(Binding))
		{
			if (AActor* Actor = Cast<AActor>(Object))
			{
				return Actor;
			}
		}
	}
	return nullptr;
}

// ---- Camera cuts ----

void UDynamicLevelSequenceComponent::OnCameraCut(UCameraComponent* CameraComponent)
{
	if (CameraComponent)
	{
		// The new camera is looked at a frame later; a later cut in the same frame takes its place.
		PendingCamera = CameraComponent;
		if (UWorld* World = GetWorld())
		{
			// Two cuts in one frame queue two calls; the first checks the latest camera and clears
			// PendingCamera, so the second finds nothing to do.
			World->GetTimerManager().SetTimerForNextTick(this, &UDynamicLevelSequenceComponent::CheckCameraVisibility);
		}
		return;
	}
	// The cuts are over: every switched cut gets the camera it had.
	if (!SequencePlayer || ReplacedCameraBindings.IsEmpty())
	{
		return;
	}
	for (const auto& Entry : ReplacedCameraBindings)
	{
		// Sections belong to the sequence asset rather than to this player, so a swapped camera
		// would otherwise stay in the asset for a later playback.
		if (IsValid(Entry.Key) && Entry.Value.GetGuid().IsValid())
		{
			Entry.Key->SetCameraBindingID(Entry.Value);
		}
	}
	ReplacedCameraBindings.Empty();
}

// Swaps the camera of the current cut when its view is blocked. The first camera in binding order
// that shares its tag and has a clear view wins; if none has, the cut stays as it is.
void UDynamicLevelSequenceComponent::CheckCameraVisibility()
{
	if (PendingCamera && IsCameraViewBlocked(PendingCamera) && SequencePlayer && Sequence)
	{
		FMovieSceneObjectBindingID Previous;
		const FName Tag = FindBindingTagForActor(PendingCamera->GetOwner(), Previous);
		// CameraBindingTags runs parallel to the sections of the camera cut track: a tag found at
		// index 2 means section 2 is edited. The order of the tags must therefore match the order
		// of the cuts, and a tag listed twice resolves to its first index.
		const int32 Index = Tag.IsNone() ? INDEX_NONE : CameraBindingTags.Find(Tag);
		const UMovieScene* MovieScene = Sequence->GetMovieScene();
		const UMovieSceneCameraCutTrack* Track = MovieScene ? MovieScene->GetCameraCutTrack() : nullptr;
		UMovieSceneCameraCutSection* Section = nullptr;
		if (Index != INDEX_NONE && Track && Track->GetAllSections().IsValidIndex(Index))
		{
			Section = Cast<UMovieSceneCameraCutSection>(Track->GetAllSections()[Index]);
		}
		if (Section)
		{
			for (const FMovieSceneObjectBindingID& Candidate : Sequence->FindBindingsByTag(Tag))
			{
				const TArray<UObject*> Bound = SequencePlayer->GetBoundObjects(Candidate);
				// Only the first object bound to a candidate is looked at, and it has to be a cine
				// camera actor; a binding with nothing bound is passed over.
				const ACineCameraActor* CineCamera = Bound.Num() > 0 ? Cast<ACineCameraActor>(Bound[0]) : nullptr;
				UCameraComponent* Camera = CineCamera ? CineCamera->GetCineCameraComponent() : nullptr;
				if (Camera && Camera != PendingCamera && !IsCameraViewBlocked(Camera))
				{
					Section->SetCameraBindingID(Candidate);
					// Previous is the binding id of the blocked camera, kept so that OnCameraCut
					// can put it back.
					ReplacedCameraBindings.Add(Section, Previous);
					break;
				}
			}
		}
	}
	PendingCamera = nullptr;
}

// Finds the actor's first binding id and then the tag group that contains it. OutId is left
// untouched when the actor has no binding, and may be set even when the result is none because no
// group holds it.
FName UDynamicLevelSequenceComponent::FindBindingTagForActor(const AActor* Actor, FMovieSceneObjectBindingID& OutId) const
{
	if (!SequencePlayer || !Sequence)
	{
		return NAME_None;
	}
	const TArray<FMovieSceneObjectBindingID> Bindings = SequencePlayer->GetObjectBindings(const_cast<AActor*>(Actor));
	if (Bindings.Num() > 0)
	{
		OutId = Bindings[0];
	}
	const UMovieScene* MovieScene = Sequence->GetMovieScene();
	if (!MovieScene)
	{
		return NAME_None;
	}
	for (const auto& Group : MovieScene->AllTagGroups())
	{
		if (Group.Value.IDs.Contains(OutId))
		{
			return Group.Key;
		}
	}
	return NAME_None;
}

bool UDynamicLevelSequenceComponent::IsCameraViewBlocked(const UCameraComponent* Camera) const
{
	if (!Camera || !CameraVisibilityComponent)
	{
		// Without a component to look at, every camera counts as blocked, the candidates included,
		// so no cut is ever swapped.
		return true;
	}
	TArray<AActor*> Ignored;
	for (AActor* Actor : TraceIgnoredActors)
	{
		if (Actor)
		{
			Ignored.Add(Actor);
		}
	}
	if (AActor* Owner = GetOwner())
	{
		Ignored.AddUnique(Owner);
	}
	FHitResult Hit;
	// Sweeps a sphere from the camera to the watched component on the visibility channel. Any
	// blocking hit counts, so a wider radius also rejects views that pass close to an edge. The
	// owner is ignored because the component sits on it and its own body would end the sweep.
	return UKismetSystemLibrary::SphereTraceSingle(this, Camera->GetComponentLocation(), CameraVisibilityComponent->GetComponentLocation(),
		CameraVisibilityTraceRadius, UEngineTypes::ConvertToTraceType(ECC_Visibility), false, Ignored,
		bShowDebug ? EDrawDebugTrace::Persistent : EDrawDebugTrace::None, Hit, true, FLinearColor::Red, FLinearColor::Green, 5.0f);
}
