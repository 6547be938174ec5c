/*
 * Picks one source for the AI's look-at on a tick and passes it to the controller or to the
 * weapons' own look-at components. The controller's idle look-at data decides: precise entries
 * come first, then, if the request is cleared, the gun offset, and otherwise the fake-shooting
 * location. The start and end of the branch switch the points of interest on and off in that data.
 * A flag in node memory records that a look-at was given, so that the controller is reset only
 * after one.
 */
#include "AI/BehaviorTree/BTS_LookAtPointsofInterest.h"

#include "AI/BaseAIController.h"
#include "AI/IdleLookAtData.h"
#include "AI/PawnFunctionLibrary.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/Pawn.h"

UBTS_LookAtPointsofInterest::UBTS_LookAtPointsofInterest(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_LookAtPointsofInterest::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTLookAtPointsofInterestMemory* Memory = reinterpret_cast<FBTLookAtPointsofInterestMemory*>(NodeMemory);
	*Memory = FBTLookAtPointsofInterestMemory();
	Memory->Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	if (Memory->Controller)
	{
		Memory->Controller->GetIdleLookAtData().SetPointsOfInterestActive(true);
	}
}

void UBTS_LookAtPointsofInterest::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTLookAtPointsofInterestMemory* Memory = reinterpret_cast<FBTLookAtPointsofInterestMemory*>(NodeMemory);
	ABaseAIController* Controller = Memory->Controller;
	APawn* Pawn = IsValid(Controller) ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		// The base tick still runs here because it schedules the service's next interval.
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}
	FIdleLookAtData& Data = Controller->GetIdleLookAtData();
	bool bLooked = false;
	if (!Data.PreciseEntries.IsEmpty())
	{
		// The first point without a weapon look-at of its own turns the AI's head.
		for (const FPreciseFakeShootEntry& Entry : Data.PreciseEntries)
		{
			// Given entry A without a weapon, B whose weapon has a look-at and C without a weapon,
			// the head goes to A, the second loop aims B's weapon at B's target, and C turns
			// nothing.
			const UWeaponComponent* Weapon = Entry.WeaponComponent.Get();
			AActor* Target = Entry.Target.Get();
			if ((!Weapon || !Weapon->GetAssociatedLookAtComponent()) && Target)
			{
				Controller->LookAtLocation(UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true), false, EGameplaySystemControlScheme::Scripts);
				bLooked = true;
				break;
			}
		}
		for (const FPreciseFakeShootEntry& Entry : Data.PreciseEntries)
		{
			const UWeaponComponent* Weapon = Entry.WeaponComponent.Get();
			AActor* Target = Entry.Target.Get();
			ULookAtComponent* WeaponLookAt = Weapon ? Weapon->GetAssociatedLookAtComponent() : nullptr;
			if (WeaponLookAt && Target)
			{
				WeaponLookAt->LookAtLocation(UPawnFunctionLibrary::GetTargetPoint(Target, Pawn, true), false);
				bLooked = true;
			}
		}
	}
	else if (Data.RequestState == EIdleLookAtRequestState::Cleared)
	{
		if (!Data.bGunOffsetMode)
		{
			if (Memory->bLookAtActive)
			{
				// Lowering the flag makes this a single reset; later ticks in the same state skip
				// it.
				Memory->bLookAtActive = false;
				Controller->ResetLookAt(true, EGameplaySystemControlScheme::Scripts);
				Data.bGunOffsetAimed = false;
			}
			Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
			return;
		}
		TArray<UWeaponComponent*> Weapons;
		Pawn->GetComponents<UWeaponComponent>(Weapons);
		bool bAnySet = false;
		for (UWeaponComponent* Weapon : Weapons)
		{
			// Weapons without a look-at component are passed over and do not count as aimed.
			ULookAtComponent* WeaponLookAt = Weapon->GetAssociatedLookAtComponent();
			if (!WeaponLookAt)
			{
				continue;
			}
			if (WeaponLookAt->IsLookingAtSomething())
			{
				// A weapon still following a target gives it up before it is handed the offset
				// rotation.
				WeaponLookAt->ResetLookAt(true);
			}
			WeaponLookAt->SetDesiredRotation(Data.GunOffset);
			bAnySet = true;
		}
		// Stays false when no weapon could take the offset; then no look-at is recorded either,
		// and the flag in node memory keeps its value.
		Data.bGunOffsetAimed = bAnySet;
		bLooked = bAnySet;
	}
	else
	{
		Controller->LookAtLocation(Data.GetFakeShootLocation(), false, EGameplaySystemControlScheme::Scripts);
		bLooked = true;
	}
	if (bLooked && !Memory->bLookAtActive)
	{
		Memory->bLookAtActive = true;
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}

void UBTS_LookAtPointsofInterest::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTLookAtPointsofInterestMemory* Memory = reinterpret_cast<FBTLookAtPointsofInterestMemory*>(NodeMemory);
	if (IsValid(Memory->Controller))
	{
		if (Memory->bLookAtActive)
		{
			// The flag spares a controller that was given no look-at from this branch an unneeded
			// reset.
			Memory->bLookAtActive = false;
			Memory->Controller->ResetLookAt(true, EGameplaySystemControlScheme::Scripts);
		}
		Memory->Controller->GetIdleLookAtData().SetPointsOfInterestActive(false);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
