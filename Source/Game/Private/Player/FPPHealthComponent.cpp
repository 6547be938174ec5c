/*
 * Runs the player's health: hits, damage over time, regeneration, healing items, death and the
 * screen effects tied to them. Hits are reduced, softened if they would kill, and passed through a
 * damage window in which a later hit counts only by what it adds to the strongest one. What is
 * left goes to OnTakeDamage for sounds, statistics and camera shake. The tick advances the timed
 * parts, which share Health and MaxHealth, and death switches that tick off. HealElapsed is -1
 * while no heal runs, and both item heals and direct heals go through the same timer.
 */
#include "Player/FPPHealthComponent.h"

#include "AbilitySystemComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraShakeBase.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Curves/CurveFloat.h"
#include "Enemies/ChameleonBase.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffectTypes.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Damage/MeleeDamageType.h"

namespace FPPHealthComponentPrivate
{
	// Below this share of MaxHealth the player is near death and the screen glitches.
	constexpr double NearDeathFraction = 0.2;

	UFPPWeaponComponent* WeaponComponentOf(const AActor* Owner)
	{
		return Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
	}

	void ShowCombatHUD(const AActor* Owner)
	{
		const AFPPCharacter* Character = Cast<AFPPCharacter>(Owner);
		if (Character && Character->FPPHUDWidget)
		{
			Character->FPPHUDWidget->ShowCombatHUD(true);
		}
	}

	APawn* PawnOf(const AController* Controller)
	{
		return Controller ? Controller->GetPawn() : nullptr;
	}

	// A MaxHealth of 0 yields 1, full health, so the near-death rules stay quiet and nothing is
	// divided by zero.
	double HealthFraction(float Health, float MaxHealth)
	{
		return MaxHealth != 0.f ? double(Health) / double(MaxHealth) : 1.0;
	}
}

UFPPHealthComponent::UFPPHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MaxHealth = 100.f;
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine calls neither InitializeComponent nor UninitializeComponent,
	// and the post-processes would not be created or removed.
	bWantsInitializeComponent = true;
}

// ---- Engine and save hooks ----

void UFPPHealthComponent::InitializeComponent()
{
	// Read before the parent runs, so the -1 test below sees the value the component came with. -1
	// stands for "start full"; another value is kept as it is.
	const float AuthoredHealth = Health;
	Super::InitializeComponent();
	if (const UAttributeSetBase* Attributes = UGlobalFunctionLibrary::GetAttributeSetBase(GetOwner()))
	{
		// The bonus is a share of the initial maximum: 100 with a bonus of 0.25 gives 125. Without
		// an attribute set MaxHealth stays as it was.
		MaxHealth = InitialMaxHealth * (1.f + Attributes->GetBonusMaxHealth());
		if (AuthoredHealth == -1.f)
		{
			Health = MaxHealth;
		}
	}

	const UWorld* World = GetWorld();
	if (World && World->IsGameWorld() && !HasAnyFlags(RF_ClassDefaultObject))
	{
		// Kept alive by this component's references; rooting them would keep the component, and
		// with it the whole world, from ever being collected.
		auto Make = [this](TObjectPtr<ULightweightPostProcess>& PostProcess, const TCHAR* Name)
		{
			// An existing object is kept, so a second initialization does not make another under
			// the same name.
			if (!PostProcess)
			{
				PostProcess = NewObject<ULightweightPostProcess>(this, Name);
			}
		};
		Make(PostProcessNearDeath, TEXT("PostProcessNearDeath"));
		Make(PostProcessDeath, TEXT("PostProcessDeath"));
		Make(PostProcessHitEffect, TEXT("PostProcessHitEffect"));
		Make(PostProcessDamageType, TEXT("PostProcessDamageType"));
		PostProcessNearDeath->Apply(PostProcessNearDeathData);
		PostProcessDeath->Apply(PostProcessDeathData);
		PostProcessHitEffect->Apply(PostProcessHitEffectData);
	}

	// Speed in interval seconds per second: going from 0.5 to 0.2 within 3 seconds gives 0.1.
	// UpdateDamageInterval multiplies it by the frame time.
	FakeDmgData.InterpSpeed = FMath::Abs(FakeDmgData.BeginInterval - FakeDmgData.EndInterval) / FakeDmgData.InterpTimeFromBeginToEnd;
	CurrentInterval = FakeDmgData.BeginInterval;
	// SelectDamageCameraShake walks this map in order and stops at the first threshold not
	// exceeded, so it relies on ascending keys.
	OnDamageCameraShake.MinDamageThreshold.KeySort([](float A, float B) { return A < B; });
}

void UFPPHealthComponent::BeginPlay()
{
	Super::BeginPlay();
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	UAbilitySystemComponent* AbilitySystem = Character ? Character->GetAbilitySystemComponent() : nullptr;
	// The handle doubles as the "already bound" mark, so the bonus handler is not added twice.
	if (AbilitySystem && UGlobalFunctionLibrary::GetAttributeSetBase(Character) && !BonusMaxHealthChangedHandle.IsValid())
	{
		BonusMaxHealthChangedHandle = AbilitySystem->GetGameplayAttributeValueChangeDelegate(UAttributeSetBase::GetBonusMaxHealthAttribute())
			.AddUObject(this, &UFPPHealthComponent::OnBonusMaxHealthChanged);
	}
	if (PostProcessBlendCurve && AdditionalEffectCurve)
	{
		float MinTime = 0.f;
		float MaxTime = 0.f;
		PostProcessBlendCurve->GetTimeRange(MinTime, MaxTime);
		// The glitch loop runs as long as the blend curve; the second curve is sampled with the
		// same clock.
		GlitchCycleLength = MaxTime;
	}
}

void UFPPHealthComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// Drops the pending death pose timer among others, so it does not call into a component
		// that has left play.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void UFPPHealthComponent::UninitializeComponent()
{
	for (TObjectPtr<ULightweightPostProcess>* PostProcess : {&PostProcessNearDeath, &PostProcessDeath, &PostProcessHitEffect, &PostProcessDamageType})
	{
		if (*PostProcess)
		{
			(*PostProcess)->Remove();
			*PostProcess = nullptr;
		}
	}
	Super::UninitializeComponent();
}

void UFPPHealthComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The glitch is drawn from the health left by the frame before. Damage over time comes after
	// the window update, so the call it notes is first weighed there on the next tick.
	HUDGlitchFX(DeltaTime);
	TickRegeneration(DeltaTime);
	TickHealOverTime(DeltaTime);
	UpdateDamageInterval(DeltaTime);
	HandleDamageOverTime(DeltaTime);
	TickDamageTypeEffect(DeltaTime);
}

// A load gives at least what regeneration would bring back, and never more than the maximum.
void UFPPHealthComponent::OnAfterLoad()
{
	bAutoRegenStale = true;
	// With a regeneration share of 0.3 and a maximum of 100, a saved 12 becomes 30, a saved 60
	// stays and a saved 140 becomes 100. The stale mark set above makes the share be read anew
	// from the attributes.
	Health = FMath::Min(FMath::Max(Health, GetAutoRegenerationFraction() * MaxHealth), MaxHealth);
}

// ---- Damage intake ----

float UFPPHealthComponent::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const float Taken = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	// The lookup takes the exact damage class; a subclass without its own entry shows no effect.
	const FDamageTypeEffect* Effect = DamageEvent.DamageTypeClass ? DamageTypePostProcessEffects.Find(DamageEvent.DamageTypeClass) : nullptr;
	if (Effect)
	{
		if (PostProcessDamageType)
		{
			PostProcessDamageType->Apply(Effect->DamageTypePostProcessData);
			PostProcessDamageType->bIsEnabled = true;
		}
		DamageTypeEffectCurve = Effect->PostProcessBlendWeightCurve;
		// With a curve, its end time sets the length. Without one, TickDamageTypeEffect holds the
		// weight at 1 for MaxDuration.
		if (DamageTypeEffectCurve)
		{
			float MinTime = 0.f;
			DamageTypeEffectCurve->GetTimeRange(MinTime, DamageTypeEffectDuration);
		}
		else
		{
			DamageTypeEffectDuration = Effect->MaxDuration;
		}
		// A new hit with an effect restarts the clock and replaces the running one; effects do not
		// stack.
		DamageTypeEffectElapsed = 0.f;
		bDamageTypeEffectActive = true;
	}
	return Taken;
}

void UFPPHealthComponent::TakePointDamage(AActor* /*DamagedActor*/, float Damage, AController* InstigatedBy, FVector /*HitLocation*/, UPrimitiveComponent* /*HitComponent*/, FName /*BoneName*/, FVector /*ShotFromDirection*/, const UDamageType* DamageType, AActor* DamageCauser)
{
	// The player has no per-bone multipliers: where and how the hit landed stays empty.
	const FDamageInfo Hit = FDamageInfo::Make(Damage, DamageType, GetDamageCategory(DamageCauser), true, InstigatedBy, DamageCauser, nullptr);
	FFPPDamageInfo Info(Hit, DamageType && DamageType->IsA<UMeleeDamageType>());
	ModifyIncomingDamage(Info);
	// Set after the point hit is handled, because the engine announces the same damage a second
	// time through TakeAnyDamage, which uses the mark up and returns.
	bSkipNextAnyDamage = true;
}

void UFPPHealthComponent::TakeAnyDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	// The engine's any-damage call of a point hit already taken, whatever its type.
	if (bSkipNextAnyDamage)
	{
		bSkipNextAnyDamage = false;
		return;
	}
	FFPPDamageInfo Info(FDamageInfo::Make(Damage, DamageType, GetDamageCategory(DamageCauser), false, InstigatedBy, DamageCauser, nullptr), true);
	ModifyIncomingDamage(Info);
}

// The common path of hits from TakePointDamage and TakeAnyDamage. The order matters: reduce,
// soften a killing hit, note the call, then apply the window. DamageInfo is changed in place and
// ends up holding the amount really dealt.
void UFPPHealthComponent::ModifyIncomingDamage(FFPPDamageInfo& DamageInfo)
{
	ApplyDamageReduction(DamageInfo);
	AController* Instigator = DamageInfo.InstigatedBy.Get();

	// The hit is judged on the damage just reduced; reducing it a second time for the judgement
	// would let hits through that kill, the very hits the protection is there for.
	if (CanBeDamagedBy(Instigator) && Health - DamageInfo.Damage <= 0.f)
	{
		const bool bExplosive = DamageInfo.DamageCategory == EWeaponDamageCategory::Explosive;
		// Explosions are softened only below the threshold share of MaxHealth. With a threshold of
		// 0.8 and a maximum of 100, a blast of 90 keeps its full damage.
		if (!bExplosive || DamageInfo.Damage < KillingExplosiveDamageMultiplierActivationThreshold * MaxHealth)
		{
			// The larger of two amounts is taken: the one that leaves a tenth of MaxHealth, or the
			// scaled hit. At health 30 of 100, a hit of 50 with a multiplier of 0.5 becomes
			// max(20, 25) = 25 and leaves 5. With a multiplier of 0.9 it is 45 and still kills.
			DamageInfo.Damage = FMath::Max(Health - 0.1f * MaxHealth, KillingDamageMultiplier * DamageInfo.Damage);
		}
	}

	// Noted before the exits below, so a hit that ends up dealing nothing also keeps the window
	// active.
	NoteDamageCall();

	float Amount = DamageInfo.Damage;
	if (!DamageInfo.bShouldBypassInterval)
	{
		if (!CanBeDamagedBy(Instigator))
		{
			return;
		}
		// Only the excess over the strongest hit of the window counts: after a 20, a hit of 30
		// deals 10 and a hit of 15 deals nothing.
		Amount = FMath::Max(0.f, DamageInfo.Damage - IntervalMaxDamage);
	}
	if (Amount == 0.f)
	{
		return;
	}
	// Stores the whole hit, not the excess: after 20 and then 30 the mark is 30, though the second
	// hit dealt 10.
	IntervalMaxDamage = DamageInfo.Damage;
	DamageInfo.Damage = Amount;

	OnTakeDamage(DamageInfo);
	OnActualDamageTaken.Broadcast(DamageInfo);
	// Each hit that gets this far starts the wait for regeneration afresh.
	RegenDelayRemaining = TimeAfterDamageToRegen;
}

void UFPPHealthComponent::ApplyDamageReduction(FFPPDamageInfo& DamageInfo)
{
	// A boost of 0.25 lets three quarters through; from 1 upwards the floor at 0 keeps damage from
	// turning into healing.
	float Damage = DamageInfo.Damage * FMath::Max(0.f, 1.f - PainkillerBoost) * DamageMultiplier;

	const UWorld* World = GetWorld();
	// The difficulty factor applies only to damage instigated by an AI controller, and a level
	// outside the table leaves the damage unchanged.
	if (Cast<ABaseAIController>(DamageInfo.InstigatedBy.Get()) && World && Cast<AMyGameState>(World->GetGameState()))
	{
		const int32 Level = static_cast<int32>(AMyGameState::GetDifficultyLevel());
		if (DifficultyDamageMultipliers.IsValidIndex(Level))
		{
			Damage *= DifficultyDamageMultipliers[Level];
		}
	}

	if (const UAttributeSetBase* Attributes = UGlobalFunctionLibrary::GetAttributeSetBase(GetOwner()))
	{
		const float Global = Attributes->GetSkillBonusDamageMitigation();
		float Bonus = 0.f;
		// Either the damage type or the category makes a hit explosive. IsDamageLethal and damage
		// over time pass no type, so there the category alone decides.
		const bool bExplosiveType = DamageInfo.DamageType && DamageInfo.DamageType->IsA<UExplosiveDamageType>();
		if (bExplosiveType || DamageInfo.DamageCategory == EWeaponDamageCategory::Explosive)
		{
			Bonus = Attributes->GetSkillBonusExplosiveDamageMitigation();
		}
		else if (DamageInfo.DamageCategory == EWeaponDamageCategory::Projectile)
		{
			Bonus = Attributes->GetLowCaliberDamageMitigation();
		}
		const float Base = Damage;
		// The two shares are added, not multiplied: 0.1 global and 0.2 bonus turn 45 into 31.5. A
		// sum above 1 stops at no damage.
		Damage = FMath::Max(0.f, 1.f - (Global + Bonus)) * Damage;
		if (bShowReductionCalculations && GEngine)
		{
			// The component's address serves as the message key, so a new calculation replaces its
			// last message on screen instead of adding a line.
			GEngine->AddOnScreenDebugMessage(uint64(reinterpret_cast<UPTRINT>(this)), 5.f, FColor::Green,
				FString::Printf(TEXT("Damage Base: %f \n Global Dmg Reduction: %f \n Bonus Dmg Reduction: %f \n Damage To Apply: %f"), Base, Global, Bonus, Damage),
				true, FVector2D(1.f, 1.f));
		}
	}
	DamageInfo.Damage = Damage;
}

// Makes the same reduced-damage judgement as ModifyIncomingDamage but changes nothing. The
// softening of killing hits and the damage window are not counted in, so true means lethal before
// those two steps.
bool UFPPHealthComponent::IsDamageLethal(float Damage, EWeaponDamageCategory DamageCategory, AController* InstigatedBy, AActor* DamageCauser)
{
	if (!CanBeDamagedBy(InstigatedBy))
	{
		return false;
	}
	FFPPDamageInfo Reduced(FDamageInfo::Make(Damage, nullptr, DamageCategory, false, InstigatedBy, DamageCauser, nullptr));
	ApplyDamageReduction(Reduced);
	return Health - Reduced.Damage <= 0.f;
}

// Another pawn must be hostile to hurt the player, so neutral ones are refused as well as friends.
// Damage from the player's own pawn, or without an attacking pawn, is left to the parent's rule.
bool UFPPHealthComponent::CanBeDamagedBy(AController* InstigatedBy) const
{
	const APawn* Attacker = FPPHealthComponentPrivate::PawnOf(InstigatedBy);
	if (Attacker && Attacker != GetOwner() && UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Attacker, GetOwner()) != ETeamAttitude::Hostile)
	{
		return false;
	}
	return Super::CanBeDamagedBy(InstigatedBy);
}

void UFPPHealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	AActor* Owner = GetOwner();
	AController* Instigator = Info.InstigatedBy.Get();

	// The shield's sounds come first; the own sounds only where no override replaces them.
	if (AbilityRadialDamageSoundOverride)
	{
		UGameplayStatics::PlaySoundAtLocation(this, AbilityRadialDamageSoundOverride, Info.HitLocation, FRotator::ZeroRotator, 1.f, 1.f);
	}
	else if (AbilityDamageSoundOverride)
	{
		UGameplayStatics::PlaySoundAtLocation(this, AbilityDamageSoundOverride, Info.HitLocation, FRotator::ZeroRotator, 1.f, 1.f);
	}
	if (RadialDamageSound && !Info.bPointDamage && !AbilityRadialDamageSoundOverride)
	{
		UGameplayStatics::PlaySoundAtLocation(this, RadialDamageSound, Info.HitLocation, FRotator::ZeroRotator, 1.f, 1.f);
	}
	else if (DamageSound && !AbilityDamageSoundOverride)
	{
		UGameplayStatics::PlaySoundAtLocation(this, DamageSound, Info.HitLocation, FRotator::ZeroRotator, 1.f, 1.f);
	}

	FPPHealthComponentPrivate::ShowCombatHUD(Owner);
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		// Counts the amount after reduction and window, as ModifyIncomingDamage left it.
		Statistics->CountDamageReceived(FPPHealthComponentPrivate::PawnOf(Instigator), Info.Damage);
	}

	Super::OnTakeDamage(Info);

	// No shake during a cutscene, where it would disturb the staged camera.
	if (CanBeDamagedBy(Instigator) && Info.Damage > 0.f && !UGlobalFunctionLibrary::IsCutscenePlaying(this))
	{
		const APawn* Pawn = Cast<APawn>(Owner);
		APlayerController* Controller = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
		const FFPPDamageInfo Choice(Info);
		if (const TSubclassOf<UCameraShakeBase> Shake = SelectDamageCameraShake(Choice); Shake && Controller)
		{
			Controller->ClientStartCameraShake(Shake, 1.f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
		}
	}
	OnHealthAmountChanged.Broadcast();
}

TSubclassOf<UCameraShakeBase> UFPPHealthComponent::SelectDamageCameraShake(const FFPPDamageInfo& DamageInfo) const
{
	if (const APawn* Attacker = FPPHealthComponentPrivate::PawnOf(DamageInfo.InstigatedBy.Get()))
	{
		const UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(Attacker);
		// An entry for the attacker's AI type wins over the damage thresholds, however small the
		// hit.
		if (const TSubclassOf<UCameraShakeBase>* ByType = AI ? OnDamageCameraShake.EnemyType.Find(AI->AIParams.AIType) : nullptr)
		{
			return *ByType;
		}
	}
	// Sorted by ascending key: the largest threshold the hit exceeds wins.
	TSubclassOf<UCameraShakeBase> Chosen;
	for (const TPair<float, TSubclassOf<UCameraShakeBase>>& Entry : OnDamageCameraShake.MinDamageThreshold)
	{
		// The comparison is strict. With thresholds 10, 30 and 60, a hit of 45 takes the shake of
		// 30, a hit of exactly 30 that of 10, and a hit of 10 or less gets none.
		if (!(DamageInfo.Damage > Entry.Key))
		{
			break;
		}
		Chosen = Entry.Value;
	}
	return Chosen;
}

// ---- Damage window ----

void UFPPHealthComponent::NoteDamageCall()
{
	FakeDmgData.bIntervalActive = true;
	// Real time goes on through pause and slow motion, so the quiet spell that ends the activity
	// is measured in real seconds, while the window itself counts down in frame time.
	FakeDmgData.LastDamageTime = float(UGameplayStatics::GetRealTimeSeconds(this));
	if (FakeDmgData.IntervalState == EFakeIntervalState::BEGIN)
	{
		FakeDmgData.IntervalState = EFakeIntervalState::BEGIN_TO_END;
	}
}

// Chooses the window's length, then counts it down. The first hit moves the state from BEGIN to
// BEGIN_TO_END, where the length glides towards EndInterval. A quiet spell returns it to BEGIN,
// and low health replaces it with a length of its own.
void UFPPHealthComponent::UpdateDamageInterval(float DeltaTime)
{
	FDamageIntervalData& Data = FakeDmgData;
	if (Data.bIntervalActive && UGameplayStatics::GetRealTimeSeconds(this) - Data.LastDamageTime > Data.TimeBetweenDamageCallsToTurnOffInterval)
	{
		Data.bIntervalActive = false;
	}

	// A gameplay interval above 0 switches this choice off. LOW_HEALTH is also passed over here:
	// ResetDamageInterval is what leaves that state, once a window has run out and health is back
	// above the limit.
	if (GameplayDamageInterval <= 0.f && Data.IntervalState != EFakeIntervalState::LOW_HEALTH)
	{
		const bool bWindowRunning = Data.IntervalState == EFakeIntervalState::BEGIN_TO_END || Data.IntervalState == EFakeIntervalState::END;
		if (Health <= Data.HealthAmountForLowHealthInterval * MaxHealth)
		{
			CurrentInterval = IntervalTimer = Data.LowHealthInterval;
			Data.IntervalState = EFakeIntervalState::LOW_HEALTH;
		}
		else if (bWindowRunning && !Data.bIntervalActive)
		{
			CurrentInterval = IntervalTimer = Data.BeginInterval;
			Data.IntervalState = EFakeIntervalState::BEGIN;
			// The sequence of hits is over, so the next one counts in full.
			IntervalMaxDamage = 0.f;
		}
		else if (Data.IntervalState == EFakeIntervalState::BEGIN_TO_END)
		{
			const float Difference = Data.EndInterval - CurrentInterval;
			const float MaxStep = Data.InterpSpeed * DeltaTime;
			if (Difference * Difference >= 1.e-8f)
			{
				// The step is held within the speed both ways, so the length cannot overshoot: at
				// 0.1 per second, a frame of 0.05 seconds moves it by at most 0.005.
				CurrentInterval += FMath::Clamp(Difference, -MaxStep, MaxStep);
			}
			const float Left = Data.EndInterval - CurrentInterval;
			// Squared 1e-8 means closer than 0.0001, near enough to settle exactly on the end
			// value.
			if (Left * Left < 1.e-8f || CurrentInterval == Data.EndInterval)
			{
				CurrentInterval = Data.EndInterval;
				Data.IntervalState = EFakeIntervalState::END;
			}
		}
	}

	// An idle window rests at full length. One already partly run goes on to its end, even without
	// new hits, so that its damage mark is cleared.
	if (!Data.bIntervalActive && IntervalTimer == CurrentInterval)
	{
		return;
	}
	IntervalTimer -= DeltaTime;
	if (IntervalTimer <= 0.f)
	{
		ResetDamageInterval();
	}
}

// Starts a new window: picks its length, refills the timer and forgets the strongest hit, so the
// next hit deals its whole damage.
void UFPPHealthComponent::ResetDamageInterval()
{
	if (GameplayDamageInterval > 0.f)
	{
		CurrentInterval = GameplayDamageInterval;
	}
	else if (FakeDmgData.IntervalState == EFakeIntervalState::LOW_HEALTH && Health > FakeDmgData.HealthAmountForLowHealthInterval * MaxHealth)
	{
		CurrentInterval = FakeDmgData.BeginInterval;
		FakeDmgData.IntervalState = EFakeIntervalState::BEGIN;
	}
	IntervalTimer = CurrentInterval;
	IntervalMaxDamage = 0.f;
}

// A value above 0 fixes the window's length and takes precedence over the health-driven ones. A
// value of 0 hands the choice back to UpdateDamageInterval and clears the fixed length first, so
// it does not linger.
void UFPPHealthComponent::SetGameplayDamageInterval(float DamageInterval)
{
	GameplayDamageInterval = DamageInterval;
	if (DamageInterval == 0.f)
	{
		CurrentInterval = 0.f;
	}
	ResetDamageInterval();
}

// ---- Damage over time ----

void UFPPHealthComponent::ApplyDamageOverTime(float Damage, float Time, APawn* Instigator, bool bBypassModifiers)
{
	// A new call overwrites the running damage over time, dropping what it had not yet dealt; the
	// two are not added.
	DamageOverTimeTotal = Damage;
	DamageOverTimeDuration = Time;
	DamageOverTimeElapsed = 0.f;
	DamageOverTimeInstigator = Instigator;
	bDamageOverTimeBypassModifiers = bBypassModifiers;
}

void UFPPHealthComponent::HandleDamageOverTime(float DeltaTime)
{
	// A duration of 0 or less does not pass this test, which also guards the division below.
	if (!(DamageOverTimeDuration > DamageOverTimeElapsed) || !IsAlive())
	{
		return;
	}
	const float Before = DamageOverTimeElapsed;
	DamageOverTimeElapsed += DeltaTime;
	// Only the part of the frame inside the duration counts, so the slices add up to the total.
	// With 30 over 2 seconds, a frame of 0.3 starting at 1.9 counts 0.1 and deals 1.5.
	const float Inside = FMath::Min(DamageOverTimeElapsed, DamageOverTimeDuration) - Before;

	APawn* Instigator = DamageOverTimeInstigator.Get();
	const float Damage = Inside / DamageOverTimeDuration * DamageOverTimeTotal;
	FFPPDamageInfo Info(
		FDamageInfo::Make(Damage, nullptr, EWeaponDamageCategory::Undefined, false, Instigator ? Instigator->GetController() : nullptr, nullptr, nullptr), true);
	if (!bDamageOverTimeBypassModifiers)
	{
		ApplyDamageReduction(Info);
	}

	NoteDamageCall();
	FPPHealthComponentPrivate::ShowCombatHUD(GetOwner());
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->CountDamageReceived(Instigator, Info.Damage);
	}
	const AActor* Owner = GetOwner();
	if (Owner && Owner->CanBeDamaged())
	{
		// Calls the base class directly, past this class's own OnTakeDamage, so a slice on each
		// frame brings no hit sound or camera shake. The softening of killing hits and the
		// window's excess rule are not applied to it either.
		UHealthComponent::OnTakeDamage(Info);
		OnHealthAmountChanged.Broadcast();
	}
}

// ---- Regeneration and maximum health ----

float UFPPHealthComponent::GetAutoRegenerationFraction()
{
	// The share is cached and read from the attributes only after being marked stale, which a load
	// or a change of the maximum health bonus does.
	if (bAutoRegenStale)
	{
		bAutoRegenStale = false;
		if (const UAttributeSetBase* Attributes = UGlobalFunctionLibrary::GetAttributeSetBase(GetOwner()))
		{
			AutoRegenFraction = Attributes->GetSkillBonusHealingAutoRegeneration();
		}
	}
	return AutoRegenFraction;
}

void UFPPHealthComponent::TickRegeneration(float DeltaTime)
{
	// The frame that takes the delay below 0 still returns; regeneration begins on the next one.
	if (RegenDelayRemaining >= 0.f)
	{
		RegenDelayRemaining -= DeltaTime;
		return;
	}
	// Regeneration stops at a share of the maximum: with 0.4 and 100 it fills up to 40 and leaves
	// higher health alone.
	const float Cap = GetAutoRegenerationFraction() * MaxHealth;
	if (Health < Cap)
	{
		Health = FMath::Min(Health + DeltaTime * LifeRegenPerSecond, Cap);
		OnHealthAmountChanged.Broadcast();
	}
}

void UFPPHealthComponent::OnBonusMaxHealthChanged(const FOnAttributeChangeData& Data)
{
	const float NewValue = Data.NewValue;
	// The maximum is set before healing, so the heal is made against the new one. An initial 100
	// and a new bonus of 0.2 give a maximum of 120 and a heal of 20.
	MaxHealth = InitialMaxHealth * (1.f + NewValue);
	HealActor(InitialMaxHealth * NewValue);
	bAutoRegenStale = true;
	// Sent even if health itself did not move, because its share of the new maximum may have.
	OnHealthAmountChanged.Broadcast();
}

void UFPPHealthComponent::HealActor(float Value)
{
	const float Before = Health;
	Super::HealActor(Value);
	// Listeners hear of a heal only if it changed the value, not when health was already full.
	if (Health != Before)
	{
		OnHealthAmountChanged.Broadcast();
	}
}

bool UFPPHealthComponent::IsNearDeath() const
{
	return FPPHealthComponentPrivate::HealthFraction(Health, MaxHealth) < FPPHealthComponentPrivate::NearDeathFraction;
}

// ---- Healing ----

void UFPPHealthComponent::OnHealingPressed()
{
	if (!bCanUseHealingItem)
	{
		return;
	}
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// This only shows the notice; the tests below decide on their own whether healing goes on.
	if (!bIsHealing && (!Backpack || Backpack->GetCurrentHealingItemsNum() <= 0))
	{
		if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
		{
			HUD->ShowNoDefensiveItem();
		}
	}
	if (!bHealingEnabled || bIsHealing)
	{
		return;
	}
	UFPPWeaponComponent* Weapons = FPPHealthComponentPrivate::WeaponComponentOf(GetOwner());
	// When the weapon component takes the heal over, nothing more is done here.
	if (Weapons && Weapons->bHealingAddsInteractionBlocker && Weapons->UseGrabWeaponForHealing())
	{
		return;
	}
	ItemToHeal = Backpack ? Backpack->CurrentHealingItem.Get() : nullptr;
	if (!ItemToHeal)
	{
		return;
	}

	if (!ItemToHeal->bIsRepairKit)
	{
		bHealMontagePending = true;
		// An item that restores health needs some to be missing; other items work at full health
		// too. This branch only starts the action: the item is used up later, when the healing
		// montage ends and HealMontageInterrupted calls ActualHealing.
		if ((!ItemToHeal->bIsChangingHealth || MaxHealth > Health) && Weapons && Weapons->CanStartHealing())
		{
			bIsHealing = true;
			Weapons->BeginHealing();
			OnHealingStateChanged.Broadcast(true);
		}
		return;
	}

	if (Weapons && Weapons->CanStartHealing() && !bIsHealing && MaxHealth != Health)
	{
		bHealMontagePending = false;
		bIsHealing = true;
		const APawn* Pawn = Cast<APawn>(GetOwner());
		const APlayerController* Controller = Pawn ? Cast<APlayerController>(Pawn->GetController()) : nullptr;
		if (AMyHUD* HUD = Controller ? Cast<AMyHUD>(Controller->GetHUD()) : nullptr)
		{
			HUD->ShowRepairWindow(ItemToHeal);
		}
		Weapons->BeginHealing();
		// A repair kit waits for no montage, so its effect starts within the key press.
		ActualHealing();
	}
}

void UFPPHealthComponent::PlayHealMontage()
{
	if (!IsAlive() || !ItemToHeal)
	{
		return;
	}
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->Montage_Play(ItemToHeal->HealingAnimation, 1.f);
		// The delegate outlives one heal if it is not removed, so the unique form keeps a repeated
		// call from binding the handler twice.
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UFPPHealthComponent::HealMontageInterrupted);
	}
}

void UFPPHealthComponent::HealMontageInterrupted(UAnimMontage* Montage, bool bInterrupted)
{
	// The delegate reports the end of whichever montage the mesh was playing, so those of other
	// actions are passed over and the binding stays.
	if (ItemToHeal && Montage != ItemToHeal->HealingAnimation)
	{
		return;
	}
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		// What the montage would have done at its end still happens (the item leaves the hand).
		if (bInterrupted && Montage && Montage->Notifies.Num() > 0)
		{
			AnimInstance->TriggerSingleAnimNotify(&Montage->Notifies.Last());
		}
		AnimInstance->OnMontageEnded.RemoveAll(this);
	}
	if (bInterrupted)
	{
		if (UFPPWeaponComponent* Weapons = FPPHealthComponentPrivate::WeaponComponentOf(GetOwner()))
		{
			Weapons->ResetActionTimer();
		}
		// An interruption also stops a heal already running. If it comes before ActualHealing, the
		// item has not been consumed.
		HealElapsed = -1.f;
		bIsHealing = false;
		OnHealingStateChanged.Broadcast(false);
	}
	else if (HealElapsed == -1.f)
	{
		ActualHealing();
	}
}

void UFPPHealthComponent::ActualHealing()
{
	if (!ItemToHeal)
	{
		return;
	}
	if (ItemToHeal->bIsChangingHealth)
	{
		if (ABaseCharacter* Character = Cast<ABaseCharacter>(GetOwner()))
		{
			HealAmount = ItemToHeal->GetLifeToHeal(Character);
		}
	}
	else
	{
		if (UWorld* World = GetWorld())
		{
			World->SpawnActor<AActor>(ItemToHeal->GetClass());
		}
		// With the flag down, TickHealOverTime adds no health but still counts the item's time and
		// then calls HealingFinished.
		bIsHealing = false;
	}
	HealElapsed = 0.f;
	HealDuration = ItemToHeal->HealingTime;
	if (UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this))
	{
		// The item is taken when its effect starts, not when it ends, so stopping the heal
		// afterwards does not give it back. Its values are read before this.
		Backpack->ConsumeItems(ItemToHeal, 1);
	}
}

void UFPPHealthComponent::TickHealOverTime(float DeltaTime)
{
	// Negative means no heal is running; 0 is a heal that has just begun.
	if (HealElapsed < 0.f)
	{
		return;
	}
	HealElapsed += DeltaTime;
	if (bIsHealing)
	{
		// A heal without a duration gives its whole amount at once.
		const float Step = HealDuration > 0.f ? DeltaTime * HealAmount / HealDuration : HealAmount;
		// An even share for each frame: 50 over 2 seconds adds 2.5 in a frame of 0.1. Health stops
		// at the maximum, but the heal still runs out its time.
		Health = FMath::Min(Health + Step, MaxHealth);
		OnHealthAmountChanged.Broadcast();
	}
	if (HealElapsed >= HealDuration)
	{
		HealingFinished();
	}
}

void UFPPHealthComponent::HealingFinished()
{
	if (UFPPWeaponComponent* Weapons = FPPHealthComponentPrivate::WeaponComponentOf(GetOwner()))
	{
		Weapons->ResetActionTimer();
	}
	// Back to the idle value that TickHealOverTime and HealMontageInterrupted test for.
	HealElapsed = -1.f;
	bIsHealing = false;
	OnHealingStateChanged.Broadcast(false);
}

void UFPPHealthComponent::StartFuseBoxHealing(float Duration)
{
	if (const UAttributeSetBase* Attributes = UGlobalFunctionLibrary::GetAttributeSetBase(GetOwner()))
	{
		// The attribute is a share of the maximum: 0.3 of 100 restores 30 over the given time.
		HealAmount = Attributes->GetSkillBonusHealingRecoveryFuseBoxes() * MaxHealth;
	}
	HealDuration = Duration;
	HealElapsed = 0.f;
	bIsHealing = true;
}

// Takes the place of a running heal, overwriting its amount and clock. No backpack item is
// consumed.
void UFPPHealthComponent::StartHealOverTime(float Amount, float Duration)
{
	HealAmount = Amount;
	HealDuration = Duration;
	HealElapsed = 0.f;
	bIsHealing = true;
}

// ---- Death ----

void UFPPHealthComponent::MakeHimDead(FDamageInfo& Info)
{
	AActor* Owner = GetOwner();
	AFPPCharacter* Character = Cast<AFPPCharacter>(Owner);
	if (Character && Character->FPPHUDWidget)
	{
		Character->FPPHUDWidget->ShowWeaponCircle(false, true);
	}

	Super::MakeHimDead(Info);

	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0);
	if (PlayerController)
	{
		// The engine counts these requests, so each needs a matching call with false, or a reset,
		// before input works again.
		PlayerController->SetIgnoreMoveInput(true);
		PlayerController->SetIgnoreLookInput(true);
	}

	if (UWeaponComponent* Weapons = Owner ? Owner->FindComponentByClass<UWeaponComponent>() : nullptr)
	{
		Weapons->EnableNoWeaponMode(true, false, false, false);
		if (Character && Character->AimingComponent)
		{
			// Aiming is ended by hand as well as through the weapon calls below: marking the blend
			// as finished leaves no half-done aim on the dead player.
			Character->AimingComponent->bAimActive = false;
			Character->AimingComponent->bAimBlendFinished = true;
			Weapons->StopShooting(true);
			Weapons->StopAimingAndClearRequest();
		}
	}

	if (UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(this))
	{
		++GameInstance->PlayerDeaths;
	}
	if (UGameplayComponent* Gameplay = Owner ? Owner->FindComponentByClass<UGameplayComponent>() : nullptr)
	{
		Gameplay->bVisibleForAI = false;
	}
	AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	if (PlayerController && GameMode)
	{
		GameMode->HandleMatchHasEnded();
	}
	if (bPlayDeathAnimation)
	{
		PlayDeathAnimation(Info);
	}

	// Ends regeneration, healing and damage over time for the dead player and leaves the
	// post-process weights as they are. The death pose timer belongs to the world and still fires.
	SetComponentTickEnabled(false);
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendDeathEvent(Info.DamageCauser.Get());
	}
}

void UFPPHealthComponent::PlayDeathAnimation(const FDamageInfo& Info)
{
	AActor* Owner = GetOwner();
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		const UAnimMontage* Playing = AnimInstance->GetCurrentActiveMontage();
		// Blends out over the active montage's own time, or cuts at once when none is playing.
		AnimInstance->StopAllMontages(Playing ? Playing->GetDefaultBlendOutTime() : 0.f);
	}

	const TArray<TObjectPtr<UAnimMontage>>& Candidates = Info.DamageCategory == EWeaponDamageCategory::Explosive ? DeathExplosionAnimations : DeathAnimations;
	const int32 Count = Candidates.Num();
	if (Count == 0 || !Mesh)
	{
		return;
	}
	// FRand can come out as 1, which would index one past the end; the Min prevents that. With 3
	// entries, 0.7 gives 2.1 and picks index 2.
	UAnimMontage* Montage = Candidates[FMath::Min(FMath::FloorToInt(FMath::FRand() * Count), Count - 1)];
	if (!Montage)
	{
		return;
	}
	Mesh->PlayAnimation(Montage, false);
	// Freezing before the blend-out keeps the body in its final pose: a montage of 3 seconds with
	// a blend-out of 0.25 is paused at 2.75.
	const float Delay = Montage->GetPlayLength() - Montage->GetDefaultBlendOutTime();
	UWorld* World = GetWorld();
	if (Delay > 0.f && World)
	{
		World->GetTimerManager().SetTimer(DeathPoseTimer, this, &UFPPHealthComponent::FreezeDeathPose, Delay, false);
	}
	else
	{
		// A timer of no length never fires: the pose freezes at once.
		FreezeDeathPose();
	}
}

void UFPPHealthComponent::FreezeDeathPose()
{
	if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner()))
	{
		Mesh->bPauseAnims = true;
	}
}

// ---- Screen effects ----

void UFPPHealthComponent::HUDGlitchFX(float DeltaTime)
{
	if (!PostProcessHitEffect || !PostProcessDeath)
	{
		return;
	}
	// Uses the same limit as IsNearDeath, so the glitch and the near-death state begin together.
	if (FPPHealthComponentPrivate::HealthFraction(Health, MaxHealth) >= FPPHealthComponentPrivate::NearDeathFraction)
	{
		GlitchTime = 0.f;
		bGlitchSoundPlayed = false;
		// This zero also clears the character's hit effect: HandleDamageEffects writes the same
		// weight later in the frame and simply stops writing when its time is up.
		PostProcessHitEffect->BlendWeight = 0.f;
		PostProcessDeath->BlendWeight = 0.f;
		return;
	}
	if (!bGlitchSoundPlayed)
	{
		// One sound for each drop below the limit; the mark is lifted when health recovers.
		bGlitchSoundPlayed = true;
		UGameplayStatics::PlaySound2D(this, HUDGlitchSound, 1.f, 1.f);
	}
	GlitchTime += DeltaTime;
	if (GlitchTime >= GlitchCycleLength)
	{
		GlitchTime = 0.f;
	}
	if (PostProcessBlendCurve)
	{
		PostProcessHitEffect->BlendWeight = PostProcessBlendCurve->GetFloatValue(GlitchTime);
	}
	const float Additional = AdditionalEffectCurve ? AdditionalEffectCurve->GetFloatValue(GlitchTime) : 0.f;
	if (AdditionalEffectCurve)
	{
		// The character's death effect only switches this post-process on; its weight is written
		// here.
		PostProcessDeath->BlendWeight = Additional;
	}
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (AChameleonBase* Chameleon = Character ? Cast<AChameleonBase>(Character->GetChameleonPostProcess()) : nullptr)
	{
		const float Opacity = FMath::Clamp(Additional, 0.f, 1.f);
		Chameleon->SetMembersInMonitorEffects(Opacity);
		// The picture shrinks by up to a tenth: an opacity of 0.5 gives a scale of 0.95.
		Chameleon->SetMonitorEffectsPictureScale(1.f - 0.1f * Opacity);
	}
}

void UFPPHealthComponent::TickDamageTypeEffect(float DeltaTime)
{
	if (!bDamageTypeEffectActive)
	{
		return;
	}
	if (PostProcessDamageType)
	{
		// Sampled before the clock advances, so the first frame shows the curve at time 0.
		PostProcessDamageType->BlendWeight = DamageTypeEffectCurve ? DamageTypeEffectCurve->GetFloatValue(DamageTypeEffectElapsed) : 1.f;
	}
	DamageTypeEffectElapsed += DeltaTime;
	if (DamageTypeEffectElapsed > DamageTypeEffectDuration)
	{
		if (PostProcessDamageType)
		{
			// Switched off at the end as well as set to 0; TakeDamage switches it on again for the
			// next effect.
			PostProcessDamageType->bIsEnabled = false;
			PostProcessDamageType->BlendWeight = 0.f;
		}
		bDamageTypeEffectActive = false;
	}
}
