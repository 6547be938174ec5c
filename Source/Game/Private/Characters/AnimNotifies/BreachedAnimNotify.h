#pragma once

// UBreachedAnimNotify: the hit moment in the breached door's own breach animation.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "BreachedAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UBreachedAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
