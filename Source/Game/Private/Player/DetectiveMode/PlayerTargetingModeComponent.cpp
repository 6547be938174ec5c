/*
 * Picks one aim component at a time as the player's target and feeds a widget while a timer runs.
 * TickComponent drives it: it searches while the mode is active, drops a target that no longer
 * qualifies, then starts or stops the mode from the held input and IsTargetingWanted. FindTarget
 * sets CurrentTarget and starts the timer, whose end calls ForgetTarget; StopTargeting clears the
 * target, the timers and the skip counters. The manager from InitializeComponent and the widget
 * from BeginPlay must both exist before a target can be found.
 */
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"

#include "Player/GameNativeTags.h"

#include "AbilitySystemComponent.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Curves/CurveFloat.h"
#include "Engine/Viewport.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameplayTagContainer.h"
#include "HUD/PlayerTargetingWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Materials/MaterialInstance.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/DetectiveMode/PlayerTargetingManager.h"
#include "Weapons/Firearms/ScopeComponent.h"
#include "Weapons/Weapon.h"

UPlayerTargetingModeComponent::UPlayerTargetingModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

// ---- Start and end ----

void UPlayerTargetingModeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	// Class defaults and non-game worlds get no timers or post process; UninitializeComponent
	// repeats the world test before it undoes this setup.
	if (HasAnyFlags(RF_ClassDefaultObject) || !World || !World->IsGameWorld() || !Owner)
	{
		return;
	}
	SmartTimerManager = NewObject<USmartTimerManager>(Owner);
	// Rooting keeps the object from garbage collection until UninitializeComponent calls
	// RemoveFromRoot, so each AddToRoot here needs its counterpart there.
	SmartTimerManager->AddToRoot();
	VisualTargetingModePostProcess = NewObject<ULightweightPostProcess>(Owner);
	VisualTargetingModePostProcess->AddToRoot();

	if (TargetingOutlineWeightedBlendable)
	{
		TArray<FWeightedBlendable>& Blendables = OutlinePostProcessData.Settings.WeightedBlendables.Array;
		// An entry already in the settings is reused at full weight, so the blendable is not
		// listed twice.
		FWeightedBlendable* Existing = Blendables.FindByPredicate([this](const FWeightedBlendable& Entry) { return Entry.Object == TargetingOutlineWeightedBlendable.Get(); });
		if (Existing)
		{
			Existing->Weight = 1.0f;
		}
		else
		{
			Blendables.Add(FWeightedBlendable(1.0f, TargetingOutlineWeightedBlendable.Get()));
		}
	}
	OutlinePostProcessData.bIsEnabled = true;
	OutlinePostProcessData.bIsUnbound = true;
	OutlinePostProcessData.BlendWeight = 1.0f;
	VisualTargetingModePostProcess->Apply(OutlinePostProcessData);

	CameraComponent = Owner->FindComponentByClass<UCameraComponent>();
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	// Without a game state the manager stays null, and FindTarget returns at once.
	TargetingManager = GameState ? GameState->PlayerTargetingManager.Get() : nullptr;
}

void UPlayerTargetingModeComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	// The widget needs a player controller as its owner. Without a widget no aim component counts
	// as eligible in FindTarget.
	if (APlayerController* Controller = Cast<APlayerController>(Owner->GetInstigatorController()); Controller && TargetingWidgetClass)
	{
		TargetingWidget = CreateWidget<UPlayerTargetingWidget>(Controller, TargetingWidgetClass.Get());
		if (TargetingWidget)
		{
			TargetingWidget->AddToViewport(-1);
		}
	}

	DetectiveModeComponent = Owner->FindComponentByClass<UDetectiveModeComponent>();
	ThrowerComponent = Owner->FindComponentByClass<UFPPThrowerComponent>();
	AbilitySystemComponent = Owner->FindComponentByClass<UAbilitySystemComponent>();
	BoundWeaponComponent = Owner->FindComponentByClass<UWeaponComponent>();
	if (BoundWeaponComponent)
	{
		BoundWeaponComponent->OnWeaponEquipped.AddUniqueDynamic(this, &UPlayerTargetingModeComponent::OnWeaponEquipped);
	}
	if (TargetingManager)
	{
		TargetingManager->SetOnlyOutlineAfterTargeted(bOnlyOutlineAfterTargeted);
	}
	// The event is static and outlives this component, so the handle is kept for EndPlay to
	// remove.
	ViewportResizedHandle = FViewport::ViewportResizedEvent.AddUObject(this, &UPlayerTargetingModeComponent::OnViewportResized);
}

void UPlayerTargetingModeComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (BoundWeaponComponent)
	{
		BoundWeaponComponent->OnWeaponEquipped.RemoveDynamic(this, &UPlayerTargetingModeComponent::OnWeaponEquipped);
		BoundWeaponComponent = nullptr;
	}
	FViewport::ViewportResizedEvent.Remove(ViewportResizedHandle);
	Super::EndPlay(EndPlayReason);
}

void UPlayerTargetingModeComponent::UninitializeComponent()
{
	const UWorld* World = GetWorld();
	if (!HasAnyFlags(RF_ClassDefaultObject) && World && World->IsGameWorld())
	{
		if (SmartTimerManager)
		{
			SmartTimerManager->RemoveFromRoot();
		}
		if (VisualTargetingModePostProcess)
		{
			VisualTargetingModePostProcess->Remove();
			VisualTargetingModePostProcess->RemoveFromRoot();
		}
		if (TargetingWidget)
		{
			TargetingWidget->RemoveFromParent();
		}
	}
	Super::UninitializeComponent();
}

void UPlayerTargetingModeComponent::OnViewportResized(FViewport* /*Viewport*/, uint32 /*Unused*/)
{
	if (TargetingWidget)
	{
		TargetingWidget->RefreshScreenLimits();
	}
}

// ---- What the mode reads ----

void UPlayerTargetingModeComponent::OnWeaponEquipped(UWeaponComponent* /*WeaponComponent*/, AWeapon* Weapon)
{
	bCurrentWeaponHasScope = Weapon && Weapon->FindComponentByClass<UScopeComponent>();
}

FVector UPlayerTargetingModeComponent::GetViewLocation() const
{
	return CameraComponent ? CameraComponent->GetComponentLocation() : FVector::ZeroVector;
}

FVector UPlayerTargetingModeComponent::GetViewDirection() const
{
	// Without a camera this is the zero vector, not a unit direction.
	return CameraComponent ? CameraComponent->GetForwardVector() : FVector::ZeroVector;
}

bool UPlayerTargetingModeComponent::IsTargetingWanted() const
{
	// A missing thrower or detective mode component counts as a no, so the owner needs both.
	const bool bThrowerIdle = ThrowerComponent && ThrowerComponent->GetThrowingState() == EThrowingState::IDLE;
	const bool bDetective = DetectiveModeComponent && DetectiveModeComponent->bDetectiveModeEnabled;
	const bool bWeaponAllows = !bCurrentWeaponHasScope || bShouldUseTargetingWithScopeWeapons
		|| (AbilitySystemComponent && AbilitySystemComponent->HasMatchingGameplayTag(TAG_Ability_Passive_InstantEnemyScan));
	return bThrowerIdle && bDetective && bWeaponAllows;
}

// ---- Each frame ----

void UPlayerTargetingModeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// Activation is decided at the end of the tick, so the first search comes one tick later.
	if (bTargetingActive)
	{
		FindTarget();
	}
	if (CurrentTarget)
	{
		// bCanTargetingContinueThroughWalls waives only CanBeTargeted; the widget's limit still
		// applies.
		const bool bKeep = (bCanTargetingContinueThroughWalls || CurrentTarget->CanBeTargeted(this)) && TargetingWidget && TargetingWidget->IsInsideTargetLimit(CurrentTarget);
		if (!bKeep)
		{
			if (SmartTimerManager)
			{
				// The order matters: FindTarget adds a new timer that a later reset would delete,
				// and it returns early while CurrentTarget is set.
				SmartTimerManager->Timers.Reset();
			}
			CurrentTarget = nullptr;
			FindTarget();
			if (!CurrentTarget && TargetingWidget)
			{
				TargetingWidget->ClearTarget();
			}
		}
	}

	const bool bWanted = IsTargetingWanted();
	if (bWanted && bInputHeld)
	{
		if (!bTargetingActive)
		{
			SetTargetingActive(true);
		}
	}
	else if (bTargetingActive)
	{
		StopTargeting();
	}
}

void UPlayerTargetingModeComponent::SetTargetingActive(bool bActive)
{
	if (!bActive)
	{
		StopTargeting();
		return;
	}
	bTargetingActive = true;
	if (AbilitySystemComponent)
	{
		const bool bHasTag = AbilitySystemComponent->HasMatchingGameplayTag(TAG_Ability_Passive_InstantEnemyScan);
		// The manager hears of the tag only when it differs from the last activation. Gaining it
		// forces the flag to false, losing it brings back the configured value.
		if (bHasTag != bInstantScanTag)
		{
			bInstantScanTag = bHasTag;
			if (TargetingManager)
			{
				TargetingManager->SetOnlyOutlineAfterTargeted(bHasTag ? false : bOnlyOutlineAfterTargeted);
			}
		}
	}
}

void UPlayerTargetingModeComponent::StopTargeting()
{
	bTargetingActive = false;
	if (TargetingManager && CurrentTarget)
	{
		if (TargetingWidget)
		{
			TargetingWidget->ClearTarget();
		}
		CurrentTarget = nullptr;
	}
	if (SmartTimerManager)
	{
		SmartTimerManager->Timers.Reset();
	}
	if (!TargetingManager)
	{
		return;
	}
	for (UTargetingAimComponent* AimComponent : TargetingManager->GetAimComponents())
	{
		if (!IsValid(AimComponent))
		{
			continue;
		}
		AimComponent->SetSkipCounter(0);
		// With this setting off, components marked as already targeted keep the mark, and
		// FindTarget goes on passing over them.
		if (bRefreshAimingTargetsOnEveryActivateAttempt)
		{
			AimComponent->SetAlreadyTargeted(false);
		}
	}
}

// Called when the target's timer finishes. bTargetingActive stays as it is, so an active mode
// searches again on the next tick.
void UPlayerTargetingModeComponent::ForgetTarget()
{
	if (TargetingManager && CurrentTarget)
	{
		if (TargetingWidget)
		{
			TargetingWidget->ClearTarget();
		}
		CurrentTarget = nullptr;
	}
}

void UPlayerTargetingModeComponent::FindTarget()
{
	if (!TargetingManager || CurrentTarget || TargetingManager->GetAimComponents().IsEmpty())
	{
		return;
	}
	// A copy: the tests below may run code that registers or removes targets.
	const TArray<UTargetingAimComponent*> AimComponents = TargetingManager->GetAimComponents();
	const int32 Count = AimComponents.Num();
	UTargetingAimComponent* Candidate = nullptr;
	for (UTargetingAimComponent* AimComponent : AimComponents)
	{
		// While the instant-scan flag is set every component is passed over, so no target is
		// picked.
		if (bInstantScanTag)
		{
			continue;
		}
		if (!IsValid(AimComponent))
		{
			continue;
		}
		const bool bEligible = AimComponent->CanBeTargeted(this) && !AimComponent->IsAlreadyTargeted() && TargetingWidget && TargetingWidget->IsInsideTargetLimit(AimComponent);
		if (!bEligible)
		{
			// Clearing the wait lets the component compete at once when it becomes eligible again.
			AimComponent->SetSkipCounter(0);
			continue;
		}
		if (AimComponent->GetSkipCounter() != 0)
		{
			// The cap at Count shortens the wait when the list has shrunk: 10 with two components
			// left becomes min(9, 2) = 2.
			AimComponent->SetSkipCounter(FMath::Max(0, FMath::Min(AimComponent->GetSkipCounter() - 1, Count)));
			continue;
		}
		// A later component replaces the candidate only with at least the same priority and a
		// strictly smaller aim measure. Against priority 1 and measure 5, priority 2 with measure
		// 3 wins, while priority 2 with measure 6 does not.
		if (!Candidate || !(Candidate->Priority > AimComponent->Priority || Candidate->GetAimMeasure() <= AimComponent->GetAimMeasure()))
		{
			Candidate = AimComponent;
		}
	}
	if (!Candidate)
	{
		return;
	}
	if (!Candidate->IsVisibleFrom(this))
	{
		// Only the best candidate is tested for visibility, once per search. If hidden it sits out
		// Count searches so that others get a turn: with 3 components the counter goes 3, 2, 1, 0,
		// and the fourth search considers it again.
		Candidate->SetSkipCounter(Count);
		return;
	}
	for (UTargetingAimComponent* AimComponent : AimComponents)
	{
		if (IsValid(AimComponent))
		{
			AimComponent->SetSkipCounter(0);
		}
	}
	CurrentTarget = Candidate;

	// No null test is needed for the widget here, since eligibility above already required one.
	TargetingWidget->SetTarget(CurrentTarget);
	if (!SmartTimerManager)
	{
		return;
	}
	FSmartTimerData Timer = VisualTargetingData;
	Timer.Elapsed = 0.0f;
	Timer.Duration = 0.0f;
	Timer.bLoop = false;
	if (Timer.FloatCurve)
	{
		float MinTime = 0.0f;
		// Duration becomes the time of the curve's last key, not its length: keys from 0.5 to 2.0
		// give 2.0. Without a curve it stays 0.
		Timer.FloatCurve->FloatCurve.GetTimeRange(MinTime, Timer.Duration);
	}
	Timer.OnUpdate = FOnSmartTimerUpdate::CreateWeakLambda(this, [this](float Value, float Remaining) {
		if (TargetingWidget && CurrentTarget)
		{
			TargetingWidget->UpdateTargeting(CurrentTarget, Value, Remaining);
		}
	});
	Timer.OnFinished = FOnSmartTimerFinished::CreateUObject(this, &UPlayerTargetingModeComponent::ForgetTarget);
	SmartTimerManager->AddTimer(VisualTargetingTimerId, Timer);
}
