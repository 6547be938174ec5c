/*
 * Runs an alert along a chain of idle drones. A direct AlertAllies picks one random friendly idle
 * drone in range, alerts it with its own ally alert turned off, and after a randomised delay calls
 * AlertAllies on that drone, which repeats the step. bDroneAlerted keeps drones from being picked
 * again, so the chain stops once no candidate is near.
 */
#include "AI/SuicideDroneAlertComponent.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Enemies/SuicideDrone.h"
#include "TimerManager.h"

USuicideDroneAlertComponent::USuicideDroneAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USuicideDroneAlertComponent::AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner());
	const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	if (Targets && Targets->GetSpottedEnemy())
	{
		return;
	}
	// Set before the base call, so anything that call sets off already finds this drone out of the
	// candidates.
	bDroneAlerted = true;
	Super::AlertWithInstigator(InstigPawn, LifetimeInSec, bAlertAllies, AlertType);
}

void USuicideDroneAlertComponent::AlertAllies(APawn* InstigPawn, bool bDirect)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(GetOwner());
	const ASuicideDrone* Drone = Controller ? Cast<ASuicideDrone>(Controller->GetPawn()) : nullptr;
	UWorld* World = GetWorld();
	// Indirect calls, and calls without a drone or world, go to the base class instead of the
	// chain.
	if (!bDirect || !Drone || !World)
	{
		Super::AlertAllies(InstigPawn, bDirect);
		return;
	}
	const UAITargetsComponent* Targets = Controller->AITargetsComponent.Get();
	const FSuicideDroneProperties& Properties = Drone->DroneProperties;
	TArray<USuicideDroneAlertComponent*> Candidates;
	for (TActorIterator<ABaseAIController> It(World); It; ++It)
	{
		ABaseAIController* Ally = *It;
		USuicideDroneAlertComponent* AllyAlert = Ally != Controller ? Cast<USuicideDroneAlertComponent>(Ally->AIAlertComponent.Get()) : nullptr;
		const APawn* AllyPawn = Ally->GetPawn();
		const UAIStatesComponent* States = Ally->AIStateComponent.Get();
		if (AllyAlert && Cast<ASuicideDrone>(AllyPawn) && !AllyAlert->bDroneAlerted && States && States->AIState == EAIState::IDLE
			&& (!Targets || Targets->IsFriendly(AllyPawn)) && FVector::Dist(AllyPawn->GetActorLocation(), Drone->GetActorLocation()) < Properties.AlertRadius)
		{
			Candidates.Add(AllyAlert);
		}
	}
	if (Candidates.Num() == 0)
	{
		return;
	}
	const float R = float(rand()) / 32767.f;
	USuicideDroneAlertComponent* Picked = Candidates[FMath::Min(int32(R * Candidates.Num()), Candidates.Num() - 1)];
	Picked->AlertWithInstigator(InstigPawn, 1.f, false, EInstigatorAlertType::ALERTED_BY_ALLY);
	// The delay spreads around AlertAlliesDelay; when the deviation is larger than the delay, Max
	// stops it from going below zero.
	const float Delay = FMath::Max(0.f, Properties.AlertAlliesDelay - Properties.AlertAlliesDelayDeviation
		+ 2.f * Properties.AlertAlliesDelayDeviation * float(rand()) / 32767.f);
	// Both are held weakly because they may be destroyed during the delay: a lost drone ends the
	// chain, a lost instigator is passed as null.
	TWeakObjectPtr<USuicideDroneAlertComponent> WeakPicked = Picked;
	TWeakObjectPtr<APawn> WeakInstigator = InstigPawn;
	auto Chain = [WeakPicked, WeakInstigator]()
	{
		if (USuicideDroneAlertComponent* Next = WeakPicked.Get())
		{
			Next->AlertAllies(WeakInstigator.Get(), true);
		}
	};
	// SetTimer with a rate of zero or less clears the timer instead of firing it, so an immediate
	// step is called directly.
	if (Delay <= 0.f)
	{
		Chain();
		return;
	}
	World->GetTimerManager().SetTimer(ChainTimer, FTimerDelegate::CreateWeakLambda(this, Chain), Delay, false);
}
