#pragma once

// The idle-animation suites' actors: a character of a few bones (the test skeletal mesh) with the
// idle montages component, possessed by an AI controller that has an AI states component; a crowd
// character and a plain character with the animation-sharing component; and a recorder of the
// montages that start and end on an anim instance, with the world time of each.

#include "CoreMinimal.h"
#include "AIController.h"
#include "Animation/AnimInstance.h"
#include "Characters/BaseCharacter.h"
#include "Enemies/CrowdAICharacter.h"
#include "UObject/Object.h"

#include "IdleAnimsTestTypes.generated.h"

class UAIStatesComponent;
class UAnimMontage;
class UBaseAnimSharingComponent;
class UIdleAnimsComponent;
class UWorld;

UCLASS()
class AIdleAnimsTestController : public AAIController
{
	GENERATED_BODY()

public:
	AIdleAnimsTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UAIStatesComponent* States = nullptr;
};

UCLASS()
class AIdleAnimsTestCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AIdleAnimsTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UIdleAnimsComponent* IdleAnims = nullptr;
};

// A character that shares its animation through the component, whose script answers SharedState.
UCLASS()
class ASharingTestCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ASharingTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBaseAnimSharingComponent* Sharing = nullptr;

	uint8 SharedState = 0;
};

UCLASS()
class ACrowdSharingTestCharacter : public ACrowdAICharacter
{
	GENERATED_BODY()

public:
	ACrowdSharingTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBaseAnimSharingComponent* Sharing = nullptr;
};

// An anim instance class other than the engine's own, to see which one the mesh gets.
UCLASS()
class USharingTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()
};

struct FMontageStart
{
	UAnimMontage* Montage = nullptr;
	double Time = 0.0;
};

UCLASS()
class UMontageStartRecorder : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleMontageStarted(UAnimMontage* Montage);

	UFUNCTION()
	void HandleMontageEnded(UAnimMontage* Montage, bool bInterrupted);

	UWorld* World = nullptr;
	TArray<FMontageStart> Starts;
	// Ends, with the world time the montage ended (its blend-out finished).
	TArray<FMontageStart> Ends;
};

// Scripts of the sharing component answer the owner's SharedState (0 for other owners).
void AnswerSharedStateFromOwner();
