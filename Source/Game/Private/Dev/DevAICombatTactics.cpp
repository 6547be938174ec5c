/*
 * Plays out three AI behaviours against the player's pawn and logs them: sideways dodges, grenade
 * throws and a rocket salvo. Start gives the tagged pawns their roles, binds the callbacks and
 * stores what the reports compare against. Tick then fires two timed triggers, the player's aim at
 * the dodgers and the salvo, and afterwards polls for changes. Dodges, throws and rockets that
 * happen arrive through callbacks, while refusals and dodge states are found by polling. The three
 * salvo callbacks share RocketsFired and bSalvoRunning, which Start of a salvo resets and its end
 * closes.
 */
#include "Dev/DevAICombatTactics.h"

#include "AI/AIGrenadesManager.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/Grenade.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevAICombatTactics, Log, All);

namespace DevAICombatTacticsPrivate
{
// Works for enums known to reflection through StaticEnum; a number is printed when no reflection
// data is found.
template <typename EnumType>
FString EnumName(EnumType Value)
{
	const UEnum* Enum = StaticEnum<EnumType>();
	return Enum ? Enum->GetNameStringByValue(int64(Value)) : FString::FromInt(int32(Value));
}

// A null montage counts as not contained, even when the list has an empty entry that would match
// it.
bool Contains(const TArray<TObjectPtr<UAnimMontage>>& Montages, const UAnimMontage* Montage)
{
	return Montage && Montages.Contains(Montage);
}
} // namespace DevAICombatTacticsPrivate

ADevAICombatTactics::ADevAICombatTactics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

// World time, used to stamp the log lines. The schedule in Tick runs on Elapsed instead, which
// counts from this actor's first tick, so the two can differ.
float ADevAICombatTactics::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.f;
}

// Runs once. Without a player pawn it returns before any role is given, so the later triggers and
// reports have nothing to act on.
void ADevAICombatTactics::Start()
{
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	APawn* Target = Player.Get();
	if (!Target)
	{
		UE_LOG(LogDevAICombatTactics, Warning, TEXT("AI tactics: no player"));
		return;
	}
	ReportAimTargets();
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		APawn* Pawn = *It;
		ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
		// A pawn gets one role, tested in the order dodger, grenadier, machine. The first two also
		// need an ABaseAIController, because their components are looked up on the controller; the
		// machine's rockets are looked up on the pawn itself.
		if (Pawn->ActorHasTag(DodgerTag) && Controller)
		{
			UDodgeComponent* Dodge = GetComponentByNameOrClass<UDodgeComponent>(Controller);
			if (!Dodge)
			{
				UE_LOG(LogDevAICombatTactics, Warning, TEXT("%s has no dodge on its controller"), *Pawn->GetName());
				continue;
			}
			Dodge->OnDodgeActivated.AddUniqueDynamic(this, &ADevAICombatTactics::OnDodgeActivated);
			Controller->AILookAtControlComponent->LookAtTarget(Target, EGameplaySystemControlScheme::Scripts);
			// Stores the present state and fail reason, so ReportDodges logs changes from here on
			// and not the starting values.
			Dodgers.Add({Pawn, Dodge, Dodge->GetState(), Dodge->GetLastFailReason()});
			const FBasicDodgeConfig& Config = Dodge->BasicDodgeConfig;
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%s may dodge: %s, %.0f to %.0f units from its threat, %.0f s cooldown, full-body within %.0f degrees"),
				*Pawn->GetName(), Config.bEnableDodge ? TEXT("enabled") : TEXT("disabled"), Config.MinRequiredDistanceForDodge, Config.MaxRequiredDistanceForDodge,
				Config.DodgeCooldown, Config.HalfAngleToEnableFullBodyDodge);
		}
		else if (Pawn->ActorHasTag(GrenadierTag) && Controller)
		{
			UAIGrenadeThrowControlComponent* Throws = GetComponentByNameOrClass<UAIGrenadeThrowControlComponent>(Controller);
			if (!Throws)
			{
				UE_LOG(LogDevAICombatTactics, Warning, TEXT("%s has no grenade throws on its controller"), *Pawn->GetName());
				continue;
			}
			Throws->OnAIGrenadeThrown.AddUniqueDynamic(this, &ADevAICombatTactics::OnGrenadeThrown);
			// The map's controllers come with their throws switched off, so that none goes before this
			// actor listens.
			Throws->AIGrenadeThrowConfig.bShouldAutomaticallyThrowGrenades = true;
			Controller->SetForcedTarget(Target, -1.f, true);
			Controller->AILookAtControlComponent->LookAtTarget(Target, EGameplaySystemControlScheme::Scripts);
			Grenadiers.Add({Pawn, Controller, Throws, Throws->GetLastThrowFailReason()});
			// Fetched for the log line alone; a pawn without a weapon component or grenade is
			// still kept as a grenadier and shows up with a blast of 0.
			const UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(Pawn);
			const AGrenade* Grenade = Weapons ? Weapons->GrenadeToSpawn.Get() : nullptr;
			// The blast is the larger of the two radii: an inner 200 and an outer 450 print as
			// 450.
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%s takes %s as its target, %.0f units away, and throws %s (blast %.0f units) at targets %.0f to %.0f units away"),
				*Pawn->GetName(), *Target->GetName(), FVector::Dist(Pawn->GetActorLocation(), Target->GetActorLocation()),
				Grenade ? *Grenade->GetClass()->GetName() : TEXT("no grenade"), Grenade ? FMath::Max(Grenade->DamageParams.InnerRadius, Grenade->DamageParams.OuterRadius) : 0.f,
				Throws->AIGrenadeThrowConfig.MinDistanceToTargetToConsiderThrowingGrenade, Throws->AIGrenadeThrowConfig.MaxDistanceToTargetToConsiderThrowingGrenade);
		}
		else if (Pawn->ActorHasTag(MachineTag))
		{
			URocketsShootingComponent* Salvos = GetComponentByNameOrClass<URocketsShootingComponent>(Pawn);
			UWeaponComponent* Weapons = Salvos ? Salvos->GetRocketsWeaponComponent() : nullptr;
			// The rocket weapon must already be in hand here, because the shots are counted
			// through this rifle's own delegate.
			ARifle* Rifle = Weapons ? Cast<ARifle>(Weapons->GetCurrentWeapon()) : nullptr;
			if (!Salvos || !Rifle)
			{
				UE_LOG(LogDevAICombatTactics, Warning, TEXT("%s has no rockets rifle"), *Pawn->GetName());
				continue;
			}
			// These fields hold one machine, and the salvo callbacks read them because they are
			// not told who fired. They therefore fit a single pawn with the tag.
			Machine = Pawn;
			Rockets = Salvos;
			RocketsRifle = Rifle;
			Salvos->OnShootingStarted.AddUniqueDynamic(this, &ADevAICombatTactics::OnSalvoStarted);
			Salvos->OnShootingStopped.AddUniqueDynamic(this, &ADevAICombatTactics::OnSalvoStopped);
			// This is a native delegate, unlike the dynamic ones above, and its handle is kept so
			// that EndPlay can remove exactly this binding.
			RocketShotHandle = Rifle->OnShotTaken.AddUObject(this, &ADevAICombatTactics::OnRocketShot);
			const FRocketsShootingParameters& Parameters = Salvos->GetParameters();
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%s fires salvos of %d rockets with %s from %s"), *Pawn->GetName(), Parameters.RocketsPerSet,
				Parameters.RocketsMontage ? *Parameters.RocketsMontage->GetName() : TEXT("no montage"), *Rifle->GetName());
		}
	}
}

// Walks all pawns in the world, the player's included, and passes over those without an aim
// component. It changes nothing, and it runs before the roles are given.
void ADevAICombatTactics::ReportAimTargets() const
{
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		const UTargetingAimComponent* Aim = It->FindComponentByClass<UTargetingAimComponent>();
		if (!Aim)
		{
			continue;
		}
		const UPrimitiveComponent* Primitive = Aim->GetTargetingComponent();
		FString Sockets;
		for (const FName& Socket : Aim->TargetingCollisionTestSockets)
		{
			// The separator goes in front of every name but the first, so two sockets A and B give
			// "A, B" with no trailing comma.
			Sockets += (Sockets.IsEmpty() ? TEXT("") : TEXT(", ")) + Socket.ToString();
		}
		UE_LOG(LogDevAICombatTactics, Display, TEXT("%s's aim target on %s, tested at %s: %s, %s"), *It->GetName(), Primitive ? *Primitive->GetName() : TEXT("nothing"),
			*Sockets,
			Aim->IsActive() ? TEXT("active") : TEXT("inactive"), Aim->IsRegisteredWithManager() ? TEXT("registered") : TEXT("not registered"));
	}
}

void ADevAICombatTactics::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
	if (!bStarted)
	{
		if (Elapsed < StartDelay)
		{
			return;
		}
		bStarted = true;
		Start();
	}
	// The flag is set before the loop, so this is a single attempt: a dodger whose pawn or
	// controller is gone at that moment is passed over for good.
	if (!bAimed && Elapsed >= AimTime)
	{
		bAimed = true;
		for (const FDodger& Dodger : Dodgers)
		{
			ABaseAIController* Controller = Dodger.Pawn.IsValid() ? Cast<ABaseAIController>(Dodger.Pawn->GetController()) : nullptr;
			if (Controller && Player.IsValid())
			{
				UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s aims at %s from %.0f units"), Now(), *Player->GetName(), *Dodger.Pawn->GetName(),
					FVector::Dist(Player->GetActorLocation(), Dodger.Pawn->GetActorLocation()));
				// This call is what tells the AI that the player threatens it; nothing is done to
				// the player's own aim.
				Controller->AddAggressor(Player.Get());
			}
		}
	}
	// Unlike bAimed, this flag is set only when the rockets component is there, so without a
	// machine the firing point below is not reached either.
	if (!bSalvoStarted && Elapsed >= SalvoTime)
	{
		if (URocketsShootingComponent* Salvos = Rockets.Get())
		{
			bSalvoStarted = true;
			SalvoStartTime = Elapsed;
			Salvos->ShootRockets(false);
		}
	}
	// Counted from the moment the salvo really began, not from SalvoTime: if the frame came at
	// 4.02 s and the delay is 1.5 s, the rockets are released on the first frame at or after 5.52
	// s.
	if (bSalvoStarted && !bFiringPointReached && Elapsed >= SalvoStartTime + FiringPointDelay)
	{
		// The montage's firing point: the pod is open.
		bFiringPointReached = true;
		if (URocketsShootingComponent* Salvos = Rockets.Get())
		{
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s's pod is open: the rockets leave"), Now(), Machine.IsValid() ? *Machine->GetName() : TEXT("?"));
			Salvos->RocketsReady();
		}
	}
	// The polling comes after both triggers, so a reaction that is already visible when they
	// return is logged in the same frame.
	ReportDodges();
	ReportGrenades();
}

// Compares each dodger with the state and reason stored at the last look. Changes that come and go
// between two frames are not seen here.
void ADevAICombatTactics::ReportDodges()
{
	using namespace DevAICombatTacticsPrivate;
	for (FDodger& Dodger : Dodgers)
	{
		const UDodgeComponent* Dodge = Dodger.Dodge.Get();
		const APawn* Pawn = Dodger.Pawn.Get();
		if (!Dodge || !Pawn)
		{
			continue;
		}
		if (Dodge->GetState() != Dodger.LastState)
		{
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s's dodge %s -> %s, standing at %.0f, %.0f"), Now(), *Pawn->GetName(), *EnumName(Dodger.LastState),
				*EnumName(Dodge->GetState()), Pawn->GetActorLocation().X, Pawn->GetActorLocation().Y);
			// Stored after the log line, which still needs the old state for its left side. The
			// reason below is stored first, because its line prints the new one.
			Dodger.LastState = Dodge->GetState();
		}
		if (Dodge->GetLastFailReason() != Dodger.LastReason)
		{
			Dodger.LastReason = Dodge->GetLastFailReason();
			// The return to NotDefined is remembered but not logged. That way the same refusal
			// counts as a change again when it comes back after a reset.
			if (Dodger.LastReason == EDodgeFailReason::NotDefined)
			{
				continue;
			}
			const APawn* Threat = Dodge->GetThreat();
			UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s does not dodge: %s (%.0f units from %s)"), Now(), *Pawn->GetName(), *EnumName(Dodger.LastReason),
				Threat ? FVector::Dist(Threat->GetActorLocation(), Pawn->GetActorLocation()) : 0.0, Threat ? *Threat->GetName() : TEXT("no threat"));
		}
	}
}

// Logs a grenadier's refusal when its reason changes, not on every frame it lasts.
void ADevAICombatTactics::ReportGrenades()
{
	using namespace DevAICombatTacticsPrivate;
	const UAIGrenadesManager* GrenadesManager = UPawnFunctionLibrary::GetAIGrenadesManager(this);
	for (FGrenadier& Grenadier : Grenadiers)
	{
		const UAIGrenadeThrowControlComponent* Throws = Grenadier.Throws.Get();
		const APawn* Pawn = Grenadier.Pawn.Get();
		if (!Throws || !Pawn)
		{
			continue;
		}
		const EAIGrenadeThrowFailReason Reason = Throws->GetLastThrowFailReason();
		// bReported lets the first look through even when the reason still equals the one stored
		// in Start, so a refusal that was already standing is logged once.
		if (Reason == Grenadier.LastReason && Grenadier.bReported)
		{
			continue;
		}
		Grenadier.LastReason = Reason;
		Grenadier.bReported = true;
		if (Reason == EAIGrenadeThrowFailReason::NotDefined)
		{
			// The throw itself is logged when it is reported.
			continue;
		}
		FString Detail;
		// One reason covers two situations, so the test result for the player is looked up to tell
		// them apart: a valid pending handle means the overlap test is still running and its
		// answer is not known yet.
		if (Reason == EAIGrenadeThrowFailReason::CanHurtOtherAlliesByAccident && GrenadesManager && Player.IsValid())
		{
			const FGrenadeTestResult* Result = GrenadesManager->FindTestResult(Player.Get());
			Detail = Result && Result->PendingTestHandle.IsValid() ? FString::Printf(TEXT(" (the safety test around %s is under way)"), *Player->GetName())
																	: TEXT(" (an ally stands in the blast)");
		}
		UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s does not throw: %s%s"), Now(), *Pawn->GetName(), *EnumName(Reason), *Detail);
	}
}

// The component does not hand over the direction, so it is worked out from the config list that
// holds the current montage. A montage in the left full-body list gives bRight false and bFullBody
// true, which is logged as "left" and "full body". Left and in place are what remains when no list
// matches.
void ADevAICombatTactics::OnDodgeActivated(UDodgeComponent* DodgeComponent)
{
	using namespace DevAICombatTacticsPrivate;
	const UAnimMontage* Montage = DodgeComponent ? DodgeComponent->GetCurrentDodgeMontage() : nullptr;
	// The component's owner is the controller, so the pawn that moves is reached through it.
	const AController* Controller = DodgeComponent ? Cast<AController>(DodgeComponent->GetOwner()) : nullptr;
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Montage || !Pawn)
	{
		return;
	}
	const FBasicDodgeConfig& Config = DodgeComponent->BasicDodgeConfig;
	const bool bRight = Contains(Config.RightDirectionInPlaceDodgeMontages, Montage) || Contains(Config.RightDirectionFullBodyDodgeMontages, Montage);
	const bool bFullBody = Contains(Config.RightDirectionFullBodyDodgeMontages, Montage) || Contains(Config.LeftDirectionFullBodyDodgeMontages, Montage);
	const APawn* Threat = DodgeComponent->GetThreat();
	UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s dodges sideways to the %s with %s (%s) away from %s, standing at %.0f, %.0f"), Now(), *Pawn->GetName(), bRight ? TEXT("right") : TEXT("left"),
		*Montage->GetName(), bFullBody ? TEXT("full body") : TEXT("in place"), Threat ? *Threat->GetName() : TEXT("?"), Pawn->GetActorLocation().X,
		Pawn->GetActorLocation().Y);
}

// The radius and overlap count are read back from the manager's stored test for the player, the
// same lookup ReportGrenades uses. They print as 0 when no result is found.
void ADevAICombatTactics::OnGrenadeThrown(UAIGrenadeThrowControlComponent* Component)
{
	const AController* Controller = Component ? Cast<AController>(Component->GetOwner()) : nullptr;
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	const UAIGrenadesManager* GrenadesManager = UPawnFunctionLibrary::GetAIGrenadesManager(this);
	const FGrenadeTestResult* Result = GrenadesManager && Player.IsValid() ? GrenadesManager->FindTestResult(Player.Get()) : nullptr;
	UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s throws a grenade at %s after the safety test (%.0f units round the target, %d overlaps, no ally in the blast); no AI throws for %.0f s"),
		Now(), Pawn ? *Pawn->GetName() : TEXT("?"), Player.IsValid() ? *Player->GetName() : TEXT("?"), Result ? Result->Radius : 0.f,
		Result ? Result->OverlapResults.Num() : 0, GrenadesManager ? GrenadesManager->GlobalGrenadeThrowingCooldown : 0.f);
}

void ADevAICombatTactics::OnSalvoStarted()
{
	const URocketsShootingComponent* Salvos = Rockets.Get();
	const UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Machine.Get());
	const UAnimMontage* Montage = Salvos ? Salvos->GetParameters().RocketsMontage.Get() : nullptr;
	// Cleared before any shot of the new salvo is counted; otherwise ReportRocketsUpTo would take
	// the last salvo's rockets as already logged.
	RocketsFired = 0;
	bSalvoRunning = true;
	UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s starts a salvo of %d rockets (%s %s)"), Now(), Machine.IsValid() ? *Machine->GetName() : TEXT("?"),
		Salvos ? Salvos->GetParameters().RocketsPerSet : 0, Montage ? *Montage->GetName() : TEXT("no montage"),
		AnimInstance && Montage && AnimInstance->Montage_IsPlaying(Montage) ? TEXT("playing") : TEXT("not playing"));
}

// The shot notice carries no number, so the count is derived: 6 rockets in a set with 4 remaining
// means 2 have been fired. Shots outside a running salvo are ignored.
void ADevAICombatTactics::OnRocketShot()
{
	const URocketsShootingComponent* Salvos = Rockets.Get();
	if (!Salvos || !bSalvoRunning)
	{
		return;
	}
	ReportRocketsUpTo(Salvos->GetParameters().RocketsPerSet - Salvos->GetRocketsRemaining());
}

// Logs the rockets between the last one reported and Fired: with RocketsFired at 2 and Fired at 4
// it prints rockets 3 and 4. Calling it again with the same or a lower number prints nothing, so
// both the shot and the stop callback may use it.
void ADevAICombatTactics::ReportRocketsUpTo(int32 Fired)
{
	const URocketsShootingComponent* Salvos = Rockets.Get();
	const int32 PerSet = Salvos ? Salvos->GetParameters().RocketsPerSet : 0;
	for (; RocketsFired < Fired; ++RocketsFired)
	{
		UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s rocket %d of %d leaves"), Now(), RocketsFired + 1, PerSet);
	}
}

void ADevAICombatTactics::OnSalvoStopped()
{
	const URocketsShootingComponent* Salvos = Rockets.Get();
	const UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Machine.Get());
	const UAnimMontage* Montage = Salvos ? Salvos->GetParameters().RocketsMontage.Get() : nullptr;
	// Shows which part of the montage is current as the salvo ends; without a playing animation or
	// montage the name prints as None.
	const FName Section = AnimInstance && Montage ? AnimInstance->Montage_GetCurrentSection(Montage) : NAME_None;
	const int32 Left = Salvos ? Salvos->GetRocketsRemaining() : 0;
	// The salvo ends inside the last rocket's own shot, before this actor hears of that shot.
	ReportRocketsUpTo(Salvos ? Salvos->GetParameters().RocketsPerSet - Left : RocketsFired);
	// Cleared after the count is brought up to date. The last rocket's own shot notice arrives
	// later and is then dropped by OnRocketShot, as that rocket has been logged already.
	bSalvoRunning = false;
	UE_LOG(LogDevAICombatTactics, Display, TEXT("%.2f s %s's salvo ends %s (%d fired, %d left): the montage plays its %s section"), Now(),
		Machine.IsValid() ? *Machine->GetName() : TEXT("?"), Left == 0 ? TEXT("on its last rocket") : TEXT("before its last rocket"), RocketsFired, Left,
		*Section.ToString());
}

// The rifle belongs to another pawn and may outlive this actor, so its binding is taken off here.
// If the rifle is already destroyed the weak pointer is null and there is nothing to remove.
void ADevAICombatTactics::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (ARifle* Rifle = RocketsRifle.Get())
	{
		Rifle->OnShotTaken.Remove(RocketShotHandle);
	}
	Super::EndPlay(EndPlayReason);
}
