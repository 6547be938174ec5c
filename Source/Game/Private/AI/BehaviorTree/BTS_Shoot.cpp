/*
 * Activation switches the controller's shooting control on and draws a delay into node memory,
 * ticks use the delay up before they call UpdateShooting, and leaving the branch switches the
 * control off.
 */
#include "AI/BehaviorTree/BTS_Shoot.h"

#include "AI/AIShootingControlComponent.h"
#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Math/UnrealMathUtility.h"

UBTS_Shoot::UBTS_Shoot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_Shoot::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTShootMemory* Memory = new (NodeMemory) FBTShootMemory();
	Memory->Controller = OwnerComp.GetAIOwner();
	Memory->ShootingControl = GetComponentByNameOrClass<UAIShootingControlComponent>(Memory->Controller);
	if (Memory->ShootingControl)
	{
		// Enabled during the delay too: only UpdateShooting is held back by it.
		Memory->ShootingControl->SetShootingEnabled(true);
		Memory->ShootingControl->SetConditionalShootOverride(bCheckAlliesFire);
	}
	Memory->RemainingDelay = DelayBeforeShooting;
	// With the defaults the draw lies between 0.5 and 2.0 seconds; a delay of 1 with a deviation
	// of 2 would draw from -1 to 3, and negative results become 0.
	if (DelayRandomDeviation != 0.f)
	{
		Memory->RemainingDelay = FMath::Max(0.f, FMath::FRandRange(DelayBeforeShooting - DelayRandomDeviation, DelayBeforeShooting + DelayRandomDeviation));
	}
}

void UBTS_Shoot::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	FBTShootMemory* Memory = reinterpret_cast<FBTShootMemory*>(NodeMemory);
	// The tick that uses up the delay returns as well: from 0.5 with ticks of 0.2 it goes 0.3,
	// 0.1, -0.1, and the fourth tick is the first to update shooting.
	if (Memory->RemainingDelay > 0.f)
	{
		Memory->RemainingDelay -= DeltaSeconds;
		return;
	}
	if (Memory->ShootingControl)
	{
		Memory->ShootingControl->UpdateShooting(DeltaSeconds);
	}
}

void UBTS_Shoot::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	FBTShootMemory* Memory = reinterpret_cast<FBTShootMemory*>(NodeMemory);
	if (Memory->ShootingControl)
	{
		Memory->ShootingControl->SetShootingEnabled(false);
	}
}
