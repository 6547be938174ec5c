/*
 * Builds the world pieces the tank tests run on: a game mode without a pawn, two kinds of gun, a
 * tank with fixed numbers and a plain collision box. The tank's constructor hands the gun classes
 * to its weapon holders and sets the speeds, times and pivot positions from which the tests work
 * out their expected values. A heavy gun fires from its own tick and logs the holder's name in a
 * list shared by the whole process, which the fixture empties around each test.
 */
#include "SkarnTankTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/PivotComponent.h"
#include "TestAnimationAssets.h"

namespace SkarnTankTest
{
TArray<FString>& Rounds()
{
	static TArray<FString> Value;
	return Value;
}

UAnimMontage* PodMontage()
{
	// Built on the first call and kept, so the tank plays the same montage object that the tests
	// later ask the anim instance about.
	static UAnimMontage* Montage = []
	{
		UAnimMontage* Made = MakeTestMontage(2.f, 0.f, TEXT("AM_SkarnTankTestPod"));
		Made->AddAnimCompositeSection(TEXT("Close"), 1.f);
		return Made;
	}();
	return Montage;
}
} // namespace SkarnTankTest

ASkarnTankTestGameMode::ASkarnTankTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = nullptr;
}

ASkarnTankTestLightGun::ASkarnTankTestLightGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Config.bAutomaticReload = false;
	CurrentAmmoInClip = 30;
}

// The test guns keep the weapon's own trigger: the rifle's firing cycle stays out of it.
void ASkarnTankTestLightGun::StartShooting_Implementation()
{
	AWeapon::StartShooting_Implementation();
}

void ASkarnTankTestLightGun::StopShooting_Implementation(bool bImmediately)
{
	AWeapon::StopShooting_Implementation(bImmediately);
}

void ASkarnTankTestHeavyGun::StartShooting_Implementation()
{
	AWeapon::StartShooting_Implementation();
}

void ASkarnTankTestHeavyGun::StopShooting_Implementation(bool bImmediately)
{
	AWeapon::StopShooting_Implementation(bImmediately);
}

ASkarnTankTestHeavyGun::ASkarnTankTestHeavyGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The round leaves in Tick, so without ticking a pull of the trigger would fire nothing.
	PrimaryActorTick.bCanEverTick = true;
	// 60 s / 600 rounds gives the 0.1 s between shots that the heavy gun tests count on.
	Config.RateOfFire = 600;
	Config.bAutomaticReload = false;
	// Dry until the tank hands out its first round.
	CurrentAmmoInClip = 0;
}

void ASkarnTankTestHeavyGun::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!IsShooting())
	{
		return;
	}
	// Let go before the clip is looked at, so a pull on an empty clip ends as well and one pull
	// can't fire on two ticks.
	StopShooting();
	if (CurrentAmmoInClip > 0)
	{
		const UObject* Holder = GetOwnerWeaponComponent();
		SkarnTankTest::Rounds().Add(Holder ? Holder->GetName() : FString(TEXT("?")));
		Shoot();
	}
}

ASkarnTankTestTank::ASkarnTankTestTank(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The tank turns itself; the controller's yaw only moves the view.
	bUseControllerRotationYaw = false;
	GetCapsuleComponent()->InitCapsuleSize(100.f, 100.f);
	// Lowered by the capsule's half height of 100, which puts the mesh origin at the capsule's
	// bottom; the pivot heights below count from there.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -100.0));
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		// Only the tank's own drive changes its speed.
		Movement->GroundFriction = 0.f;
		// With friction also at 0, walking movement takes nothing off the velocity, so the tests
		// can compare it with ForwardSpeed to 0.01.
		Movement->BrakingDecelerationWalking = 0.f;
		Movement->MaxWalkSpeed = 5000.f;
	}
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(GetMesh());
	Camera->SetRelativeLocation(FVector(0.0, 0.0, 150.0));
	RocketTarget = CreateDefaultSubobject<USceneComponent>(TEXT("RocketTarget"));
	RocketTarget->SetupAttachment(GetMesh());
	TargetComponent = RocketTarget;

	// The spacing sets the expected tilt: 400 from front to back and 300 from left to right.
	TracePivotFront->SetRelativeLocation(FVector(200.0, 0.0, 100.0));
	TracePivotBack->SetRelativeLocation(FVector(-200.0, 0.0, 100.0));
	TracePivotLeft->SetRelativeLocation(FVector(0.0, -150.0, 100.0));
	TracePivotRight->SetRelativeLocation(FVector(0.0, 150.0, 100.0));
	TracePivotFrontLeft->SetRelativeLocation(FVector(200.0, -150.0, 50.0));
	TracePivotFrontRight->SetRelativeLocation(FVector(200.0, 150.0, 50.0));
	TracePivotBackLeft->SetRelativeLocation(FVector(-200.0, -150.0, 50.0));
	TracePivotBackRight->SetRelativeLocation(FVector(-200.0, 150.0, 50.0));

	WeaponLeftLight->InitialWeaponClass = ASkarnTankTestLightGun::StaticClass();
	WeaponRightLight->InitialWeaponClass = ASkarnTankTestLightGun::StaticClass();
	WeaponLeftHeavy->InitialWeaponClass = ASkarnTankTestHeavyGun::StaticClass();
	WeaponRightHeavy->InitialWeaponClass = ASkarnTankTestHeavyGun::StaticClass();

	Acceleration = 400.f;
	NeutralDeceleration = 200.f;
	BreakDeceleration = 800.f;
	MaxSpeed = 600.f;
	RotationSpeedOnNoSpeed = 2.f;
	RotationSpeedOnMaxSpeed = 1.f;
	HUDClass = USkarnTankTestHUD::StaticClass();
	HeavyAmmoMaxAmount = 3;
	HeavyAmmoRefillTime = 1.f;
	CloseMontageSectionName = TEXT("Close");
	RocketsLoadingTime = 2.f;
}

void ASkarnTankTestTank::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// The mesh comes before the anim class, because an anim instance can only be created for a
	// component that has a skeletal mesh.
	GetMesh()->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	RocketsMontage = SkarnTankTest::PodMontage();
}

ASkarnTankTestBlock::ASkarnTankTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}
