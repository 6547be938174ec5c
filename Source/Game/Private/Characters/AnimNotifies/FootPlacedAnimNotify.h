#pragma once

// UFootPlacedAnimNotify: a foot of a walking character landed; the locomotion looks for stairs
// ahead of it.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "Characters/Components/Locomotion/ALSEnums.h"

#include "FootPlacedAnimNotify.generated.h"

UCLASS(EditInlineNew)
class UFootPlacedAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locomotion")
	EPlacedLegSide PlacedLegSide = EPlacedLegSide::Left;
};
