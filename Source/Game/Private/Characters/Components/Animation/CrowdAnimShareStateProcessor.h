#pragma once

// UCrowdAnimShareStateProcessor: a crowd character's sharing state is the one it holds; other
// actors keep theirs.

#include "CoreMinimal.h"
#include "AnimationSharingStateProcessor.h"

#include "CrowdAnimShareStateProcessor.generated.h"

UCLASS(Blueprintable)
class UCrowdAnimShareStateProcessor : public UAnimationSharingStateProcessor
{
	GENERATED_BODY()

public:
	void ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 CurrentState, uint8 OnDemandState, bool& bShouldProcess) override;
	// ECrowdAnimSharingStates, found by its name.
	UEnum* GetAnimationStateEnum_Implementation() override;
};
