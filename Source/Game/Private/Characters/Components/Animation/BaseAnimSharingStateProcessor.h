#pragma once

// UBaseAnimSharingStateProcessor: an actor's sharing state is what its UBaseAnimSharingComponent
// answers; actors without one keep their state.

#include "CoreMinimal.h"
#include "AnimationSharingStateProcessor.h"

#include "BaseAnimSharingStateProcessor.generated.h"

UCLASS(Blueprintable)
class UBaseAnimSharingStateProcessor : public UAnimationSharingStateProcessor
{
	GENERATED_BODY()

public:
	void ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 CurrentState, uint8 OnDemandState, bool& bShouldProcess) override;
	// The enumeration AnimationStateEnum refers to.
	UEnum* GetAnimationStateEnum_Implementation() override;
};
