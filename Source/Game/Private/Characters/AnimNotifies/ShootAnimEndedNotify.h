#pragma once

// UShootAnimEndedNotify: placed where the first shot of a shoot animation is over; the player's
// weapon component tells its listeners.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShootAnimEndedNotify.generated.h"

UCLASS()
class UShootAnimEndedNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	FString GetEditorComment() const override { return TEXT("Called when first shoot in the animation is finished"); }
};
