#pragma once

// UShockWaveAnimNotify: marks the moment of the shock-wave animation at which the wave goes off;
// the ability waiting on the ability system hears it.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShockWaveAnimNotify.generated.h"

UCLASS(meta = (DisplayName = "Shock Wave"))
class UShockWaveAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
