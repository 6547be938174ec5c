#pragma once

// UMeleeHitAnimNotify: the frame of the player's melee swing that connects. It strikes with the
// melee weapon of the backpack, whatever the weapon component holds at that moment.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "MeleeHitAnimNotify.generated.h"

UCLASS()
class UMeleeHitAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
};
