#pragma once

// A state processor that reports what each test actor wants, an actor that carries that wish on
// a skeletal mesh, and a listener that records state-changed events (and can destroy an actor
// from inside one).

#include "CoreMinimal.h"
#include "AnimationSharingStateProcessor.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

#include "AnimationSharingTestTypes.generated.h"

class USkeletalMeshComponent;

UENUM()
enum class ESharingTestStates : uint8
{
	Idle = 0,
	Walk = 1,
	Run = 2,
	TurnLeft = 3,
	// Named by the enumeration but set up by no fixture.
	Crouch = 4,
};

UCLASS()
class ASharingTestActor : public AActor
{
	GENERATED_BODY()

public:
	ASharingTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USkeletalMeshComponent* Mesh = nullptr;

	// The state the processor reports; negative: the actor is not processed.
	int32 WantedState = -1;
	int32 TimesProcessed = 0;
};

UCLASS()
class USharingTestStateProcessor : public UAnimationSharingStateProcessor
{
	GENERATED_BODY()

public:
	void ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 CurrentState, uint8 OnDemandState, bool& bShouldProcess) override;
	UEnum* GetAnimationStateEnum_Implementation() override;
};

struct FSharingTestEvent
{
	AActor* Actor = nullptr;
	uint8 PreviousState = 0;
	uint8 NewState = 0;
};

UCLASS()
class USharingTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleStateChanged(AActor* Actor, uint8 PreviousState, uint8 NewState);

	TArray<FSharingTestEvent> Events;
	// Destroyed when the first event arrives.
	AActor* DestroyOnEvent = nullptr;
};
