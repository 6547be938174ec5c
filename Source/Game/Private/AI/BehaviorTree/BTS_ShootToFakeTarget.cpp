/*
 * Drives the pawn's weapons from the controller's idle look-at data. Each tick takes the first
 * path that applies: precise entries give single shots per weapon, gun offset mode starts the
 * scripted weapons, and a fake shooting request starts or stops each of them by range and cone.
 * With none of these, fire that was started earlier is stopped once. The look-at data belongs to
 * the controller: its shooting is marked paused while the branch is relevant, and single shots are
 * reported back to it through ShotFired.
 */
#include "AI/BehaviorTree/BTS_ShootToFakeTarget.h"

#include "AI/BaseAIController.h"
#include "AI/IdleLookAtData.h"
#include "AI/PawnFunctionLibrary.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace BTSShootToFakeTargetPrivate
{
// A look-at within a degree of its aim counts as aimed.
constexpr float AimedWithin = 1.f;
} // namespace BTSShootToFakeTargetPrivate

UBTS_ShootToFakeTarget::UBTS_ShootToFakeTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

// Keeps only weapons under the Scripts control scheme; a null pawn gives an empty list, which
// OnCeaseRelevant relies on when the pawn is gone.
TArray<UAIWeaponComponent*> UBTS_ShootToFakeTarget::GetScriptedWeapons(const APawn* Pawn)
{
	TArray<UAIWeaponComponent*> Scripted;
	if (Pawn)
	{
		Pawn->GetComponents<UAIWeaponComponent>(Scripted);
		Scripted.RemoveAll([](const UAIWeaponComponent* Each) { return Each->WeaponControlScheme != EGameplaySystemControlScheme::Scripts; });
	}
	return Scripted;
}

ULookAtComponent* UBTS_ShootToFakeTarget::GetLookAt(const UWeaponComponent& WeaponComponent, const APawn& Pawn)
{
	if (ULookAtComponent* Own = WeaponComponent.GetAssociatedLookAtComponent())
	{
		return Own;
	}
	return Pawn.FindComponentByClass<ULookAtComponent>();
}

bool UBTS_ShootToFakeTarget::IsFakeTargetInCone(const ABaseAIController& Controller, const APawn& Pawn, const UWeaponComponent& WeaponComponent, float ConeCos)
{
	FVector Origin;
	FVector Direction;
	// The cone follows the eye point and looking rotation of the look-at GetLookAt picks; without
	// one it uses the pawn's eye point and the root's forward vector, or the world X axis if there
	// is no root.
	if (const ULookAtComponent* LookAt = GetLookAt(WeaponComponent, Pawn))
	{
		Origin = LookAt->GetEyePoint();
		Direction = UPawnFunctionLibrary::GetLookingRotation(&Pawn, LookAt).Vector();
	}
	else
	{
		Origin = UPawnFunctionLibrary::GetEyePoint(&Pawn);
		const USceneComponent* Root = Pawn.GetRootComponent();
		Direction = Root ? Root->GetForwardVector() : FVector::XAxisVector;
	}
	const AWeapon* Weapon = WeaponComponent.GetCurrentWeapon();
	const float Range = Weapon ? Weapon->GetWeaponRange() : -1.f;
	const FVector Location = Controller.GetIdleLookAtData().GetFakeShootLocation();
	return FVector::DistSquared(Origin, Location) <= FMath::Square(Range) && UPawnFunctionLibrary::IsLocationInCone(Location, Origin, Direction, ConeCos);
}

void UBTS_ShootToFakeTarget::FireFreeWeapons(ABaseAIController& Controller, const APawn& Pawn)
{
	FIdleLookAtData& Data = Controller.GetIdleLookAtData();
	TArray<UWeaponComponent*> Weapons;
	Pawn.GetComponents<UWeaponComponent>(Weapons);
	bool bFired = false;
	for (UWeaponComponent* Weapon : Weapons)
	{
		if (Data.FindPreciseEntry(Weapon))
		{
			continue;
		}
		// Unlike in the precise loop of TickNode, a weapon with no look-at component does not fire
		// here.
		const ULookAtComponent* LookAt = GetLookAt(*Weapon, Pawn);
		if (LookAt && LookAt->IsInterpolationFinished(BTSShootToFakeTargetPrivate::AimedWithin))
		{
			Weapon->SingleShoot();
			bFired = true;
		}
	}
	// Reported once and with no shooter, however many weapons fired.
	if (bFired)
	{
		Data.ShotFired(nullptr);
	}
}

void UBTS_ShootToFakeTarget::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTShootToFakeTargetMemory* Memory = new (NodeMemory) FBTShootToFakeTargetMemory();
	Memory->Controller = Cast<ABaseAIController>(OwnerComp.GetAIOwner());
	if (Memory->Controller)
	{
		Memory->Controller->GetIdleLookAtData().SetShootingPaused(true);
	}
	// Worked out once per activation for the cone test; a half angle of 60 degrees gives 0.5.
	Memory->ConeCos = FMath::Cos(FMath::DegreesToRadians(ConeHalfAngle));
}

void UBTS_ShootToFakeTarget::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
	FBTShootToFakeTargetMemory* Memory = reinterpret_cast<FBTShootToFakeTargetMemory*>(NodeMemory);
	ABaseAIController* Controller = Memory->Controller;
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	FIdleLookAtData& Data = Controller->GetIdleLookAtData();

	if (Data.PreciseEntries.Num() > 0)
	{
		bool bShooterGone = false;
		// Shots may end entries; walk a copy of the shooters.
		TArray<TWeakObjectPtr<UWeaponComponent>> Shooters;
		TArray<bool> Ready;
		// Readiness is recorded before the first shot of this tick; a timer of exactly 0 still
		// waits.
		for (const FPreciseFakeShootEntry& Entry : Data.PreciseEntries)
		{
			Shooters.Add(Entry.WeaponComponent);
			Ready.Add(Entry.ShotTimer < 0.f && Entry.bPerfectAim);
		}
		for (int32 Index = 0; Index < Shooters.Num(); ++Index)
		{
			UWeaponComponent* Shooter = Shooters[Index].Get();
			if (!Shooter)
			{
				bShooterGone = true;
				continue;
			}
			// Looked up again because a shot earlier in this loop may have ended this entry or
			// changed its timer, and a pointer kept from the first loop could dangle.
			const FPreciseFakeShootEntry* Entry = Data.FindPreciseEntry(Shooter);
			if (!Entry || Entry->ShotTimer >= 0.f)
			{
				continue;
			}
			const ULookAtComponent* LookAt = Shooter->GetAssociatedLookAtComponent() ? Shooter->GetAssociatedLookAtComponent() : Pawn->FindComponentByClass<ULookAtComponent>();
			// A perfect aim noted above fires without waiting for the look-at, and a missing
			// look-at counts as aimed.
			if (Ready[Index] || !LookAt || LookAt->IsInterpolationFinished(BTSShootToFakeTargetPrivate::AimedWithin))
			{
				if (ARifle* Rifle = Cast<ARifle>(Shooter->GetCurrentWeapon()))
				{
					Rifle->PrepareFakeShooting(true);
				}
				Shooter->SingleShoot();
				Data.ShotFired(Shooter);
			}
		}
		// Runs once after the loop, however many shooters are gone, and fires just the weapons
		// that have no precise entry.
		if (bShooterGone)
		{
			FireFreeWeapons(*Controller, *Pawn);
		}
		return;
	}

	bool bStarted = false;
	if (Data.bGunOffsetMode)
	{
		for (UAIWeaponComponent* Weapon : GetScriptedWeapons(Pawn))
		{
			const ULookAtComponent* LookAt = GetLookAt(*Weapon, *Pawn);
			// When waiting is asked for, a weapon with no look-at does not start; this path starts
			// weapons but stops none.
			if (!Data.bWaitForLookAt || (LookAt && LookAt->IsInterpolationFinished(BTSShootToFakeTargetPrivate::AimedWithin)))
			{
				Controller->StartFire(Weapon);
				bStarted = true;
			}
		}
	}
	else if (Data.RequestState == EIdleLookAtRequestState::FakeShooting)
	{
		for (UAIWeaponComponent* Weapon : GetScriptedWeapons(Pawn))
		{
			// Decided per weapon, so one may start while another stops in the same tick.
			if (IsFakeTargetInCone(*Controller, *Pawn, *Weapon, Memory->ConeCos))
			{
				Controller->StartFire(Weapon);
				bStarted = true;
			}
			else
			{
				Controller->StopFire(Weapon);
			}
		}
	}
	else
	{
		if (Memory->bFiring)
		{
			for (UAIWeaponComponent* Weapon : GetScriptedWeapons(Pawn))
			{
				Controller->StopFire(Weapon);
			}
			Memory->bFiring = 0;
		}
		return;
	}
	// Set but not cleared here, so the flag outlasts ticks in which no weapon started and the stop
	// above still comes when both modes have ended.
	if (bStarted)
	{
		Memory->bFiring = 1;
	}
}

void UBTS_ShootToFakeTarget::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
	FBTShootToFakeTargetMemory* Memory = reinterpret_cast<FBTShootToFakeTargetMemory*>(NodeMemory);
	if (Memory->Controller)
	{
		Memory->Controller->GetIdleLookAtData().SetShootingPaused(false);
		// Asks all scripted weapons to stop without consulting bFiring.
		for (UAIWeaponComponent* Weapon : GetScriptedWeapons(Memory->Controller->GetPawn()))
		{
			Memory->Controller->StopFire(Weapon);
		}
	}
	Memory->bFiring = 0;
}
