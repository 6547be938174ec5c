#pragma once

// UJetpackNotifyState: the window of a jetpack take-off or landing. The movement mode is forced for
// the window (flying while landing, walking while taking off) and given back at its end; a
// character not held by a thrower then enters the locomotion state the move leads to.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"

#include "JetpackNotifyState.generated.h"

class UCharacterMovementComponent;

UENUM(BlueprintType)
enum class EInAirActionState : uint8
{
	TAKE_OFF = 0,
	LANDING = 1,
};

UCLASS(meta = (DisplayName = "Jetpack"))
class UJetpackNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	EInAirActionState InAirActionState = EInAirActionState::TAKE_OFF;

private:
	// The mode the movement had when the window opened, and that movement.
	uint8 SavedMovementMode = 0;
	TWeakObjectPtr<UCharacterMovementComponent> MovementComponent;
};
