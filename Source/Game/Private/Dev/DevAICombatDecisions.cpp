/*
 * Stages a timed scene that makes AI pawns change their minds about shooting, and logs those
 * changes. Tick adds up Elapsed, runs Start once after the delay, and then goes through
 * StepEvents, the shooting updates and Report in that order, so a move made in a frame is in place
 * before that frame's decisions and their log lines. Start fills Deciders, and its first entry is
 * the pawn the ally, the wall and the kill are built around. Report compares the present state
 * with what the entry last saw and writes a line on a difference.
 */
#include "Dev/DevAICombatDecisions.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AILookAtControlComponent.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Loot/LootItemActor.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevAICombatDecisions, Log, All);

namespace DevAICombatDecisionsPrivate
{
// Gives the enumerator's short name, or its number when the enum has no reflection data.
FString ResultName(ECanShootResult Result)
{
	const UEnum* Enum = StaticEnum<ECanShootResult>();
	return Enum ? Enum->GetNameStringByValue(int64(Result)) : FString::FromInt(int32(Result));
}
} // namespace DevAICombatDecisionsPrivate

ADevAICombatDecisions::ADevAICombatDecisions(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

// Not retried when the player or the manager is missing: Deciders then stays empty, and the
// events, updates and reports find nothing to work on.
void ADevAICombatDecisions::Start()
{
	UWorld* World = GetWorld();
	APlayerController* PlayerController = World ? World->GetFirstPlayerController() : nullptr;
	Player = PlayerController ? PlayerController->GetPawn() : nullptr;
	APawn* Target = Player.Get();
	UAIAggressiveActivityManager* Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(this);
	if (!Target || !Manager)
	{
		UE_LOG(LogDevAICombatDecisions, Warning, TEXT("AI decisions: no player or no aggressive activity manager"));
		return;
	}
	Manager->bLimitShootingAI = true;
	// Clamped before the cast because a uint8 wraps: 300 would turn into 44 and -1 into 255, where
	// the clamp gives 255 and 0.
	Manager->MaximumShootingTokensAgainstTarget = static_cast<uint8>(FMath::Clamp(MaximumShootingTokens, 0, 255));
	// With several actors under one tag the last one visited is used, and an actor with both tags
	// counts as the ally. AllyHome is taken here, before any move, since it is where the ally is
	// put back.
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->ActorHasTag(AllyTag))
		{
			Ally = *It;
			AllyHome = It->GetActorLocation();
		}
		else if (It->ActorHasTag(WallTag))
		{
			Wall = *It;
		}
	}
	// The order of this walk decides which pawn becomes Deciders[0], the one that is blocked,
	// walled off and killed.
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		APawn* Pawn = *It;
		ABaseAIController* Controller = Pawn->ActorHasTag(DeciderTag) ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		if (!Controller)
		{
			continue;
		}
		TArray<UAIWeaponComponent*> Weapons;
		Pawn->GetComponents(Weapons);
		// Two weapon holders fire in unison through the pawn's synchroniser.
		if (UWeaponsSynchronizationComponent* Sync = Pawn->FindComponentByClass<UWeaponsSynchronizationComponent>(); Sync && Weapons.Num() >= 2)
		{
			Sync->SynchronizedWeaponComponents.Reset();
			for (UAIWeaponComponent* Holder : Weapons)
			{
				Sync->SynchronizedWeaponComponents.Add(Holder);
			}
			// Called by hand because the engine's own initialisation of components comes before
			// the list filled just above.
			Sync->InitializeComponent();
		}
		for (UAIWeaponComponent* Holder : Weapons)
		{
			if (!Holder->GetAssociatedLookAtComponent())
			{
				Holder->SetAssociatedLookAtComponent(UPawnFunctionLibrary::GetMainLookAtComponent(Pawn));
			}
		}
		Controller->SetForcedTarget(Target, 1000.f, false);
		Controller->AILookAtControlComponent->LookAtTarget(Target, EGameplaySystemControlScheme::Scripts);
		Manager->AddAggressiveMember(Controller);
		UAIShootingControlComponent* Control = Controller->AIShootingControlComponent;
		// Connecting comes before LastResults and LastFiring are sized from the control's weapon
		// states. Report pairs those arrays with the states by index.
		Control->ConnectToPawn(Pawn);
		Control->SetShootingEnabled(true);
		FDecider& Decider = Deciders.AddDefaulted_GetRef();
		Decider.Pawn = Pawn;
		Decider.Controller = Controller;
		// These seeds decide what the first report logs: a weapon whose first verdict is Other, or
		// which is not firing yet, produces no line.
		Decider.LastResults.Init(ECanShootResult::Other, Control->GetWeaponStates().Num());
		Decider.LastFiring.Init(false, Control->GetWeaponStates().Num());
		const UWeaponsSynchronizationComponent* Sync = Pawn->FindComponentByClass<UWeaponsSynchronizationComponent>();
		UE_LOG(LogDevAICombatDecisions, Display, TEXT("%s aggressive against %s with %d weapon(s)%s, %.0f units away"), *Pawn->GetName(), *Target->GetName(),
			Weapons.Num(), Sync && Sync->IsSynchronizationActive() ? TEXT(" firing in unison") : TEXT(""), FVector::Dist(Pawn->GetActorLocation(), Target->GetActorLocation()));
	}
	UE_LOG(LogDevAICombatDecisions, Display, TEXT("Token limit %d against one target; %d aggressive AIs"), MaximumShootingTokens, Deciders.Num());
}

// Height is added to the midpoint of the two actor locations: with the decider at (0, 0, 100), the
// player at (1000, 0, 100) and a height of 250, the result is (500, 0, 350). If either pawn is
// gone it returns the zero vector.
FVector ADevAICombatDecisions::MidLine(double Height) const
{
	const APawn* First = Deciders.IsEmpty() ? nullptr : Deciders[0].Pawn.Get();
	const APawn* Target = Player.Get();
	if (!First || !Target)
	{
		return FVector::ZeroVector;
	}
	FVector Mid = (First->GetActorLocation() + Target->GetActorLocation()) * 0.5;
	Mid.Z += Height;
	return Mid;
}

// Each event has a flag that lets it happen once. The step in is tested before the step out, so
// one long frame that passes both times still leaves the ally at home.
void ADevAICombatDecisions::StepEvents()
{
	const APawn* First = Deciders.IsEmpty() ? nullptr : Deciders[0].Pawn.Get();
	if (AActor* AllyActor = Ally.Get(); AllyActor && First)
	{
		if (!bAllyIn && Elapsed >= AllyInTime)
		{
			bAllyIn = true;
			// No sweep, so nothing between the two places stops the move, and the teleport flag
			// keeps the jump from being turned into physics velocity.
			AllyActor->SetActorLocation(MidLine(0.0), false, nullptr, ETeleportType::TeleportPhysics);
			UE_LOG(LogDevAICombatDecisions, Display, TEXT("%s steps into the line of fire of %s"), *AllyActor->GetName(), *First->GetName());
		}
		if (!bAllyOut && Elapsed >= AllyOutTime)
		{
			bAllyOut = true;
			AllyActor->SetActorLocation(AllyHome, false, nullptr, ETeleportType::TeleportPhysics);
			UE_LOG(LogDevAICombatDecisions, Display, TEXT("%s steps out of the line of fire"), *AllyActor->GetName());
		}
	}
	if (AActor* WallActor = Wall.Get(); WallActor && First && !bWallIn && Elapsed >= WallInTime)
	{
		bWallIn = true;
		WallActor->SetActorLocation(MidLine(250.0));
		// Turns the wall's forward axis along the line from the decider to the player, so its
		// side-to-side axis lies across the line of sight.
		WallActor->SetActorRotation((Player->GetActorLocation() - First->GetActorLocation()).Rotation());
		UE_LOG(LogDevAICombatDecisions, Display, TEXT("A wall slides between %s and the player"), *First->GetName());
	}
	if (!bKilled && Elapsed >= KillTime && !Deciders.IsEmpty())
	{
		// Set before the victim is looked up, so a first decider that is already gone uses up the
		// event and no other pawn is killed in its place.
		bKilled = true;
		APawn* Victim = Deciders[0].Pawn.Get();
		if (UHealthComponent* Health = Victim ? Victim->FindComponentByClass<UHealthComponent>() : nullptr)
		{
			UE_LOG(LogDevAICombatDecisions, Display, TEXT("%s dies"), *Victim->GetName());
			FDamageInfo Info;
			Health->MakeHimDead(Info);
		}
	}
}

void ADevAICombatDecisions::Report()
{
	using namespace DevAICombatDecisionsPrivate;
	for (FDecider& Decider : Deciders)
	{
		const APawn* Pawn = Decider.Pawn.Get();
		const ABaseAIController* Controller = Decider.Controller.Get();
		if (!Pawn || !Controller)
		{
			continue;
		}
		const UAIShootingControlComponent* Control = Controller->AIShootingControlComponent;
		// bLastToken starts out true, so a decider without a token at the first report is logged
		// as losing it, and one that holds a token is not logged until it loses it.
		if (Control->bHasShootingToken != Decider.bLastToken)
		{
			Decider.bLastToken = Control->bHasShootingToken;
			UE_LOG(LogDevAICombatDecisions, Display, TEXT("%.2f s %s %s its shooting token"), Elapsed, *Pawn->GetName(),
				Decider.bLastToken ? TEXT("gets") : TEXT("loses"));
		}
		const TArray<FWeaponShootingState>& States = Control->GetWeaponStates();
		// Bounded by both arrays because the control may list more or fewer weapons later than
		// when Start sized the records; weapons beyond that first count are not followed.
		for (int32 Index = 0; Index < States.Num() && Index < Decider.LastResults.Num(); ++Index)
		{
			const UAIWeaponComponent* Holder = States[Index].WeaponComponent.Get();
			if (!Holder)
			{
				continue;
			}
			// Checked apart from the verdict, since firing can start or stop while the verdict
			// stays the same. When both change in one frame, this line comes first.
			if (Holder->IsShooting() != Decider.LastFiring[Index])
			{
				Decider.LastFiring[Index] = Holder->IsShooting();
				UE_LOG(LogDevAICombatDecisions, Display, TEXT("%.2f s %s %s %s firing"), Elapsed, *Pawn->GetName(), *Holder->GetName(),
					Decider.LastFiring[Index] ? TEXT("starts") : TEXT("stops"));
			}
			if (States[Index].Result == Decider.LastResults[Index])
			{
				continue;
			}
			Decider.LastResults[Index] = States[Index].Result;
			UE_LOG(LogDevAICombatDecisions, Display, TEXT("%.2f s %s %s: %s, %s%s"), Elapsed, *Pawn->GetName(), *Holder->GetName(), *ResultName(States[Index].Result),
				Holder->IsShooting() ? TEXT("firing") : TEXT("holding fire"),
				States[Index].StopShootingTimer > 0.f ? *FString::Printf(TEXT(" (%.2f s more after losing sight)"), States[Index].StopShootingTimer) : TEXT(""));
		}
		TArray<UAIWeaponComponent*> Holders;
		Pawn->GetComponents(Holders);
		// Looks at the pawn's own weapon components, not the control's states. The flag belongs to
		// the decider, so a pawn with two holders still gets one drop line.
		for (const UAIWeaponComponent* Holder : Holders)
		{
			if (const ALootItemActor* Dropped = Holder->GetDroppedItem(); Dropped && !Decider.bDropReported)
			{
				Decider.bDropReported = true;
				UE_LOG(LogDevAICombatDecisions, Display, TEXT("%.2f s %s dropped its weapon as %s with %d rounds"), Elapsed, *Pawn->GetName(), *Dropped->GetName(),
					Dropped->WeaponAmmoAmount);
			}
		}
	}
}

void ADevAICombatDecisions::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The event times run on this clock too, from the first tick and not from Start: with a delay
	// of 0.5 s and AllyInTime at 3 s, the ally steps in about 2.5 s after Start.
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
	StepEvents();
	for (FDecider& Decider : Deciders)
	{
		// The shooting control hangs on the controller, which can outlive its pawn, so both must
		// still exist before it is updated.
		if (ABaseAIController* Controller = Decider.Controller.Get(); Controller && Decider.Pawn.IsValid())
		{
			Controller->AIShootingControlComponent->UpdateShooting(DeltaSeconds);
		}
	}
	Report();
}
