#pragma once

// UBodySetup: the collision geometry of one body (simple shapes and, optionally, the exact
// triangles for complex traces) and the defaults bodies made from it start with.

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodyInstance.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "BodySetup.generated.h"

class UPhysicalMaterial;

// Which geometry answers simple and complex queries.
UENUM()
enum ECollisionTraceFlag
{
	// Simple shapes for simple queries and physics, triangles for complex queries.
	CTF_UseDefault,
	CTF_UseSimpleAndComplex,
	// The simple shapes answer complex queries too.
	CTF_UseSimpleAsComplex,
	// The triangles answer everything (such a body cannot simulate).
	CTF_UseComplexAsSimple,
	CTF_MAX,
};

// How the body moves: by its owner, or simulated.
UENUM()
enum EPhysicsType
{
	PhysType_Default,
	PhysType_Kinematic,
	PhysType_Simulated,
};

struct FTriIndices
{
	int32 v0 = 0;
	int32 v1 = 0;
	int32 v2 = 0;

	FTriIndices() = default;
	FTriIndices(int32 In0, int32 In1, int32 In2) : v0(In0), v1(In1), v2(In2) {}
};

// Triangles in the body's local space; the face index of a complex hit is the triangle's index here.
struct FTriMeshCollisionData
{
	TArray<FVector> Vertices;
	TArray<FTriIndices> Indices;

	bool IsEmpty() const { return Vertices.IsEmpty() || Indices.IsEmpty(); }
};

UCLASS()
class UBodySetup : public UObject
{
	GENERATED_BODY()

public:
	UBodySetup(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool HasSimpleCollision() const { return AggGeom.GetElementCount() > 0; }
	bool HasComplexCollision() const { return !TriMeshData.IsEmpty(); }
	// The flag in effect (CTF_UseDefault becomes UseSimpleAndComplex; a setup without simple shapes uses its triangles).
	ECollisionTraceFlag GetCollisionTraceFlag() const;

	void AddCollisionFrom(const FKAggregateGeom& FromAggGeom);
	void RemoveSimpleCollision() { AggGeom.EmptyElements(); }
	void SetTriMeshData(const FTriMeshCollisionData& InData) { TriMeshData = InData; }
	const FTriMeshCollisionData& GetTriMeshData() const { return TriMeshData; }

	// Local bounds of the simple shapes (of the triangles when there are none), scaled.
	FBox CalcAABB(const FTransform& Transform) const;
	// Mass in kg of a body of this setup at Scale with the density of Material (the default one when null).
	float CalculateMass(const FVector& Scale, const UPhysicalMaterial* Material) const;

	UPROPERTY(EditAnywhere, Category = "BodySetup")
	FKAggregateGeom AggGeom;

	// The bone a skeletal body follows (None for a single-body component).
	UPROPERTY(EditAnywhere, Category = "BodySetup")
	FName BoneName;

	UPROPERTY(EditAnywhere, Category = "Physics")
	TEnumAsByte<EPhysicsType> PhysicsType = PhysType_Default;

	UPROPERTY(EditAnywhere, Category = "Collision")
	TEnumAsByte<ECollisionTraceFlag> CollisionTraceFlag = CTF_UseDefault;

	// Collision settings bodies made from this setup start with (skeletal bodies use them).
	UPROPERTY(EditAnywhere, Category = "Collision")
	FBodyInstance DefaultInstance;

	UPROPERTY(EditAnywhere, Category = "Physics")
	UPhysicalMaterial* PhysMaterial = nullptr;

	UPROPERTY(EditAnywhere, Category = "Collision")
	uint8 bDoubleSidedGeometry : 1;

private:
	FTriMeshCollisionData TriMeshData;
};
