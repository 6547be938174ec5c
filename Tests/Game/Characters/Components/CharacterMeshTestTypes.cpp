/*
 * Puts together the actors that the tests spawn, and the skeletal mesh they wear. The constructors
 * only create and wire components; a test then gives the character its mesh from FMeshTestAssets
 * and sizes the plain block itself. FMeshTestAssets fills a skeleton through BuildBones, adds a
 * ragdoll that names the same bones, and ties both to one mesh.
 */
#include "CharacterMeshTestTypes.h"

#include "Animation/Skeleton.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Characters/Components/Locomotion/SnapToFloorComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/SkeletalMesh.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/SkeletalBodySetup.h"
#include "ReferenceSkeleton.h"

// The classes are swapped in the initializer list because the base constructor creates these two
// components; in the body it would be too late.
AMeshTestCharacter::AMeshTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName)
				.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	GetCapsuleComponent()->InitCapsuleSize(34.f, 88.f);
	Health = CreateDefaultSubobject<UMeshTestHealthComponent>(TEXT("HealthComponent"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	SmoothMovement = SmoothMovementComponent;
	// Minus the capsule's half height, so bone heights count from the foot: an actor at Z 300 has
	// its pelvis at 300 - 88 + 100 = 312.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
	GetMesh()->SetGenerateOverlapEvents(false);
}

AMeshTestFloatingPawn::AMeshTestFloatingPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GetCapsuleComponent()->InitCapsuleSize(50.f, 50.f);
	// The flying pawn's own.
	SmoothMovement = SmoothMovementComponent;
}

AMeshTestBlock::AMeshTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box takes the spawn transform.
	RootComponent = Box;
}

AMeshTestFloorAligned::AMeshTestFloorAligned(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half sizes: the box is 40 on each side.
	Box->SetBoxExtent(FVector(20.0, 20.0, 20.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
	SnapToFloor = CreateDefaultSubobject<USnapToFloorComponent>(TEXT("SnapToFloor"));
}

void FMeshTestAssets::BuildBones(FReferenceSkeleton& Bones, double Stretch)
{
	// Parents below are given by index, so numbering must start at 0.
	Bones.Empty();
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(FVector(0.0, 0.0, 100.0 * Stretch)));
	// The turn carries over to the children, but neck and head are offset along Z only and stay on
	// the axis, at 160 and 180.
	Bones.AddRawBone(TEXT("spine"), 1, FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 30.0 * Stretch)));
	Bones.AddRawBone(TEXT("neck"), 2, FTransform(FVector(0.0, 0.0, 30.0 * Stretch)));
	Bones.AddRawBone(TEXT("head"), 3, FTransform(FVector(0.0, 0.0, 20.0 * Stretch)));
	// Spine space: its Y axis is the mesh's -X.
	Bones.AddRawBone(TEXT("l_hand"), 2, FTransform(FVector(0.0, -50.0 * Stretch, 0.0)));
	Bones.AddRawBone(TEXT("r_hand"), 2, FTransform(FVector(0.0, 50.0 * Stretch, 0.0)));
	Bones.AddVirtualBone(TEXT("VB head_hand"), TEXT("head"), TEXT("l_hand"));
}

FMeshTestAssets::FMeshTestAssets()
{
	// Strong pointers keep these transient objects from garbage collection.
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	BuildBones(Skeleton->GetMutableReferenceSkeleton());
	Ragdoll.Reset(NewObject<UPhysicsAsset>(GetTransientPackage()));
	// Root and hands get no body, which leaves the pelvis as the topmost one.
	for (const TCHAR* Bone : {TEXT("pelvis"), TEXT("spine"), TEXT("neck"), TEXT("head")})
	{
		Ragdoll->AddBodySetup(FName(Bone))->AggGeom.SphereElems.Add(FKSphereElem(8.f));
	}
	// Child first, then parent.
	Ragdoll->AddConstraint(TEXT("spine"), TEXT("pelvis"));
	Ragdoll->AddConstraint(TEXT("neck"), TEXT("spine"));
	Ragdoll->AddConstraint(TEXT("head"), TEXT("neck"));
	Mesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	Mesh->SetSkeleton(Skeleton.Get());
	Mesh->SetPhysicsAsset(Ragdoll.Get());
}
