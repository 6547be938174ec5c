#include "Player/VR/VRMotionController.h"

#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Player/VRHandsManagerComponent.h"
#include "Weapons/Weapon.h"

AVRMotionController::AVRMotionController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MotionControllerOrigin = CreateDefaultSubobject<USceneComponent>(TEXT("MotionControllerOrigin"));
	RootComponent = MotionControllerOrigin;
	HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HandMesh"));
	HandMesh->SetupAttachment(MotionControllerOrigin);
}

void AVRMotionController::AttachWeapon_Implementation(AWeapon* Weapon)
{
	if (!IsValid(Weapon) || !Weapon->WeaponMesh)
	{
		return;
	}
	Weapon->WeaponMesh->AttachToComponent(HandMesh,
		FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepRelative, false),
		Weapon->VRSocketName);
	HeldItem = Weapon;
	OnLootAttach();
}

void AVRMotionController::OnSpawnedSetup_Implementation(EControllerHand Side, FVector Scale, UVRHandsManagerComponent* Manager)
{
	if (!Manager)
	{
		return;
	}
	HandSide = Side;
	HandsManager = Manager;
	HandMesh->SetWorldScale3D(Scale);
}
