#pragma once

// USkeletalMeshSocket: a named attachment point fixed to a bone of a skeletal mesh.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SkeletalMeshSocket.generated.h"

class USkinnedMeshComponent;

UCLASS()
class USkeletalMeshSocket : public UObject
{
	GENERATED_BODY()

public:

	// The socket relative to its bone.
	FTransform GetSocketLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }
	// The socket's world transform on that component; identity without a component or bone.
	FTransform GetSocketTransform(const USkinnedMeshComponent* SkelComp) const;
	FVector GetSocketLocation(const USkinnedMeshComponent* SkelComp) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket")
	FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket")
	FName BoneName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket")
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket")
	FRotator RelativeRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Socket")
	FVector RelativeScale = FVector::OneVector;
};
