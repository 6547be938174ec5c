/*
 * Builds the actors and assets that the blood tests run on. Components are created in the actors'
 * constructors, so a deferred spawn can set them before they initialise. The assets are built in a
 * fixed order, skeleton, physics bodies, mesh, data asset, because the mesh needs the first two
 * and the data asset needs the mesh. MakeMesh and MakeMaterial can be called again later for
 * further assets under the same keeper.
 */
#include "BloodTestTypes.h"

#include "Animation/Skeleton.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Bones/BloodOnBodyComponent.h"
#include "Characters/Components/Bones/BloodSpatterComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/SkeletalMesh.h"
#include "Materials/Material.h"
#include "Math/RotationMatrix.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/SkeletalBodySetup.h"

ABloodTestGameMode::ABloodTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// FBloodTestBase::SetUp fetches the state as AMyGameState and stops on null, and a test casts
	// the controller to AMyPlayerController, so both must remain these classes or derive from
	// them.
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = ABloodTestPlayer::StaticClass();
}

ABloodTestPlayer::ABloodTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

ABloodTestBody::ABloodTestBody(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	Spatter = CreateDefaultSubobject<UBloodSpatterComponent>(TEXT("BloodSpatter"));
	Wounds = CreateDefaultSubobject<UBloodOnBodyComponent>(TEXT("BloodOnBody"));
	Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AI"));
}

ABloodTestNeighbour::ABloodTestNeighbour(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Shield = CreateDefaultSubobject<UBoxComponent>(TEXT("Shield"));
	Shield->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// Attached without an offset, so the shield is centred on the character; the test that uses it
	// sets its size.
	Shield->SetupAttachment(GetRootComponent());
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AI"));
}

ABloodTestWall::ABloodTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box sits at the spawn transform, so a wall's faces lie at its centre plus
	// or minus its extent.
	RootComponent = Box;
}

FBloodTestAssets::FBloodTestAssets()
{
	Keeper.Reset(NewObject<UObject>(GetTransientPackage(), UObject::StaticClass()));
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	// The pelvis's X axis points up, so each child sits straight above its parent.
	const FRotator Up = FRotationMatrix::MakeFromXY(FVector(0.0, 0.0, 1.0), FVector(1.0, 0.0, 0.0)).Rotator();
	// Parents are given by index, so a bone must come after its parent. In the body's space the
	// spine ends up at Z 120, the head at Z 155, and the arm at X 30, Z 140, since the pelvis's Y
	// axis points along +X.
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(Up, FVector(0.0, 0.0, 95.0)));
	Bones.AddRawBone(TEXT("spine"), 1, FTransform(FVector(25.0, 0.0, 0.0)));
	Bones.AddRawBone(TEXT("head"), 2, FTransform(FVector(35.0, 0.0, 0.0)));
	Bones.AddRawBone(TEXT("arm"), 2, FTransform(FVector(20.0, 30.0, 0.0)));
	Bodies.Reset(NewObject<UPhysicsAsset>(GetTransientPackage()));
	for (const TCHAR* Bone : {TEXT("pelvis"), TEXT("spine"), TEXT("head"), TEXT("arm")})
	{
		Bodies->AddBodySetup(FName(Bone))->AggGeom.SphereElems.Add(FKSphereElem(8.f));
	}
	// The child bone comes first, and the tests look a joint up by that name: "head" finds the
	// joint between head and spine.
	Bodies->AddConstraint(TEXT("spine"), TEXT("pelvis"));
	Bodies->AddConstraint(TEXT("head"), TEXT("spine"));
	Bodies->AddConstraint(TEXT("arm"), TEXT("spine"));
	BodyMesh.Reset(MakeMesh(TEXT("SK_BloodTestBody")));
	BodyData.Reset(NewObject<UCharacterDataAsset>(GetTransientPackage()));
	BodyData->BaseSkeletal = BodyMesh.Get();
}

USkeletalMesh* FBloodTestAssets::MakeMesh(const TCHAR* Name) const
{
	// NewObject with a name already used under the same outer would take over the existing object,
	// so a unique name is made. It can differ from Name, which is why lookups by mesh name go
	// through GetFName.
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Keeper.Get(), MakeUniqueObjectName(Keeper.Get(), USkeletalMesh::StaticClass(), FName(Name)));
	Mesh->SetSkeleton(Skeleton.Get());
	Mesh->SetPhysicsAsset(Bodies.Get());
	Mesh->SetMaterials({FSkeletalMaterial(MakeMaterial(TEXT("M_Skin")), FName(TEXT("Skin"))), FSkeletalMaterial(MakeMaterial(TEXT("M_Cloth")), FName(TEXT("Cloth")))});
	return Mesh;
}

UMaterial* FBloodTestAssets::MakeMaterial(const TCHAR* Name) const
{
	return NewObject<UMaterial>(Keeper.Get(), MakeUniqueObjectName(Keeper.Get(), UMaterial::StaticClass(), FName(Name)));
}
