#pragma once

// UCharacterInDialogueAnimInstance: the anim instance of dialogue characters: it hands the look
// target to the graph and plays the idle the scene gives it.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Dialogue/Animation/AnimNode_MyLookAt.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CharacterInDialogueAnimInstance.generated.h"

class UAnimSequence;
class UDialogueLookAtComponent;

UCLASS(Blueprintable)
class UCharacterInDialogueAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FVector EyesLookAtTargetLocation = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bUseEyesLookAt = false;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float HeadMaxRotationAngle = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bLookAtTargetChangedFlipFlop = false;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	bool bIsLookAtTargetAnActor = false;

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue")
	TObjectPtr<UAnimSequence> IdleAnimation;

	// The head's look-at in the graph: it runs once its bone is named, fed from the look target.
	UPROPERTY(EditAnywhere, Category = "Dialogue")
	FAnimNode_MyLookAt HeadLookAt;

	UFUNCTION()
	void OnLookAtTargetChanged() { bLookAtTargetChangedFlipFlop = !bLookAtTargetChangedFlipFlop; }

	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

private:
	TWeakObjectPtr<UDialogueLookAtComponent> LookAt;
};
