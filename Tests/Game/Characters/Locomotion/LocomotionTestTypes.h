#pragma once

// What the locomotion suites are built from: an AI character on the game's movement with the
// locomotion component and the siblings it listens to; an anim instance whose curves the tests
// set; a weapon with hand grips; blocks for floors, slopes and stairs; and the small skeleton,
// turn animations and tables made in code.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Actor.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Weapon.h"

#include "LocomotionTestTypes.generated.h"

class UAIComponent;
class UAIStatesComponent;
class UALSComponent;
class UAiHealthComponent;
class UAnimSequence;
class UBoxComponent;
class UCoverComponent;
class UCurveFloat;
class UCurveVector;
class UDataTable;
class UHandIKAttachComponent;
class ULookAtComponent;
class UManageSpecShootPosComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USkeleton;
class UWeaponComponent;

// Adds the curves of Curves to every anim update, as an anim graph would.
UCLASS()
class ULocoTestAnimInstance : public UFriendlyAiAnimInstance
{
	GENERATED_BODY()

public:
	void NativeUpdateAnimation(float DeltaSeconds) override;

	TMap<FName, float> Curves;
};

// An AI controller with the AI states the locomotion copies.
UCLASS()
class ALocoTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ALocoTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIStatesComponent> States;
};

// Capsule 34 x 88; the mesh origin sits on the capsule's bottom, facing the capsule's way.
UCLASS()
class ALocoTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ALocoTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UALSComponent> Locomotion;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	UPROPERTY()
	TObjectPtr<UCoverComponent> Cover;

	UPROPERTY()
	TObjectPtr<UManageSpecShootPosComponent> SpecShootPos;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;
};

// A weapon with two grips: the left hand on the socket "grip" of the weapon's mesh, the right hand
// at its own place.
UCLASS()
class ALocoTestWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	ALocoTestWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHandIKAttachComponent> LeftGrip;

	UPROPERTY()
	TObjectPtr<UHandIKAttachComponent> RightGrip;
};

UCLASS()
class ALocoTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ALocoTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Records the locomotion's movement-state broadcasts.
UCLASS()
class ULocoTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnState(EALS_MovementState NewState) { States.Add(NewState); }

	TArray<EALS_MovementState> States;
};

// The skeleton: root; pelvis 95 up; hands 40 above the pelvis, 30 forward and 20 to each side;
// ik_foot_l / ik_foot_r 10 up and 15 to each side of the root, with the front bones ball_l /
// ball_r 20 ahead of them. Virtual bones "VB RHS_ik_hand_l" (root to hand_l) and
// "VB RHS_ik_hand_gun" (root to hand_r). A weapon skeleton with one bone and the socket "grip"
// 10 ahead of it.
struct FLocoTestAssets
{
	FLocoTestAssets();

	// Length seconds with the curve "RotationAmount" held at DegreesPerFrame (per 30 Hz frame).
	UAnimSequence* MakeTurn(float Length, float DegreesPerFrame) const;
	// A float curve through the (time, value) keys, linear.
	UCurveFloat* MakeFloatCurve(std::initializer_list<TPair<float, float>> Keys) const;
	// A vector curve through (time, value) keys, linear.
	UCurveVector* MakeVectorCurve(std::initializer_list<TPair<float, FVector>> Keys) const;
	UDataTable* MakeTable(const UScriptStruct* RowStruct) const;

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<USkeletalMesh> Mesh;
	TStrongObjectPtr<USkeleton> WeaponSkeleton;
	TStrongObjectPtr<USkeletalMesh> WeaponMesh;
	TStrongObjectPtr<UObject> Keeper;
};
