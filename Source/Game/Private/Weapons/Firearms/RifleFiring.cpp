/*
 * Drives a rifle through idle, warm-up and shooting on one clock, ShootingCounterTicks, which Tick
 * advances and UpdateShooting compares with the time the next shot is due. A start request goes
 * through TryStartShooting to BeginShooting; a stop request mostly just sets bStopRequested, which
 * the loop reads between shots before calling ActualStopShooting. Each shot takes a direction from
 * the spread cone, then either traces a line or launches a projectile. An asynchronous trace ends
 * in OnWeaponTraceDone, so its end point, direction and flags wait in members until then. Spread
 * is updated after the shots, so a shot uses the cone of the tick before.
 */
#include "Weapons/Firearms/Rifle.h"

// The rifle's firing cycle: starting and ending a shooting sequence, the warm-up, the shots the
// tick schedules at the rate of fire, hit-scan traces and pooled projectiles, the spread cone, and
// the effects and noise of a shot.

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Math/RandomStream.h"
#include "Math/RotationMatrix.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Projectiles/ProjectilePool.h"

namespace RifleFiringPrivate
{
// Section names the montages must contain for the jumps below to take effect; the weapon mesh's
// montage is checked for them first, the pawn's is not.
const FName LoopSection(TEXT("loop"));
const FName EndSection(TEXT("end"));
const FName FirstShootSection(TEXT("FirstShoot"));
// Parameter names the trail and muzzle effects must expose to receive the shot's end point.
const FName TrailBeamEnd(TEXT("ShockBeamEnd"));
const FName MuzzleBeamEnd(TEXT("BeamEnd"));
// The query tags of the weapon trace and of the projectile's spawn check.
const FName WeaponTraceTag(TEXT("WeaponTrace"));
const FName ProjectileSpawnCheckTag(TEXT("ProjectileSpawnCheck"));
// The project's third trace channel, value 16.
constexpr ECollisionChannel WeaponTraceChannel = ECC_GameTraceChannel3;

// Seconds between two shots at that many a minute; a rate of 0 or less never shoots again.
float ShotInterval(float ShotsPerMinute)
{
	// For example, 600 shots a minute give 0.1 seconds. The huge value for a rate of 0 or less
	// also avoids the division by zero; the shot already due at time 0 can still leave.
	return ShotsPerMinute > 0.f ? 60.f / ShotsPerMinute : TNumericLimits<float>::Max();
}

bool IsMontageOf(const UAnimMontage* Montage, const FWeaponAnim& Animation)
{
	// Without the null test, a missing montage would match an animation whose 1P or 3P slot is
	// unset.
	return Montage && (Montage == Animation.Pawn1P || Montage == Animation.Pawn3P);
}
}

// ---- Trigger ----

void ARifle::StartShooting_Implementation()
{
	if (ShootingState == ERifleShootingState::FakeShooting)
	{
		// Scripted fire owns the rifle meanwhile.
		return;
	}
	const FRifleParameters& Config = GetWeaponConfig();
	switch (ShootingState)
	{
	case ERifleShootingState::Idle:
		TryStartShooting();
		break;
	case ERifleShootingState::Shooting:
	{
		bStopRequested = false;
		// In slow motion the immediate restart is off, and a new pull has to wait until the next
		// shot is due.
		const bool bAtOnce = UGameplayStatics::GetGlobalTimeDilation(this) >= 1.f && bCanShootImmediately;
		if ((bAtOnce || ShootingCounterTicks > NextShotTime) && CurrentAmmoInClip >= Config.AmmoPerShot && OverheatLevel != 1.f
			&& !bCriticalOverheated && !bBurstDelayActive)
		{
			BeginShooting();
		}
		break;
	}
	case ERifleShootingState::Reloading:
		// The sequence resumes once the reload is done.
		bStopRequested = false;
		break;
	// A pull during any other state, the warm-up included, changes no state, but the single-shot
	// flags below are still cleared.
	default:
		break;
	}
	bSingleShotRequested = false;
	bSingleShotFired = false;
}

// Gate for a start from idle: it needs ammunition for one shot, a rifle that is not overheated and
// no running burst delay. On refusal it returns false and leaves the state as it was.
bool ARifle::TryStartShooting()
{
	const FRifleParameters& Config = GetWeaponConfig();
	if (CurrentAmmoInClip < Config.AmmoPerShot)
	{
		return false;
	}
	// Burst rifles must rest longer than GetIdleTime between sequences. With an idle time of 0.5,
	// 0.3 seconds since the last shot is refused and 0.6 accepted; a negative time counts as no
	// rest being due.
	if (Config.ShootingTypeEnum == EShootingType::VE_BurstTime && !(TimeSinceShootingEnded > GetIdleTime() || TimeSinceShootingEnded < 0.f))
	{
		return false;
	}
	if (OverheatLevel == 1.f || bCriticalOverheated || bBurstDelayActive)
	{
		return false;
	}
	BeginShooting();
	return true;
}

// Does the base class's start and the animation work, but leaves ShootingState and the shot
// schedule alone. That lets OnShootMontageEnded call it again in the middle of a sequence without
// restarting the clock.
void ARifle::PlayStartOfShootingEffects()
{
	Super::StartShooting_Implementation();
	// The count is taken before the shot, so 1 means the last round is about to leave.
	if (CurrentAmmoInClip == 1 && WeaponEmptyAnim)
	{
		PlayWeaponMeshAnimation(WeaponEmptyAnim, false, 1.f);
	}
	if (GetWeaponConfig().ShootingTypeEnum != EShootingType::VE_Manual)
	{
		return;
	}
	JumpShootMontageSection(RifleFiringPrivate::LoopSection, RifleFiringPrivate::EndSection);
	UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwnerCharacter());
	UAnimMontage* Current = AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr;
	if (RifleFiringPrivate::IsMontageOf(Current, ShootAnim) || RifleFiringPrivate::IsMontageOf(Current, ShootWhileAimingAnim))
	{
		// One shot: the montage goes from its first shot straight to its end, whose end stops it.
		AnimInstance->Montage_SetNextSection(RifleFiringPrivate::FirstShootSection, RifleFiringPrivate::EndSection, Current);
		// The unique form keeps a repeated start from binding the handler twice;
		// StopShootingForManualShooting removes it again.
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &ARifle::StopShootingForManualShooting);
		bManualMontageBound = true;
	}
}

// Opens a sequence without checking anything itself; the callers have tested ammunition, heat and
// burst delay. It rewinds both shot schedules, then enters Shooting directly or by way of
// WarmingUp.
void ARifle::BeginShooting()
{
	PlayStartOfShootingEffects();
	const FRifleParameters& Config = GetWeaponConfig();
	// When the flag is off, progress left from an abandoned warm-up counts. With a WarmUpTime of 1
	// second and 0.4 left on the counter, 0.6 more seconds are enough.
	if (bDropWarmingUpInstantly)
	{
		ShootingCounterTicks = 0.f;
	}
	// A due time of 0 lets the first shot leave on the first shooting tick, as soon as the counter
	// rises above 0.
	NextShotTime = 0.f;
	NextFakeShotTime = 0.f;
	if (Config.WarmUpTime <= 0.f)
	{
		ShootingState = ERifleShootingState::Shooting;
		OnShootingStarted();
		OnShootingStateChanged.Broadcast(true);
	}
	else
	{
		ShootingState = ERifleShootingState::WarmingUp;
		PlayWeaponAnimation(WarmUpAnim, 1.f, false);
		OnWarmingUp();
	}
	bStopRequested = false;
	bFirstShotOfSequence = true;
	if (UWeaponsSynchronizationComponent* Synchronizer = WeaponSynchronizer.Get())
	{
		Synchronizer->RegisterShootingWeapon(this);
	}
}

// Normally only leaves a request for UpdateShooting to act on between shots. The sequence is ended
// here only when bImmediately is set or a warm-up is dropped, and only if IsShooting still holds.
void ARifle::StopShooting_Implementation(bool bImmediately)
{
	bool bAtOnce = false;
	// Letting go during the warm-up always returns to Idle. With bDropWarmingUpInstantly the
	// counter is cleared as well; otherwise it keeps its value, and Tick counts it down and then
	// closes the sequence.
	if (ShootingState == ERifleShootingState::WarmingUp)
	{
		ShootingState = ERifleShootingState::Idle;
		if (bDropWarmingUpInstantly)
		{
			ResetShootingState();
			bAtOnce = true;
		}
	}
	if (!bAtOnce && !bImmediately)
	{
		// The firing loop finishes the sequence.
		bStopRequested = true;
		return;
	}
	if (IsShooting())
	{
		ActualStopShooting();
	}
	else
	{
		bStopRequested = true;
	}
}

// Closes a sequence: sends the montage to its end, stops the muzzle effect, tells the listeners
// and leaves the synchronizer that BeginShooting registered with. The state is reset here only
// when no bound shoot montage is left to play out.
void ARifle::ActualStopShooting()
{
	if (bShootMontageBound)
	{
		// The shoot montage plays out its end; the state resets once it is gone.
		if (GetOwnerCharacter() && !JumpShootMontageSection(RifleFiringPrivate::LoopSection, RifleFiringPrivate::EndSection))
		{
			ResetShootingState();
		}
	}
	else
	{
		ResetShootingState();
	}
	// A value of -1 means no countdown is running. Calling StopMuzzleEffects during a countdown
	// would destroy the lingering effect early.
	if (MuzzleDestroyTimer == -1.f)
	{
		StopMuzzleEffects();
	}
	OnShootingStopped();
	OnShootingStateChanged.Broadcast(false);
	if (UWeaponsSynchronizationComponent* Synchronizer = WeaponSynchronizer.Get())
	{
		Synchronizer->UnregisterShootingWeapon(this);
	}
	if (GetWeaponConfig().ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		// The next burst needs a new request.
		bStopRequested = true;
	}
}

// Clears the clock as well as the state. TimeSinceShootingEnded restarts at 0 and Tick raises it
// while idle, which is what the burst rest in TryStartShooting measures.
void ARifle::ResetShootingState()
{
	ShootingState = ERifleShootingState::Idle;
	TimeSinceShootingEnded = 0.f;
	ShootingCounterTicks = 0.f;
	Super::StopShooting_Implementation(false);
}

// Makes section To follow section From in the weapon mesh's montage and in the pawn's. The result
// speaks for the pawn alone: it is true only if the pawn is playing one of this rifle's shoot
// montages. With no active pawn montage the weapon mesh is left alone too.
bool ARifle::JumpShootMontageSection(FName From, FName To)
{
	APawn* Owner = GetOwnerCharacter();
	UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner);
	UAnimMontage* Current = AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr;
	if (!Current)
	{
		return false;
	}
	UAnimInstance* MeshInstance = WeaponMesh ? WeaponMesh->GetAnimInstance() : nullptr;
	if (MeshInstance && WeaponShootAnim && WeaponMesh->AnimationData.AnimToPlay == WeaponShootAnim && WeaponMesh->IsPlaying()
		&& WeaponShootAnim->IsValidSectionName(From) && WeaponShootAnim->IsValidSectionName(To))
	{
		MeshInstance->Montage_SetNextSection(From, To, WeaponShootAnim);
	}
	if (RifleFiringPrivate::IsMontageOf(Current, ShootAnim) || RifleFiringPrivate::IsMontageOf(Current, ShootWhileAimingAnim))
	{
		AnimInstance->Montage_SetNextSection(From, To, Current);
		return true;
	}
	return false;
}

void ARifle::StopShootingForManualShooting(UAnimMontage* /*Montage*/, bool bInterrupted)
{
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwnerCharacter()))
	{
		AnimInstance->OnMontageEnded.RemoveDynamic(this, &ARifle::StopShootingForManualShooting);
	}
	bManualMontageBound = false;
	// An interrupted montage asks for an immediate stop, while one that ran to its end only leaves
	// a stop request.
	StopShooting(bInterrupted);
}

void ARifle::OnShootMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	Super::StopShooting_Implementation(false);
	// While the trigger is still held and a shot is left in the clip, the animation starts over;
	// the shot schedule runs on regardless.
	if (!bStopRequested && HasAmmoForShot())
	{
		PlayStartOfShootingEffects();
	}
}

// ---- The state machine ----

void ARifle::Tick(float DeltaSeconds)
{
	// Kept for SpawnRifleProjectile, which uses it to carry a projectile along with the moving
	// owner.
	LastDeltaTime = DeltaSeconds;
	Super::Tick(DeltaSeconds);
	const FRifleParameters& Config = GetWeaponConfig();

	// Below 0 no countdown runs, and an effect still active on a rifle that is not shooting is
	// stopped. From 0 up, the value is the time the stopped effect has lingered.
	if (MuzzleDestroyTimer < 0.f)
	{
		if (!IsShooting() && MuzzleNSC && MuzzleNSC->IsActive())
		{
			StopMuzzleEffects();
		}
	}
	else
	{
		MuzzleDestroyTimer += DeltaSeconds;
		if (MuzzleDestroyTimer >= MuzzleDestroyDelay)
		{
			StopMuzzleEffects();
		}
	}

	switch (ShootingState)
	{
	case ERifleShootingState::Idle:
		TimeSinceShootingEnded += DeltaSeconds;
		if (!bDropWarmingUpInstantly && ShootingCounterTicks > 0.f)
		{
			// A warm-up let go of cools down as long as it warmed up.
			ShootingCounterTicks = FMath::Max(ShootingCounterTicks - DeltaSeconds, 0.f);
			if (ShootingCounterTicks == 0.f)
			{
				// The first call notifies the listeners but may leave the reset to a bound
				// montage; the second makes sure the clock and the idle time are reset anyway.
				ActualStopShooting();
				ResetShootingState();
			}
		}
		break;
	case ERifleShootingState::Shooting:
		UpdateShooting(DeltaSeconds);
		break;
	case ERifleShootingState::WarmingUp:
		ShootingCounterTicks += DeltaSeconds;
		// The counter changes meaning here, from warm-up progress to shooting time, so it has to
		// restart at 0. The first shot follows on the next tick.
		if (ShootingCounterTicks >= Config.WarmUpTime)
		{
			ShootingState = ERifleShootingState::Shooting;
			ShootingCounterTicks = 0.f;
			PlayWeaponAnimation(bIsAiming ? ShootWhileAimingAnim : ShootAnim, 1.f, false);
			OnShootingStarted();
			OnShootingStateChanged.Broadcast(true);
		}
		break;
	default:
		break;
	}

	UpdateOverheat(DeltaSeconds);
	// Runs after the state switch, so the kick of this tick's shots enters CurrentSpread now and
	// widens the cone from the next tick on.
	if (Config.bUseSpread)
	{
		UpdateSpread(DeltaSeconds);
	}
	if (bCanUseLaser && (bStartWithLaser || bLaserRequested))
	{
		UpdateLaser();
	}
}

// Fires all shots that came due since the last tick, deciding before each one whether the sequence
// ends or a reload cuts in. Both of those return early, skipping the fake shots and the heating
// below.
void ARifle::UpdateShooting(float DeltaTime)
{
	const FRifleParameters& Config = GetWeaponConfig();
	const float Interval = RifleFiringPrivate::ShotInterval(float(Config.RateOfFire));
	ShootingCounterTicks += DeltaTime;
	// Catches up after a long frame. With an interval of 0.1 and the counter at 0.25, shots due at
	// 0, 0.1 and 0.2 leave in one tick and the next is due at 0.3.
	while (ShootingCounterTicks > NextShotTime)
	{
		if (Config.ShootingTypeEnum == EShootingType::VE_BurstTime)
		{
			// Plain assignment, so the burst's length alone decides and a release of the trigger
			// in mid-burst is overwritten. With a burst time of 0.25 and an interval of 0.1, shots
			// leave at 0, 0.1 and 0.2, and the pass due at 0.3 ends the burst.
			bStopRequested = NextShotTime >= GetBurstTime();
		}
		// The first shot of a sequence always leaves, however short the pull.
		const bool bMayEnd = !bShouldShootAtLeastOneBulletPerShooting || NextShotTime > 0.f;
		// Manual fire asks to end on every pass. With bShouldShootAtLeastOneBulletPerShooting set
		// and 120 shots a minute, it shoots at 0 and ends once the counter passes 0.5.
		const bool bEnds = bStopRequested || Config.ShootingTypeEnum == EShootingType::VE_Manual || bSingleShotFired;
		if ((bMayEnd && bEnds) || !HasAmmoForShot())
		{
			// A finished single shot has no stop request of its own yet. Setting one here keeps
			// OnShootMontageEnded from starting the animation again.
			if (NextShotTime > 0.f && bSingleShotFired && !bStopRequested)
			{
				StopShooting(false);
			}
			ActualStopShooting();
			if (Config.ShootingTypeEnum == EShootingType::VE_BurstTime && Config.bDelayBetweenBursts)
			{
				StartBurstDelay();
			}
			if (bReloadRequested)
			{
				bReloadRequested = false;
				StartReload();
			}
			return;
		}
		// A reload requested in mid-sequence waits for this point, so it starts between two shots.
		// The flag is cleared first so that one request starts one reload.
		if (bReloadRequested)
		{
			bReloadRequested = false;
			StartReload();
			return;
		}
		// Moved on before the shot is taken. If the shot itself ends the sequence and the counter
		// is reset to 0, the loop condition then fails instead of firing again.
		NextShotTime += Interval;
		// Compares the whole elapsed time, not the time this shot was due, so all shots caught up
		// in one tick fall on the same side. A projectile rifle launches no real projectile in
		// this phase, yet the shot still counts and adds spread.
		if (NoDamageTime >= ShootingCounterTicks)
		{
			if (!IsUsingProjectiles())
			{
				// The opening of an AI burst: the trace goes out, but nothing shows or is hit.
				FVector Direction;
				CalculateShootDirection(Direction);
				const FVector Start = GetAimOrigin();
				bTraceShowsEffects = false;
				bTraceSkipsHit = true;
				TraceEnd = Start + Direction * double(Config.WeaponRange);
				TraceDirection = Direction;
				PerformWeaponTrace(Start, TraceEnd, true);
			}
		}
		else
		{
			Shoot();
		}
		++ShotsFired;
		const float Increase = bFirstShotOfSequence ? Config.FirstShotSpreadIncrease : Config.SpreadPerShotIncrease;
		bFirstShotOfSequence = false;
		// The upgrade lowers the ceiling, not the step: 0.25 leaves 75 percent of SpreadMaxBase,
		// and 1 or more leaves none.
		const float MaxShotSpread = FMath::Max(1.f - GetUpgradeStat(EWeaponUpgradeChipStatType::WeaponSpread), 0.f) * Config.SpreadMaxBase;
		// UpdateSpread takes one tick of recovery off later in the same tick, so it is added here
		// in advance. With a ceiling of 3, a spread of 2.8 and a step of 0.5, the value is capped
		// at 3 and is back at 3 after that recovery.
		ShotSpread = FMath::Min(MaxShotSpread, ShotSpread + Increase) + DeltaTime * Config.SpreadRecoverSpeed;
		if (bSingleShotRequested)
		{
			bSingleShotRequested = false;
			bSingleShotFired = true;
		}
	}

	// Fake projectiles follow their own rate on the same clock, independent of the real shots and
	// of NoDamageTime.
	if (IsUsingProjectiles())
	{
		const float FakeInterval = RifleFiringPrivate::ShotInterval(Config.FakeRateOfFire);
		while (ShootingCounterTicks > NextFakeShotTime)
		{
			FakeShoot();
			NextFakeShotTime += FakeInterval;
		}
	}

	// The state is checked again because a shot above may have ended the sequence.
	if (Config.bCanOverheat && OverheatLevel != 1.f && ShootingState == ERifleShootingState::Shooting)
	{
		const float ShotsToOverheat = GetShotsToOverheat();
		const float OverheatTime = Interval * ShotsToOverheat;
		// Heat grows with time, not per shot. At 0.1 seconds a shot and 30 shots to overheat, the
		// full level takes 3 seconds, so a tick of 0.03 adds 0.01.
		OverheatLevel += Config.bInstantlyOverheat || OverheatTime <= 0.f ? 1.f : DeltaTime / OverheatTime;
		if (OverheatLevel >= 1.f)
		{
			ReachCriticalOverheat();
		}
	}
}

// Raises the flag that makes StartShooting and TryStartShooting refuse a new sequence until
// OnBurstDelayFinished lowers it. A timer already running is kept, so the pause is not prolonged.
void ARifle::StartBurstDelay()
{
	const FRifleParameters& Config = GetWeaponConfig();
	bBurstDelayActive = true;
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (!Timers.IsTimerActive(BurstDelayTimer))
		{
			Timers.SetTimer(BurstDelayTimer, this, &ARifle::OnBurstDelayFinished, Config.DelayBetweenBursts, false);
		}
	}
	StopShooting(false);
}

void ARifle::OnBurstDelayFinished()
{
	bBurstDelayActive = false;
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

// ---- Shots ----

void ARifle::Shoot()
{
	// Chooses between trace and projectile by the configured method. OnShotTaken is broadcast
	// either way, even if no projectile could be launched.
	const FRifleParameters& Config = GetWeaponConfig();
	if (Config.ShootingMethodEnum == EShootingMethod::VE_Ray)
	{
		ShootRay();
	}
	else if (Config.ShootingMethodEnum == EShootingMethod::VE_Projectile)
	{
		UClass* Projectile = Config.ProjectileActorClass.Get();
		if (Projectile && Projectile->IsChildOf(AProjectile::StaticClass()))
		{
			ShootProjectile(Projectile);
		}
	}
	OnShotTaken.Broadcast();
}

void ARifle::ShootRay()
{
	FVector Direction;
	CalculateShootDirection(Direction);
	TraceShot(GetAimOrigin(), Direction, GetWeaponConfig().WeaponRange, true);
}

// Stores what the trace's completion needs before starting it, because OnWeaponTraceDone is handed
// only the trace data. With bAsync false the hit is handled before this returns.
void ARifle::TraceShot(const FVector& Start, const FVector& Direction, float Range, bool bAsync)
{
	bTraceShowsEffects = true;
	bTraceSkipsHit = false;
	TraceEnd = Start + Direction * double(Range);
	TraceDirection = Direction;
	PerformWeaponTrace(Start, TraceEnd, bAsync);
}

// Shared by the weapon trace and the spawn check, so both ignore the rifle and its carrier.
// Physical materials are filled into the hit only when asked for.
FCollisionQueryParams ARifle::MakeWeaponTraceParams(FName Tag) const
{
	FCollisionQueryParams Params(Tag, true, this);
	Params.AddIgnoredActor(GetOwnerCharacter());
	Params.bReturnPhysicalMaterial = true;
	return Params;
}

void ARifle::PerformWeaponTrace(const FVector& Start, const FVector& End, bool bAsync)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const FCollisionQueryParams Params = MakeWeaponTraceParams(RifleFiringPrivate::WeaponTraceTag);
	if (bAsync)
	{
		if (PendingTraceHandle.IsValid() && World->IsTraceHandleValid(PendingTraceHandle, false))
		{
			// One weapon trace at a time: shots fired meanwhile trace nothing.
			return;
		}
		PendingTraceHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, RifleFiringPrivate::WeaponTraceChannel, Params,
			FCollisionResponseParams::DefaultResponseParam, &WeaponTraceDelegate);
		return;
	}
	FHitResult Hit;
	World->LineTraceSingleByChannel(Hit, Start, End, RifleFiringPrivate::WeaponTraceChannel, Params);
	if (bTraceShowsEffects)
	{
		PlayShotEffects(Hit.bBlockingHit ? Hit.Location : TraceEnd, false);
	}
	if (!bTraceSkipsHit)
	{
		ProcessHit(Hit, TraceDirection, true, true, false, false);
		OnRayShot(Hit, TraceDirection);
	}
}

// Second half of an asynchronous shot, mirroring the synchronous end of PerformWeaponTrace.
// Results that are outdated, arrive after a stop request or belong to a weapon no longer in hand
// are dropped.
void ARifle::OnWeaponTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData)
{
	if (Handle != PendingTraceHandle || bStopRequested)
	{
		return;
	}
	if (const UWeaponComponent* Holder = GetOwnerWeaponComponent(); Holder && Holder->GetCurrentWeapon() != this)
	{
		return;
	}
	PendingTraceHandle.Invalidate();
	// A miss may bring no hit at all. The empty result then stands in, so the effects run to
	// TraceEnd and ProcessHit still receives a non-blocking hit.
	static const FHitResult NoHit;
	const FHitResult& Hit = TraceData.OutHits.Num() > 0 ? TraceData.OutHits[0] : NoHit;
	if (bTraceShowsEffects)
	{
		PlayShotEffects(Hit.bBlockingHit ? Hit.Location : TraceEnd, false);
	}
	if (!bTraceSkipsHit)
	{
		ProcessHit(Hit, TraceDirection, true, true, false, false);
		OnRayShot(Hit, TraceDirection);
	}
}

void ARifle::ShootProjectile(UClass* /*ProjectileClass*/)
{
	FVector Direction;
	CalculateShootDirection(Direction);
	const FVector Start = GetAimOrigin();
	UClass* Class = GetProjectileClass();
	bool bOptimised = false;
	FHitResult Hit;
	const AProjectile* Projectile = SpawnRifleProjectile(false, Class, Start, Direction, bOptimised, Hit, true);
	// The pool can return no projectile and still report the shot as optimised. Such a shot shows
	// its reduced effects; only a blocked muzzle goes to OnProjectileSpawnBlocked.
	if (Projectile || bOptimised)
	{
		PlayShotEffects(Start + Direction * double(GetWeaponConfig().WeaponRange), bOptimised);
	}
	else if (Hit.bBlockingHit)
	{
		OnProjectileSpawnBlocked(Hit, Class, false, false);
	}
}

void ARifle::FakeShoot()
{
	if (!IsUsingProjectiles())
	{
		return;
	}
	const FRifleParameters& Config = GetWeaponConfig();
	FVector Direction;
	CalculateShootDirection(Direction);
	const FVector Start = GetAimOrigin();
	bool bOptimised = false;
	FHitResult Hit;
	const AProjectile* Projectile = SpawnRifleProjectile(true, Config.FakeProjectileClass.Get(), Start, Direction, bOptimised, Hit, true);
	if (Projectile || bOptimised)
	{
		PlayShotEffects(Start + Direction * double(Config.WeaponRange), bOptimised);
	}
	else if (Hit.bBlockingHit)
	{
		OnProjectileSpawnBlocked(Hit, Config.ProjectileActorClass.Get(), true, false);
	}
}

// Checks the space ahead, takes a projectile from the pool and writes this rifle's settings into
// it. When the result is null, callers tell the cases apart by the outputs: a blocking OutHit
// means something was in the way, bOutOptimised that the pool handled the shot without an actor.
// Both outputs are cleared first.
AProjectile* ARifle::SpawnRifleProjectile(bool bFake, UClass* ProjectileClass, const FVector& Start, const FVector& Direction, bool& bOutOptimised,
	FHitResult& OutHit, bool bOffsetByLength)
{
	bOutOptimised = false;
	OutHit = FHitResult();
	UWorld* World = GetWorld();
	if (!World || !ProjectileClass)
	{
		return nullptr;
	}
	const FRotator Rotation = Direction.Rotation();
	const float Length = GetProjectileLength(Cast<AProjectile>(ProjectileClass->GetDefaultObject()));
	FVector SpawnPoint = bOffsetByLength ? Start + Direction * double(Length) : Start;
	if (const UCharacterMovementComponent* Movement = OwnerMovement.Get())
	{
		// Adds part of the owner's movement over one tick: at 600 units a second, a tick of 0.02
		// and a factor of 1, the point shifts by 12 units.
		SpawnPoint += Movement->Velocity * double(LastDeltaTime * VelocityImpactOnProjectileSpawningLocation);
	}
	if (!CheckProjectileSpawn(Start, Rotation, Length, OutHit))
	{
		return nullptr;
	}
	APawn* Owner = GetOwnerCharacter();
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	Parameters.Instigator = Owner;
	AProjectile* Projectile = FProjectilePool::Get().SpawnProjectile(ProjectileClass, SpawnPoint, Rotation, Parameters, World, World->GetTimeSeconds(),
		&bOutOptimised);
	if (!IsValid(Projectile))
	{
		return nullptr;
	}
	const FRifleParameters& Config = GetWeaponConfig();
	if (Owner)
	{
		// The ignore is set in both directions, since either body may be the one that moves into
		// the other.
		if (Projectile->UpdateComponent)
		{
			Projectile->UpdateComponent->IgnoreActorWhenMoving(Owner, true);
		}
		if (UPrimitiveComponent* OwnerRoot = Cast<UPrimitiveComponent>(Owner->GetRootComponent()))
		{
			OwnerRoot->IgnoreActorWhenMoving(Projectile, true);
		}
	}
	// Written for real and fake shots alike, so a projectile that is used again does not keep the
	// marking of its earlier shot.
	Projectile->bIsFakeShot = bFake;
	Projectile->SetReducedCollision(bFake);
	if (Config.DamageType)
	{
		Projectile->DamageTypeClass = Config.DamageType;
	}
	Projectile->Range = Config.WeaponRange;
	Projectile->bIsExplodingProjectile = Config.bUseRadialDamage;
	if (Config.bUseRadialDamage)
	{
		// The configured parameters are copied first and the base damage then replaced; in the
		// reverse order the copy would undo the computed damage.
		Projectile->DamageParams = Config.RadialDamageParams;
		Projectile->DamageParams.BaseDamage = GetRadialDamage();
	}
	else
	{
		Projectile->Damage = GetHitDamage(true);
	}
	Projectile->ApplyLifeSpan();
	OnProjectileShot(Projectile);
	OnProjectileSpawned.Broadcast(Projectile);
	return Projectile;
}

// Returns true when the way is free. It traces one projectile length ahead, and a blocking hit is
// left in OutHit for the caller.
bool ARifle::CheckProjectileSpawn(const FVector& Start, const FRotator& Rotation, float Length, FHitResult& OutHit) const
{
	const UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	// A small random jitter keeps the check from running exactly along a surface.
	FVector Jitter;
	// Draws points in a cube until one lies inside the unit sphere, which favours no direction.
	// Points very near the centre are rejected too, as they cannot be normalized reliably.
	do
	{
		Jitter = FVector(FMath::FRandRange(-1.0, 1.0), FMath::FRandRange(-1.0, 1.0), FMath::FRandRange(-1.0, 1.0));
	} while (Jitter.SizeSquared() < 0.0001 || Jitter.SizeSquared() > 1.0);
	Jitter.Normalize();
	const FVector Forward = Rotation.Vector();
	// Both vectors have length 1, so the start moves by at most 1 unit and never behind Start
	// along the aim.
	const FVector TraceStart = Start + (Jitter + Forward) * 0.5;
	const FVector TraceEndPoint = TraceStart + Forward * double(Length);
	FCollisionQueryParams Params = MakeWeaponTraceParams(RifleFiringPrivate::ProjectileSpawnCheckTag);
	// Projectiles of the same round leave from nearly the same place and would otherwise block one
	// another; those already gone are skipped.
	for (const TWeakObjectPtr<AActor>& Sibling : RoundProjectiles)
	{
		if (const AActor* Pellet = Sibling.Get())
		{
			Params.AddIgnoredActor(Pellet);
		}
	}
	return !World->LineTraceSingleByChannel(OutHit, TraceStart, TraceEndPoint, RifleFiringPrivate::WeaponTraceChannel, Params);
}

// ---- Spread ----

void ARifle::CalculateShootDirection(FVector& Direction) const
{
	Direction = GetAimDirection();
	if (!GetWeaponConfig().bUseSpread)
	{
		return;
	}
	// CurrentSpread is the full cone angle in degrees, and this is half of it in radians: a spread
	// of 4 gives 2 degrees, about 0.035.
	const double HalfAngle = double(CurrentSpread) * UE_DOUBLE_PI / 360.0;
	if (HalfAngle > 0.0)
	{
		const FRandomStream Stream(FMath::Rand());
		const double U = Stream.GetFraction();
		const double V = Stream.GetFraction();
		// The arccosine yields an angle from 0 to pi, and the remainder folds it below HalfAngle,
		// so the shot stays inside the cone. Theta then turns the tilted direction round the
		// original aim.
		const double Phi = FMath::Fmod(FMath::Acos(2.0 * V - 1.0), HalfAngle);
		const double Theta = 360.0 * U;
		const FVector Right = FRotationMatrix(Direction.Rotation()).GetScaledAxis(EAxis::Y);
		const FVector Axis = Direction;
		Direction = Direction.RotateAngleAxis(FMath::RadiansToDegrees(Phi), Right);
		Direction = Direction.RotateAngleAxis(Theta, Axis.GetSafeNormal());
	}
	Direction = Direction.GetSafeNormal();
}

void ARifle::UpdateSpread(float DeltaTime)
{
	const FRifleParameters& Config = GetWeaponConfig();
	// Recovery stops at 0, so a long pause cannot build up negative spread that would cancel later
	// shots.
	ShotSpread = FMath::Max(ShotSpread - DeltaTime * Config.SpreadRecoverSpeed, 0.f);
	UpdateTurnSpread(DeltaTime, Config.SpreadRotateMaxIncrease);
	UpdateMoveSpread(DeltaTime, Config.SpreadWalkMaxIncrease);
	CurrentSpread = MoveSpread + TurnSpread + GetWeaponStatSpread() + ShotSpread;
	if (const UCharacterMovementComponent* Movement = OwnerMovement.Get(); Movement && Movement->IsCrouching())
	{
		// Scales the whole sum, the weapon's own spread included, not just the part from movement.
		CurrentSpread *= Config.SpreadCrouchingMultiplier;
	}
}

// Sums the aim's turn over the last AimHistoryLength ticks, so spread from a quick turn fades as
// its entries drop out of the history.
void ARifle::UpdateTurnSpread(float /*DeltaTime*/, float MaxIncrease)
{
	const FVector AimDirection = GetAimDirection();
	// Rounding can push the dot product of two unit vectors slightly past 1, where the arccosine
	// is undefined.
	const float Angle = float(FMath::Acos(FMath::Clamp(FVector::DotProduct(AimDirection, LastAimDirection), -1.0, 1.0)));
	LastAimDirection = AimDirection;
	if (AimHistory.Num() >= AimHistoryLength)
	{
		AimHistory.RemoveAt(0);
	}
	AimHistory.Add(Angle);
	AimTurnSum = 0.f;
	for (const float Each : AimHistory)
	{
		AimTurnSum += Each;
	}
	// A summed turn of 1 radian gives 0.6 of MaxIncrease; the full value is reached at 5/3
	// radians, about 95 degrees.
	TurnSpread = FMath::Clamp(AimTurnSum * 3.f / 5.f, 0.f, 1.f) * MaxIncrease;
}

void ARifle::UpdateMoveSpread(float /*DeltaTime*/, float MaxIncrease)
{
	const UCharacterMovementComponent* Movement = OwnerMovement.Get();
	const double MaxWalk = Movement ? double(Movement->MaxWalkSpeed) : 0.0;
	// Grows with the square of the speed: half of MaxWalkSpeed gives a quarter of MaxIncrease.
	// There is no upper limit, so moving faster than MaxWalkSpeed, falling included, exceeds
	// MaxIncrease.
	MoveSpread = MaxWalk > 0.0 ? float(Movement->Velocity.SizeSquared() / (MaxWalk * MaxWalk)) * MaxIncrease : 0.f;
}

// ---- Shot effects ----

namespace RifleFiringPrivate
{
// The mesh the effects are attached to: the weapon's while it shows, else the carrier's main mesh.
USkeletalMeshComponent* EffectsMesh(const ARifle& Rifle)
{
	USkeletalMeshComponent* Mesh = Rifle.WeaponMesh;
	if (Mesh && Mesh->IsVisible() && !Rifle.IsHidden())
	{
		return Mesh;
	}
	USkeletalMeshComponent* OwnerMesh = UPawnFunctionLibrary::GetMainMesh(Rifle.GetOwnerCharacter());
	return OwnerMesh ? OwnerMesh : Mesh;
}
}

// A rifle without an owner may be heard. A carried one may only if its owner has an activation
// component that reports it active; an owner without the component stays silent.
bool ARifle::MayOwnerMakeNoise() const
{
	const APawn* Owner = GetOwnerCharacter();
	if (!Owner)
	{
		return true;
	}
	const UGameplayActivationComponent* Activation = OwnerActivationCache.Get(Owner, [](const AActor& Carrier)
	{
		return GetComponentByNameOrClass<UGameplayActivationComponent>(&Carrier);
	});
	return Activation && Activation->IsOwnerActive();
}

void ARifle::MakeRifleNoise(float Loudness, const FVector& Location)
{
	if (!MayOwnerMakeNoise())
	{
		return;
	}
	APawn* Owner = GetOwnerCharacter();
	UPawnFunctionLibrary::MakeNoise(this, Loudness, Owner, Owner ? Location : FVector::ZeroVector, 0.f, NAME_None, false);
}

// Shows one shot from the muzzle to EndPoint. For an optimised shot, OptimizationConfig decides
// separately about muzzle, trail and sound, while the noise is made in any case.
void ARifle::PlayShotEffects(const FVector& EndPoint, bool bOptimised)
{
	USkeletalMeshComponent* Mesh = RifleFiringPrivate::EffectsMesh(*this);
	if (!bOptimised || OptimizationConfig.bSpawnMuzzle)
	{
		if (MuzzleFXNiagara)
		{
			SpawnMuzzleNiagara(EndPoint, MuzzleNSC, MuzzleFXNiagara, MuzzleAttachPoint);
		}
		else
		{
			SpawnMuzzleParticles(EndPoint, MuzzlePSC);
		}
		if (AmmoShellFXNiagara)
		{
			SpawnMuzzleNiagara(EndPoint, AmmoShellNSC, AmmoShellFXNiagara, AmmoShellAttachPoint);
		}
	}
	if ((!bOptimised || OptimizationConfig.bSpawnTrail) && TrailFX && Mesh)
	{
		UParticleSystemComponent* Trail = bTrailAttached
			? UGameplayStatics::SpawnEmitterAttached(TrailFX, Mesh, MuzzleAttachPoint, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0),
				EAttachLocation::SnapToTarget)
			: UGameplayStatics::SpawnEmitterAtLocation(this, TrailFX, GetMuzzleLocation(), Mesh->GetSocketRotation(MuzzleAttachPoint));
		if (Trail)
		{
			Trail->SetVectorParameter(RifleFiringPrivate::TrailBeamEnd, EndPoint);
		}
	}
	if ((!bOptimised || OptimizationConfig.bPlayShootSound) && !OptimizationConfig.bDisableShootSound && ShotSound)
	{
		UGameplayStatics::PlaySoundAtLocation(this, ShotSound, GetMuzzleLocation(), 1.f, 1.f, 0.f, ShotSoundAttenuation);
	}
	const APawn* Owner = GetOwnerCharacter();
	const USceneComponent* OwnerRoot = Owner ? Owner->GetRootComponent() : nullptr;
	MakeRifleNoise(GetWeaponConfig().NoiseLevel, OwnerRoot ? OwnerRoot->GetComponentLocation() : FVector::ZeroVector);
}

// Reuses the component in Slot or spawns a new one and stores it there, so the same code serves
// the muzzle flash and the ammunition shells.
void ARifle::SpawnMuzzleNiagara(const FVector& EndPoint, TObjectPtr<UNiagaraComponent>& Slot, UNiagaraSystem* System, FName Socket)
{
	// A new shot cancels a running countdown, or Tick would destroy the effect in the middle of
	// the new sequence. This comes before the aiming test, so it also applies to shots that show
	// no flash.
	if (MuzzleDestroyTimer >= 0.f)
	{
		MuzzleDestroyTimer = -1.f;
	}
	if (bIsAiming && !bShouldSpawnMuzzleWhileAiming)
	{
		return;
	}
	UNiagaraComponent* Component = Slot.Get();
	const bool bLive = IsValid(Component);
	if (bLive && (Component->IsActive() || bShouldSpawnMuzzleEachShot))
	{
		Component->Activate(true);
	}
	if (!bLive)
	{
		USkeletalMeshComponent* Mesh = RifleFiringPrivate::EffectsMesh(*this);
		// The last argument is auto-destroy: without bShouldSpawnMuzzleEachShot the component
		// removes itself when finished, and a later shot finds the slot invalid and spawns
		// another.
		Component = Mesh ? UNiagaraFunctionLibrary::SpawnSystemAttached(System, Mesh, Socket, FVector::ZeroVector, FRotator::ZeroRotator,
			EAttachLocation::SnapToTarget, !bShouldSpawnMuzzleEachShot) : nullptr;
		if (Component && bShouldSpawnMuzzleEachShot)
		{
			// Kept between shots: each shot restarts it.
			Component->bAutoActivate = false;
		}
		Slot = Component;
	}
	if (Component && bShouldSetBeamTargetOnMuzzle)
	{
		Component->SetVariableVec3(RifleFiringPrivate::MuzzleBeamEnd, EndPoint);
	}
}

// The particle-system counterpart of SpawnMuzzleNiagara, used when no Niagara muzzle effect is
// set. It does not test for aiming.
void ARifle::SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot)
{
	if (MuzzleDestroyTimer >= 0.f)
	{
		MuzzleDestroyTimer = -1.f;
	}
	UParticleSystemComponent* Component = Slot.Get();
	const bool bLive = IsValid(Component);
	if (bLive && (Component->IsActive() || bShouldSpawnMuzzleEachShot))
	{
		Component->Activate(true);
	}
	if (!bLive && MuzzleFX)
	{
		USkeletalMeshComponent* Mesh = RifleFiringPrivate::EffectsMesh(*this);
		Component = Mesh ? UGameplayStatics::SpawnEmitterAttached(MuzzleFX, Mesh, MuzzleAttachPoint, FVector::ZeroVector, FRotator::ZeroRotator,
			EAttachLocation::SnapToTarget, !bShouldSpawnMuzzleEachShot) : nullptr;
		if (Component && bShouldSpawnMuzzleEachShot)
		{
			Component->bAutoActivate = false;
		}
		Slot = Component;
	}
	if (Component && bShouldSetBeamTargetOnMuzzle)
	{
		Component->SetVectorParameter(RifleFiringPrivate::MuzzleBeamEnd, EndPoint);
	}
}

// Works in two steps when MuzzleDestroyDelay is above 0: the first call deactivates the effect and
// starts the countdown, the second destroys it and sets the timer back to -1. With a delay of 2,
// Tick makes the second call once 2 seconds have passed. Without a delay, one call does both.
void ARifle::StopMuzzleEffects()
{
	UFXSystemComponent* Muzzle = MuzzleNSC ? static_cast<UFXSystemComponent*>(MuzzleNSC.Get()) : static_cast<UFXSystemComponent*>(MuzzlePSC.Get());
	if (MuzzleDestroyDelay <= 0.f || MuzzleDestroyTimer >= 0.f)
	{
		if (IsValid(Muzzle))
		{
			Muzzle->Deactivate();
			Muzzle->DestroyComponent();
		}
		if (MuzzleNSC)
		{
			MuzzleNSC = nullptr;
		}
		else
		{
			MuzzlePSC = nullptr;
		}
		MuzzleDestroyTimer = -1.f;
		return;
	}
	// The effect lingers MuzzleDestroyDelay seconds before the tick ends it.
	if (IsValid(Muzzle))
	{
		Muzzle->Deactivate();
	}
	MuzzleDestroyTimer = 0.f;
}
