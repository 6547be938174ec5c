#pragma once

// UFreezeHeadRotationAnimNotify: a window of an animation in which a dialogue character's head keeps
// its current aim.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"

#include "FreezeHeadRotationAnimNotify.generated.h"

UCLASS(meta = (DisplayName = "Freeze Head Rotation"))
class UFreezeHeadRotationAnimNotify : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
