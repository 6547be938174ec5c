/*
 * Prepares a rifle from its configuration and moves its clip, heat and laser along with
 * ShootingState, which the firing loop shares. StartReload raises bReloadInProgress;
 * ReloadFinished then fills the clip and goes Idle or, with the trigger held, shoots on. Critical
 * heat holds OverheatLevel at 1 until a timer lowers it to 0.99, from where UpdateOverheat cools
 * it tick by tick. The laser component is found at equip, and its end follows one asynchronous
 * trace at a time.
 */
#include "Weapons/Firearms/Rifle.h"

// The rifle's set-up and configuration, its clip, reload and heat, and the laser sight. The firing
// cycle is in RifleFiring.cpp, what a hit does in RifleHit.cpp.

#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "HUD/FPPHudWidget.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraComponent.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace RiflePrivate
{
// Used when a critical overheat has cooled. OpticsRifle.cpp holds its own copy of the same three
// values, so change both to keep the trigger feeling alike.
constexpr float TriggerThresholdStart = 0.2f;
constexpr float TriggerThresholdEnd = 0.7f;
constexpr int32 TriggerStrength = 5;
// Where the laser effect is told its end and its target.
const FName LaserEndParameter(TEXT("LaserEnd"));
const FName LaserEndOffsetParameter(TEXT("LaserEndOffset"));
const FName LaserTargetParameter(TEXT("LaserTarget"));
const FName LaserTraceTag(TEXT("RifleLaser"));
}

ARifle::ARifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AimHistory.Init(0.f, AimHistoryLength);
}

// ---- Set-up ----

void ARifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Found before the clip is filled below, because GetAmmoPerClip reads the magazine upgrade
	// from this component.
	if (!WeaponUpgradeComponent)
	{
		WeaponUpgradeComponent = FindComponentByClass<UWeaponUpgradeComponent>();
	}
	const UWorld* World = GetWorld();
	if (World && World->IsGameWorld())
	{
		// Must come before the row is read below, since it may still change it; worlds that are
		// not game worlds skip it.
		SetWeaponConfig();
	}
	const FRifleParameters& Config = GetWeaponConfig();
	if (Config.bHasInfiniteAmmo)
	{
		CurrentAmmoInClip = GetAmmoPerClip();
	}
	if (Config.bCanOverheat)
	{
		// The heat goes on cooling while the rifle waits in the backpack.
		bPauseTickWhenInactive = false;
	}
	WeaponTraceDelegate.BindUObject(this, &ARifle::OnWeaponTraceDone);
}

void ARifle::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	WeaponTraceDelegate.Unbind();
	LaserTraceDelegate.Unbind();
	Super::EndPlay(EndPlayReason);
}

FRifleParameters& ARifle::GetWeaponConfig()
{
	// A plain rifle has no row of its own: every one reads the shared defaults.
	return const_cast<FRifleParameters&>(FRifleParameters::GetDefaultParameters());
}

const FRifleParameters& ARifle::GetWeaponConfig() const
{
	return FRifleParameters::GetDefaultParameters();
}

void ARifle::SetWeaponConfig()
{
	// The common tail of every rifle's configuration.
	FRifleParameters& Config = GetWeaponConfig();
	UClass* Projectile = Config.ProjectileActorClass.Get();
	// A hit-scan rifle with a projectile class and a fake rate shows that projectile while its
	// method stays a ray. From then on IsUsingProjectiles answers true, which moves GetAimOrigin
	// to the muzzle.
	if (Config.ShootingMethodEnum == EShootingMethod::VE_Ray && Projectile && Projectile->IsChildOf(AProjectile::StaticClass())
		&& Config.FakeRateOfFire != 0.f)
	{
		Config.FakeProjectileClass = Projectile;
	}
	WeaponMovementSpeedModifier = Config.ShootingMovementSpeedModifier;
	OnWeaponConfigChanged.Broadcast();
}

void ARifle::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	Super::AssignWeaponComponent(WeaponComponent);
	const APawn* Owner = GetOwnerCharacter();
	OwnerMovement = Owner ? Owner->FindComponentByClass<UCharacterMovementComponent>() : nullptr;
}

void ARifle::SetSynchronizationComponent(UWeaponsSynchronizationComponent* Synchronizer)
{
	WeaponSynchronizer = Synchronizer;
}

void ARifle::ClearSynchronizationComponent()
{
	WeaponSynchronizer = nullptr;
}

// ---- Reflected queries ----

float ARifle::GetUpgradeStat(EWeaponUpgradeChipStatType Type) const
{
	return WeaponUpgradeComponent ? WeaponUpgradeComponent->GetStatValue(Type) : 0.f;
}

bool ARifle::CanOverheat() const
{
	return GetWeaponConfig().bCanOverheat;
}

bool ARifle::HasInfiniteAmmo() const
{
	return GetWeaponConfig().bHasInfiniteAmmo;
}

// Upgrades scale whole shots, not rounds, so a full clip leaves no partial shot. With 30 rounds at
// 4 per shot, the division gives 7 shots; a capacity stat of 0.25 makes 8.75, rounded to 9, hence
// 36 rounds. Without an upgrade the same row gives 28.
int32 ARifle::GetAmmoPerClip() const
{
	const FRifleParameters& Config = GetWeaponConfig();
	if (Config.AmmoPerShot <= 0)
	{
		// No whole shots to count in: the row's clip as it stands.
		return Config.AmmoPerClip;
	}
	const float Capacity = GetUpgradeStat(EWeaponUpgradeChipStatType::MagazineCapacity);
	const int32 Shots = Config.AmmoPerClip / Config.AmmoPerShot;
	return FMath::RoundToInt((1.f + Capacity) * float(Shots)) * Config.AmmoPerShot;
}

int32 ARifle::GetCurrentAmmoInClip() const
{
	return CurrentAmmoInClip;
}

bool ARifle::IsClipFull() const
{
	return GetAmmoPerClip() == CurrentAmmoInClip;
}

// A stat of 0.2 on a base of 2 leaves 1.6; the floor at 0 keeps a stat above 1 from turning the
// spread negative.
float ARifle::GetWeaponStatSpread() const
{
	return FMath::Max(1.f - GetUpgradeStat(EWeaponUpgradeChipStatType::WeaponSpread), 0.f) * GetWeaponConfig().SpreadMinBase;
}

float ARifle::GetRateOfFire() const
{
	return float(GetWeaponConfig().RateOfFire);
}

// Rounded up, so a fraction counts as one more shot: 10 shots with a stat of 0.25 give 12.5, hence
// 13.
float ARifle::GetShotsToOverheat() const
{
	const float Capacity = GetUpgradeStat(EWeaponUpgradeChipStatType::MagazineCapacity);
	return float(FMath::CeilToInt(float(GetWeaponConfig().ShotsToOverheat) * (1.f + Capacity)));
}

float ARifle::GetWarmingUpProgress() const
{
	// ShootingCounterTicks times both the warm-up and the sequence, so while shooting it no longer
	// measures the warm-up.
	if (ShootingState == ERifleShootingState::Shooting)
	{
		return 1.f;
	}
	const float WarmUp = GetWeaponConfig().WarmUpTime;
	return WarmUp > 0.f ? ShootingCounterTicks / WarmUp : 0.f;
}

void ARifle::SetShootingMethod(EShootingMethod Method)
{
	GetWeaponConfig().ShootingMethodEnum = Method;
}

void ARifle::SetShootingType(EShootingType Type)
{
	GetWeaponConfig().ShootingTypeEnum = Type;
}

float ARifle::GetRotateSpeedMulWhileAiming() const
{
	return GetWeaponConfig().RotateSpeedMulWhileAiming;
}

float ARifle::GetWalkSpeedMulWhileAiming() const
{
	return GetWeaponConfig().WalkSpeedMulWhileAiming;
}

UClass* ARifle::GetProjectileClass() const
{
	UClass* Class = GetWeaponConfig().ProjectileActorClass.Get();
	return Class && Class->IsChildOf(AProjectile::StaticClass()) ? Class : nullptr;
}

float ARifle::GetProjectileLength(const AProjectile* DefaultProjectile) const
{
	return DefaultProjectile ? DefaultProjectile->ProjectileLength : 0.f;
}

bool ARifle::IsUsingProjectiles() const
{
	const UClass* FakeProjectile = GetWeaponConfig().FakeProjectileClass.Get();
	return FakeProjectile && FakeProjectile->IsChildOf(AActor::StaticClass());
}

bool ARifle::UsesShotgunAmmo() const
{
	const AAmmoItem* Ammo = AmmoItem ? AmmoItem->GetDefaultObject<AAmmoItem>() : nullptr;
	return Ammo && Ammo->AmmoType == EAmmoType::Shotgun;
}

FVector ARifle::GetAimOrigin() const
{
	FVector ViewLocation;
	const FRifleParameters& Config = GetWeaponConfig();
	// ViewLocation holds nothing usable until GetPlayerViewLocation succeeds, so that call is
	// tested last and the value is used only inside this branch.
	if (Config.ShootingMethodEnum != EShootingMethod::VE_Projectile && !IsUsingProjectiles() && GetPlayerViewLocation(ViewLocation))
	{
		return ViewLocation;
	}
	return GetMuzzleLocation();
}

// ---- Animations ----

const FWeaponAnim& ARifle::GetShootAnim() const
{
	if (CurrentAmmoInClip == 1 && (ShotEmptyAnim.Pawn1P || ShotEmptyAnim.Pawn3P))
	{
		return ShotEmptyAnim;
	}
	return Super::GetShootAnim();
}

UAnimMontage* ARifle::GetWeaponEquipMontage() const
{
	if (WeaponEmptyAnim && CurrentAmmoInClip == 0)
	{
		return WeaponEmptyAnim;
	}
	return Super::GetWeaponEquipMontage();
}

// Chooses the carrier's montage by whether the clip is empty, then runs the rifle mesh's animation
// beside it at the same rate, but only if the montage really started. An empty clip without its
// own montage uses the normal one; with no montage for this carrier the base class takes over.
float ARifle::PlayReloadAnimation(float PlayRate)
{
	const bool bEmpty = CurrentAmmoInClip == 0;
	const FWeaponAnim& OwnerAnimation = bEmpty && (EmptyReloadAnim.Pawn1P || EmptyReloadAnim.Pawn3P) ? EmptyReloadAnim : ReloadAnim;
	if (!GetCarrierMontage(OwnerAnimation))
	{
		return Super::PlayReloadAnimation(PlayRate);
	}
	const float Length = PlayWeaponAnimation(OwnerAnimation, PlayRate, false);
	if (Length > 0.f)
	{
		UAnimMontage* MeshAnimation = bEmpty && WeaponEmptyReloadAnim ? WeaponEmptyReloadAnim.Get() : WeaponReloadAnim.Get();
		PlayWeaponMeshAnimation(MeshAnimation, false, PlayRate);
	}
	return Length;
}

void ARifle::StopAndResetWeaponMeshAnimation_Implementation()
{
	if (!WeaponMesh)
	{
		return;
	}
	UAnimMontage* MeshAnimation = CurrentAmmoInClip == 0 && WeaponEmptyReloadAnim ? WeaponEmptyReloadAnim.Get() : WeaponReloadAnim.Get();
	if (MeshAnimation)
	{
		PlayWeaponMeshAnimation(MeshAnimation, false, 1.f);
	}
	StopWeaponMeshAnimation();
}

// ---- Equip and the carrier's state ----

void ARifle::OnEquipped()
{
	SetUpLaser();
	bCanAutoReload = true;
	Super::OnEquipped();
}

void ARifle::OnUnequipped()
{
	// A sequence whose trigger is already released is closed here instead of waiting for the
	// firing loop.
	if (bStopRequested && ShootingState != ERifleShootingState::Idle)
	{
		ActualStopShooting();
	}
	bCanAutoReload = false;
	Super::OnUnequipped();
}

void ARifle::OnForcedChange_Implementation()
{
	if (ShootingState == ERifleShootingState::Shooting)
	{
		ActualStopShooting();
	}
}

void ARifle::SuspendWeapon()
{
	// This timer counts up from the switch-off, so setting it to the full delay leaves the muzzle
	// effect no time to linger.
	MuzzleDestroyTimer = MuzzleDestroyDelay;
	ActualStopShooting();
	Super::SuspendWeapon();
	if (bIsReloading)
	{
		InterruptReload();
	}
}

void ARifle::ShowGripIcon_Implementation()
{
}

void ARifle::HideGripIcon_Implementation()
{
}

// ---- Small operations ----

bool ARifle::HasAmmoForShot() const
{
	return CurrentAmmoInClip >= GetWeaponConfig().AmmoPerShot;
}

bool ARifle::CanAutoReload() const
{
	return bCanAutoReload && GetWeaponConfig().bAutomaticReload;
}

void ARifle::SetReloadingState(bool bReloading)
{
	// Stopped while the state still says Shooting; the assignment below then overrides whatever
	// state the stop left.
	if (ShootingState == ERifleShootingState::Shooting)
	{
		StopShooting(false);
	}
	// bReloadInProgress is not raised here, so ReloadFinished will not end a reload forced from
	// Idle; the caller must come back with false.
	ShootingState = bReloading ? ERifleShootingState::Reloading : ERifleShootingState::Idle;
}

void ARifle::PrepareFakeShooting(bool bFake)
{
	ShootingState = bFake ? ERifleShootingState::FakeShooting : ERifleShootingState::Idle;
	bStopRequested = !bFake;
}

void ARifle::BindShootMontageCallback(FOnRifleShootMontageEnded& Delegate)
{
	// Only one handle is kept, so unbind from the old delegate before binding to another.
	ShootMontageCallbackHandle = Delegate.AddUObject(this, &ARifle::OnShootMontageEnded);
	bShootMontageBound = true;
}

void ARifle::UnbindShootMontageCallback(FOnRifleShootMontageEnded& Delegate)
{
	if (ShootMontageCallbackHandle.IsValid())
	{
		Delegate.Remove(ShootMontageCallbackHandle);
		ShootMontageCallbackHandle.Reset();
	}
	bShootMontageBound = false;
}

// ---- Ammunition and reload ----

int32 ARifle::GetAmmoInBackpack() const
{
	const UBackpack* Backpack = AmmoItem ? UBackpack::GetFromWorldContext(this) : nullptr;
	return Backpack ? Backpack->GetItemAmount(AmmoItem.Get()) : 0;
}

// The backpack count includes the rounds already in the clip, so the clip is set, not added to.
// With 40 in the backpack, 10 in the clip and a clip size of 30, it becomes 30; with 20 in the
// backpack it becomes 20.
void ARifle::OnMagazineInsert()
{
	const int32 ClipSize = GetAmmoPerClip();
	CurrentAmmoInClip = GetWeaponConfig().bHasInfiniteAmmo ? ClipSize : FMath::Min(GetAmmoInBackpack(), ClipSize);
}

void ARifle::StartReload()
{
	const bool bInfinite = GetWeaponConfig().bHasInfiniteAmmo;
	const UWeaponComponent* Holder = GetOwnerWeaponComponent();
	// Subtracting the clip leaves the spare rounds: 10 in the backpack with 10 in the clip leaves
	// none, so no reload starts, while 11 allows one. Infinite ammunition skips that test, but a
	// full clip or a rifle not in hand still refuses.
	if ((GetAmmoInBackpack() - CurrentAmmoInClip < 1 && !bInfinite) || CurrentAmmoInClip == GetAmmoPerClip() || !Holder
		|| Holder->GetCurrentWeapon() != this)
	{
		return;
	}
	// Reload_Implementation only queues a request while shooting, but a direct call can arrive
	// here mid-sequence, which must close before the state changes.
	if (ShootingState == ERifleShootingState::Shooting)
	{
		ActualStopShooting();
	}
	// Raised before the base reload, because ReloadFinished drops every call while this is false,
	// the immediate one below included.
	bReloadInProgress = true;
	ShootingState = ERifleShootingState::Reloading;
	Super::Reload_Implementation(1.f + GetUpgradeStat(EWeaponUpgradeChipStatType::ReloadSpeed));
	if (!bIsReloading)
	{
		// Nothing plays that would end the reload: it is over at once, or the rifle would wait
		// in Reloading for good.
		ReloadFinished(nullptr, false);
	}
}

void ARifle::Reload_Implementation(float /*PlayRate*/)
{
	// The passed rate goes unused, as StartReload derives its own from the upgrade. Requests in
	// other states, such as Reloading, are dropped.
	if (ShootingState == ERifleShootingState::Idle)
	{
		StartReload();
	}
	else if (ShootingState == ERifleShootingState::Shooting)
	{
		bReloadRequested = true;
	}
}

void ARifle::ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted)
{
	// Lets a reload end just once: a late or repeated montage end finds the flag down and cannot
	// refill the clip.
	if (!bReloadInProgress)
	{
		return;
	}
	Super::ReloadFinished_Implementation(animMontage, bInterrupted);
	// An interrupted reload adds nothing here, so the clip keeps what it held or what the notify
	// already loaded. A second insert does no harm, since it sets the count instead of adding.
	if (!bInterrupted && CurrentAmmoInClip < GetAmmoPerClip())
	{
		// The magazine-insert notify may not have fired.
		OnMagazineInsert();
	}
	if (bStopRequested || bInterrupted)
	{
		ShootingState = ERifleShootingState::Idle;
	}
	else
	{
		// The trigger is still held: shooting resumes.
		BeginShooting();
	}
	bReloadInProgress = false;
}

// ---- Heat ----

void ARifle::ReachCriticalOverheat()
{
	// Exactly 1 holds the heat: UpdateOverheat skips levels of 1 and above until
	// OnOverheatTimerExpired lowers it.
	OverheatLevel = 1.f;
	bCriticalOverheated = true;
	OnCriticalOverheatReached.Broadcast(this);
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		// A timer already running is kept, so reaching the limit again does not postpone the
		// cooling.
		if (!Timers.IsTimerActive(OverheatTimer))
		{
			Timers.SetTimer(OverheatTimer, this, &ARifle::OnOverheatTimerExpired, GetWeaponConfig().TimeToBeginCooldown, false);
		}
	}
	if (USoundBase* Sound = OverheatSound.LoadSynchronous())
	{
		UGameplayStatics::PlaySoundAtLocation(this, Sound, GetActorLocation(), 1.f, 1.f);
	}
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwnerCharacter());
	if (Player && Cast<AMyPlayerController>(Player->GetController()) && Player->FPPHUDWidget)
	{
		Player->FPPHUDWidget->OverheatIconUpdate(true);
	}
	OnOverheat();
	StopShooting(false);
}

void ARifle::PlayOverheatedShotSound()
{
	if (!bCriticalOverheated)
	{
		return;
	}
	if (USoundBase* Sound = OverheatedRifleShotSound.Get())
	{
		UGameplayStatics::PlaySoundAtLocation(this, Sound, GetMuzzleLocation(), FRotator::ZeroRotator, 1.f, 1.f, 0.f, nullptr, nullptr, nullptr);
	}
}

void ARifle::OnOverheatTimerExpired()
{
	// Just under 1, so UpdateOverheat can start to cool; bCriticalOverheated stays up until the
	// heat is gone.
	OverheatLevel = 0.99f;
	if (!bStopRequested)
	{
		// The trigger is still held: it fires until the heat is critical once more.
		BeginShooting();
	}
}

void ARifle::UpdateOverheat(float DeltaTime)
{
	const FRifleParameters& Config = GetWeaponConfig();
	if (!Config.bCanOverheat || ShootingState == ERifleShootingState::Shooting || OverheatLevel <= 0.f || OverheatLevel >= 1.f)
	{
		return;
	}
	// The time is that of a fall from 1 to 0: at 2 s, a frame of 0.1 s takes off 0.05, and the
	// 0.99 left by the timer lasts 1.98 s. A time of 0 subtracts the level plus 1, landing at -1,
	// so the check below sees the cool-down as over.
	const float CooldownTime = bCriticalOverheated ? Config.TimeOfCooldownOverheated : Config.TimeOfCooldown;
	// A cool-down of no length is over at once.
	OverheatLevel -= CooldownTime > 0.f ? DeltaTime / CooldownTime : OverheatLevel + 1.f;
	// An ordinary cool-down ends here without an event; the rest runs only when critical heat has
	// dropped below 0.
	if (OverheatLevel >= 0.f || !bCriticalOverheated)
	{
		return;
	}
	const UWeaponComponent* Holder = GetOwnerWeaponComponent();
	const bool bInHand = Holder && Holder->GetCurrentWeapon() == this
		&& (Holder->GetWeaponEquipState() == EWeaponEquipState::Equipped || Holder->GetWeaponEquipState() == EWeaponEquipState::Equipping);
	// Rifles that overheat keep ticking in the backpack in order to cool; with the critical heat
	// gone, a stowed one needs its tick no longer.
	if (!bInHand)
	{
		SetActorTickEnabled(false);
	}
	OverheatLevel = 0.f;
	bCriticalOverheated = false;
	const APawn* Owner = GetOwnerCharacter();
	if (AMyPlayerController* Controller = Owner ? Cast<AMyPlayerController>(Owner->GetController()) : nullptr)
	{
		Controller->SetGamepadTriggerThreshold(true, false, RiflePrivate::TriggerThresholdStart, RiflePrivate::TriggerThresholdEnd, RiflePrivate::TriggerStrength);
	}
	OnCriticalOverheatFinished.Broadcast(this);
}

// ---- Laser ----

void ARifle::SetUpLaser()
{
	if (!bCanUseLaser)
	{
		return;
	}
	const AActor* LaserHolder = this;
	if (!WeaponMesh || !WeaponMesh->GetSkeletalMeshAsset())
	{
		LaserHolder = GetOwnerCharacter();
	}
	UNiagaraComponent* Laser = LaserHolder ? LaserHolder->FindComponentByClass<UNiagaraComponent>() : nullptr;
	// Stored even when null, so a laser found on an earlier carrier is not kept.
	LaserComponent = Laser;
	if (!Laser)
	{
		return;
	}
	Laser->ResetSystem();
	Laser->SetVisibility(bStartWithLaser);
}

void ARifle::ShowLaser(bool bShow, float Duration, AActor* Target)
{
	LaserTarget = Target;
	bLaserRequested = bShow;
	if (UNiagaraComponent* Laser = LaserComponent.Get())
	{
		Laser->SetVisibility(bShow);
	}
	UWorld* World = GetWorld();
	// A running timer is kept, not extended: shown for 3 s and asked again for 5 s one second
	// later, the laser still ends at second 3. A Duration of 0 or less starts no timer.
	if (bShow && Duration > 0.f && World && !World->GetTimerManager().IsTimerActive(LaserTimer))
	{
		World->GetTimerManager().SetTimer(LaserTimer, this, &ARifle::ClearLaser, Duration, false);
	}
}

void ARifle::ClearLaser()
{
	bLaserRequested = false;
	LaserTarget = nullptr;
	if (UNiagaraComponent* Laser = LaserComponent.Get())
	{
		Laser->SetVisibility(bStartWithLaser);
		Laser->SetVariableVec3(RiflePrivate::LaserTargetParameter, FVector::ZeroVector);
	}
	if (UWorld* World = GetWorld())
	{
		// Matters when this is called before the timer fires: left pending, it would cut short a
		// laser shown later.
		World->GetTimerManager().ClearTimer(LaserTimer);
	}
}

void ARifle::UpdateLaser()
{
	UNiagaraComponent* Laser = LaserComponent.Get();
	UWorld* World = GetWorld();
	if (!Laser || !World)
	{
		return;
	}
	const AActor* Target = LaserTarget.Get();
	if (bHasPerfectAim && Target)
	{
		// Aimed at the target itself: the effect follows the target's aim point.
		Laser->SetVariableVec3(RiflePrivate::LaserTargetParameter, Target->GetTargetLocation(GetOwnerCharacter()));
		Laser->SetVariableVec3(RiflePrivate::LaserEndOffsetParameter, FVector::ZeroVector);
		return;
	}
	// The second test lets go of a handle the world no longer knows, so a lost answer cannot stop
	// the laser for good.
	if (LaserTraceHandle.IsValid() && World->IsTraceHandleValid(LaserTraceHandle, false))
	{
		// One laser trace at a time; the next follows its answer.
		return;
	}
	// For a hit-scan rifle in a player's hands this is the eye point, so the laser ends on what
	// the player looks at, not on what lies before the barrel.
	const FVector Start = GetAimOrigin();
	const FVector End = Start + GetAimDirection() * double(LaserTraceDistance);
	FCollisionQueryParams Params(RiflePrivate::LaserTraceTag, false, this);
	LaserTraceDelegate.BindUObject(this, &ARifle::OnLaserTraceCompleted);
	LaserTraceHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params,
		FCollisionResponseParams::DefaultResponseParam, &LaserTraceDelegate);
}

void ARifle::OnLaserTraceCompleted(const FTraceHandle& Handle, FTraceDatum& Datum)
{
	// An answer to an older trace must not free the slot of a newer one, though its result is
	// still used below.
	if (Handle == LaserTraceHandle)
	{
		LaserTraceHandle.Invalidate();
	}
	if (Datum.OutHits.Num() == 0)
	{
		// Nothing in reach: the laser keeps the end it had.
		return;
	}
	const FHitResult& First = Datum.OutHits[0];
	// A blocking hit 1200 units away ends the laser there; a first hit that does not block lets it
	// run the full LaserTraceDistance.
	const double Length = First.bBlockingHit ? FVector::Dist(Datum.Start, First.Location) : double(LaserTraceDistance);
	if (UNiagaraComponent* Laser = LaserComponent.Get())
	{
		const FVector Direction = (Datum.End - Datum.Start).GetSafeNormal();
		Laser->SetVariableVec3(RiflePrivate::LaserEndParameter, Datum.Start + Direction * Length);
	}
}
