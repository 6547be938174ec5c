/*
 * Runs the AI side of the rifle's cycle: the base class fires, and the overrides here choose pause
 * and burst lengths, damage, spread, missed-shot limits and the moment to reload. Numbers come
 * from AIWeaponConfig and, where it has one, its entry for the current difficulty, which is looked
 * up at each use. Finished shooting actions are counted until bNeedsReload is raised; StartReload
 * then plays an animation, and the end of its montage returns the rifle to idle. Separately, a
 * looping timer tries steeper launch angles until a simulated projectile path is clear or the
 * search times out.
 */
#include "Weapons/Firearms/AIRifle.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/ALSWeaponAnimations.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Character.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "Engine/World.h"
#include "Weapons/Firearms/RifleConfigLookup.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/Projectile.h"
#include "AI/PawnFunctionLibrary.h"

namespace AIRiflePrivate
{
// Burst and pause lengths when the difficulty has no entry of its own, seconds.
constexpr float DefaultBurstTime = 2.f;
constexpr float DefaultIdleTime = 2.f;
// Hit and radial damage without an entry.
constexpr int32 DefaultHitDamage = 1;
constexpr float ReloadBlendTime = 0.5f;
// Only labels the data table lookup in the engine's warnings; it does not choose the row.
const TCHAR* const WeaponAnimationsContext = TEXT("FriendlyAIAnimInstance");
// The arc search predicts one second of flight.
constexpr float ArcSimulationTime = 1.f;

UAnimInstance* MainMeshInstance(const APawn* Owner)
{
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

// The animation a reloading set plays for a layer.
void PlaceForLayer(EAnimationLayerType Layer, UAnimSequenceBase* Animation, UAnimSequenceBase*& Overlay, UAnimSequenceBase*& PostOverlay,
	UAnimSequenceBase*& Base)
{
	// One output is written and the others keep what the caller put there, so the caller starts
	// with all three null. A layer that is neither Overlay nor PostOverlay goes to Base.
	switch (Layer)
	{
	case EAnimationLayerType::Overlay: Overlay = Animation; break;
	case EAnimationLayerType::PostOverlay: PostOverlay = Animation; break;
	default: Base = Animation; break;
	}
}
}

AAIRifle::AAIRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The result points into the config's map, so use it at once and don't keep it across a change of
// AIWeaponConfig.
const FAIDifficultyParameters* AAIRifle::GetDifficultyEntry() const
{
	return AIWeaponConfig.AIDifficultySettings.Find(AMyGameState::GetDifficultyLevel());
}

// The bounds are passed as member pointers, so one method serves both the burst and the idle
// ranges. With bounds 1 and 3 the result lies anywhere between them; the fallback is returned
// exactly, without randomness.
float AAIRifle::DrawFromEntry(float FAIDifficultyParameters::*Min, float FAIDifficultyParameters::*Max, float Fallback) const
{
	const FAIDifficultyParameters* Entry = GetDifficultyEntry();
	return Entry ? FMath::FRandRange(Entry->*Min, Entry->*Max) : Fallback;
}

void AAIRifle::SetWeaponConfig()
{
	if (const UDataTableStore* Store = RifleConfigLookup::FindStore(this))
	{
		// The generic row has no AI part: the AI defaults, with no difficulty entries.
		RifleConfigLookup::FindRow(this, Store->AIRifleSettings.Get(), Store->WeaponSettings.Get(), TEXT("AAIRifle::SetWeaponConfig"), AIWeaponConfig,
			[](FAIRifleParameters&) {});
	}
	// Must follow the row lookup, because both the shooting type and the difficulty entries are
	// read from the config it fills. Without a store, the values already in AIWeaponConfig are
	// used.
	if (AIWeaponConfig.ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		IdleTime = DrawFromEntry(&FAIDifficultyParameters::AIMinIdleTime, &FAIDifficultyParameters::AIMaxIdleTime, AIRiflePrivate::DefaultIdleTime);
	}
	Super::SetWeaponConfig();
}

void AAIRifle::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	Super::AssignWeaponComponent(WeaponComponent);
	const APawn* Owner = GetOwnerCharacter();
	// Each cached pointer is overwritten even when nothing is found, so a rifle that changes hands
	// keeps no component of its former carrier.
	OwnerAIComponent = Owner ? Owner->FindComponentByClass<UAIComponent>() : nullptr;
	OwnerAIWeaponComponent = Cast<UAIWeaponComponent>(WeaponComponent);
	const ABaseAIController* Controller = Owner ? Cast<ABaseAIController>(Owner->GetController()) : nullptr;
	OwnerTargetsComponent = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	DrawShootingActionsToReload();
}

// The cast drops the fraction: with a range of 2 to 4, a draw of 3.7 gives 3, and 4 comes up only
// when the draw lands on the upper end.
void AAIRifle::DrawShootingActionsToReload()
{
	const FVector2D& Range = AIWeaponConfig.ShootingActionsRequiredForReloadingRange;
	ShootingActionsToReload = int32(FMath::FRandRange(Range.X, Range.Y));
}

// ---- Shooting sequence ----

void AAIRifle::BeginShooting()
{
	Super::BeginShooting();
	switch (AIWeaponConfig.ShootingTypeEnum)
	{
	case EShootingType::VE_BurstTime:
		BurstTime = DrawFromEntry(&FAIDifficultyParameters::AIMinBurstTime, &FAIDifficultyParameters::AIMaxBurstTime, AIRiflePrivate::DefaultBurstTime);
		// For bursts NoDamageShootingTime is a fraction of the burst: a 2 s burst with 0.25 hurts
		// nobody for 0.5 s. Automatic fire has no drawn length, so there the same field is taken
		// directly as the time.
		NoDamageTime = BurstTime * AIWeaponConfig.NoDamageShootingTime;
		break;
	case EShootingType::VE_Automatic:
		NoDamageTime = AIWeaponConfig.NoDamageShootingTime;
		break;
	default:
		break;
	}
}

void AAIRifle::ResetShootingState()
{
	if (AIWeaponConfig.ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		IdleTime = DrawFromEntry(&FAIDifficultyParameters::AIMinIdleTime, &FAIDifficultyParameters::AIMaxIdleTime, AIRiflePrivate::DefaultIdleTime);
	}
	++ShootingActionCount;
	// The comparison is strict: with a threshold of 3, the first three actions pass and the fourth
	// asks for the reload. ShouldReload reports the flag until StartReload clears it.
	if (ShootingActionCount > ShootingActionsToReload)
	{
		bNeedsReload = true;
	}
	Super::ResetShootingState();
}

// ---- Reload ----

void AAIRifle::StartReload()
{
	// The running sequence is stopped before the state changes and the counters are cleared, so
	// whatever the stop counts or sets is overwritten below.
	if (ShootingState == ERifleShootingState::Shooting)
	{
		ActualStopShooting();
	}
	ShootingState = ERifleShootingState::Reloading;
	bIsReloading = true;
	bNeedsReload = false;
	ShootingActionCount = 0;
	// Has to stay last. When no animation can play, this call finishes the reload before it
	// returns, and setting the reloading state afterwards would leave the rifle stuck in it.
	PlayReloadAnimation(1.f);
}

// Tries the carrier's ALS animation row first, then the rifle's own third-person montage, and
// returns the length in seconds. PlayRate affects only the second path. A length of 0 means the
// reload has already ended.
float AAIRifle::PlayReloadAnimation(float PlayRate)
{
	APawn* Owner = GetOwnerCharacter();
	// Comes before any new animation, so that an earlier montage cut off by the new one is not
	// taken for the end of this reload.
	UnbindReloadMontage();
	float Length = 0.f;
	bool bMoving = false;
	bool bPlayedRow = false;

	const UALSComponent* ALS = Owner ? Owner->FindComponentByClass<UALSComponent>() : nullptr;
	const FALSWeaponAnimations* Row = ALS ? ALS->SelectedWeaponAnimationsRow.GetRow<FALSWeaponAnimations>(AIRiflePrivate::WeaponAnimationsContext) : nullptr;
	ACharacter* Character = Cast<ACharacter>(Owner);
	if (Row && Row->WeaponReloading.AnimReload && Character)
	{
		const FALSWeaponReloading& Set = Row->WeaponReloading;
		// Standing and moving carriers use the same animation, but on different layers and with
		// different presets.
		bMoving = !Owner->GetVelocity().IsZero();
		UAnimSequenceBase* Overlay = nullptr;
		UAnimSequenceBase* PostOverlay = nullptr;
		UAnimSequenceBase* Base = nullptr;
		AIRiflePrivate::PlaceForLayer(bMoving ? Set.MovingAnimationLayer : Set.StandingAnimationLayer, Set.AnimReload.Get(), Overlay, PostOverlay, Base);
		UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(Character, bMoving ? Set.MovingAnimationPreset : Set.StandingAnimationPreset,
			Overlay, PostOverlay, Base, AIRiflePrivate::ReloadBlendTime, AIRiflePrivate::ReloadBlendTime, false, -1.f, ELayeredAnimationPriority(0), 0.f);
		if (UFriendlyAiAnimInstance* Instance = Cast<UFriendlyAiAnimInstance>(AIRiflePrivate::MainMeshInstance(Owner)))
		{
			// The play call above hands back no montage, so the one now active on the mesh is
			// taken as the reload's. Nothing that starts another montage may come between the two.
			AIReloadMontage = Instance->GetCurrentActiveMontage();
			if (UAnimMontage* Montage = AIReloadMontage.Get())
			{
				ReloadAnimInstance = Instance;
				Instance->OnMontageEnded.AddUniqueDynamic(this, &AAIRifle::OnAIReloadMontageEnded);
				Length = Montage->GetPlayLength();
			}
		}
		// Set even if no montage was caught, so the fallback never plays on top of the row's
		// animation; the length stays 0 and the reload ends at once.
		bPlayedRow = true;
	}
	if (!bPlayedRow)
	{
		UAnimMontage* Montage = ReloadAnim.Pawn3P.Get();
		UAnimInstance* Instance = AIRiflePrivate::MainMeshInstance(Owner);
		if (Montage && Instance)
		{
			// Montage_Play returns 0 when it could not start, and then nothing is stored or bound.
			Length = Instance->Montage_Play(Montage, PlayRate);
			if (Length > 0.f)
			{
				AIReloadMontage = Montage;
				ReloadAnimInstance = Instance;
				Instance->OnMontageEnded.AddUniqueDynamic(this, &AAIRifle::OnAIReloadMontageEnded);
			}
		}
	}
	if (Length > 0.f)
	{
		OnRifleReloading.Broadcast(true, bMoving);
	}
	else
	{
		// Passing the stored montage, even a null one, satisfies the match in ReloadFinished, so
		// the rifle becomes idle without waiting for an end event. Listeners get the finish
		// without a start.
		ReloadFinished(AIReloadMontage.Get(), true);
	}
	return Length;
}

// The engine calls this for any montage that ends on the bound instance; ReloadFinished does the
// filtering.
void AAIRifle::OnAIReloadMontageEnded(UAnimMontage* Montage, bool bInterrupted)
{
	ReloadFinished(Montage, bInterrupted);
}

// Uses the remembered instance instead of asking the mesh again, since the carrier or its
// animation instance may have changed since binding. Does nothing when that instance is gone.
void AAIRifle::UnbindReloadMontage()
{
	if (UAnimInstance* Instance = ReloadAnimInstance.Get())
	{
		Instance->OnMontageEnded.RemoveDynamic(this, &AAIRifle::OnAIReloadMontageEnded);
	}
	ReloadAnimInstance = nullptr;
}

void AAIRifle::ReloadFinished_Implementation(UAnimMontage* animMontage, bool /*bInterrupted*/)
{
	// Another montage of the carrier that ends meanwhile leaves the reload running.
	if (animMontage != AIReloadMontage.Get())
	{
		return;
	}
	// Listeners are told while bIsReloading and the state still say reloading; the idle state
	// follows after the broadcast.
	OnRifleReloading.Broadcast(false, false);
	DrawShootingActionsToReload();
	bIsReloading = false;
	ShootingState = ERifleShootingState::Idle;
	// Once this is null, a repeated end event for the same montage no longer matches and is
	// ignored.
	AIReloadMontage = nullptr;
	UnbindReloadMontage();
}

void AAIRifle::InterruptReload()
{
	if (bIsReloading)
	{
		// The binding is left in place, so the end of the stopped montage can still reach
		// ReloadFinished. The base interruption runs whether or not a reload was under way.
		if (UAnimInstance* Instance = AIRiflePrivate::MainMeshInstance(GetOwnerCharacter()); Instance && AIReloadMontage.IsValid())
		{
			Instance->Montage_Stop(0.f, AIReloadMontage.Get());
		}
	}
	Super::InterruptReload();
}

// ---- Damage and accuracy ----

float AAIRifle::GetHitDamage(bool /*bWithSkills*/) const
{
	const FAIDifficultyParameters* Entry = GetDifficultyEntry();
	const int32 Damage = Entry ? Entry->AIHitDamage : AIRiflePrivate::DefaultHitDamage;
	if (const UAIWeaponComponent* Holder = OwnerAIWeaponComponent.Get())
	{
		// Rounded to a whole number: damage 5 with a multiplier of 1.5 gives 7.5, which becomes 8.
		return float(FMath::RoundToInt(float(Damage) * Holder->DamageDealtMultiplier));
	}
	return float(Damage);
}

// Unlike direct hits, this leaves out the holder's DamageDealtMultiplier.
float AAIRifle::GetRadialDamage() const
{
	const FAIDifficultyParameters* Entry = GetDifficultyEntry();
	return float(Entry ? Entry->AIHitDamage : AIRiflePrivate::DefaultHitDamage);
}

void AAIRifle::UpdateSpread(float DeltaTime)
{
	Super::UpdateSpread(DeltaTime);
	if (const UAIComponent* AI = OwnerAIComponent.Get())
	{
		CurrentSpread *= AI->AIParams.SpreadAimingMultiplayer;
	}
	// Clamped after the multiplier, so the carrier's factor cannot push the spread past
	// SpreadClamp.
	CurrentSpread = FMath::Clamp(CurrentSpread, 0.f, AIWeaponConfig.SpreadClamp);
}

int32 AAIRifle::GetMaxMissedShotsInARow() const
{
	int32 Limit = AIWeaponConfig.MaxMissedShotsInARow;
	const UWorld* World = GetWorld();
	const AMyGameState* State = World ? World->GetGameState<AMyGameState>() : nullptr;
	if (!State)
	{
		return Limit;
	}
	// The nearest class up the chain with an entry; its component for the difficulty is added.
	const TMap<TSoftClassPtr<AWeapon>, FUstructIntVector4>& Modifiers = State->DifficultyModifiers.MaxMissedShotsInARowModifiers;
	// Only the nearest entry counts; modifiers of parent classes are not summed. A limit of 3 with
	// a Z of -1 becomes 2 on hard.
	for (const UClass* Class = GetClass(); Class && !Modifiers.IsEmpty(); Class = Class->GetSuperClass())
	{
		if (const FUstructIntVector4* Entry = Modifiers.Find(TSoftClassPtr<AWeapon>(Class)))
		{
			switch (AMyGameState::GetDifficultyLevel())
			{
			case EGameDifficultyLevel::VE_Easy: Limit += Entry->X; break;
			case EGameDifficultyLevel::VE_Medium: Limit += Entry->Y; break;
			case EGameDifficultyLevel::VE_Hard: Limit += Entry->Z; break;
			case EGameDifficultyLevel::VE_VeryHard: Limit += Entry->W; break;
			default: break;
			}
			// Leaves the class walk, while the breaks above leave only the switch.
			break;
		}
	}
	return Limit;
}

void AAIRifle::ShootRay()
{
	const int32 MaxMissed = GetMaxMissedShotsInARow();
	// With a limit of 3, the exact shot comes after the fourth miss in a row. The counter is
	// cleared before the trace, so a miss counted during the trace is kept.
	if (MaxMissed > 0 && MissedShotsInARow > MaxMissed)
	{
		// Too many misses: this one goes exactly where the rifle aims.
		MissedShotsInARow = 0;
		TraceShot(GetAimOrigin(), GetAimDirection(), AIWeaponConfig.WeaponRange, true);
		return;
	}
	Super::ShootRay();
}

bool AAIRifle::ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot,
	bool bExtraImpactEffect)
{
	const bool bResult = Super::ProcessHit(Hit, ShotDirection, bApplyDamage, bCountAsAimedShot, bDeadlyShot, bExtraImpactEffect);
	// Shots not counted as aimed leave the streak untouched.
	if (!bCountAsAimedShot)
	{
		return bResult;
	}
	const AActor* HitActor = Hit.bBlockingHit ? Hit.GetActor() : nullptr;
	if (HitActor && bApplyDamage)
	{
		// The controller may have been absent when the weapon was assigned, so the lookup is
		// repeated here until it succeeds.
		if (!OwnerTargetsComponent.IsValid())
		{
			const APawn* Owner = GetOwnerCharacter();
			const ABaseAIController* Controller = Owner ? Cast<ABaseAIController>(Owner->GetController()) : nullptr;
			OwnerTargetsComponent = Controller ? Controller->AITargetsComponent.Get() : nullptr;
		}
		const UAITargetsComponent* Targets = OwnerTargetsComponent.Get();
		if (Targets && HitActor == Targets->GetTargetCharacter())
		{
			MissedShotsInARow = 0;
			return bResult;
		}
	}
	// Everything but a damaging hit on the current target counts as a miss: empty air, a wall,
	// another character, or the target itself when bApplyDamage is false.
	++MissedShotsInARow;
	return bResult;
}

void AAIRifle::OnProjectileSpawnBlocked(const FHitResult& Hit, UClass* /*ProjectileClass*/, bool /*bFakeShot*/, bool bOptimised)
{
	if (GetOwnerCharacter())
	{
		PlayShotEffects(Hit.ImpactPoint, bOptimised);
	}
}

// ---- Arc over obstacles ----

bool AAIRifle::IsFindingArc() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(FindArcTimer);
}

void AAIRifle::StartFindingArc()
{
	UWorld* World = GetWorld();
	// A request during a running search is ignored, so the angle and the timeout are not
	// restarted.
	if (!World || IsFindingArc())
	{
		return;
	}
	CurrentArcAngle = 0.f;
	FTimerManager& Timers = World->GetTimerManager();
	// The first try comes one interval after the start. With an interval of 0.1 s and a timeout of
	// 1 s, about ten angles are tried.
	Timers.SetTimer(FindArcTimer, this, &AAIRifle::FindArcToTargetLocation, AIWeaponConfig.FindingArcInterval, true);
	Timers.SetTimer(StopFindingArcTimer, this, &AAIRifle::StopFindingArc, AIWeaponConfig.FindingArcTimeOut, false);
}

// Tests one angle per call and moves on to the next if it is blocked. With an increment of 5 and a
// maximum of 45 it goes 0, 5, up to 45, then starts again at 0.
void AAIRifle::FindArcToTargetLocation()
{
	UClass* Class = AIWeaponConfig.ProjectileActorClass.Get();
	const AProjectile* Default = Class ? Cast<AProjectile>(Class->GetDefaultObject()) : nullptr;
	// The launch speed is read from the class's default object, so no projectile has to be spawned
	// for the test.
	const float Speed = Default && Default->ProjectileMovementComponent ? Default->ProjectileMovementComponent->InitialSpeed : 0.f;
	FRotator Launch = GetMuzzleRotation();
	Launch.Pitch += CurrentArcAngle;
	FPredictProjectilePathParams Params(0.f, GetAimOrigin(), Launch.Vector() * double(Speed), AIRiflePrivate::ArcSimulationTime, ECollisionChannel(0),
		GetOwnerCharacter());
	Params.SimFrequency = AIWeaponConfig.ArcSimulationFrequency;
	if (AIWeaponConfig.bArcDrawDebug)
	{
		Params.DrawDebugType = EDrawDebugTrace::ForDuration;
		Params.DrawDebugTime = AIWeaponConfig.ArcDebugTime;
	}
	FPredictProjectilePathResult Result;
	// The prediction returns true when the path hits something, so a clear arc is one that meets
	// nothing within the simulated second. The carrier is ignored.
	bArcFound = !UGameplayStatics::PredictProjectilePath(this, Params, Result);
	if (!bArcFound)
	{
		CurrentArcAngle += AIWeaponConfig.ArcAngleIncrement;
		if (CurrentArcAngle > AIWeaponConfig.MaxArcAngle)
		{
			CurrentArcAngle = 0.f;
		}
		return;
	}
	// The angle sent is the offset added to the muzzle's pitch, not the final pitch: a muzzle at
	// 10 degrees and an offset of 15 launch at 25.
	OnFoundArc.Broadcast(OwnerAIWeaponComponent.Get(), CurrentArcAngle);
	StopFindingArc();
}

// Serves as both the timeout callback and the normal end. It clears both timers, so an old timeout
// cannot cut a later search short, and leaves the angle and bArcFound readable.
void AAIRifle::StopFindingArc()
{
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(FindArcTimer);
		Timers.ClearTimer(StopFindingArcTimer);
	}
}

void AAIRifle::ApplyBoost(bool bBoost, float DamageFactor, FVector2D BurstFactors, FVector2D IdleFactors)
{
	// Checked first because removing the boost divides by this factor.
	if (DamageFactor <= 0.f)
	{
		UE_LOG(LogTemp, Warning, TEXT("%s: a boost damage factor of %f is refused"), *GetName(), DamageFactor);
		return;
	}
	FRifleParameters& Base = GetWeaponConfig();
	// GetWeaponConfig is virtual; if a subclass returns a different config, the boost changes
	// nothing.
	if (&Base != &AIWeaponConfig)
	{
		return;
	}
	FAIRifleParameters& Config = AIWeaponConfig;
	if (bBoost)
	{
		Config.HitDamage = static_cast<int32>(Config.HitDamage * DamageFactor);
		Config.MinBurstTimeAI *= BurstFactors.X;
		Config.MaxBurstTimeAI *= BurstFactors.Y;
		Config.MinIdleTimeAI *= IdleFactors.X;
		Config.MaxIdleTimeAI *= IdleFactors.Y;
	}
	else
	{
		Config.HitDamage = static_cast<int32>(Config.HitDamage * (1.f / DamageFactor));
		Config.MinBurstTimeAI /= BurstFactors.X;
		Config.MaxBurstTimeAI /= BurstFactors.Y;
		Config.MinIdleTimeAI /= IdleFactors.X;
		Config.MaxIdleTimeAI /= IdleFactors.Y;
	}
}
