#pragma once

// UPawnFunctionLibrary: helpers on pawns shared by every gameplay subsystem: the main mesh and its
// montages, team attitude, and removing or hiding an actor with what is attached to it.

#include "CoreMinimal.h"
#include "GenericTeamAgentInterface.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "PawnFunctionLibrary.generated.h"

class AActor;
class UAITalkManager;
class APawn;
class UAnimInstance;
class UAnimMontage;
class ULookAtComponent;
class USkeletalMeshComponent;

UCLASS()
class UPawnFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Removes a dead pawn's body at once, without waiting for the dead-body clean-up.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void InstantCleanBody(APawn* Pawn);

	// The character mesh of a base character, else the actor's first skeletal mesh component.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static USkeletalMeshComponent* GetMainMesh(const AActor* Actor);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static UAnimInstance* GetAnimInstance(const AActor* Actor);

	// The actor's look-at component named "LookAtComponent" (an AI character's own), else its
	// first one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static ULookAtComponent* GetMainLookAtComponent(const AActor* Actor);

	// Plays on the main mesh's anim instance; the montage's length, 0 when it cannot play.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static float PlayAnimMontage(AActor* Actor, UAnimMontage* Montage, float PlayRate = 1.f, FName StartSection = NAME_None);

	// A null montage stops every montage.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void StopAnimMontage(AActor* Actor, UAnimMontage* Montage, float BlendOutTime);

	// Destroys the actor and, recursively, every actor attached to it.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void DestroyActorAndChildren(AActor* Actor);

	// Hides or shows the actor and everything attached to it; collision (of the actor alone)
	// follows the opposite of bHidden when bAlsoCollision.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void SetActorAndChildrenHiddenInGame(AActor* Actor, bool bHidden, bool bAlsoCollision);

	// The game's team rule between the pawn's team and the target's (each taken from the team
	// agent, or a pawn's controller).
	static ETeamAttitude::Type GetTeamAttitudeBetweenPawnAndTarget(const APawn* Pawn, const AActor* Target);

	// The actor can (or can no longer) be seen by the AI; the sight sense is made when no listener
	// has made it yet, so the registration counts at once.
	static void SetSightStimulusSource(AActor& Actor, bool bRegistered);

	// The talk manager of the context's world; null without a world.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn", meta = (WorldContext = "WorldContextObject"))
	static UAITalkManager* GetAITalkManager(const UObject* WorldContextObject);

	// For explosions and other noises without a pawn of their own: Context's actor noise with the
	// given values; bRadarWave does not change the noise.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void MakeNoise(AActor* Context, float Loudness, APawn* NoiseInstigator, FVector NoiseLocation, float MaxRange, FName Tag, bool bRadarWave);

	// The actor's AI component, or null.
	static class UAIComponent* FindAIComponent(const AActor* Pawn);

	// The AI manager's registry of aggressive AIs; null without a world, game mode or AI manager.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn", meta = (WorldContext = "WorldContextObject"))
	static class UAIAggressiveActivityManager* GetAIAggressiveActivityManager(const UObject* WorldContextObject);

	// The pawn's weapon holder is in no-weapon mode; false for a null pawn.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Pawn")
	static bool IsNoWeaponEnabled(const APawn* Pawn);
};
