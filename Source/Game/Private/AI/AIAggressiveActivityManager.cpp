#include "AI/AIAggressiveActivityManager.h"

#include "AIController.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Pawn.h"

UAIAggressiveActivityManager::UAIAggressiveActivityManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIAggressiveActivityManager::AddAggressiveMember(AAIController* AIController)
{
	if (!AIController)
	{
		return;
	}
	if (AggressiveMembers.ContainsByPredicate([AIController](const FAggressiveMemberRecord& Record) { return Record.Controller.Get() == AIController; }))
	{
		return;
	}
	FAggressiveMemberRecord& Record = AggressiveMembers.AddDefaulted_GetRef();
	Record.Controller = AIController;
	if (APawn* Pawn = AIController->GetPawn())
	{
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.AddDynamic(this, &UAIAggressiveActivityManager::OnDeath);
		}
		Pawn->ReceiveControllerChangedDelegate.AddDynamic(this, &UAIAggressiveActivityManager::OnControllerChanged);
	}
	OnAggressiveMemberAdded.Broadcast(AIController);
}

void UAIAggressiveActivityManager::RemoveAggressiveMember(AAIController* AIController)
{
	if (!AIController)
	{
		return;
	}
	if (APawn* Pawn = AIController->GetPawn())
	{
		if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
		{
			Health->OnDeath.RemoveDynamic(this, &UAIAggressiveActivityManager::OnDeath);
		}
		if (Pawn->ReceiveControllerChangedDelegate.IsBound())
		{
			Pawn->ReceiveControllerChangedDelegate.RemoveDynamic(this, &UAIAggressiveActivityManager::OnControllerChanged);
		}
	}
	OnAggressiveMemberRemoved.Broadcast(AIController);
	AggressiveMembers.RemoveAll([AIController](const FAggressiveMemberRecord& Record) { return Record.Controller.Get() == AIController; });
}

void UAIAggressiveActivityManager::OnControllerChanged(APawn* /*Pawn*/, AController* OldController, AController* /*NewController*/)
{
	RemoveAggressiveMember(Cast<AAIController>(OldController));
}

void UAIAggressiveActivityManager::OnDeath(APawn* Pawn)
{
	RemoveAggressiveMember(Pawn ? Cast<AAIController>(Pawn->GetController()) : nullptr);
}
