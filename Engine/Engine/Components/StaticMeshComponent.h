/*
 * Declares a mesh component whose overrides all draw on a single mesh pointer, which may be null.
 * Outside code changes the mesh through SetStaticMesh, which also refreshes the bounds, the
 * physics body and the attached children. A derived class that writes the pointer directly has to
 * do that refresh itself.
 */
#pragma once

// UStaticMeshComponent: shows a static mesh; its sockets, bounds and collision come from the mesh.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "StaticMeshComponent.generated.h"

class UStaticMesh;
class UStaticMeshSocket;

UCLASS(Blueprintable)
class UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False when the mesh is already the one set.
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }
	// Opposite corners of the mesh's bounds in its own space, before the component's scale.
	void GetLocalBounds(FVector& Min, FVector& Max) const;

	// Null when there is no mesh or it has no such socket.
	UStaticMeshSocket* GetSocketByName(FName InSocketName) const;

	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;
	void QuerySupportedSockets(TArray<FName>& OutSocketNames) const override;
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	UBodySetup* GetBodySetup() override;
	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;
	int32 GetNumMaterials() const override;
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const override;
	TArray<FName> GetMaterialSlotNames() const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	UStaticMesh* StaticMesh = nullptr;
};
