#pragma once

// UCoverUpdateStateAnimNotify: moves the owner's cover state machine on at a moment of a cover
// animation: to a fixed state, or to the state that follows the current one when the animation is
// the end of a transition (entering, blending to shoot, leaving).

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "AI/Covers/CoverComponent.h"

#include "CoverUpdateStateAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UCoverUpdateStateAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	// Take the state that follows the current one instead of NewCoverState.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bShouldDeduceNewState = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverActionState NewCoverState = ECoverActionState::NONE;
};
