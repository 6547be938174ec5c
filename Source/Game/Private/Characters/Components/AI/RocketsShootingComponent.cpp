/*
 * Runs rocket salvos by linking three event sources: the AI component's possession events, the
 * controller's fake-shooting data and the rifle's shots. Setup must supply the weapon component
 * before anything can fire. StartSalvo then sets the counter and plays the montage, RocketsReady
 * opens fire, and OnRocketShot counts down until StopRockets closes the salvo. Each binding keeps
 * its handle and a weak pointer to its source, so it can be removed when the source changes or the
 * component is uninitialized.
 */
#include "Characters/Components/AI/RocketsShootingComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace RocketsShootingPrivate
{
const FName EndSection(TEXT("End"));
}

URocketsShootingComponent::URocketsShootingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine would not call InitializeComponent, and the possession events
	// would never be bound.
	bWantsInitializeComponent = true;
}

void URocketsShootingComponent::InitializeComponent()
{
	if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(GetOwner()))
	{
		PossessedHandle = AI->OnCachedControllerSet.AddUObject(this, &URocketsShootingComponent::OnPossessed);
		UnPossessedHandle = AI->OnCachedControllerCleared.AddUObject(this, &URocketsShootingComponent::OnUnPossessed);
	}
	Super::InitializeComponent();
}

void URocketsShootingComponent::UninitializeComponent()
{
	if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(GetOwner()))
	{
		AI->OnCachedControllerSet.Remove(PossessedHandle);
		AI->OnCachedControllerCleared.Remove(UnPossessedHandle);
	}
	OnUnPossessed(BoundController.Get());
	if (ARifle* Rifle = BoundRifle.Get())
	{
		Rifle->OnShotTaken.Remove(RifleShotHandle);
	}
	Super::UninitializeComponent();
}

void URocketsShootingComponent::Setup(FRocketsShootingParameters InParameters, UWeaponComponent* WeaponComponent)
{
	Parameters = InParameters;
	RocketsWeaponComponent = WeaponComponent;
	if (WeaponComponent)
	{
		WeaponComponent->WeaponControlScheme = EGameplaySystemControlScheme::Manual;
		if (ARifle* Rifle = Cast<ARifle>(WeaponComponent->GetCurrentWeapon()))
		{
			// The previous rifle is released before its handle is overwritten. This also keeps a
			// second Setup with the same rifle from counting every shot twice.
			if (ARifle* Previous = BoundRifle.Get())
			{
				Previous->OnShotTaken.Remove(RifleShotHandle);
			}
			RifleShotHandle = Rifle->OnShotTaken.AddUObject(this, &URocketsShootingComponent::OnRocketShot);
			BoundRifle = Rifle;
		}
	}
	HealthComponent = GetComponentByNameOrClass<UHealthComponent>(GetOwner());
}

bool URocketsShootingComponent::IsOwnerAlive() const
{
	// An owner without a health component counts as alive.
	return !HealthComponent || HealthComponent->IsAlive();
}

void URocketsShootingComponent::StartSalvo(bool bInfinite)
{
	// While a living owner's salvo is running, a further call skips the montage and the broadcast
	// and only resets the counter below.
	if (!bShootingRockets || !IsOwnerAlive())
	{
		bShootingRockets = true;
		if (Parameters.RocketsMontage)
		{
			if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
			{
				AnimInstance->Montage_Play(Parameters.RocketsMontage, 1.f);
			}
		}
		OnShootingStarted.Broadcast();
	}
	RocketsRemaining = bInfinite ? -1 : Parameters.RocketsPerSet;
}

void URocketsShootingComponent::ShootRockets(bool bInfinite)
{
	StartSalvo(bInfinite);
}

void URocketsShootingComponent::StopRockets(bool bChangeAnimSection)
{
	// Comes before the salvo check, so the weapon is stopped even when no salvo is running or the
	// owner is dead.
	if (UWeaponComponent* Weapons = RocketsWeaponComponent)
	{
		if (Weapons->IsShooting() || Weapons->bWantsToShoot)
		{
			Weapons->StopShooting(false);
		}
	}
	// Makes repeated stops harmless: the last shot and the end of fake shooting can both call
	// this, yet OnShootingStopped is broadcast once per salvo.
	if (!bShootingRockets || !IsOwnerAlive())
	{
		return;
	}
	if (bChangeAnimSection)
	{
		if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
		{
			AnimInstance->Montage_JumpToSection(RocketsShootingPrivate::EndSection, Parameters.RocketsMontage);
		}
	}
	// Cleared before the broadcast, so listeners already see IsShootingRockets as false and may
	// start a new salvo.
	bShootingRockets = false;
	OnShootingStopped.Broadcast();
}

void URocketsShootingComponent::RocketsReady()
{
	// The montage can still reach its firing point after the salvo was stopped; the weapon must
	// then stay silent.
	if (bShootingRockets && IsOwnerAlive() && RocketsWeaponComponent)
	{
		RocketsWeaponComponent->StartShooting();
	}
}

bool URocketsShootingComponent::IsShootingRockets() const
{
	return bShootingRockets && IsOwnerAlive();
}

void URocketsShootingComponent::SetFakeShootTargetWithRockets(AActor* Target, float Time)
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (!Pawn)
	{
		return;
	}
	// The salvo is endless because no timer is kept here: Time goes to the forced shooting, and
	// the bound controller's events end the salvo. RocketsReady also needs the salvo flag set
	// before it will fire.
	StartSalvo(true);
	UGameplayScriptingFunctionLibrary::SetForcedShootingAtTarget(Pawn, Target, Time, RocketsWeaponComponent, EShootingType::VE_NotDefined);
}

void URocketsShootingComponent::OnRocketShot()
{
	// The -1 of an endless salvo is never decremented. A salvo of 3 goes 2, 1, 0 and stops on the
	// third shot.
	if (RocketsRemaining != -1)
	{
		--RocketsRemaining;
	}
	if (RocketsRemaining == 0)
	{
		StopRockets(true);
	}
}

void URocketsShootingComponent::OnFakeShootingClearData()
{
	StopRockets(true);
}

void URocketsShootingComponent::OnFakeShootingStateChanged(bool bActive)
{
	if (!bActive)
	{
		StopRockets(true);
	}
}

void URocketsShootingComponent::OnPossessed(AController* BaseAIController)
{
	ABaseAIController* Controller = Cast<ABaseAIController>(BaseAIController);
	if (!Controller)
	{
		return;
	}
	// Unbinds the earlier controller while its handles are still held; possession by the same
	// controller again then leaves one binding, not two.
	OnUnPossessed(BoundController.Get());
	FIdleLookAtData& Data = Controller->GetIdleLookAtData();
	FakeShootingClearedHandle = Data.OnCleared.AddUObject(this, &URocketsShootingComponent::OnFakeShootingClearData);
	FakeShootingStateHandle = Data.OnShootingActive.AddUObject(this, &URocketsShootingComponent::OnFakeShootingStateChanged);
	BoundController = Controller;
}

void URocketsShootingComponent::OnUnPossessed(AController* OldController)
{
	ABaseAIController* Controller = Cast<ABaseAIController>(OldController);
	// The handles belong to BoundController, so a late event about another controller must not
	// clear them.
	if (!Controller || Controller != BoundController.Get())
	{
		return;
	}
	FIdleLookAtData& Data = Controller->GetIdleLookAtData();
	Data.OnCleared.Remove(FakeShootingClearedHandle);
	Data.OnShootingActive.Remove(FakeShootingStateHandle);
	FakeShootingClearedHandle.Reset();
	FakeShootingStateHandle.Reset();
	BoundController = nullptr;
}

bool URocketsShootingComponent::IsTargetInWeaponAngle(AActor* Target) const
{
	const AActor* Owner = GetOwner();
	const USceneComponent* TargetRoot = Target ? Target->GetRootComponent() : nullptr;
	const USceneComponent* OwnerRoot = Owner ? Owner->GetRootComponent() : nullptr;
	FVector Direction = (TargetRoot ? TargetRoot->GetComponentLocation() : FVector::ZeroVector) - (OwnerRoot ? OwnerRoot->GetComponentLocation() : FVector::ZeroVector);
	const double LengthSquared = Direction.SizeSquared();
	// When owner and target coincide the direction stays near zero and so does the dot product,
	// which fails the default 15 degree test.
	if (LengthSquared > 1e-8)
	{
		Direction /= FMath::Sqrt(LengthSquared);
	}

	FRotator Aim = FRotator::ZeroRotator;
	// The aim comes from the weapon's own muzzle unless the weapon defers to the component's
	// attach point; then the main mesh's socket is used, or the owner's root if there is no mesh.
	if (const UWeaponComponent* Weapons = RocketsWeaponComponent.Get())
	{
		const AWeapon* Weapon = Weapons->GetCurrentWeapon(false);
		if (Weapon && !Weapon->bUseMuzzleAttachPointFromWeaponComponent)
		{
			Aim = Weapon->GetMuzzleRotation();
		}
		else if (const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner))
		{
			Aim = Mesh->GetSocketRotation(Weapons->MuzzleAttachPoint);
		}
		else if (OwnerRoot)
		{
			Aim = OwnerRoot->GetComponentRotation();
		}
	}
	// Horizontal in the aim only: a target far above or below counts through its height.
	const FVector AimDirection = FRotator(0.0, Aim.Yaw, 0.0).Vector();
	const float Dot = float(FVector::DotProduct(AimDirection, Direction));
	// The factor turns degrees into radians. With 15 degrees the limit is about 0.966: a target
	// straight ahead at 100 cm and 30 cm higher gives 0.958 and fails, while 25 cm higher gives
	// 0.970 and passes.
	return Dot >= FMath::Cos(AcceptableHalfAngleToShootRocket * 0.017453292f);
}
