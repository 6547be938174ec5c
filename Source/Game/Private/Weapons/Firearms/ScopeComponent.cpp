/*
 * Each tick compares the player's aim progress with a threshold and calls EnterScopeView or
 * LeaveScopeView, which mirror each other step for step. OnWeaponEquipped supplies the player and
 * HUD they act on, so it has to come before any switch. bInScopeView and bCanEnterScopeView flip
 * together, so a transition runs once per crossing and not on every tick.
 */
#include "Weapons/Firearms/ScopeComponent.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/PlayerTargetingWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Weapon.h"

UScopeComponent::UScopeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Without this flag the engine does not call InitializeComponent, and ScopePostProcess and
	// ScopeWeapon would stay null.
	bWantsInitializeComponent = true;
}

void UScopeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const UWorld* World = GetWorld();
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld())
	{
		return;
	}
	ScopePostProcess = NewObject<ULightweightPostProcess>(this);
	ScopePostProcess->Apply(PostProcessScopeData);
	// Rooting keeps the object from garbage collection until UninitializeComponent unroots it. The
	// two calls must stay paired, or the object outlives this component.
	ScopePostProcess->AddToRoot();
	ScopeWeapon = Cast<AWeapon>(GetOwner());
}

void UScopeComponent::UninitializeComponent()
{
	Super::UninitializeComponent();
	// Null when initialisation returned early, as for class defaults and editor worlds.
	if (ScopePostProcess)
	{
		ScopePostProcess->Remove();
		ScopePostProcess->RemoveFromRoot();
	}
}

void UScopeComponent::OnWeaponEquipped(AActor* Holder, bool bEquipped)
{
	bWeaponEquipped = bEquipped;
	AFPPCharacter* Player = Cast<AFPPCharacter>(Holder);
	// Any other holder clears the stored character, and the tick then switches nothing.
	if (!Player)
	{
		ScopeOwnerCharacter = nullptr;
		return;
	}
	ScopeOwnerCharacter = Player;
	if (bEquipped)
	{
		ScopeHUDWidget = Player->FPPHUDWidget.Get();
		if (UFPPHudWidget* HUD = ScopeHUDWidget.Get())
		{
			HUD->InstallScopeWidget(ScopeWidget);
		}
	}
	const UPlayerTargetingModeComponent* Targeting = Player->PlayerTargetingModeComponent;
	if (Targeting && Targeting->TargetingWidget)
	{
		// Runs for both equipping and unequipping, so the targeting widget also leaves scope mode
		// when the weapon is put away.
		Targeting->TargetingWidget->SetScopeMode(bEquipped);
	}
}

void UScopeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	const AFPPCharacter* Player = ScopeOwnerCharacter.Get();
	if (bWeaponEquipped && Player && ScopeWeapon.IsValid())
	{
		// A missing aiming component counts as no aim, so an open scope view closes.
		const float Progress = Player->AimingComponent ? Player->AimingComponent->GetAimProgress() : 0.f;
		// With the default threshold of 0.8, progress of 0.81 enters the view and exactly 0.8
		// leaves it.
		if (Progress > ScopeAimProgressThreshold && bCanEnterScopeView)
		{
			EnterScopeView();
		}
		else if (Progress <= ScopeAimProgressThreshold && bInScopeView)
		{
			LeaveScopeView();
		}
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UScopeComponent::SetMeshesVisible(bool bVisible)
{
	if (const AWeapon* Weapon = ScopeWeapon.Get(); Weapon && Weapon->WeaponMesh)
	{
		Weapon->WeaponMesh->SetVisibility(bVisible, true);
	}
	if (const AFPPCharacter* Player = ScopeOwnerCharacter.Get(); Player && Player->GetMesh())
	{
		Player->GetMesh()->SetVisibility(bVisible, true);
	}
}

void UScopeComponent::EnterScopeView()
{
	AFPPCharacter* Player = ScopeOwnerCharacter.Get();
	// Every collaborator is checked on its own, so a missing HUD or component skips just its own
	// step.
	if (UFPPHudWidget* HUD = ScopeHUDWidget.Get())
	{
		HUD->ScopeMode(true);
	}
	if (Player && Player->PawnInteractionComponent)
	{
		// Needs the matching RemoveInteractionBlock in LeaveScopeView; entering only once per
		// crossing keeps the two balanced.
		Player->PawnInteractionComponent->AddInteractionBlock();
	}
	SetMeshesVisible(false);
	if (ScopePostProcess)
	{
		ScopePostProcess->BlendWeight = 1.f;
	}
	if (bActivateOutlines)
	{
		if (Player && Player->DetectiveModeComponent)
		{
			Player->DetectiveModeComponent->ActivateOutlines();
		}
		// With bActivateOutlines off, the scope view still opens, but listeners hear nothing and
		// bIsInScopeMode stays unchanged. The broadcast precedes the flag, so a listener reading
		// it during the call sees the old value.
		OnScopeActivated.Broadcast(true);
		bIsInScopeMode = true;
	}
	bInScopeView = true;
	bCanEnterScopeView = false;
}

void UScopeComponent::LeaveScopeView()
{
	AFPPCharacter* Player = ScopeOwnerCharacter.Get();
	if (UFPPHudWidget* HUD = ScopeHUDWidget.Get())
	{
		HUD->ScopeMode(false);
	}
	if (Player && Player->PawnInteractionComponent)
	{
		Player->PawnInteractionComponent->RemoveInteractionBlock();
	}
	SetMeshesVisible(true);
	if (ScopePostProcess)
	{
		// The post-process stays applied at zero weight, ready for the next entry.
		ScopePostProcess->BlendWeight = 0.f;
	}
	if (bActivateOutlines)
	{
		if (Player && Player->DetectiveModeComponent)
		{
			Player->DetectiveModeComponent->DeactivateOutlines();
		}
		OnScopeActivated.Broadcast(false);
		bIsInScopeMode = false;
	}
	bInScopeView = false;
	bCanEnterScopeView = true;
}
