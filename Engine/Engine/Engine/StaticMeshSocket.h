#pragma once

// UStaticMeshSocket: a named attachment point on a static mesh, relative to the mesh.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "StaticMeshSocket.generated.h"

class UStaticMeshComponent;

UCLASS()
class UStaticMeshSocket : public UObject
{
	GENERATED_BODY()

public:
	// The socket's world transform on that component; false without a component.
	bool GetSocketTransform(FTransform& OutTransform, const UStaticMeshComponent* MeshComp) const;
	bool GetSocketMatrix(FMatrix& OutMatrix, const UStaticMeshComponent* MeshComp) const;
	FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket")
	FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket")
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket")
	FRotator RelativeRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket")
	FVector RelativeScale = FVector::OneVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Socket")
	FString Tag;
};
