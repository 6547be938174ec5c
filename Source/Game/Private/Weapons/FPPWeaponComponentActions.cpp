// The player's actions that put the weapon away for a moment: the melee attack (and the humanoid
// one that keeps the weapon in hand) and the heal.

#include "Weapons/FPPWeaponComponent.h"

#include "Core/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Interaction/FPPThrowerComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Player/FPPCharacter.h"
#include "HUD/FPPHudWidget.h"
#include "TimerManager.h"
#include "Weapons/Backpack.h"
#include "Weapons/MeleeWeapon.h"
#include "Weapons/Weapon.h"

namespace FPPWeaponComponentActionsPrivate
{
// An action that waits for its montage or event.
constexpr float ActionUntilEnded = 3.4e+38f;

AMeleeWeapon* BackpackMeleeWeapon(const UObject* Context)
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Context);
	return Backpack ? Cast<AMeleeWeapon>(Backpack->GetMeleeWeapon()) : nullptr;
}

UPawnInteractionComponent* Interaction(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UPawnInteractionComponent>() : nullptr;
}

// A swing keeps interaction off only when something already holds it off.
void JoinInteractionBlockers(UFPPWeaponComponent* Holder)
{
	UPawnInteractionComponent* Blockers = Interaction(Holder);
	if (Blockers && Blockers->InteractionBlockerCount > 0)
	{
		++Blockers->InteractionBlockerCount;
		Holder->bHoldsInteractionBlocker = true;
	}
}

bool AimsAtFriendlyInReach(const UActorComponent* Component, const AMeleeWeapon* Melee)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(Component->GetOwner());
	return Character && Melee && Character->IsAimingAtFriendly(Melee->GetWeaponRange());
}
}

// ---- Melee ----

void UFPPWeaponComponent::DoMeleeAttack()
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (bIsHumanoidOwner)
	{
		PerformHumanoidMeleeAttack();
		return;
	}
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	const UFPPThrowerComponent* Thrower = Character ? Character->FPPThrowerComponent.Get() : nullptr;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	if (!bMeleeEnabled || (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE) || !Melee || bEquipAnimationPlaying
		|| AimsAtFriendlyInReach(this, Melee) || (WeaponEquipState == EWeaponEquipState::Action && bMeleePending))
	{
		return;
	}
	if (bNoWeaponMode && !(Thrower && Thrower->IsHoldingObject()))
	{
		return;
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StopShooting(true);
	}
	if (!bMeleePending)
	{
		EnableNoWeaponModeInternal(true, true, false, false);
	}
	bMeleePending = true;
	if (!GetCurrentWeapon() && WeaponEquipState != EWeaponEquipState::Action)
	{
		BeginMeleeAction();
	}
	BroadcastWeaponStartUsing();
}

void UFPPWeaponComponent::BeginMeleeAction()
{
	using namespace FPPWeaponComponentActionsPrivate;
	Super::BeginMeleeAction();
	SetWeaponEquipState(EWeaponEquipState::Action);
	if (AMeleeWeapon* Melee = BackpackMeleeWeapon(this))
	{
		JoinInteractionBlockers(this);
		Melee->SetActorHiddenInGame(false);
		ActionTimer = ActionUntilEnded;
		Melee->MeleeAttackFinishedDelegate.Clear();
		Melee->MeleeAttackFinishedDelegate.AddUObject(this, &UFPPWeaponComponent::OnMeleeAttackFinished);
		Melee->StartShooting();
	}
	bMeleeActionFinished = false;
}

void UFPPWeaponComponent::OnMeleeAttackFinished()
{
	ActionTimer = -1.f;
	if (AMeleeWeapon* Melee = FPPWeaponComponentActionsPrivate::BackpackMeleeWeapon(this))
	{
		Melee->SetActorHiddenInGame(true);
	}
}

void UFPPWeaponComponent::FinishAction()
{
	if (bMeleePending)
	{
		bMeleeActionFinished = true;
	}
	Super::FinishAction();
	ReleaseInteractionBlocker();
}

void UFPPWeaponComponent::PerformHumanoidMeleeAttack()
{
	using namespace FPPWeaponComponentActionsPrivate;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	UWorld* World = GetWorld();
	if (!Melee || !World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	const bool bCoolingDown = Timers.IsTimerActive(HumanoidMeleeTimer) && !Timers.IsTimerPaused(HumanoidMeleeTimer);
	if (bCoolingDown || AimsAtFriendlyInReach(this, Melee) || bMeleePending || bNoWeaponMode || IsReloading())
	{
		return;
	}
	bMeleePending = true;
	BroadcastWeaponStartUsing();
	// Only measures the cooldown.
	Timers.SetTimer(HumanoidMeleeTimer, FTimerDelegate(), HumanoidMeleeCooldown, false);
	JoinInteractionBlockers(this);
	Melee->SetActorHiddenInGame(false);
	Melee->MeleeAttackFinishedDelegate.AddUObject(this, &UFPPWeaponComponent::OnHumanoidMeleeAttackFinished);
	Melee->StartShooting();
}

void UFPPWeaponComponent::OnHumanoidMeleeAttackFinished()
{
	using namespace FPPWeaponComponentActionsPrivate;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	if (AimsAtFriendlyInReach(this, Melee) || !bMeleePending)
	{
		return;
	}
	bMeleePending = false;
	if (!bHealPending)
	{
		ReleaseInteractionBlocker();
	}
	if (Melee)
	{
		Melee->SetActorHiddenInGame(true);
		Melee->MeleeAttackFinishedDelegate.RemoveAll(this);
	}
}

// ---- Healing ----

bool UFPPWeaponComponent::CanStartHealing() const
{
	return !bHealingAddsInteractionBlocker || WeaponEquipState == EWeaponEquipState::Equipped || WeaponEquipState == EWeaponEquipState::Unequipped;
}

void UFPPWeaponComponent::BeginHealing()
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (bHealingAddsInteractionBlocker)
	{
		if (UPawnInteractionComponent* Blockers = Interaction(this))
		{
			++Blockers->InteractionBlockerCount;
			bHoldsInteractionBlocker = true;
		}
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StopShooting(true);
	}
	if (bNoWeaponModeWhileHealing)
	{
		EnableNoWeaponMode(true, true, false, false);
	}
	bHealPending = true;
	if (!GetCurrentWeapon() || !bNoWeaponModeWhileHealing)
	{
		StartHealingAction();
	}
}

void UFPPWeaponComponent::StartHealingAction()
{
	if (bNoWeaponModeWhileHealing)
	{
		UWeaponComponent::BeginMeleeAction();
		SetWeaponEquipState(EWeaponEquipState::Action);
	}
	ActionTimer = FPPWeaponComponentActionsPrivate::ActionUntilEnded;
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner()))
	{
		if (Character->FPPHUDWidget)
		{
			Character->FPPHUDWidget->ShowCombatHUD(true);
		}
	}
}

void UFPPWeaponComponent::ResetActionTimer()
{
	if (bHealingAddsInteractionBlocker)
	{
		ReleaseInteractionBlocker();
	}
	ActionTimer = -1.f;
}

void UFPPWeaponComponent::FinishUnequipping()
{
	Super::FinishUnequipping();
	if (bHealPending)
	{
		StartHealingAction();
	}
}

// ---- health ----

// No melee weapon of the backpack holds a grabbed target yet, so the press stays with the heal.
bool UFPPWeaponComponent::UseGrabWeaponForHealing()
{
	return false;
}
