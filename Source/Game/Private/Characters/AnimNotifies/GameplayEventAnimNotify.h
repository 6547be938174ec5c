#pragma once

// UGameplayEventAnimNotify: sends a gameplay event to the animated actor's ability system, so an
// ability waiting for that tag reacts at this moment of the animation.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "GameplayTagContainer.h"

#include "GameplayEventAnimNotify.generated.h"

UCLASS(meta = (DisplayName = "Gameplay Event"))
class UGameplayEventAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	FGameplayTag GameplayEventTag;
};
