#include "Weapons/Firearms/Rifle.h"

#include "CableComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

ARifle::ARifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ARifle::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateLaser();
}

void ARifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!WeaponUpgradeComponent)
	{
		WeaponUpgradeComponent = FindComponentByClass<UWeaponUpgradeComponent>();
	}
}

bool ARifle::UsesShotgunAmmo() const
{
	const AAmmoItem* Ammo = AmmoItem ? AmmoItem->GetDefaultObject<AAmmoItem>() : nullptr;
	return Ammo && Ammo->AmmoType == EAmmoType::Shotgun;
}

const FRifleParameters* ARifle::GetWeaponConfig() const
{
	return &FRifleParameters::GetDefaultParameters();
}

int32 ARifle::GetAmmoPerClip() const
{
	const FRifleParameters* Config = GetWeaponConfig();
	if (!Config)
	{
		return 0;
	}
	if (!WeaponUpgradeComponent || Config->AmmoPerShot <= 0)
	{
		return Config->AmmoPerClip;
	}
	// Whole shots only: the clip stays a multiple of AmmoPerShot.
	const float Capacity = WeaponUpgradeComponent->GetStatValue(EWeaponUpgradeChipStatType::MagazineCapacity);
	const int32 Shots = Config->AmmoPerClip / Config->AmmoPerShot;
	return FMath::RoundToInt((1.f + Capacity) * float(Shots)) * Config->AmmoPerShot;
}

float ARifle::GetRateOfFire() const
{
	const FRifleParameters* Config = GetWeaponConfig();
	return Config ? float(Config->RateOfFire) : 0.f;
}

bool ARifle::CanOverheat() const
{
	const FRifleParameters* Config = GetWeaponConfig();
	return Config && Config->bCanOverheat;
}

int32 ARifle::GetAmmoInBackpack() const
{
	const UBackpack* Backpack = AmmoItem ? UBackpack::GetFromWorldContext(this) : nullptr;
	return Backpack ? Backpack->GetItemAmount(AmmoItem.Get()) : 0;
}

void ARifle::OnMagazineInsert()
{
	const FRifleParameters* Config = GetWeaponConfig();
	const int32 ClipSize = GetAmmoPerClip();
	CurrentAmmoInClip = Config && Config->bHasInfiniteAmmo ? ClipSize : FMath::Min(GetAmmoInBackpack(), ClipSize);
}

bool ARifle::IsUsingProjectiles() const
{
	const FRifleParameters* Config = GetWeaponConfig();
	const UClass* FakeProjectile = Config ? Config->FakeProjectileClass.Get() : nullptr;
	return FakeProjectile && FakeProjectile->IsChildOf(AActor::StaticClass());
}

FVector ARifle::GetAimOrigin() const
{
	FVector ViewLocation;
	const FRifleParameters* Config = GetWeaponConfig();
	if (Config && Config->ShootingMethodEnum != EShootingMethod::VE_Projectile && !IsUsingProjectiles()
		&& GetPlayerViewLocation(ViewLocation))
	{
		return ViewLocation;
	}
	return GetMuzzleLocation();
}

void ARifle::SetUpLaser()
{
	if (!bCanUseLaser)
	{
		return;
	}
	const AActor* CableHolder = this;
	if (!WeaponMesh || !WeaponMesh->GetSkeletalMeshAsset())
	{
		CableHolder = GetOwnerCharacter();
	}
	UCableComponent* Cable = CableHolder ? CableHolder->FindComponentByClass<UCableComponent>() : nullptr;
	LaserBeam = Cable;
	if (!Cable)
	{
		return;
	}
	Cable->bEnableCollision = false;
	Cable->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Cable->SetGenerateOverlapEvents(false);
	Cable->SetVisibility(bStartWithLaser);
}

void ARifle::UpdateLaser()
{
	UWorld* World = GetWorld();
	if (!LaserBeam.IsValid() || !World)
	{
		return;
	}
	const FVector Start = GetAimOrigin();
	const FVector End = Start + GetMuzzleDirection() * LaserTraceDistance;
	FCollisionQueryParams Params(TEXT("RifleLaser"), false, this);
	LaserTraceDelegate.BindUObject(this, &ARifle::OnLaserTraceCompleted);
	World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params,
		FCollisionResponseParams::DefaultResponseParam, &LaserTraceDelegate);
}

void ARifle::OnLaserTraceCompleted(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
{
	LaserTraceDelegate.Unbind();
	if (Datum.OutHits.Num() == 0)
	{
		// Nothing in reach: the beam keeps the length it had.
		return;
	}
	const FHitResult& First = Datum.OutHits[0];
	const double Length = First.bBlockingHit ? FVector::Dist(Datum.Start, First.Location) : LaserTraceDistance;
	if (UCableComponent* Beam = LaserBeam.Get())
	{
		Beam->EndLocation = FVector(Length, 0.0, 0.0);
	}
}

void ARifle::Shoot()
{
	OnShotTaken.Broadcast();
}

bool ARifle::StartShooting()
{
	const FRifleParameters* Config = GetWeaponConfig();
	if (bBetweenBurstsBlock && Config && Config->ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		return false;
	}
	bIsShooting = true;
	return true;
}

void ARifle::EndShotSeries()
{
	const FRifleParameters* Config = GetWeaponConfig();
	UWorld* World = GetWorld();
	if (Config && Config->ShootingTypeEnum == EShootingType::VE_BurstTime && Config->bDelayBetweenBursts && World)
	{
		bBetweenBurstsBlock = true;
		BurstDelayDelegate.BindUObject(this, &ARifle::OnBurstDelayFinished);
		FTimerManager& Timers = World->GetTimerManager();
		if (!Timers.IsTimerActive(BurstDelayTimer))
		{
			Timers.SetTimer(BurstDelayTimer, BurstDelayDelegate, Config->DelayBetweenBursts, false);
		}
	}
	StopShooting();
}

void ARifle::OnBurstDelayFinished()
{
	bBetweenBurstsBlock = false;
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (Timers.TimerExists(BurstDelayTimer))
		{
			Timers.ClearTimer(BurstDelayTimer);
		}
	}
	BurstDelayTimer.Invalidate();
}

void ARifle::ActualStopShooting()
{
	bStopRequested = false;
	StopShooting(true);
}

void ARifle::OnEquipped()
{
	bCanAutoReload = true;
	Super::OnEquipped();
}

void ARifle::OnUnequipped()
{
	if (bStopRequested && IsShooting())
	{
		ActualStopShooting();
	}
	bCanAutoReload = false;
	Super::OnUnequipped();
}

void ARifle::OnForcedChange()
{
	if (IsShooting())
	{
		ActualStopShooting();
	}
}
