#pragma once

// UStartBreachAnimNotify: the start moment of the player's breach montage.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "StartBreachAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UStartBreachAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
