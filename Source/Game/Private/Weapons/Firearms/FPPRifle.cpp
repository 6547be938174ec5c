/*
 * Runs the player's firearm on top of the base rifle, whose steps it extends mostly by calling the
 * base version and then adding the player's part. The tick first settles whether the muzzle can be
 * seen from the eyes, and aim origin, aim direction and impact placement all depend on that flag.
 * A shot rolls its perk rounds, spawns projectiles, plays its effects and then takes a round from
 * the clip and the backpack. FPPWeaponConfig is shared by all of this and must be filled before
 * the base set-up reads it, and the player controller is followed through the owner pawn, since it
 * can arrive later than the rifle.
 */
#include "Weapons/Firearms/FPPRifle.h"

#include "AI/PawnFunctionLibrary.h"
#include "Camera/CameraShakeBase.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveFloat.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Materials/MaterialInstance.h"
#include "Math/RandomStream.h"
#include "Math/RotationMatrix.h"
#include "Online/GameStatistics.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/RifleConfigLookup.h"
#include "Weapons/Firearms/FPPRifleSkins.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace FPPRiflePrivate
{
constexpr float TriggerThresholdStart = 0.2f;
constexpr float TriggerThresholdEnd = 0.7f;
constexpr int32 TriggerStrength = 5;
const TCHAR* const SkinsContext = TEXT("AFPPRifle::CacheSkins");
}

AFPPRifle::AFPPRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// ---- Set-up ----

void AFPPRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!WeaponUpgradeComponent)
	{
		WeaponUpgradeComponent = FindComponentByClass<UWeaponUpgradeComponent>();
	}
	if (WeaponUpgradeComponent)
	{
		// The old binding goes first, so that repeated initialisation does not leave two handlers
		// for one chip.
		WeaponUpgradeComponent->OnChipApplied.RemoveAll(this);
		WeaponUpgradeComponent->OnChipApplied.AddUObject(this, &AFPPRifle::OnChipApplied);
	}
	// Done before the game-world test, so a rifle placed in an editor world also gets its skin;
	// the event bindings and progression data below are for game worlds only.
	CacheSkins();
	const UWorld* World = GetWorld();
	if (!World || !World->IsGameWorld())
	{
		return;
	}
	if (UMyGameInstance* Instance = Cast<UMyGameInstance>(World->GetGameInstance()))
	{
		Instance->OnWeaponSkinsChanged.AddUniqueDynamic(this, &AFPPRifle::CacheSkins);
		bSkinEventBound = true;
	}
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (WeaponUpgradeComponent && Progression)
	{
		WeaponUpgradeComponent->ApplyShootingMode(uint8(Progression->TovikSavedShootingType));
	}
	UpdateWeaponUpgradeData();
}

void AFPPRifle::SetWeaponConfig()
{
	const UDataTableStore* Store = RifleConfigLookup::FindStore(this);
	// Without a data store the values already on the actor stay in force, and the steps after this
	// block still run.
	if (Store)
	{
		RifleConfigLookup::FindRow(this, Store->FPPRifleSettings.Get(), Store->WeaponSettings.Get(), TEXT("AFPPRifle::SetWeaponConfig"), FPPWeaponConfig,
			[this](FFPPRifleParameters& Config)
			{
				// The generic row has no player part: the player defaults, and the shakes this
				// actor still carries from before the player table.
				Config.bMoreGoreOnHit = false;
				Config.WeaponSkinType = EWeaponSkinType::Pistol;
				Config.FireCameraShake = FireCameraShake;
				Config.AimingFireCameraShake = AimingFireCameraShake;
				Config.HUDShakeCurve = HUDShakeCurve;
			});
	}
	// The base works through GetWeaponConfig, which returns FPPWeaponConfig, so the row has to be
	// in place before this call. The upgrade data follows because it may change the clip size
	// taken from the row.
	Super::SetWeaponConfig();
	UpdateWeaponUpgradeData();
}

void AFPPRifle::UpdateWeaponUpgradeData()
{
	const UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (WeaponUpgradeComponent && Progression)
	{
		WeaponUpgradeComponent->SetUpgradeData(Progression->ActiveWeaponBoardUpgradeData);
	}
	// Runs even without an upgrade component or progression, so the clip is checked against the
	// freshly loaded row as well.
	NoReloadClipSizeChange();
}

void AFPPRifle::SetOwnerCharacter(APawn* InOwnerCharacter)
{
	if (APawn* Previous = GetOwnerCharacter())
	{
		// The previous holder must stop reporting its controller changes here, or the rifle would
		// go on listening to a pawn that no longer holds it.
		Previous->ReceiveControllerChangedDelegate.RemoveDynamic(this, &AFPPRifle::OnControllerAssigned);
	}
	Super::SetOwnerCharacter(InOwnerCharacter);
	// Cleared before the new holder is looked at, so a rifle without a holder, or with one not yet
	// possessed, never keeps the old player's controller.
	PlayerController.Reset();
	if (!InOwnerCharacter)
	{
		return;
	}
	if (AController* Controller = InOwnerCharacter->GetController())
	{
		PlayerController = Cast<AMyPlayerController>(Controller);
		return;
	}
	BindControllerChange();
}

void AFPPRifle::BindControllerChange()
{
	if (APawn* Owner = GetOwnerCharacter())
	{
		// The unique add makes repeated calls harmless, which matters because several paths
		// through the ownership code end here.
		Owner->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &AFPPRifle::OnControllerAssigned);
	}
}

void AFPPRifle::AssignWeaponComponent(UWeaponComponent* InWeaponComponent)
{
	Super::AssignWeaponComponent(InWeaponComponent);
	APawn* Owner = GetOwnerCharacter();
	if (Owner)
	{
		if (AMyPlayerController* Controller = Cast<AMyPlayerController>(Owner->GetController()))
		{
			PlayerController = Controller;
		}
		else
		{
			BindControllerChange();
		}
	}
	// These are cached for the spread and aim code, which runs often. Each may come out null, for
	// example for a holder without an aiming component, and the readers check for that.
	AimingComponent = Owner ? Owner->FindComponentByClass<UAimingComponent>() : nullptr;
	FPPMovement = Cast<UFPPMovementComponent>(OwnerMovement.Get());
	const USceneComponent* OwnerMesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	MeshRelativeRotation = OwnerMesh ? OwnerMesh->GetRelativeRotation() : FRotator::ZeroRotator;
}

void AFPPRifle::DetachFromOwner(const FDetachmentTransformRules& DetachmentRules)
{
	// A rifle put down still follows whoever takes its old holder over.
	BindControllerChange();
	// BindControllerChange works on the current owner, so it has to come before the base detaches
	// the rifle.
	Super::DetachFromOwner(DetachmentRules);
}

void AFPPRifle::OnControllerAssigned(APawn* Pawn, AController* /*OldController*/, AController* NewController)
{
	// The event can come from a pawn that is no longer the holder, and a pawn losing its
	// controller sends a null one. Both are ignored, so PlayerController keeps its last value when
	// the holder is merely unpossessed.
	if (!Pawn || !NewController || Pawn != GetOwnerCharacter())
	{
		return;
	}
	PlayerController = Cast<AMyPlayerController>(NewController);
	BindControllerChange();
}

void AFPPRifle::OnChipApplied(AChipItem* /*Chip*/, int32 /*Id*/)
{
	// A chip can change the clip size, but only a rifle that has an owner needs its loaded rounds
	// adjusted at once.
	if (IsValid(GetOwner()))
	{
		NoReloadClipSizeChange();
	}
}

// ---- Ammunition ----

UFPPHudWidget* AFPPRifle::GetPlayerHUD() const
{
	// Null for a holder that is not the player character or has no HUD widget yet, so callers test
	// the result each time.
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwnerCharacter());
	return Player ? Player->FPPHUDWidget.Get() : nullptr;
}

void AFPPRifle::RefreshHUDAmmo() const
{
	if (UFPPHudWidget* HUD = GetPlayerHUD())
	{
		HUD->RefreshAmmoCounters();
	}
}

void AFPPRifle::NoReloadClipSizeChange()
{
	const int32 ClipSize = GetAmmoPerClip();
	// Only a clip that became too small is cut down. With 12 rounds loaded and a new size of 8,
	// the test fails and the clip drops to 8; going from 8 to 12 returns here and leaves the 8
	// loaded rounds until a reload.
	if (ClipSize >= CurrentAmmoInClip && !CanOverheat())
	{
		return;
	}
	if (FPPWeaponConfig.bHasInfiniteAmmo)
	{
		CurrentAmmoInClip = ClipSize;
	}
	else
	{
		// The backpack's count includes the loaded rounds, since Shoot takes each fired round from
		// both. With 5 rounds left and a clip size of 8, the clip therefore holds 5.
		CurrentAmmoInClip = FMath::Min(GetAmmoInBackpack(), ClipSize);
		RefreshHUDAmmo();
	}
	if (CanOverheat())
	{
		// The heat goes on cooling while the rifle waits in the backpack.
		bPauseTickWhenInactive = false;
	}
}

void AFPPRifle::StartReload()
{
	if (CanOverheat())
	{
		// A rifle that overheats has no magazine to change: only the clip size is followed.
		NoReloadClipSizeChange();
		return;
	}
	// While the perk makes shots free the clip never empties, so there is nothing to reload.
	if (!bConsumesAmmo)
	{
		return;
	}
	Super::StartReload();
}

void AFPPRifle::OnMagazineInsert()
{
	Super::OnMagazineInsert();
	// The base has finished its part by now, so the counters show the state after the insert.
	RefreshHUDAmmo();
	if (UFPPHudWidget* HUD = GetPlayerHUD())
	{
		HUD->OnMagazineInserted();
	}
}

// ---- Trigger and firing loop ----

bool AFPPRifle::TryStartShooting()
{
	// The base result is not used: the notices below appear whether or not the base let the
	// shooting start.
	Super::TryStartShooting();
	UFPPHudWidget* HUD = GetPlayerHUD();
	if (HUD && CanOverheat() && bCriticalOverheated)
	{
		HUD->OverheatIconUpdate(true);
	}
	// Both counts must be empty. A dry clip with rounds in the backpack calls for a reload, not
	// for this notice.
	if (HUD && CurrentAmmoInClip <= 0 && GetAmmoInBackpack() <= 0)
	{
		HUD->ShowNoAmmoNotice();
	}
	return true;
}

void AFPPRifle::BeginShooting()
{
	// Marks the start of a new trigger pull, so that AddShotRecoil applies the first-shot
	// multiplier once; it clears the flag itself.
	bFirstRecoilShot = true;
	Super::BeginShooting();
}

void AFPPRifle::UpdateShooting(float DeltaTime)
{
	// The frame that uses the delay up does not shoot either, and its overshoot is not carried
	// over. A delay of 0.03 at 0.016 per frame goes to 0.014, then to -0.002, and the base update
	// runs on the third frame.
	if (ShootingDelay > 0.f)
	{
		ShootingDelay -= DeltaTime;
		return;
	}
	Super::UpdateShooting(DeltaTime);
	if (OverheatLevel >= 1.f)
	{
		if (UFPPHudWidget* HUD = GetPlayerHUD())
		{
			// The time shown is the wait before cooling starts plus the cooling itself: 1 second
			// and 3 seconds show as 4.
			HUD->ShowOverheatCooldown(FPPWeaponConfig.TimeToBeginCooldown + FPPWeaponConfig.TimeOfCooldownOverheated);
		}
	}
}

void AFPPRifle::Shoot()
{
	Super::Shoot();
	if (bConsumesAmmo)
	{
		// The clip goes down even with infinite ammunition, so such a rifle still has to reload;
		// only the backpack is spared.
		CurrentAmmoInClip -= 1;
		if (!FPPWeaponConfig.bHasInfiniteAmmo && !IsInfiniteAmmoEnabled(true))
		{
			if (UBackpack* Backpack = AmmoItem ? UBackpack::GetFromWorldContext(this) : nullptr)
			{
				Backpack->ConsumeItemsOfClass(AmmoItem.Get(), 1);
			}
		}
		else
		{
			// No item leaves the backpack on this path, so the counter is refreshed here directly.
			RefreshHUDAmmo();
		}
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->CountBulletShot(this, 1);
	}
}

void AFPPRifle::RestoreTriggerResistance()
{
	using namespace FPPRiflePrivate;
	// An empty rifle gets no resistance back, so the trigger stays slack until a shot is
	// available.
	if (AMyPlayerController* Controller = PlayerController.Get(); Controller && HasAmmoForShot())
	{
		Controller->SetGamepadTriggerThreshold(true, false, TriggerThresholdStart, TriggerThresholdEnd, TriggerStrength);
	}
}

// ---- Projectiles ----

UClass* AFPPRifle::GetProjectileClass() const
{
	// The answer depends on the roll ShootProjectile made for the current shot, so a call before
	// that roll still describes the previous one. A pellet class that is not a projectile counts
	// as none.
	if (bPelletRoundShot)
	{
		UClass* Pellet = FPPWeaponConfig.PelletProjectileClass.Get();
		return Pellet && Pellet->IsChildOf(AProjectile::StaticClass()) ? Pellet : nullptr;
	}
	return FPPWeaponConfig.ProjectileActorClass.Get();
}

void AFPPRifle::ShootProjectile(UClass* ProjectileClass)
{
	// The roll happens only when the perk is on; a chance of 0.25 turns about one shot in four
	// into a pellet round. It must come before GetProjectileClass, which reads the flag.
	bPelletRoundShot = bPelletRounds && FMath::FRand() < FPPWeaponConfig.ChanceOfSpawningPelletRound;
	// Decided again every shot: a later plain shot deals point damage again.
	FPPWeaponConfig.bUseRadialDamage = bExplosiveRounds && FMath::FRand() < FPPWeaponConfig.ChanceOfSpawningExplosiveRound;
	UClass* Class = GetProjectileClass();
	if (!bPelletRoundShot)
	{
		Super::ShootProjectile(ProjectileClass);
		return;
	}

	FVector Direction;
	// Taken once for the round, so all pellets scatter around the same centre line, which already
	// contains the rifle's own spread.
	CalculateShootDirection(Direction);
	const FVector Start = GetAimOrigin();
	FRandomStream Stream(FMath::Rand());
	const double HalfAngle = double(FPPWeaponConfig.PelletSpread) * UE_DOUBLE_PI / 180.0;
	const FVector Right = FRotationMatrix(Direction.Rotation()).GetScaledAxis(EAxis::Y);
	for (uint32 Pellet = 0; Pellet < FPPWeaponConfig.NumberOfPelletsToSpawn; ++Pellet)
	{
		FVector PelletDirection = Direction;
		// A zero spread sends every pellet straight along the centre line, and the test also keeps
		// Fmod from dividing by zero.
		if (HalfAngle > 0.0)
		{
			// The rifle's cone, with the pellet spread as its half-angle.
			const double U = Stream.GetFraction();
			const double V = Stream.GetFraction();
			// The arc cosine gives an angle from 0 to 180 degrees, and the remainder folds it into
			// the cone. With a spread of 4 degrees and V at 0.5 the angle is 90, which leaves a
			// tilt of 2 degrees.
			const double Phi = FMath::Fmod(FMath::Acos(2.0 * V - 1.0), HalfAngle);
			PelletDirection = PelletDirection.RotateAngleAxis(FMath::RadiansToDegrees(Phi), Right);
			// The tilt alone would always lie in one plane; turning the tilted vector around the
			// centre line spreads the pellets to all sides. U at 0.25 turns it by 90 degrees.
			PelletDirection = PelletDirection.RotateAngleAxis(360.0 * U, Direction.GetSafeNormal());
		}
		PelletDirection = PelletDirection.GetSafeNormal();
		bool bOptimised = false;
		FHitResult Hit;
		AProjectile* Projectile = SpawnRifleProjectile(false, Class, Start, PelletDirection, bOptimised, Hit, bMuzzleVisibleFromCamera);
		if (Projectile)
		{
			// The pellets leave together: one does not block the way of the next.
			RoundProjectiles.Add(Projectile);
		}
		// An optimised shot has no projectile actor but did leave the barrel, so it gets its
		// effects like a spawned one.
		if (Projectile || bOptimised)
		{
			PlayShotEffects(Start + PelletDirection * double(FPPWeaponConfig.WeaponRange), bOptimised);
			// One HUD shake for the whole round.
			bAllowHUDShake = false;
		}
		else if (Hit.bBlockingHit)
		{
			OnProjectileSpawnBlocked(Hit, Class, false, false);
		}
	}
	// Both are state of this round only. The HUD shake must be allowed again for the next shot,
	// and the projectile list must not carry old pellets into it.
	bAllowHUDShake = true;
	RoundProjectiles.Reset();
}

float AFPPRifle::GetProjectileLength(const AProjectile* DefaultProjectile) const
{
	// With the muzzle hidden, GetAimOrigin can place the start on the surface the player looks at,
	// so no projectile length is counted from there.
	return bMuzzleVisibleFromCamera ? Super::GetProjectileLength(DefaultProjectile) : 0.f;
}

void AFPPRifle::OnProjectileSpawnBlocked(const FHitResult& Hit, UClass* /*ProjectileClass*/, bool bFakeShot, bool /*bOptimised*/)
{
	PlayShotEffects(Hit.ImpactPoint, false);
	// The projectile's own impact would have shown here; the rifle's impact actor stands in.
	AHitEffect* Impact = FEffectsPool::SpawnHitEffect(ImpactTemplate.Get(), Hit.ImpactPoint, Hit.ImpactNormal.Rotation(), Hit, FActorSpawnParameters(),
		GetWorld());
	// Without an impact actor the shot has still had its muzzle and camera effects, but no impact
	// damage is set up.
	if (!Impact)
	{
		return;
	}
	// A pooled impact may carry an earlier round's damage: set it either way.
	Impact->bUseRadialDamage = FPPWeaponConfig.bUseRadialDamage;
	if (FPPWeaponConfig.bUseRadialDamage)
	{
		Impact->DamageType = FPPWeaponConfig.DamageType;
		Impact->RadialDamageParams = FPPWeaponConfig.RadialDamageParams;
		Impact->RadialDamageParams.BaseDamage = GetRadialDamage();
	}
	const APawn* Owner = GetOwnerCharacter();
	// Comes last, because the damage settings above have to be on the impact before it is started.
	Impact->InitImpact(Hit, bFakeShot, this, Owner ? Owner->GetController() : nullptr);
}

void AFPPRifle::SpawnImpactEffect(const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters,
	bool bExtra)
{
	const AMyPlayerController* Controller = PlayerController.Get();
	if (!bMuzzleVisibleFromCamera && Controller && Controller->Closest.bBlockingHit)
	{
		// The shot started at the look-at hit: the impact shows where the player sees it.
		const FHitResult& Seen = Controller->Closest;
		FEffectsPool::SpawnHitEffect(ImpactTemplate.Get(), Seen.ImpactPoint, Seen.ImpactNormal.Rotation(), Seen, SpawnParameters, GetWorld());
	}
	else
	{
		Super::SpawnImpactEffect(Location, Rotation, Hit, SpawnParameters, bExtra);
	}
	UClass* Extra = AdditionalEffectOnImpactTemplate.Get();
	// The template accepts any actor class, so the class is checked before the effects pool gets
	// it. The extra effect uses the location passed in, even when the main impact was moved to the
	// seen hit.
	if (bExtra && Extra && Extra->IsChildOf(AHitEffect::StaticClass()))
	{
		FEffectsPool::SpawnHitEffect(Extra, Location, Rotation, Hit, SpawnParameters, GetWorld());
	}
}

// ---- Aim ----

void AFPPRifle::Tick(float DeltaSeconds)
{
	// Comes before the base tick, so that whatever fires or aims during it uses this frame's
	// answer and not the last one.
	RefreshMuzzleVisibility();
	Super::Tick(DeltaSeconds);
}

void AFPPRifle::RefreshMuzzleVisibility()
{
	const AMyPlayerController* Controller = PlayerController.Get();
	UWorld* World = GetWorld();
	if (!Controller || !World)
	{
		// With no player camera to compare with, the muzzle counts as visible, which leaves the
		// base rifle's rules for origin and impact in force.
		bMuzzleVisibleFromCamera = true;
		return;
	}
	FVector EyeLocation;
	FRotator EyeRotation;
	Controller->GetPlayerViewPoint(EyeLocation, EyeRotation);
	FCollisionQueryParams Params(TEXT("MuzzleVisibleFromEyes"), false, this);
	Params.AddIgnoredActor(GetOwnerCharacter());
	FHitResult Hit;
	// The trace runs from the muzzle back to the eyes, and any blocking hit between them means
	// hidden. The rifle and its holder are ignored, as they would otherwise block their own line.
	bMuzzleVisibleFromCamera = !World->LineTraceSingleByChannel(Hit, GetMuzzleLocation(), EyeLocation, ECC_Visibility, Params);
}

FVector AFPPRifle::GetAimOrigin() const
{
	const AMyPlayerController* Controller = PlayerController.Get();
	// A hidden muzzle alone is not enough: without a look-at hit there is no point to start from,
	// and the base origin is used.
	if (!bMuzzleVisibleFromCamera && Controller && Controller->Closest.bBlockingHit)
	{
		return Controller->Closest.ImpactPoint;
	}
	return Super::GetAimOrigin();
}

FVector AFPPRifle::GetAimDirection() const
{
	const AMyPlayerController* Controller = PlayerController.Get();
	const bool bFlies = FPPWeaponConfig.ShootingMethodEnum == EShootingMethod::VE_Projectile || IsUsingProjectiles();
	// Shots that do not fly, and holders without a player controller, keep the base direction.
	if (!bFlies || !Controller)
	{
		return Super::GetAimDirection();
	}
	// Projectiles fly to what the player looks at.
	const bool bUseHit = bMuzzleVisibleFromCamera && Controller->FromEyeWeaponTraceResults.Num() > 0 && Controller->Closest.bBlockingHit;
	// With a hidden muzzle the origin is itself the look-at hit, so aiming at that hit would give
	// a vector of almost no length. The far end of the trace is used then, as it is when nothing
	// was hit.
	const FVector Target = bUseHit ? FVector(Controller->Closest.Location) : Controller->WeaponTraceEnd;
	FVector Direction = Target - GetAimOrigin();
	if (FPPWeaponConfig.bUseAimingOffset)
	{
		// Added before normalising, so the offset is a distance and not an angle. A sideways
		// offset of 10 turns the shot by about 5.7 degrees for a target 100 away, but by only 0.6
		// degrees at 1000.
		Direction += (Controller->GetControlRotation() + MeshRelativeRotation).RotateVector(FPPWeaponConfig.AimingOffset);
	}
	// A vector this short has no usable direction and is returned as it is, so callers can receive
	// one that is nearly zero.
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	return Direction;
}

// ---- Shot effects ----

void AFPPRifle::PlayShotEffects(const FVector& EndPoint, bool bOptimised)
{
	// The base effects play for any holder; everything after the controller check belongs to the
	// player's own screen. In a pellet round this runs for each pellet that leaves, so
	// bAllowHUDShake is what keeps the HUD to one shake.
	Super::PlayShotEffects(EndPoint, bOptimised);
	AMyPlayerController* Controller = PlayerController.Get();
	if (!Controller)
	{
		return;
	}
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwnerCharacter());
	float Scale = Player ? Player->PlayerCameraShakeScale : 1.f;
	if (bScaleCameraShake)
	{
		// The perk's factor multiplies the character's own shake scale: 0.5 with an aiming
		// multiplier of 0.6 gives 0.3. Without the perk the character's scale is used alone.
		Scale *= bIsAiming ? FPPWeaponConfig.AimingCameraShakeScaleMultiplier : FPPWeaponConfig.ShootingCameraShakeScaleMultiplier;
	}
	UClass* Shake = (bIsAiming ? FPPWeaponConfig.AimingFireCameraShake : FPPWeaponConfig.FireCameraShake).Get();
	if (Shake && Shake->IsChildOf(UCameraShakeBase::StaticClass()))
	{
		Controller->ClientStartCameraShake(Shake, Scale);
	}
	AddShotRecoil();
	if (FPPWeaponConfig.HUDShakeCurve && bAllowHUDShake)
	{
		if (UFPPHudWidget* HUD = GetPlayerHUD())
		{
			HUD->PlayHUDShake(FPPWeaponConfig.HUDShakeCurve);
		}
	}
}

void AFPPRifle::AddShotRecoil()
{
	// The kick is the camera's: only the player's own view gets it.
	const AMyPlayerController* Controller = PlayerController.Get();
	APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	if (!Camera || !FPPWeaponConfig.bUseRecoil)
	{
		return;
	}
	URecoilCameraModifier* Recoil = Cast<URecoilCameraModifier>(Camera->FindCameraModifierByClass(URecoilCameraModifier::StaticClass()));
	if (!Recoil)
	{
		return;
	}
	// A steadier rifle (the spread stat) kicks less.
	const float B = FMath::Max(1.f - GetUpgradeStat(EWeaponUpgradeChipStatType::WeaponSpread), 0.f);
	const float Multiplier = bFirstRecoilShot ? FPPWeaponConfig.FirstShotRecoilMultiplier : 1.f;
	// Cleared only once a recoil modifier was found, so an early return above does not use up the
	// first-shot kick.
	bFirstRecoilShot = false;
	// The steadiness factor scales the angles and the centring speed but not the recoil time. A
	// spread stat of 0.2 gives 0.8, so a pitch range of 1 to 2 becomes 0.8 to 1.6; a stat of 1 or
	// more removes the kick.
	Recoil->AddRecoil(B * FPPWeaponConfig.RecoilPitchMin, B * FPPWeaponConfig.RecoilPitchMax, B * FPPWeaponConfig.RecoilYawMin, B * FPPWeaponConfig.RecoilYawMax,
		Multiplier, FPPWeaponConfig.RecoilTime, B * FPPWeaponConfig.RecoilCentreSpeed);
}

// ---- Spread ----

void AFPPRifle::UpdateSpread(float DeltaTime)
{
	Super::UpdateSpread(DeltaTime);
	if (const UAimingComponent* Aiming = AimingComponent.Get())
	{
		// Blends by how far the aim has come: a spread of 2 with a multiplier of 0.5 is 1.5
		// halfway into the aim and 1 when fully aimed.
		CurrentSpread = FMath::Lerp(CurrentSpread, CurrentSpread * FPPWeaponConfig.SpreadAimingMultiplier, Aiming->GetAimProgress());
	}
	if (const UFPPMovementComponent* Movement = FPPMovement.Get(); Movement && Movement->IsExhausted())
	{
		CurrentSpread *= Movement->SpreadMultiplierWhileExhausted;
	}
	// The limit comes last, so exhaustion cannot push the spread past SpreadClamp.
	CurrentSpread = FMath::Clamp(CurrentSpread, 0.f, FPPWeaponConfig.SpreadClamp);
}

void AFPPRifle::UpdateMoveSpread(float DeltaTime, float MaxIncrease)
{
	const UFPPMovementComponent* Movement = FPPMovement.Get();
	const UWorld* World = GetWorld();
	if (Movement && World)
	{
		const float Now = float(World->GetTimeSeconds());
		const UCurveFloat* Curve = nullptr;
		float Time = 0.f;
		// The first state that is active and has a curve wins, in the order crouching, standing
		// up, jumping, falling. A state without a curve falls through to the next test.
		if (Movement->bCrouchBlending && FPPWeaponConfig.CrouchingSpreadCurve)
		{
			Curve = FPPWeaponConfig.CrouchingSpreadCurve;
			Time = Movement->GetCrouchTransitionTime();
		}
		else if (Movement->bUncrouchBlending && FPPWeaponConfig.UnCrouchingSpreadCurve)
		{
			Curve = FPPWeaponConfig.UnCrouchingSpreadCurve;
			Time = Movement->GetCrouchTransitionTime();
		}
		else if (Movement->IsJumping() && FPPWeaponConfig.JumpingSpreadCurve)
		{
			Curve = FPPWeaponConfig.JumpingSpreadCurve;
			Time = Now - Movement->JumpStartTime;
		}
		else if (Movement->IsFallingFromHeight() && FPPWeaponConfig.FallingSpreadCurve)
		{
			Curve = FPPWeaponConfig.FallingSpreadCurve;
			Time = Now - Movement->FallStartTime;
		}
		const float Value = Curve ? Curve->GetFloatValue(Time) : 0.f;
		// Zero stands for no curve or a curve with nothing to add at this time; the base movement
		// spread then takes over. Any other value replaces MoveSpread at once, without easing or
		// the MaxIncrease limit.
		if (Value != 0.f)
		{
			MoveSpread = Value;
			return;
		}
	}
	Super::UpdateMoveSpread(DeltaTime, MaxIncrease);
}

// ---- Heat ----

void AFPPRifle::UpdateOverheat(float DeltaTime)
{
	Super::UpdateOverheat(DeltaTime);
	// The rest concerns only a rifle that has cooled down completely; a warm one still needs its
	// updates.
	if (OverheatLevel > 0.f)
	{
		return;
	}
	UFPPWeaponComponent* Holder = Cast<UFPPWeaponComponent>(GetOwnerWeaponComponent());
	if (!Holder || Holder->GetCurrentWeapon() != this)
	{
		return;
	}
	const EWeaponEquipState State = Holder->GetWeaponEquipState();
	// The rifle is current but not in hand, so it waits for the equip event. The unique add keeps
	// this to one binding however often the update comes through.
	if (State != EWeaponEquipState::Equipped && State != EWeaponEquipState::Equipping)
	{
		Holder->OnFPPWeaponEquipStateChanged.AddUniqueDynamic(this, &AFPPRifle::ResetOverheatTick);
	}
}

void AFPPRifle::ResetOverheatTick(EWeaponEquipState NewState)
{
	UFPPWeaponComponent* Holder = Cast<UFPPWeaponComponent>(GetOwnerWeaponComponent());
	// Other state changes leave the binding in place, so passing through Equipping does not lose
	// the later Equipped event.
	if (!Holder || Holder->GetCurrentWeapon() != this || NewState != EWeaponEquipState::Equipped)
	{
		return;
	}
	Holder->OnFPPWeaponEquipStateChanged.RemoveDynamic(this, &AFPPRifle::ResetOverheatTick);
	SetActorTickEnabled(true);
}

// ---- Burst mode ----

void AFPPRifle::SetBurstModeActive(bool bActive)
{
	bBurstModeActive = bActive;
	if (bActive)
	{
		// bBurstModeActive must already be set, because RecomputeBurstTime gives 0 while it is
		// false. The current type is saved before the switch, so that turning the mode off can
		// restore it.
		RecomputeBurstTime();
		SavedShootingType = FPPWeaponConfig.ShootingTypeEnum;
		SetShootingType(EShootingType::VE_BurstTime);
	}
	else
	{
		BurstTime = 0.f;
		SetShootingType(SavedShootingType);
	}
	OnBurstModeActivated.Broadcast(bActive);
}

void AFPPRifle::RecomputeBurstTime()
{
	const float RateOfFire = float(FPPWeaponConfig.RateOfFire);
	// BulletsInBurst shots at RateOfFire per minute: 3 bullets at 600 last 0.3 seconds. The result
	// is 0 with the mode off or without a rate.
	BurstTime = bBurstModeActive && RateOfFire > 0.f ? float(FPPWeaponConfig.BulletsInBurst) * 60.f / RateOfFire : 0.f;
}

void AFPPRifle::SetShootingType(EShootingType Type)
{
	Super::SetShootingType(Type);
	if (UFPPHudWidget* HUD = GetPlayerHUD())
	{
		HUD->RefreshShootingTypeIcon(Type);
		HUD->UpdateFireModeIconPrompt();
	}
}

// ---- Skins ----

void AFPPRifle::CacheSkins()
{
	const UDataTable* Table = FPPWeaponConfig.WeaponSkins;
	if (!Table)
	{
		return;
	}
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	const bool bPistol = FPPWeaponConfig.WeaponSkinType == EWeaponSkinType::Pistol;
	int32 Selected = 0;
	if (Settings)
	{
		Selected = bPistol ? Settings->GetPistolSelectedSkin() : Settings->GetCryoSelectedSkin();
		if (bPistol)
		{
			// The list of names is rebuilt from the start on each run, since this function runs
			// again at every skin change and would otherwise add the names twice.
			Settings->ClearPistolSkinRowNames();
		}
	}
	const UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	const bool bGameFinished = Progression && Progression->bGameFinished;
	TArray<FFPPRifleSkins*> Rows;
	Table->GetAllRows<FFPPRifleSkins>(FPPRiflePrivate::SkinsContext, Rows);
	TArray<const FFPPRifleSkins*> Available;
	for (const FFPPRifleSkins* Row : Rows)
	{
		// Reward skins are left out until the game is finished, from the name list as well as from
		// the choice, so both keep the same order.
		if (!Row || (Row->bFinishGameReward && !bGameFinished))
		{
			continue;
		}
		Available.Add(Row);
		if (bPistol && Settings)
		{
			Settings->AddPistolSkinRowName(FName(*Row->SkinName.ToString()));
		}
	}
	if (Available.IsEmpty())
	{
		return;
	}
	// The selected number counts within the available skins, not within the table rows. With rows
	// A, B and C and B still locked, 1 means C; a number out of range falls back to the first
	// skin.
	const FFPPRifleSkins* Skin = Available.IsValidIndex(Selected) ? Available[Selected] : Available[0];
	USkeletalMesh* Mesh = Skin->WeaponSkeletalMesh.LoadSynchronous();
	UMaterialInstance* Material = Skin->WeaponMaterialInstancePanini.LoadSynchronous();
	// Mesh and material go on together or not at all, so a failed load leaves the current look
	// complete.
	if (!Mesh || !Material || !WeaponMesh)
	{
		return;
	}
	WeaponMesh->SetSkeletalMesh(Mesh);
	WeaponMesh->SetMaterial(0, Material);
	// Sent only after both are on the weapon, so listeners find the new skin in place.
	OnSkinRefreshRequested.Broadcast();
}

// ---- Small operations ----

void AFPPRifle::OnShootAnimationRestart()
{
	// A rifle at rest ignores the restart, so a replayed animation cannot open fire by itself.
	if (IsShooting())
	{
		StartShooting();
	}
}
