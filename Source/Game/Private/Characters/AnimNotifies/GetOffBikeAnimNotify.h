#pragma once

// UGetOffBikeAnimNotify: the rider is off the bike; from here its body may turn towards what it
// looks at again, also while moving.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "GetOffBikeAnimNotify.generated.h"

UCLASS(meta = (DisplayName = "Get Off Bike"))
class UGetOffBikeAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
