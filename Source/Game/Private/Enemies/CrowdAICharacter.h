#pragma once

// ACrowdAICharacter: a member of the civilian crowd. It holds the animation-sharing state the
// crowd's state processor reports for it.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Enemies/CrowdAnimSharingStates.h"

#include "CrowdAICharacter.generated.h"

UCLASS(Blueprintable)
class ACrowdAICharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ACrowdAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// No effect when State is the current one; otherwise the current one becomes the previous.
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetAgentState(ECrowdAnimSharingStates State);

	ECrowdAnimSharingStates GetAnimSharingState() const { return AnimSharingState; }
	ECrowdAnimSharingStates GetPreviousAnimSharingState() const { return PreviousAnimSharingState; }

private:
	UPROPERTY(Transient)
	ECrowdAnimSharingStates AnimSharingState = ECrowdAnimSharingStates::Idle;

	UPROPERTY(Transient)
	ECrowdAnimSharingStates PreviousAnimSharingState = ECrowdAnimSharingStates::Idle;
};
