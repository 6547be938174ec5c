/*
 * Spawns a rifle once the components are ready and then plays the part of its shooter from Tick.
 * StartShooting only raises a flag; each tick then prunes the target list, stops when the list is
 * empty or the budget is spent, pulls the trigger when the actor faces the chosen rotation, and
 * aims again when the rifle's shot clock has moved on by one shot. Targets are held weakly and
 * also leave the list through their death and deactivation delegates.
 */
#include "Weapons/Firearms/FakeGun.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/HeatSourceComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/Projectile.h"

namespace FakeGunPrivate
{
// Compares axis by axis after wrapping, so a yaw of 180 and one of -180 differ by 360, which
// normalises to 0 and counts as equal.
bool SameRotation(const FRotator& A, const FRotator& B)
{
	// In degrees. A rotation set on the actor may come back with a small rounding error, which an
	// exact comparison would reject, holding back the shot.
	constexpr double Tolerance = 1e-4;
	return FMath::Abs(FRotator::NormalizeAxis(A.Pitch - B.Pitch)) <= Tolerance && FMath::Abs(FRotator::NormalizeAxis(A.Yaw - B.Yaw)) <= Tolerance
		&& FMath::Abs(FRotator::NormalizeAxis(A.Roll - B.Roll)) <= Tolerance;
}
}

AFakeGun::AFakeGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	// These values reach the rifle only when bRewriteOptimizationConfig is set, which it is not by
	// default.
	RifleOptimizationConfig.bCanBeFullyOptimized = false;
	RifleOptimizationConfig.bPlayShootSound = true;
	RifleOptimizationConfig.bSpawnMuzzle = false;
	RifleOptimizationConfig.bSpawnTrail = false;
	RifleOptimizationConfig.bSpawnProjectile = false;
	RifleOptimizationConfig.bDisableShootSound = false;
}

void AFakeGun::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	UClass* RifleClass = WeaponClass.Get();
	// The game-world check keeps editor viewports from spawning a rifle. With no valid class
	// Weapon stays null, which the other methods check for.
	if (World && World->IsGameWorld() && RifleClass && RifleClass->IsChildOf(ARifle::StaticClass()))
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = this;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		Weapon = World->SpawnActor<ARifle>(RifleClass, GetActorTransform(), Parameters);
	}
	if (ARifle* Rifle = Weapon)
	{
		Rifle->SetOwner(this);
		// The relative rotation and location kept here are replaced by the muzzle alignment below
		// when the rifle has a mesh.
		Rifle->AttachToActor(this, FAttachmentTransformRules::KeepRelativeTransform);
		Rifle->Equip();
		Rifle->AddAmmo(ShotsNum);
		if (UMySkeletalMeshComponent* Mesh = Rifle->WeaponMesh)
		{
			Mesh->SetVisibility(bGunVisible, true);
			Mesh->SetComponentTickEnabled(false);
		}
		if (!bMuzzleVisible)
		{
			// Clears the effect on this spawned rifle only; the class defaults keep theirs.
			Rifle->MuzzleFXNiagara = nullptr;
			Rifle->MuzzleFX = nullptr;
		}
		if (!bPlayShotSound)
		{
			Rifle->ShotSound = nullptr;
		}
		// The muzzle at the fake gun's origin, pointing along its forward axis.
		if (const UMySkeletalMeshComponent* Mesh = Rifle->WeaponMesh)
		{
			// Undoing the socket's own rotation turns the muzzle along the parent's forward axis:
			// a socket at yaw 90 gives the rifle yaw -90. The offset must then use that same
			// rotation: a socket at (0, 100, 0) turns to (100, 0, 0), so the rifle moves to (-100,
			// 0, 0) and the muzzle lands on the origin. This assumes the mesh has no offset of its
			// own within the rifle.
			const FTransform Socket = Mesh->GetSocketTransform(Rifle->MuzzleAttachPoint, RTS_Component);
			const FRotator Rotation = Socket.Rotator().GetInverse();
			Rifle->SetActorRelativeRotation(Rotation);
			const FTransform Again = Mesh->GetSocketTransform(Rifle->MuzzleAttachPoint, RTS_Component);
			Rifle->SetActorRelativeLocation(-Rotation.RotateVector(Again.GetLocation()));
		}
		if (bRewriteOptimizationConfig)
		{
			Rifle->OptimizationConfig = RifleOptimizationConfig;
		}
	}
	RemainingShots = ShotsNum;
}

bool AFakeGun::AddTargetToList(AActor* Target)
{
	if (!Target || Targets.Contains(Target))
	{
		return false;
	}
	Targets.Add(Target);
	// A target with neither component can still be listed; it then leaves only by an explicit
	// removal or when its weak pointer goes stale.
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Target))
	{
		Health->OnDeath.AddUniqueDynamic(this, &AFakeGun::OnRemoveTarget);
	}
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Target))
	{
		Gameplay->OnDeactivate.AddUniqueDynamic(this, &AFakeGun::OnPawnDeactivated);
	}
	return true;
}

// Undoes the bindings made in AddTargetToList. It also runs from inside those delegates' own
// broadcasts, through the two handlers below.
void AFakeGun::RemoveTargetFromList(AActor* Target)
{
	if (!Target || !Targets.Contains(Target))
	{
		return;
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Target))
	{
		Health->OnDeath.RemoveDynamic(this, &AFakeGun::OnRemoveTarget);
	}
	if (UGameplayComponent* Gameplay = GetComponentByNameOrClass<UGameplayComponent>(Target))
	{
		Gameplay->OnDeactivate.RemoveDynamic(this, &AFakeGun::OnPawnDeactivated);
	}
	Targets.RemoveAll([Target](const TWeakObjectPtr<AActor>& Entry) { return Entry.Get() == Target; });
}

void AFakeGun::OnRemoveTarget(APawn* DeadPawn)
{
	RemoveTargetFromList(DeadPawn);
}

void AFakeGun::OnPawnDeactivated(APawn* Pawn, EDeactivationReason /*DeactivationReason*/)
{
	RemoveTargetFromList(Pawn);
}

void AFakeGun::StartShooting()
{
	// The budget is not refilled between bursts: with ShotsNum 5 and none remaining the call is
	// refused, while ShotsNum 0 always passes.
	if (ShotsNum > 0 && RemainingShots < 1)
	{
		bShooting = false;
		return;
	}
	bShooting = true;
	LastShotCounter = Weapon ? Weapon->ShootingCounterTicks : 0.f;
}

void AFakeGun::StopShooting()
{
	if (ARifle* Rifle = Weapon)
	{
		if (ShotsNum > 0)
		{
			// The shots of the burst that ends here.
			RemainingShots -= FMath::RoundToInt(Rifle->GetRateOfFire() * Rifle->NextShotTime / 60.f);
		}
		Rifle->StopShooting(false);
	}
	else if (ShotsNum > 0)
	{
		RemainingShots = 0;
	}
	bShooting = false;
}

void AFakeGun::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	ARifle* Rifle = Weapon;
	if (!bShooting || !Rifle)
	{
		return;
	}
	// Must come before UpdateAim, which reads Targets[0] and relies on the list not being empty.
	Targets.RemoveAll([](const TWeakObjectPtr<AActor>& Entry) { return !Entry.IsValid(); });
	if (Targets.IsEmpty() || (ShotsNum >= 1 && Rifle->ShotsFired >= ShotsNum))
	{
		StopShooting();
		return;
	}
	if (FakeGunPrivate::SameRotation(GetActorRotation(), TargetRotation))
	{
		Rifle->StartShooting();
	}
	const float RateOfFire = Rifle->GetRateOfFire();
	// At 600 rounds a minute the interval is 0.1 s, so with LastShotCounter at 0.3 the aim holds
	// until NextShotTime reaches 0.4. The rate check also prevents a division by zero.
	if (Rifle->NextShotTime != 0.f && RateOfFire > 0.f && Rifle->NextShotTime < LastShotCounter + 60.f / RateOfFire)
	{
		// The aim is chosen again once per fired shot.
		return;
	}
	UpdateAim();
}

void AFakeGun::UpdateAim()
{
	ARifle* Rifle = Weapon;
	const FVector Location = GetActorLocation();
	AActor* Target = Targets[0].Get();
	const int32 Count = Targets.Num();
	if (bRandomizeTarget && Count > 1)
	{
		// Masked to 0..32767 and scaled to the count. With three targets 16384 gives index 1,
		// while 32767 gives 3 and is clamped to 2.
		const int32 Random = FMath::Rand() & 0x7FFF;
		Target = Targets[FMath::Min(int32(float(Random) * float(Count) / 32767.f), Count - 1)].Get();
	}
	if (!Target)
	{
		return;
	}
	const USceneComponent* TargetRoot = Target->GetRootComponent();
	AimPoint = TargetRoot ? TargetRoot->GetComponentLocation() : Target->GetActorLocation();
	if (const UHeatSourceComponent* Heat = Target->FindComponentByClass<UHeatSourceComponent>())
	{
		AimPoint = Heat->GetComponentLocation();
	}
	if (bCalculateTargetPosition && Rifle)
	{
		// The speed comes from the class defaults because the projectile to be led has not been
		// spawned yet.
		const UClass* ProjectileClass = Rifle->GetWeaponConfig().ProjectileActorClass.Get();
		const AProjectile* Defaults = ProjectileClass ? ProjectileClass->GetDefaultObject<AProjectile>() : nullptr;
		if (Defaults && Defaults->ProjectileMovementComponent)
		{
			// A projectile that barely moves is aimed at the target itself.
			const double Speed = double(Defaults->ProjectileMovementComponent->InitialSpeed);
			if (Speed >= 1e-4)
			{
				// Distance over speed is the flight time: 2000 units at 4000 per second is 0.5 s,
				// so a target moving at 300 is led by 150 units. The distance to its current
				// position is used, without iterating.
				AimPoint += Target->GetVelocity() * (FVector::Dist(Location, AimPoint) / Speed);
			}
		}
	}
	if (bFocusOnTarget)
	{
		TargetRotation = (AimPoint - Location).Rotation();
		SetActorRotation(TargetRotation);
	}
	else
	{
		// Taking the current rotation as the goal lets the facing test in Tick pass without
		// turning the gun.
		TargetRotation = GetActorRotation();
	}
	LastShotCounter = Rifle ? Rifle->ShootingCounterTicks : 0.f;
}
