#pragma once

// UHandIKAttachComponent: placed on a weapon actor to mark where a hand grips it (its own place,
// or a socket of one of the weapon's skeletal meshes). The locomotion component turns it into
// the hand-IK offsets of the holder.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "HandIKAttachComponent.generated.h"

UENUM(BlueprintType)
enum class EHandIKAttach_Hand : uint8
{
	Left = 0,
	Right = 1,
};

UCLASS(Blueprintable, ClassGroup = "Animation", meta = (BlueprintSpawnableComponent))
class UHandIKAttachComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UHandIKAttachComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The grip is the socket IKAttachSocketName of a skeletal mesh of the weapon, not this
	// component's own place.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HandIK")
	bool bShouldAttachToSocket = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HandIK")
	FName IKAttachSocketName;

	// The weapon's skeletal mesh component carrying the socket; none takes the first one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HandIK")
	FName SkeletalMeshComponentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HandIK")
	EHandIKAttach_Hand Hand = EHandIKAttach_Hand::Right;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HandIK")
	FVector HandJointTarget = FVector::ZeroVector;
};
