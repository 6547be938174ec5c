#pragma once

// UTurretAnimInstance: the anim instance of a turret: the head's yaw and pitch, taken from the
// owner's look-at component every update.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "TurretAnimInstance.generated.h"

class ULookAtComponent;

UCLASS(Blueprintable)
class UTurretAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeBeginPlay() override;
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	// Degrees.
	UPROPERTY(BlueprintReadOnly, Category = "Turret")
	float Yaw = 0.f;
	UPROPERTY(BlueprintReadOnly, Category = "Turret")
	float Pitch = 0.f;

	ULookAtComponent* GetLookAtComponent() const { return LookAtComponent.Get(); }

private:
	TWeakObjectPtr<ULookAtComponent> LookAtComponent;
};
