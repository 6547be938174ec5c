#pragma once

// UBlendToReferencePointAnimNotify: marks the moment in a cover approach animation from which the
// pawn blends onto its cover point, in the time the animation has left.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "BlendToReferencePointAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UBlendToReferencePointAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
