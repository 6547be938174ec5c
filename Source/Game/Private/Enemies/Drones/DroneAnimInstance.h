#pragma once

// UDroneAnimInstance: feeds the drone's animation with whether it attacks, which dodge to play
// and its tilt (its velocity in its own frame).

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DroneAnimInstance.generated.h"

class ABaseAIController;
class ADrone;
class UMyFloatingPawnMovement;

UCLASS(Blueprintable)
class UDroneAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	// The drone's targets component has spotted an enemy.
	UPROPERTY(BlueprintReadWrite, Category = "Drone")
	bool bIsAttacking = false;

	// The dodge to play (1 to 3), drawn when a dodge is asked for; negative while none is chosen.
	UPROPERTY(BlueprintReadWrite, Category = "Drone")
	int32 DodgeSequence = -1;

	UPROPERTY(BlueprintReadWrite, Category = "Drone")
	float X = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Drone")
	float Y = 0.f;

	bool IsDodgeRequested() const { return bDodge; }

private:
	TWeakObjectPtr<ADrone> Drone;
	TWeakObjectPtr<ABaseAIController> Controller;
	TWeakObjectPtr<UMyFloatingPawnMovement> Movement;
	bool bDodge = false;
	FName DodgeKey = FName(TEXT("Dodge"));
};
