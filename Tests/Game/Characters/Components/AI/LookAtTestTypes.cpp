/*
 * Builds the bodies that the look-at tests run on: one skeletal mesh made in memory, montages tied
 * to its skeleton, and the actors that wear it. The constructors create the components and name
 * the bone to look from. The actors with a skeletal mesh receive the asset in
 * PostInitializeComponents, before the base version runs, so the bones and any animation instance
 * are there when the components initialise. The mesh is created once and shared, so a change to a
 * bone or slot reaches all the tests.
 */
#include "LookAtTestTypes.h"

#include "TestAnimationAssets.h"

#include "Animation/AnimInstance.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "Engine/SkeletalMesh.h"
#include "UObject/Package.h"

USkeletalMesh* LookAtTestBody::Mesh()
{
	static USkeletalMesh* Asset = nullptr;
	if (!Asset)
	{
		// No asset is loaded: the skeleton and the mesh live in the transient package, which is
		// not saved.
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage(), TEXT("SKEL_LookAtTest"));
		FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
		// The root goes in first because the others name it as parent by index 0. They are plain
		// bones, but the engine's socket lookups also accept bone names, so LookFrom and hand_r
		// work as sockets.
		Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		Bones.AddRawBone(TEXT("EyesSocket"), 0, FTransform(Eyes));
		Bones.AddRawBone(TEXT("LookFrom"), 0, FTransform(LookFrom));
		Bones.AddRawBone(TEXT("hand_r"), 0, FTransform(Hand));
		// Turn montages play in their own group, apart from the upper body's.
		Skeleton->SlotGroups.Add({TEXT("RotationGroup"), {TEXT("Rotation")}});
		Skeleton->SlotGroups.Add({TEXT("UpperBody"), {TEXT("UpperBodySlot")}});
		// The static pointer is invisible to garbage collection, so the skeleton and the mesh are
		// rooted to last between tests.
		Skeleton->AddToRoot();
		Asset = NewObject<USkeletalMesh>(GetTransientPackage(), TEXT("SK_LookAtTest"));
		Asset->SetSkeleton(Skeleton);
		Asset->AddToRoot();
	}
	return Asset;
}

UAnimMontage* LookAtTestBody::Montage(float Seconds, const TCHAR* Name, const TCHAR* Slot)
{
	UAnimMontage* Made = MakeTestMontage(Seconds, 0.f, FName(Name), FName(Slot));
	// The montage has to share the mesh's skeleton to play on it. Mesh() builds the body on
	// demand, so montages can be made before any character exists.
	Made->SetSkeleton(Mesh()->GetSkeleton());
	return Made;
}

namespace
{
// Without an animation class the mesh has no animation instance, which is how a test gets a body
// that cannot play montages.
void SetUpBody(ACharacter& Character, bool bAnimInstance)
{
	Character.GetMesh()->SetSkeletalMesh(LookAtTestBody::Mesh());
	if (bAnimInstance)
	{
		Character.GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	}
}
}

bool ALookAtTestCharacter::bGiveAnimInstance = true;

ALookAtTestCharacter::ALookAtTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->LookFromSocket = TEXT("LookFrom");
	GetMesh()->SetRelativeLocation(LookAtTestBody::MeshOffset);
	// Keeps the engine from adding a controller by itself; a test that needs one spawns it and
	// possesses the pawn.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void ALookAtTestCharacter::PostInitializeComponents()
{
	SetUpBody(*this, bGiveAnimInstance);
	Super::PostInitializeComponents();
}

ALookAtTestAlly::ALookAtTestAlly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->LookFromSocket = TEXT("LookFrom");
	GetMesh()->SetRelativeLocation(LookAtTestBody::MeshOffset);
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void ALookAtTestAlly::PostInitializeComponents()
{
	// Always with an animation instance: bGiveAnimInstance affects ALookAtTestCharacter only.
	SetUpBody(*this, true);
	Super::PostInitializeComponents();
}

ALookAtTestGunCharacter::ALookAtTestGunCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Weapons->InitialWeaponClass = ALookAtTestWeapon::StaticClass();
	// Must match the hand bone added in Mesh().
	Weapons->WeaponAttachPoint = TEXT("hand_r");
	LookAt = CreateDefaultSubobject<ULookAtWithWeaponComponent>(TEXT("LookAtComponent"));
	LookAt->LookFromSocket = TEXT("LookFrom");
	LookAt->PitchCorrectionWhenEnemyBehindMuzzle = 7.f;
	GetMesh()->SetRelativeLocation(LookAtTestBody::MeshOffset);
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void ALookAtTestGunCharacter::PostInitializeComponents()
{
	SetUpBody(*this, true);
	Super::PostInitializeComponents();
}

ALookAtTestMountedGun::ALookAtTestMountedGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	SetRootComponent(Mesh);
	LookAt = CreateDefaultSubobject<ULookAtWithGunnerComponent>(TEXT("LookAtComponent"));
	LookAt->LookFromSocket = TEXT("LookFrom");
	// The gun turns all the way round.
	LookAt->MinYaw = -180.f;
	LookAt->MaxYaw = 180.f;
	// The gun's body stays put, so the whole turn has to fit into the offset, hence the full yaw
	// range.
	LookAt->bAllowActorRotation = false;
}

void ALookAtTestMountedGun::PostInitializeComponents()
{
	Mesh->SetSkeletalMesh(LookAtTestBody::Mesh());
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

ALookAtTestGunner::ALookAtTestGunner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	SetRootComponent(Mesh);
}

void ALookAtTestGunner::PostInitializeComponents()
{
	Mesh->SetSkeletalMesh(LookAtTestBody::Mesh());
	// The gunner wears the same mesh but runs the friendly AI's animation class instead of the
	// plain one.
	Mesh->SetAnimInstanceClass(UFriendlyAiAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

ALookAtTestTarget::ALookAtTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
}

void ALookAtTestTarget::SetVelocity(const FVector& Velocity)
{
	// The box does not move. Unreal reads an actor's velocity from its root component, so writing
	// it here is enough to make the target seem to be moving.
	Box->ComponentVelocity = Velocity;
}
