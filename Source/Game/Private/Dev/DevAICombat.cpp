/*
 * Makes the tagged AI pawns shoot at the first player's pawn and logs how that goes. Tick waits
 * for the start delay and runs Start once, which binds the damage, burst and reload callbacks and
 * fills Shooters. From then on Tick polls the listed rifles and either reloads them or pulls their
 * triggers, while the callbacks keep the burst tallies. Pawns, components and rifles are held
 * weakly, so entries whose objects are gone are skipped rather than removed.
 */
#include "Dev/DevAICombat.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Firearms/AIRifle.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevAICombat, Log, All);

ADevAICombat::ADevAICombat(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Start, the trigger pulls and the look reports all hang off Tick, so nothing here runs
	// without it.
	PrimaryActorTick.bCanEverTick = true;
}

// Runs a single time, because Tick sets bStarted before the call. With no player pawn at that
// moment Shooters stays empty and there is no second try.
void ADevAICombat::Start()
{
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	APawn* Target = Player.Get();
	if (!Target)
	{
		UE_LOG(LogDevAICombat, Warning, TEXT("AI combat: no player to shoot at"));
		return;
	}
	if (UHealthComponent* Health = Target->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &ADevAICombat::OnPlayerDamaged);
	}
	const UEnum* Difficulty = StaticEnum<EGameDifficultyLevel>();
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		APawn* Pawn = *It;
		if (!Pawn->ActorHasTag(ShooterTag))
		{
			continue;
		}
		UWeaponComponent* Weapons = Pawn->FindComponentByClass<UWeaponComponent>();
		AAIRifle* Rifle = Weapons ? Cast<AAIRifle>(Weapons->GetCurrentWeapon()) : nullptr;
		ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
		// The pawn must already be possessed and have its rifle in hand when Start runs; one that
		// gets them later is not picked up.
		if (!Rifle || !Controller)
		{
			UE_LOG(LogDevAICombat, Warning, TEXT("AI combat: %s holds no AI rifle under an AI controller"), *Pawn->GetName());
			continue;
		}
		// A look-at that is already set is kept. ReportLook reads its yaw through this same
		// association.
		if (!Weapons->GetAssociatedLookAtComponent())
		{
			Weapons->SetAssociatedLookAtComponent(UPawnFunctionLibrary::GetMainLookAtComponent(Pawn));
		}
		Rifle->OnShootingStateChanged.AddUniqueDynamic(this, &ADevAICombat::OnShootingStateChanged);
		Rifle->OnRifleReloading.AddUniqueDynamic(this, &ADevAICombat::OnRifleReloading);
		UGameplayScriptingFunctionLibrary::SetForcedShootingAtTarget(Pawn, Target, -1.f, nullptr, EShootingType::VE_NotDefined);
		Controller->AILookAtControlComponent->LookAtTarget(Target, EGameplaySystemControlScheme::Scripts);
		Shooters.Add({Pawn, Weapons, Rifle});
		UE_LOG(LogDevAICombat, Display, TEXT("%s fakes shooting at %s with %s \"%s\": %s damage a hit at difficulty %s, reloads after %d shooting actions"),
			*Pawn->GetName(), *Target->GetName(), *Rifle->GetName(), *Rifle->AIWeaponConfig.DisplayName.ToString(),
			*FString::SanitizeFloat(Rifle->GetHitDamage(true)), Difficulty ? *Difficulty->GetNameStringByValue(int64(AMyGameState::GetDifficultyLevel())) : TEXT("?"),
			Rifle->GetShootingActionsToReload() + 1);
	}
}

void ADevAICombat::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (!bStarted)
	{
		// This is world time, not time since this actor appeared: with a delay of 0.5 s, an actor
		// spawned at 3 s starts on its first tick.
		if (World->GetTimeSeconds() < StartDelay)
		{
			return;
		}
		bStarted = true;
		Start();
	}
	for (const FShooter& Shooter : Shooters)
	{
		UWeaponComponent* Weapons = Shooter.Weapons.Get();
		AAIRifle* Rifle = Shooter.Rifle.Get();
		if (!Weapons || !Rifle || Rifle->bIsReloading)
		{
			continue;
		}
		// Tested before the trigger, and the continue keeps a rifle that is due for a reload from
		// being asked for a new burst in the same frame.
		if (Rifle->ShouldReload())
		{
			Rifle->Reload(1.f);
			continue;
		}
		if (Rifle->ShootingState == ERifleShootingState::Idle)
		{
			// Refused while the pause since the last burst lasts; the next frame asks again.
			Weapons->StartShooting();
		}
	}
	SinceLookReport += DeltaSeconds;
	if (SinceLookReport >= LookReportInterval)
	{
		// The overshoot is dropped, not carried over: with a 1 s interval and steady 0.3 s frames,
		// reports come 1.2 s apart.
		SinceLookReport = 0.f;
		ReportLook();
	}
}

void ADevAICombat::ReportLook()
{
	const APawn* Target = Player.Get();
	for (const FShooter& Shooter : Shooters)
	{
		const APawn* Pawn = Shooter.Pawn.Get();
		const UWeaponComponent* Weapons = Shooter.Weapons.Get();
		const ULookAtComponent* LookAt = Weapons ? Weapons->GetAssociatedLookAtComponent() : nullptr;
		if (!Pawn || !Target || !LookAt)
		{
			continue;
		}
		const double LookYaw = LookAt->GetLookingRotation().Yaw;
		// Measured from the look-at's eye point, so both yaws share an origin. Yaws wrap at 180
		// degrees: 179 and -179 are 2 degrees apart.
		const double PlayerYaw = (Target->GetActorLocation() - LookAt->GetEyePoint()).Rotation().Yaw;
		UE_LOG(LogDevAICombat, Display, TEXT("%.1f s: %s looks at yaw %.0f, the player stands at yaw %.0f"), GetWorld()->GetTimeSeconds(), *Pawn->GetName(),
			LookYaw, PlayerYaw);
	}
}

// The tallies are one set shared by all shooters, so they describe a single rifleman's bursts when
// one pawn carries the tag. The trailing underscore keeps the parameter apart from the member
// bStarted, which records that Start has run.
void ADevAICombat::OnShootingStateChanged(bool bStarted_)
{
	const float Now = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.f;
	if (bStarted_)
	{
		++Bursts;
		HitsThisBurst = 0;
		DamageThisBurst = 0.f;
		UE_LOG(LogDevAICombat, Display, TEXT("%.1f s: burst %d starts"), Now, Bursts);
		return;
	}
	UE_LOG(LogDevAICombat, Display, TEXT("%.1f s: burst %d ends: %d hits, %.0f damage"), Now, Bursts, HitsThisBurst, DamageThisBurst);
}

void ADevAICombat::OnRifleReloading(bool bIsReloading, bool /*bIsCurrentlyMoving*/)
{
	UE_LOG(LogDevAICombat, Display, TEXT("%.1f s: %s"), GetWorld() ? GetWorld()->GetTimeSeconds() : 0.f, bIsReloading ? TEXT("reload starts") : TEXT("reload done"));
}

// Damage from other causers is left out by the cast. A hit landing after its burst has ended is
// still logged here, but the burst's total is already printed and the next burst clears the tally.
void ADevAICombat::OnPlayerDamaged(const FDamageInfo& DamageInfo)
{
	if (!Cast<AAIRifle>(DamageInfo.DamageCauser.Get()))
	{
		return;
	}
	++HitsThisBurst;
	DamageThisBurst += DamageInfo.Damage;
	UE_LOG(LogDevAICombat, Display, TEXT("%.1f s: the player is hit for %.0f damage"), GetWorld() ? GetWorld()->GetTimeSeconds() : 0.f, DamageInfo.Damage);
}
