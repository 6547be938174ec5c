#pragma once

// UOblivaxAnimInstance: the values the robot's animation blueprint reads each frame: its speed and
// movement in the blend space, body and head aim, where the weapon points, whether it has a
// target, lies fainted or uses a cover.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "OblivaxAnimInstance.generated.h"

class AOblivaxAICharacter;
class UAIMovementComponent;
class UCoverComponent;
class ULookAtComponent;
class UOblivaxHealthComponent;
class USkeletalMeshComponent;

UCLASS(Blueprintable)
class UOblivaxAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	// Finds the robot's components; a pawn of another class leaves every value at rest.
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	float Speed = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	FVector BlendSpaceMoveVec = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	float Pitch = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	float Yaw = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	float HeadPitch = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	float HeadYaw = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bHasTarget = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bHandAlwaysLowered = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bTwoHanded = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bIsFainted = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bIsInReferencePoint = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bIsLeaveCoverState = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	bool bIsLeaveCoverRequest = false;

	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	FRotator WeaponRotator = FRotator::ZeroRotator;

	// Where the weapon aims, in the space of the mesh's "Weapon" socket.
	UPROPERTY(BlueprintReadOnly, Category = "Oblivax")
	FVector TargetPosition = FVector::ZeroVector;

protected:
	void UpdateMovementValues(float DeltaSeconds);

	TWeakObjectPtr<AOblivaxAICharacter> Character;
	TWeakObjectPtr<UAIMovementComponent> Movement;
	TWeakObjectPtr<ULookAtComponent> LookAt;
	TWeakObjectPtr<ULookAtComponent> HeadLookAt;
	TWeakObjectPtr<UCoverComponent> Cover;
	TWeakObjectPtr<UOblivaxHealthComponent> Health;
	TWeakObjectPtr<USkeletalMeshComponent> Mesh;
};
