#pragma once

// USplineMeshComponent: a static mesh bent along one Hermite segment from a start to an end, each
// with a tangent, along a chosen forward axis of the mesh. Headless there is nothing to deform;
// what remains is the segment, the axis and the bounds it gives.

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"

#include "SplineMeshComponent.generated.h"

UENUM(BlueprintType)
enum class ESplineMeshAxis : uint8
{
	X,
	Y,
	Z,
};

USTRUCT(BlueprintType)
struct FSplineMeshParams
{
	GENERATED_BODY()

	// In the component's space.
	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	FVector StartPos = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	FVector StartTangent = FVector(100.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	FVector EndPos = FVector(100.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	FVector EndTangent = FVector(100.0, 0.0, 0.0);
};

UCLASS(Blueprintable)
class USplineMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	USplineMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// bUpdateMesh false leaves the bounds as they were until UpdateMesh.
	void SetStartAndEnd(const FVector& StartPos, const FVector& StartTangent, const FVector& EndPos, const FVector& EndTangent, bool bUpdateMesh = true);
	void SetStartPosition(const FVector& StartPos, bool bUpdateMesh = true);
	void SetStartTangent(const FVector& StartTangent, bool bUpdateMesh = true);
	void SetEndPosition(const FVector& EndPos, bool bUpdateMesh = true);
	void SetEndTangent(const FVector& EndTangent, bool bUpdateMesh = true);
	void SetForwardAxis(ESplineMeshAxis InForwardAxis, bool bUpdateMesh = true);
	void UpdateMesh();

	FVector GetStartPosition() const { return SplineParams.StartPos; }
	FVector GetStartTangent() const { return SplineParams.StartTangent; }
	FVector GetEndPosition() const { return SplineParams.EndPos; }
	FVector GetEndTangent() const { return SplineParams.EndTangent; }
	ESplineMeshAxis GetForwardAxis() const { return ForwardAxis; }
	// The segment's point at Alpha (0 start, 1 end), in the component's space.
	FVector GetLocationAtAlpha(double Alpha) const;

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	FSplineMeshParams SplineParams;

	UPROPERTY(EditAnywhere, Category = "SplineMesh")
	ESplineMeshAxis ForwardAxis = ESplineMeshAxis::X;
};
