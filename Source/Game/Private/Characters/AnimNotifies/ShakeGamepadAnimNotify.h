#pragma once

// UShakeGamepadAnimNotify: rumbles the player's gamepad at this moment of the animation, only while
// the player uses a gamepad.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShakeGamepadAnimNotify.generated.h"

class UForceFeedbackEffect;

UCLASS(meta = (DisplayName = "Shake Gamepad"))
class UShakeGamepadAnimNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	bool bIgnoreTimeDilation = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	bool bLooping = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	bool bPlayWhilePaused = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Notify")
	TObjectPtr<UForceFeedbackEffect> ShakeFeedbackEffect = nullptr;
};
