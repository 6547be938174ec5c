#pragma once

// UBreachAnimNotify: the hit moment of the player's breach montage.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "BreachAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UBreachAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
