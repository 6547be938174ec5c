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

	// Panic begins: the flag, the controller's focus cleared when asked, the current behaviour ended.
	void StartPanic();
	// Ends what the member is doing (its movement).
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void CancelCurrentBehavior();
	bool IsPanicking() const { return bPanic; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Crowd")
	bool bClearFocalPointOnStartPanic = true;

	ECrowdAnimSharingStates GetAnimSharingState() const { return AnimSharingState; }
	ECrowdAnimSharingStates GetPreviousAnimSharingState() const { return PreviousAnimSharingState; }

private:
	bool bPanic = false;

	UPROPERTY(Transient)
	ECrowdAnimSharingStates AnimSharingState = ECrowdAnimSharingStates::Idle;

	UPROPERTY(Transient)
	ECrowdAnimSharingStates PreviousAnimSharingState = ECrowdAnimSharingStates::Idle;
};
