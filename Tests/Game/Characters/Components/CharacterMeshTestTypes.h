#pragma once

// What the mesh, smooth-movement, floor and bone suites are built from: an AI character on the
// game's skeletal mesh and AI movement with an AI health and a smooth movement; a floating pawn
// with a smooth movement; a block to stand walls, floors and slopes with; an actor that aligns to
// the floor; and a small skeleton with a ragdoll and a virtual bone.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/FloatingPawn.h"
#include "GameFramework/Actor.h"
#include "UObject/StrongObjectPtr.h"

#include "CharacterMeshTestTypes.generated.h"

class UBoxComponent;
class UPhysicsAsset;
class USkeletalMesh;
class USkeleton;
class USmoothMovementComponent;
class USnapToFloorComponent;
class UWeaponComponent;

UCLASS()
class UMeshTestHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	FVector GetPendingRadialOrigin() const { return RadialOrigin; }
	float GetPendingRadialStrength() const { return RadialStrength; }
	// A living AI put into ragdoll by hand runs no after-dead actions.
	void SetRunAfterDeadActions(bool bRun) { bRunAfterDeadActions = bRun; }
};

// Capsule 34 x 88; the mesh's origin sits at the capsule's foot.
UCLASS()
class AMeshTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AMeshTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UMeshTestHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<USmoothMovementComponent> SmoothMovement;
};

// Capsule radius 50.
UCLASS()
class AMeshTestFloatingPawn : public AFloatingPawn
{
	GENERATED_BODY()

public:
	AMeshTestFloatingPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USmoothMovementComponent> SmoothMovement;
};

UCLASS()
class AMeshTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AMeshTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A small box that keeps its up axis on the floor below.
UCLASS()
class AMeshTestFloorAligned : public AActor
{
	GENERATED_BODY()

public:
	AMeshTestFloorAligned(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<USnapToFloorComponent> SnapToFloor;
};

class FReferenceSkeleton;

// root - pelvis (100 up) - spine (30 above) - neck (30 above) - head (20 above), and from the spine
// l_hand and r_hand 50 to either side; the spine is also turned 90 degrees about Z, so the hands
// lie along the mesh's X axis. The virtual bone "VB head_hand" hangs under the head at l_hand's
// place. Pelvis, spine, neck and head have sphere bodies of radius 8. Stretch scales every offset.
struct FMeshTestAssets
{
	FMeshTestAssets();

	static void BuildBones(FReferenceSkeleton& Bones, double Stretch = 1.0);

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<UPhysicsAsset> Ragdoll;
	TStrongObjectPtr<USkeletalMesh> Mesh;
};
