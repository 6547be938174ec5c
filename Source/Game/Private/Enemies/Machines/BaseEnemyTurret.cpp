/*
 * Sets up a turret's aim, vision and registration as a light owner, and strengthens it when it is
 * on the player's side. PostInitializeComponents copies the parameters into the look-at component
 * before play, and ChangeState later swaps between calm and battle values. Boosts multiply the
 * live stats and are counted in FriendlyStatBoosts; the unboosted stats are captured before the
 * first one, so RestoreFriendlyStatBoosts can rebuild the same result from the count alone.
 */
#include "Enemies/Machines/BaseEnemyTurret.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/AIRifle.h"

ABaseEnemyTurret::ABaseEnemyTurret(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	WeaponComponent = CreateDefaultSubobject<UAIWeaponComponent>(TEXT("WeaponComponent"));
	// Turret wrecks stay where they fell.
	if (AIComponent)
	{
		AIComponent->AIParams.bCleanBody = false;
	}
}

bool ABaseEnemyTurret::IsFriendlyToPlayer() const
{
	const APawn* Player = UGameplayStatics::GetPlayerCharacter(this, 0);
	// Without a player character the turret counts as not friendly, so the boosts that depend on
	// this are skipped.
	return Player && UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player, this) == ETeamAttitude::Friendly;
}

void ABaseEnemyTurret::BeginPlay()
{
	Super::BeginPlay();
	// A turret that starts on the player's side gets the stat boost twice and the health once.
	if (IsFriendlyToPlayer())
	{
		if (HealthComponent)
		{
			// Current health is raised once and the maximum twice. With a multiplier of 2 and 100
			// of 100 health, the turret starts with 200 of 400 and FriendlyStatBoosts at 2.
			HealthComponent->Health *= Parameters.HealthMultiplierIfFriendly;
		}
		ApplyFriendlyStatMultipliers();
	}
	if (IsFriendlyToPlayer())
	{
		ApplyFriendlyStatMultipliers();
	}
	ULightOwnersUpdateRateManager::Get()->RegisterMember(this);
}

void ABaseEnemyTurret::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	LookAtComponent = FindComponentByClass<ULookAtComponent>();
	if (LookAtComponent)
	{
		// The head turns by itself; the actor's body keeps its placed rotation.
		LookAtComponent->bAllowActorRotation = false;
		// Minimum and maximum are set to the same value, which leaves one fixed aiming speed.
		LookAtComponent->MinAimInterpolationSpeed = Parameters.PatrolInterpolationSpeed;
		LookAtComponent->MaxAimInterpolationSpeed = Parameters.PatrolInterpolationSpeed;
		// Full rotation overrides the configured yaw limits, but the pitch limits still apply.
		LookAtComponent->MinYaw = Parameters.b360Rotation ? -180.f : Parameters.MinYaw;
		LookAtComponent->MaxYaw = Parameters.b360Rotation ? 180.f : Parameters.MaxYaw;
		LookAtComponent->MinPitch = Parameters.MinPitch;
		LookAtComponent->MaxPitch = Parameters.MaxPitch;
	}
	if (WeaponComponent)
	{
		// The gun aims where the head looks.
		WeaponComponent->SetAssociatedLookAtComponent(LookAtComponent);
	}
	if (USkeletalMeshComponent* Mesh = GetCharacterMesh())
	{
		// The head keeps aiming while off screen.
		Mesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
	}
	if (GameplayActivationComponent)
	{
		GameplayActivationComponent->OnActivatedOwner.AddUniqueDynamic(this, &ABaseEnemyTurret::OnOwnerActivated);
		GameplayActivationComponent->OnDeactivatedOwner.AddUniqueDynamic(this, &ABaseEnemyTurret::OnOwnerDeactivated);
	}
	// UnRegisterMember takes a single actor, which is what OnDestroyed passes, so the manager can
	// be bound directly without a handler here.
	OnDestroyed.AddUniqueDynamic(ULightOwnersUpdateRateManager::Get(), &ULightOwnersUpdateRateManager::UnRegisterMember);
	if (AIComponent)
	{
		// Taken before any state change, so a calm state that comes first restores the configured
		// angle and not an unset value.
		SavedPeripheralVisionAngle = AIComponent->AIParams.PeripheralVisionAngle;
	}
}

void ABaseEnemyTurret::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ULightOwnersUpdateRateManager::Get()->UnRegisterMember(this);
	Super::EndPlay(EndPlayReason);
}

ULookAtComponent* ABaseEnemyTurret::GetMainLookAtComponent() const
{
	return LookAtComponent;
}

void ABaseEnemyTurret::OnOwnerActivated(AActor* /*Actor*/)
{
	if (USkeletalMeshComponent* Mesh = GetCharacterMesh())
	{
		// Set again on activation, so the head keeps aiming off screen even if the option was
		// changed in the meantime.
		Mesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
	}
	ULightOwnersUpdateRateManager::Get()->RegisterMember(this);
}

void ABaseEnemyTurret::OnOwnerDeactivated(AActor* /*Actor*/)
{
	ULightOwnersUpdateRateManager::Get()->UnRegisterMember(this);
}

void ABaseEnemyTurret::ChangeState(EAIState NewState)
{
	// Without a look-at component nothing changes, not even the vision angle.
	if (!LookAtComponent)
	{
		return;
	}
	switch (NewState)
	{
	case EAIState::INTRIGUED:
	case EAIState::AGGRESIVE:
		if (Parameters.bSetLookAtTo360WhileAggressive)
		{
			LookAtComponent->SetNewYawInclinationAngles(-180.f, 180.f);
		}
		LookAtComponent->SetMinMaxInterpSpeed(Parameters.BattleInterpolationSpeed, Parameters.BattleInterpolationSpeed);
		// Keeps the battle angle from being saved as the calm one when one battle state follows
		// another. With 60 calm and 120 in battle, INTRIGUED saves 60 and sets 120; AGGRESIVE then
		// finds 120 and leaves the saved 60 alone.
		if (AIComponent && AIComponent->AIParams.PeripheralVisionAngle != Parameters.BattlePeripheralVisionAngle)
		{
			SavedPeripheralVisionAngle = AIComponent->AIParams.PeripheralVisionAngle;
			AIComponent->AIParams.PeripheralVisionAngle = Parameters.BattlePeripheralVisionAngle;
		}
		break;
	case EAIState::IDLE:
	case EAIState::AWARE:
	case EAIState::ALERT:
		if (Parameters.bSetLookAtTo360WhileAggressive)
		{
			LookAtComponent->SetNewYawInclinationAngles(Parameters.MinYaw, Parameters.MaxYaw);
		}
		LookAtComponent->SetMinMaxInterpSpeed(Parameters.PatrolInterpolationSpeed, Parameters.PatrolInterpolationSpeed);
		if (AIComponent)
		{
			AIComponent->AIParams.PeripheralVisionAngle = SavedPeripheralVisionAngle;
		}
		break;
	default:
		break;
	}
}

// Moves a living turret to another team. The team changes first, because the friendliness test in
// ApplyFriendlyMultipliers depends on it; a dead turret is left as it is.
void ABaseEnemyTurret::ChangedSides(EAITeamIdByType NewTeam)
{
	if (!HealthComponent || !HealthComponent->IsAlive())
	{
		return;
	}
	if (AIComponent)
	{
		AIComponent->ChangeTeam(NewTeam);
	}
	// The turret may change sides more than once, and the unique add keeps its death from being
	// handled twice.
	HealthComponent->OnDeath.AddUniqueDynamic(this, &ABaseEnemyTurret::HandleBattleMusicOnDeath);
	if (ABaseAIController* TurretController = Cast<ABaseAIController>(GetController()))
	{
		TurretController->ClearTargetsOnTeamChange();
	}
	ApplyFriendlyMultipliers();
}

void ABaseEnemyTurret::HandleBattleMusicOnDeath(APawn* /*Pawn*/)
{
	if (!IsFriendlyToPlayer())
	{
		return;
	}
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	// The end of battle is announced just when the detection level is exactly 0; any other level
	// holds the broadcast back.
	if (Player && Player->VisualDetectionLevel == 0.f)
	{
		Player->OnBattleStateChanged.Broadcast(false);
	}
}

// Boosts are cumulative: each call on a friendly turret multiplies again. Health and maximum grow
// by the same factor, so the remaining share is kept, as when 50 of 100 becomes 100 of 200 with a
// multiplier of 2.
void ABaseEnemyTurret::ApplyFriendlyMultipliers()
{
	if (!IsFriendlyToPlayer())
	{
		return;
	}
	if (HealthComponent)
	{
		HealthComponent->Health *= Parameters.HealthMultiplierIfFriendly;
	}
	ApplyFriendlyStatMultipliers();
}

void ABaseEnemyTurret::CaptureUnboostedStats()
{
	// A second capture would take boosted values for the baseline, so just the first call counts.
	if (bUnboostedStatsCaptured)
	{
		return;
	}
	bUnboostedStatsCaptured = true;
	UnboostedMaxHealth = HealthComponent ? HealthComponent->MaxHealth : 0.f;
	if (const AAIRifle* Rifle = WeaponComponent ? Cast<AAIRifle>(WeaponComponent->GetCurrentWeapon()) : nullptr)
	{
		UnboostedHitDamage = Rifle->GetWeaponConfig().HitDamage;
		UnboostedRadialDamage = Rifle->GetWeaponConfig().RadialDamageParams.BaseDamage;
	}
}

void ABaseEnemyTurret::ApplyFriendlyStatMultipliers()
{
	// Must come before the multiplications below, while the stats are still unboosted.
	CaptureUnboostedStats();
	++FriendlyStatBoosts;
	if (HealthComponent)
	{
		HealthComponent->MaxHealth *= Parameters.HealthMultiplierIfFriendly;
	}
	// The rifle's own configuration, never its table row.
	if (AAIRifle* Rifle = WeaponComponent ? Cast<AAIRifle>(WeaponComponent->GetCurrentWeapon()) : nullptr)
	{
		FRifleParameters& Config = Rifle->GetWeaponConfig();
		// The cast drops the fraction at each boost, so a hit damage of 15 with a multiplier of
		// 1.5 becomes 22.
		Config.HitDamage = int32(float(Config.HitDamage) * Parameters.DamageMultiplierIfFriendly);
		Config.RadialDamageParams.BaseDamage *= Parameters.DamageMultiplierIfFriendly;
	}
}

// Sets the stats from the unboosted baseline instead of multiplying the present ones, so repeating
// it with the same count gives the same result. Current health is not touched; OnAfterLoad sets it
// afterwards.
void ABaseEnemyTurret::RestoreFriendlyStatBoosts(int32 Boosts)
{
	// If no boost has run yet, the present stats become the baseline.
	CaptureUnboostedStats();
	// A negative count is treated as 0 and gives back the plain stats.
	FriendlyStatBoosts = FMath::Max(Boosts, 0);
	float HealthFactor = 1.f;
	for (int32 Step = 0; Step < FriendlyStatBoosts; ++Step)
	{
		HealthFactor *= Parameters.HealthMultiplierIfFriendly;
	}
	if (HealthComponent)
	{
		// With a baseline of 100, a multiplier of 1.5 and two boosts, the factor is 2.25 and the
		// maximum 225.
		HealthComponent->MaxHealth = UnboostedMaxHealth * HealthFactor;
	}
	if (AAIRifle* Rifle = WeaponComponent ? Cast<AAIRifle>(WeaponComponent->GetCurrentWeapon()) : nullptr)
	{
		FRifleParameters& Config = Rifle->GetWeaponConfig();
		Config.HitDamage = UnboostedHitDamage;
		Config.RadialDamageParams.BaseDamage = UnboostedRadialDamage;
		// Step by step, truncating as each boost does.
		for (int32 Step = 0; Step < FriendlyStatBoosts; ++Step)
		{
			// Multiplying once by the combined factor could differ: a damage of 5 at 1.5 goes to 7
			// and then 10, while 5 times 2.25 would truncate to 11.
			Config.HitDamage = int32(float(Config.HitDamage) * Parameters.DamageMultiplierIfFriendly);
			Config.RadialDamageParams.BaseDamage *= Parameters.DamageMultiplierIfFriendly;
		}
	}
}
