#pragma once

// UDynamicLevelSequenceComponent: plays a level sequence bound at run time to the actors of the
// moment (the takedown of an enemy by a destructible object). It spawns a sequence actor for its
// sequence asset, binds the given actors to the sequence's binding tags and hands the actor to the
// owner's cutscene trigger, which runs it as a full cutscene. While it plays, a camera cut whose
// view of the owner is blocked is switched to a free camera of the same binding tag, and the cuts
// get their cameras back when the cuts end. A trigger box on the owner tells who stands in the
// sequence's area: the pawns other than the player, and the player's thrower while the player is in.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/HitResult.h"
#include "LevelFlow/Cutscenes/DynamicSequenceConfig.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DynamicLevelSequenceComponent.generated.h"

class AActor;
class ACharacter;
class ALevelSequenceActor;
class APawn;
class UBoxComponent;
class UCameraComponent;
class UCutsceneTrigger;
class UFPPThrowerComponent;
class UHealthComponent;
class ULevelSequence;
class ULevelSequencePlayer;
class UMovieSceneCameraCutSection;
class UMovieSceneSequence;
class UPrimitiveComponent;
class USceneComponent;
class UShapeComponent;
class UThrowerComponent;
struct FTraceDatum;
struct FTraceHandle;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UDynamicLevelSequenceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDynamicLevelSequenceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Listens to the owner's health: its death, or a load as dead, switches this off for good.
	void PostInitProperties() override;
	// Finds the owner's trigger, visibility component and trigger box, and starts tracking the area.
	void BeginPlay() override;

	// Spawns the sequence actor, binds the configuration's actors and hands it to the trigger.
	void PlayDynamicLevelSequence(const FDynamicSequenceConfig& Config);

	// Stops tracking the area: the trigger box no longer collides.
	UFUNCTION(BlueprintCallable, Category = "Sequence")
	void DisableDynamicLevelSequence();

	// ---- What the takedown reads ----

	// The box that marks the sequence area.
	UShapeComponent* GetTriggerComponent() const;
	// The pawns other than the player inside the area, each once.
	TArray<APawn*> GetPawnsInsideTrigger() const;
	// The player's thrower while the player is inside the area.
	UFPPThrowerComponent* GetPlayerThrowerComponent() const;
	// The actor the playing sequence binds to the tag: a run-time binding first, else the level
	// actor the sequence itself possesses; none before a sequence was played.
	AActor* GetBoundActor(FName BindingTag) const;

	ALevelSequenceActor* GetSequenceActor() const { return SequenceActor; }
	ULevelSequencePlayer* GetSequencePlayer() const { return SequencePlayer; }
	// The configuration last played.
	FDynamicSequenceConfig GetPlayedConfig() const;

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	TSoftObjectPtr<ULevelSequence> DynamicSequence;

	// The owner's box component that marks the sequence area.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	FName SequenceTriggerComponentName;

	// The owner's scene component the cameras must see.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	FName CameraVisibilityComponentName = FName(TEXT("CameraVisibilityTraceComponent"));

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	float CameraVisibilityTraceRadius = 6.0f;

	// Draws the visibility traces persistently.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	bool bShowDebug = false;

private:
	UFUNCTION()
	void OnCameraCut(UCameraComponent* CameraComponent);

	UFUNCTION()
	void OnOwnerDeath(APawn* Pawn);

	UFUNCTION()
	void OnPawnBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnPawnEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// Whether level geometry stands between the camera and the visibility component (always true
	// when either is missing).
	bool IsCameraViewBlocked(const UCameraComponent* Camera) const;
	// The binding tag whose group holds the actor's first binding in the player; OutId is that binding.
	FName FindBindingTagForActor(const AActor* Actor, FMovieSceneObjectBindingID& OutId) const;
	// Asks the physics scene for the pawns already standing in the box; the answer comes a frame later.
	void FindPawnsInsideTrigger();
	void OnPawnsInsideFound(const FTraceHandle& Handle, FTraceDatum& Datum);
	// The check of the camera cut last reported, run a frame after it.
	void CheckCameraVisibility();

	static bool IsPlayerControlledPawn(const AActor* Actor);

	// ---- Run-time state ----

	UPROPERTY(Transient)
	TObjectPtr<UBoxComponent> TriggerBox;

	UPROPERTY(Transient)
	TObjectPtr<UCutsceneTrigger> CutsceneTrigger;

	UPROPERTY(Transient)
	TObjectPtr<ALevelSequenceActor> SequenceActor;

	UPROPERTY(Transient)
	TObjectPtr<ULevelSequencePlayer> SequencePlayer;

	UPROPERTY(Transient)
	TObjectPtr<UMovieSceneSequence> Sequence;

	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> CameraVisibilityComponent;

	UPROPERTY(Transient)
	TObjectPtr<UHealthComponent> OwnerHealth;

	UPROPERTY(Transient)
	TObjectPtr<ACharacter> PlayerCharacter;

	UPROPERTY(Transient)
	TObjectPtr<UCameraComponent> PendingCamera;

	UPROPERTY(Transient)
	TWeakObjectPtr<UThrowerComponent> PlayerThrower;

	UPROPERTY(Transient)
	TArray<FDynamicBinding> DynamicBindings;

	UPROPERTY(Transient)
	TArray<FName> CameraBindingTags;

	// The profile the trigger box is given: it overlaps pawns only.
	FName TriggerProfileName = FName(TEXT("OverlapOnlyPawn"));

	// The camera binding each switched cut had before its last switch.
	UPROPERTY(Transient)
	TMap<TObjectPtr<UMovieSceneCameraCutSection>, FMovieSceneObjectBindingID> ReplacedCameraBindings;

	UPROPERTY(Transient)
	TArray<TObjectPtr<APawn>> PawnsInside;

	UPROPERTY(Transient)
	TArray<TObjectPtr<AActor>> TraceIgnoredActors;
};
