#pragma once

// UPawnFunctionLibrary: the one place that answers pawn questions for every subsystem: where a
// pawn's eyes are and where it looks, which point of a target to aim at, whether something lies
// in a view cone, which mesh is an actor's main mesh, the AI manager's services and team attitude,
// montages, and hiding or removing an actor with everything attached to it. Missing objects give
// neutral answers (null, zero, false, Neutral, length 0).

#include "CoreMinimal.h"
#include "GenericTeamAgentInterface.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "PawnFunctionLibrary.generated.h"

class AAIManager;
class AActor;
class ABaseAIController;
class ANavigationData;
class APawn;
class UAIAggressiveActivityManager;
class UAIComponent;
class UAICrowdManager;
class UAIGrenadesManager;
class UAITalkManager;
class UAIThreatsManager;
class UAiHealthComponent;
class UAnimInstance;
class UAnimMontage;
class UBoxComponent;
class ULookAtComponent;
class USkeletalMeshComponent;
class UWorld;

UCLASS()
class UPawnFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- Components ----

	// The pawn's first AI component.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAIComponent* FindAIComponent(const AActor* Pawn);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAiHealthComponent* FindAIHealthComponent(const AActor* Pawn);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ULookAtComponent* FindLookAtComponent(const AActor* Pawn);

	// The skeletal mesh component named MeshName, else the first one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static USkeletalMeshComponent* FindSkeletalMeshComponent(const AActor* Pawn, FName MeshName);

	// The anim instance of FindSkeletalMeshComponent's mesh.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAnimInstance* GetAnimInstance(const AActor* Actor, FName MeshComponentName = NAME_None);

	// A character's main mesh; another actor's skeletal mesh tagged "MainMesh"; else its first
	// skeletal mesh.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static USkeletalMeshComponent* GetMainMesh(const AActor* Actor);

	// An AI character's own main look-at; another actor's first look-at component.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ULookAtComponent* GetMainLookAtComponent(const AActor* Actor);

	// ---- Eyes, aim and cones ----

	// The look-at component's eye point; the player's camera; else the actor location raised by
	// the pawn's eye height.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static FVector GetEyePoint(const APawn* Pawn);

	// The player's camera rotation; the given (or the pawn's) look-at component's; else the root's.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static FRotator GetLookingRotation(const APawn* Pawn, const ULookAtComponent* LookAtComp = nullptr);

	// Where RequestedBy aims at Target: its target point for the requester's kind of AI (given to
	// the requester with bRunFromGameThread), else the AI controller's aim, else Target's own.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static FVector GetTargetPoint(AActor* Target, AActor* RequestedBy, bool bRunFromGameThread);

	// Cones are 0.005 wider in cosine than HalfAngleCos asks for.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsLocationInCone(const FVector& Location, const FVector& ConeRootPoint, const FVector& ConeDirection, float HalfAngleCos);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsActorInCone(const AActor* Actor, const FVector& ConeRootPoint, const FVector& ConeDirection, float HalfAngleCos, bool bDebug);

	// Target's target point seen from the instigator's eyes; a zero ConeDirection means where the
	// instigator looks.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static bool IsTargetInCone(AActor* Target, APawn* Instigator, ULookAtComponent* LookAtComp, float HalfAngleCos, FVector ConeDirection, bool bDebug);

	// From's controller sees To.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool LineOfSightTest(const APawn* From, const AActor* To);

	// ---- Controllers and targets ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ABaseAIController* GetAIController(const AActor* Actor);

	// Actor is a pawn under a player controller.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsActorControlledByPlayer(const AActor* Actor);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsControlledByPlayer(const APawn* Pawn);

	// The pawn's weapon holder is in no-weapon mode.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsNoWeaponEnabled(const APawn* Pawn);

	// One entry per target record, in the records' order; null for a target that is gone.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static TArray<AActor*> GetPossibleTargets(const ABaseAIController* Controller);

	// How Pawn regards Target, as the level's AI manager says.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ETeamAttitude::Type GetTeamAttitudeBetweenPawnAndTarget(const APawn* Pawn, const AActor* Target);

	// The actor can (or can no longer) be seen by the AI; the sight sense is made when no listener
	// has made it yet, so the registration counts at once.
	static void SetSightStimulusSource(AActor& Actor, bool bRegistered);

	// ---- Level services ----

	// The AI manager of the world's game mode.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static AAIManager* GetAIManager(const UWorld* World);

	// The AI manager's talk manager; null without one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn", meta = (WorldContext = "WorldContextObject"))
	static UAITalkManager* GetAITalkManager(const UObject* WorldContextObject);

	// The AI manager's registry of aggressive AIs.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn", meta = (WorldContext = "WorldContextObject"))
	static UAIAggressiveActivityManager* GetAIAggressiveActivityManager(const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn", meta = (WorldContext = "WorldContextObject"))
	static UAIGrenadesManager* GetAIGrenadesManager(const UObject* WorldContextObject);

	// The game state's threats book.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAIThreatsManager* GetAIThreatsManager(const UWorld* World);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAICrowdManager* GetCrowdManager(const UWorld* World);

	// ---- Navigation ----

	// The navigation data for the pawn's agent.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ANavigationData* GetNavigationData(const APawn* Pawn);

	// The pawn's kept path passes through the box's world bounds.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static bool PathIntersectsBox(const APawn* Pawn, const UBoxComponent* Volume);

	// A random point between the radii round PatrolOrigin that the pawn can walk to.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static bool RandomLocationPathableFromPawn(const APawn* Pawn, const FVector& PatrolOrigin, float MinRadius, float MaxRadius, FVector& OutLoc);

	// For explosions and other noises without a pawn of their own: Context's actor noise with the
	// given values; bRadarWave does not change the noise.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void MakeNoise(AActor* Context, float Loudness, APawn* NoiseInstigator, FVector NoiseLocation, float MaxRange, FName Tag, bool bRadarWave);

	// ---- Montages ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static float GetAnimMontageLength(const UAnimMontage* Montage);

	// Plays alone on the mesh's anim instance from the start, then jumps to SectionName; the
	// montage's length, 0 when it cannot play.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static float PlayAnimMontage(AActor* Actor, UAnimMontage* Montage, float PlayRate = 1.f, FName MeshComponentName = NAME_None, FName SectionName = NAME_None);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static float PlayAnimMontageOnSkeletalMesh(USkeletalMeshComponent* SkeletalMeshComponent, UAnimMontage* Montage, float PlayRate = 1.f, FName SectionName = NAME_None);

	// Stops the montage (null: the active one) with its own blend-out.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void StopAnimMontage(AActor* Actor, UAnimMontage* Montage, FName MeshComponentName = NAME_None);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void StopAnimMontageOnSkeletalMesh(USkeletalMeshComponent* SkeletalMeshComponent, UAnimMontage* Montage);

	// Stops every montage of the slot group, newest first, each with its own blend-out.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void StopAnimMontagesByGroup(AActor* Actor, FName MeshComponentName, FName Group);

	// ---- Actor trees ----

	// Hides or shows the actor and everything attached to it; collision (of the actor alone)
	// follows when bModifyActorCollisionState.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void SetActorAndChildrenHiddenInGame(AActor* Actor, bool bNewHidden, bool bModifyActorCollisionState);

	// Destroys the actor and everything attached to it, leaves first.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void DestroyActorAndChildren(AActor* Actor);

	// The actor's primitives do not stop against the actor itself when they move.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void IgnoreOwnerWhenMoving(AActor* Actor);

	// The game's preferred update-rate preset on every skinned mesh of the actor, or none (off).
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void EnableUpdateRateOptimization(AActor* Actor, bool bState);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void BreakConstraint(USkeletalMeshComponent* Mesh, FVector Impulse, FVector HitLocation, FName InBoneName);

	// Removes a dead pawn's body at once (frozen instead when it may not be destroyed by force);
	// its controller goes too.
	static void InstantCleanBody(APawn* Pawn);

	// ---- Positioning tuning ----

	// Percent, clamped to 0-100.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void ModifyChancesToCrouchInSpecialShootingPosition(AActor* ActorToModifyItsChances, int32 NewChancesToUseCrouchInSpecialShootingPosition);

	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void ModifyChancesToUseCoverInPreferentialMode(AActor* ActorToModifyItsChances, int32 NewChancesToUseCoverInPreferentialMode);
};
