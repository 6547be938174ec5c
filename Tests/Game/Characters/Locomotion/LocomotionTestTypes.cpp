/*
 * Builds in code what the locomotion tests run on: an AI character with its sibling components,
 * the controller for it, a weapon with two grips, a solid box, and a bundle of transient
 * skeletons, meshes, curves and tables. The constructors do nearly all the wiring, and the
 * character names the controller class that is to possess it. FLocoTestAssets first makes an outer
 * object and the skeletons; its Make functions then create assets under that outer, and the turn
 * animations also need the skeleton.
 */
#include "LocomotionTestTypes.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/HandIKAttachComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveVector.h"
#include "Engine/DataTable.h"
#include "Engine/SkeletalMesh.h"

void ULocoTestAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	// The parent's update runs first, so these values go in after it on every update. An empty map
	// adds nothing.
	for (const TPair<FName, float>& Curve : Curves)
	{
		AddCurveValue(Curve.Key, Curve.Value);
	}
}

ALocoTestController::ALocoTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The game's controller brings its states component.
	States = AIStateComponent;
}

// The movement class has to be swapped in the initializer handed to Super, because the base
// constructor is what creates that component; in the body it would be too late.
ALocoTestCharacter::ALocoTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	// Only an alias of the inherited component, whereas the siblings around it are created here.
	AI = AIComponent;
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
	SpecShootPos = CreateDefaultSubobject<UManageSpecShootPosComponent>(TEXT("SpecShootPosComponent"));
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	// Lowers the mesh by the capsule's half height, so mesh height 0 is the capsule's bottom. The
	// pelvis, 95 above the mesh origin, ends up 7 above the capsule's centre.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
	GetMesh()->SetGenerateOverlapEvents(false);
	GetMesh()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	// The body turns with its movement and by turn in place, never to the controller's rotation.
	bUseControllerRotationYaw = false;
	GetCharacterMovement()->bUseControllerDesiredRotation = false;
	GetCharacterMovement()->bOrientRotationToMovement = true;
	AIControllerClass = ALocoTestController::StaticClass();
	// Covers spawned characters as well as placed ones, so a test that spawns one gets the
	// controller without asking for it.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

ALocoTestWeapon::ALocoTestWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LeftGrip = CreateDefaultSubobject<UHandIKAttachComponent>(TEXT("LeftGrip"));
	LeftGrip->SetupAttachment(WeaponMesh);
	LeftGrip->Hand = EHandIKAttach_Hand::Left;
	LeftGrip->bShouldAttachToSocket = true;
	// Must match the socket name that FLocoTestAssets adds to the weapon mesh.
	LeftGrip->IKAttachSocketName = FName(TEXT("grip"));
	RightGrip = CreateDefaultSubobject<UHandIKAttachComponent>(TEXT("RightGrip"));
	RightGrip->SetupAttachment(WeaponMesh);
	// No socket is set for this hand: its place is this offset from the weapon mesh, 5 behind and
	// 2 above.
	RightGrip->SetRelativeLocation(FVector(-5.0, 0.0, 2.0));
}

ALocoTestBlock::ALocoTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// With the box as root, placing or tilting the actor moves the collision shape itself.
	RootComponent = Box;
}

FLocoTestAssets::FLocoTestAssets()
{
	Keeper.Reset(NewObject<UObject>(GetTransientPackage(), UObject::StaticClass()));
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	// Parents are given by index in the order of adding: root 0, pelvis 1, hand_l 2, hand_r 3,
	// ik_foot_l 4, ik_foot_r 5. A bone inserted in between shifts the indices that the ball bones
	// use. Transforms are relative to the parent, so the hands are at height 95 + 40 = 135.
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(FVector(0.0, 0.0, 95.0)));
	Bones.AddRawBone(TEXT("hand_l"), 1, FTransform(FVector(30.0, -20.0, 40.0)));
	Bones.AddRawBone(TEXT("hand_r"), 1, FTransform(FVector(30.0, 20.0, 40.0)));
	Bones.AddRawBone(TEXT("ik_foot_l"), 0, FTransform(FVector(0.0, -15.0, 10.0)));
	Bones.AddRawBone(TEXT("ik_foot_r"), 0, FTransform(FVector(0.0, 15.0, 10.0)));
	Bones.AddRawBone(TEXT("ball_l"), 4, FTransform(FVector(20.0, 0.0, 0.0)));
	Bones.AddRawBone(TEXT("ball_r"), 5, FTransform(FVector(20.0, 0.0, 0.0)));
	// Refers to bones by name, so it has to follow the raw bones.
	Skeleton->AddNewVirtualBone(TEXT("root"), TEXT("hand_l"), TEXT("VB RHS_ik_hand_l"));
	Skeleton->AddNewVirtualBone(TEXT("root"), TEXT("hand_r"), TEXT("VB RHS_ik_hand_gun"));
	Mesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	Mesh->SetSkeleton(Skeleton.Get());

	WeaponSkeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	WeaponSkeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("weapon_root"), INDEX_NONE, FTransform::Identity);
	WeaponMesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	WeaponMesh->SetSkeleton(WeaponSkeleton.Get());
	// The yaw of 90 points the socket's X axis along the bone's Y, so the socket differs from its
	// bone in rotation as well as in place.
	WeaponMesh->AddSocket(TEXT("grip"), TEXT("weapon_root"), FTransform(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0)));
}

UAnimSequence* FLocoTestAssets::MakeTurn(float Length, float DegreesPerFrame) const
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(Keeper.Get());
	Sequence->SetSkeleton(Skeleton.Get());
	Sequence->SequenceLength = Length;
	FRichCurve& Curve = Sequence->RawCurveData.FindOrAddCurve(FName(TEXT("RotationAmount"))).FloatCurve;
	// Both keys hold the same value with constant interpolation, so the curve reads the same at
	// any time. A length of 1 second with 3 degrees per frame stands for 30 x 3 = 90 degrees.
	Curve.SetKeys({FRichCurveKey(0.f, DegreesPerFrame, 0.f, 0.f, RCIM_Constant), FRichCurveKey(Length, DegreesPerFrame, 0.f, 0.f, RCIM_Constant)});
	return Sequence;
}

UCurveFloat* FLocoTestAssets::MakeFloatCurve(std::initializer_list<TPair<float, float>> Keys) const
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(Keeper.Get());
	TArray<FRichCurveKey> RichKeys;
	for (const TPair<float, float>& Key : Keys)
	{
		RichKeys.Add(FRichCurveKey(Key.Key, Key.Value, 0.f, 0.f, RCIM_Linear));
	}
	// The keys are not sorted here, so pass them in rising time. Keys (0, 0) and (1, 10) read 5 at
	// 0.5.
	Curve->FloatCurve.SetKeys(RichKeys);
	return Curve;
}

UCurveVector* FLocoTestAssets::MakeVectorCurve(std::initializer_list<TPair<float, FVector>> Keys) const
{
	UCurveVector* Curve = NewObject<UCurveVector>(Keeper.Get());
	// A vector curve is three separate float curves, so each key is split into one key per axis at
	// the same time.
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		TArray<FRichCurveKey> RichKeys;
		for (const TPair<float, FVector>& Key : Keys)
		{
			RichKeys.Add(FRichCurveKey(Key.Key, float(Key.Value[Axis]), 0.f, 0.f, RCIM_Linear));
		}
		Curve->FloatCurves[Axis].SetKeys(RichKeys);
	}
	return Curve;
}

UDataTable* FLocoTestAssets::MakeTable(const UScriptStruct* RowStruct) const
{
	UDataTable* Table = NewObject<UDataTable>(Keeper.Get());
	// The table's field is not const, hence the cast. The table starts without rows, and rows
	// added later must be of this struct.
	Table->RowStruct = const_cast<UScriptStruct*>(RowStruct);
	return Table;
}
