/*
 * Picks the interactive object the player is focused on and turns key presses, holds or looking at
 * it into an interaction. While no key is held, each tick filters and ranks the nearby objects and
 * focuses the best one; it then advances the attempt and updates the prompts. The input handlers
 * start or end a hold on that focus, and the interaction fires once the remaining hold time falls
 * below zero. Focus, remaining time and the key flag are shared between tick and input.
 * OnNewCharacterPossessed has to run first, as candidates need the cached character and prompts
 * need the widgets.
 */
#include "Interaction/FPPPawnInteractionComponent.h"

#include "AbilitySystemComponent.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "CollisionQueryParams.h"
#include "Components/ProgressBar.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "GameplayTagContainer.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/InteractionText.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/InteractionDetectionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/GameNativeTags.h"
#include "Player/MyCameraComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace FPPPawnInteractionPrivate
{
// The channel interactive objects block for the player's forward trace.
constexpr ECollisionChannel InteractionBlockChannel = ECC_GameTraceChannel2;

FCollisionQueryParams LineOfSightParams(const AActor* Owner)
{
	// The true asks for complex collision. The owner is ignored because the trace starts inside
	// the player.
	FCollisionQueryParams Params(TEXT("LineOfSight"), true);
	Params.AddIgnoredActor(Owner);
	return Params;
}
}

UFPPPawnInteractionComponent::UFPPPawnInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InteractionDetectionComponent = CreateDefaultSubobject<UInteractionDetectionComponent>(TEXT("InteractionDetectionComponent"));
}

void UFPPPawnInteractionComponent::BindCandidateSources()
{
	if (UInteractionDetectionComponent* Detection = InteractionDetectionComponent.Get())
	{
		// AddUnique keeps a repeated call from binding the same handler twice.
		Detection->OnActorDetected.AddUniqueDynamic(this, &UFPPPawnInteractionComponent::AddOverlappingActor);
		Detection->OnActorLost.AddUniqueDynamic(this, &UFPPPawnInteractionComponent::RemoveOverlappingActor);
	}
}

void UFPPPawnInteractionComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	// When no camera is found this stays null and CollectInteractionCandidates returns an empty
	// list.
	TraceOriginCamera = Owner ? Owner->FindComponentByClass<UCameraComponent>() : nullptr;
	CachedFlashlight = Owner ? Owner->FindComponentByClass<UFlashlightComponent>() : nullptr;
	if (InteractionDetectionComponent)
	{
		// Done here and not in the constructor, which runs before edited property values are
		// loaded.
		InteractionDetectionComponent->DetectionRadius = InteractionDetectionRange;
	}
}

void UFPPPawnInteractionComponent::BeginPlay()
{
	Super::BeginPlay();
	if (UFPPWeaponComponent* Weapons = GetOwner() ? GetOwner()->FindComponentByClass<UFPPWeaponComponent>() : nullptr)
	{
		// Using a weapon breaks off a hold in progress.
		Weapons->OnWeaponStartUsing.AddUniqueDynamic(this, &UFPPPawnInteractionComponent::OnWeaponStartUsing);
	}
}

void UFPPPawnInteractionComponent::OnNewCharacterPossessed()
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	// Assigned before the null check, so that a failed cast also clears the previous character.
	CachedCharacter = Character;
	if (!Character)
	{
		return;
	}
	// The HUD and the controller are cached first because CreateInteractionWidgets needs both.
	CachedHUDWidget = Character->FPPHUDWidget.Get();
	CachedPlayerController = Cast<AMyPlayerController>(Character->GetInstigatorController());
	CreateInteractionWidgets();
	CachedDetectiveMode = Character->FindComponentByClass<UDetectiveModeComponent>();
	bWidgetsReady = true;
}

void UFPPPawnInteractionComponent::ForgetInteraction()
{
	// Ends a held key first, which gives move and look back to the player. The focus is then
	// dropped without broadcasting a candidate change.
	OnWeaponStartUsing();
	CurrentInteractionCandidate.Reset();
	bInteractionCandidateInActivationRange = false;
}

bool UFPPPawnInteractionComponent::PassesInteractiveFilters(const UInteractiveComponent& Interactive) const
{
	// An empty filter list lets every object through.
	return InteractiveFilters.IsEmpty() || InteractiveFilters.Contains(Interactive.InteractiveFilter);
}

// An entry blocks its own class and all classes derived from it. A null component counts as not
// blocked.
bool UFPPPawnInteractionComponent::IsBlockedInteractionClass(const UInteractiveComponent* Interactive) const
{
	if (!Interactive)
	{
		return false;
	}
	for (const TSoftClassPtr<UInteractiveComponent>& Entry : BlockedInteractionClasses)
	{
		// Nothing is loaded here: an entry not in memory is skipped.
		const UClass* Class = Entry.Get();
		if (Class && Class->IsChildOf(UInteractiveComponent::StaticClass()) && Interactive->GetClass()->IsChildOf(Class))
		{
			return true;
		}
	}
	return false;
}

bool UFPPPawnInteractionComponent::IsInActivationRange(const UInteractiveComponent* Interactive) const
{
	const AActor* Owner = GetOwner();
	if (!Interactive || !Owner)
	{
		return false;
	}
	// Compares squares to avoid a root. With a range of 200, an object 150 away passes (22500 <
	// 40000), and one at exactly 200 does not.
	return FVector::DistSquared(Owner->GetActorLocation(), Interactive->GetInteractionLocation()) < FMath::Square(Interactive->DistanceToActivateInteraction);
}

// Shared by the aimed object and the nearby ones. Forward is the object already chosen by the
// trace, so that it isn't listed twice; the aimed object itself is tested with null. Throwing
// receivers are left out in no-weapon mode.
bool UFPPPawnInteractionComponent::PassesCandidateTest(const UInteractiveComponent& Interactive, const UInteractiveComponent* Forward, bool bNoWeaponMode) const
{
	const AActor* Owner = Interactive.GetOwner();
	return !IsBlockedInteractionClass(&Interactive) && Interactive.IsInArrowCone(GetOwner()) && &Interactive != Forward
		&& !(bNoWeaponMode && Interactive.IsA<UThrowingMechanicReceiverComponent>()) && Interactive.CanInteract() && Owner && !Owner->IsHidden()
		&& PassesInteractiveFilters(Interactive);
}

// Needs a non-null component and an owner, as neither is checked here. Each range is tested by its
// own distance, so a candidate can be detected without being close enough to activate.
FInteractionCandidate UFPPPawnInteractionComponent::MakeInteractionCandidate(UInteractiveComponent* Interactive) const
{
	FInteractionCandidate Candidate;
	Candidate.InteractiveComponent = Interactive;
	const double DistanceSq = FVector::DistSquared(GetOwner()->GetActorLocation(), Interactive->GetInteractionLocation());
	Candidate.bIsInActivationRange = FMath::Square(Interactive->DistanceToActivateInteraction) > DistanceSq;
	Candidate.bIsInDetectionRange = DistanceSq < FMath::Square(Interactive->DistanceToDetectInteraction);
	return Candidate;
}

// The aimed object, if any, comes first, followed by nearby objects ordered from the screen centre
// outwards. The tick takes entry 0 as the focus, so this order decides what the player interacts
// with. Dead entries are also removed from InteractiveCandidates on the way.
TArray<FInteractionCandidate> UFPPPawnInteractionComponent::CollectInteractionCandidates()
{
	using namespace FPPPawnInteractionPrivate;
	TArray<FInteractionCandidate> Result;
	AFPPCharacter* Character = CachedCharacter.Get();
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!Character || !TraceOriginCamera || !World || !Owner || !Character->Camera)
	{
		return Result;
	}
	// The origin is the camera found in InitializeComponent, while the direction comes from the
	// character's own Camera.
	const FVector Start = TraceOriginCamera->GetComponentLocation();
	const FVector Direction = Character->Camera->GetForwardVector();
	const FCollisionQueryParams Params = LineOfSightParams(Owner);
	const FCollisionResponseParams Responses(ECR_Block);
	const UWeaponComponent* Weapons = Owner->FindComponentByClass<UWeaponComponent>();
	const bool bNoWeaponMode = Weapons && Weapons->IsNoWeaponModeEnabled();

	UInteractiveComponent* Forward = nullptr;
	FHitResult Hit;
	if (World->LineTraceSingleByChannel(Hit, Start, Start + Direction * ForwardInteractionDetectionDistance, InteractionBlockChannel, Params, Responses))
	{
		const AActor* HitActor = Hit.GetActor();
		UInteractiveComponent* Aimed = HitActor ? HitActor->FindComponentByClass<UInteractiveComponent>() : nullptr;
		if (Aimed && PassesCandidateTest(*Aimed, nullptr, bNoWeaponMode))
		{
			FHitResult Blocker;
			// The second trace runs only for objects that enforce visibility, and stops at the
			// point that was hit, so only something in front of it counts as a blocker.
			if (!Aimed->bEnforceVisibilityCheck || !World->LineTraceSingleByChannel(Blocker, Start, Hit.Location, ECC_Visibility, Params, Responses))
			{
				Forward = Aimed;
			}
		}
	}
	if (Forward)
	{
		Result.Add(MakeInteractionCandidate(Forward));
	}

	APlayerController* Controller = Cast<APlayerController>(Owner->GetInstigatorController());
	if (!Controller)
	{
		// Nearby objects are ranked by screen position, which needs a player controller; without
		// one only the aimed object is returned.
		return Result;
	}
	int32 Width = 0;
	int32 Height = 0;
	Controller->GetViewportSize(Width, Height);
	TArray<TPair<double, UInteractiveComponent*>> Accepted;
	for (int32 Index = 0; Index < InteractiveCandidates.Num();)
	{
		UInteractiveComponent* Interactive = InteractiveCandidates[Index].Get();
		if (!Interactive)
		{
			// The index stays put, because the next element slides into this slot.
			InteractiveCandidates.RemoveAt(Index);
			continue;
		}
		// Advanced before the filters, so that each continue below moves on to the next object.
		++Index;
		// Objects that must be aimed at are found by the forward trace only.
		if (Interactive->bRespectObjectSize || !PassesCandidateTest(*Interactive, Forward, bNoWeaponMode))
		{
			continue;
		}
		const FVector Target = Interactive->GetInteractionLocation();
		FCollisionQueryParams SightParams = Params;
		// Otherwise the object's own collision could block the sight line to it.
		SightParams.AddIgnoredActor(Interactive->GetOwner());
		FHitResult Blocker;
		if (World->LineTraceSingleByChannel(Blocker, Start, Target, Interactive->InteractionTraceChannel, SightParams, Responses))
		{
			continue;
		}
		FVector2D Screen;
		// The size check also protects the divisions below from zero. Projection fails for points
		// behind the camera.
		if (Width <= 0 || Height <= 0 || !Controller->ProjectWorldLocationToScreen(Target, Screen, true))
		{
			continue;
		}
		// Maps pixels to -1..1 with 0 at the centre: at a width of 1920, pixel 1440 gives 2 * 1440
		// / 1920 - 1 = 0.5, which a clamp of 0.4 would reject.
		const double X = 2.0 * Screen.X / Width - 1.0;
		const double Y = 2.0 * Screen.Y / Height - 1.0;
		const double Clamp = Interactive->InteractionWidgetClamp;
		if (FMath::Abs(X) < Clamp && FMath::Abs(Y) < Clamp && Interactive->IsInArrowCone(Owner))
		{
			// The key is the squared distance from the centre: (0.1, 0.1) gives 0.02 and sorts
			// ahead of (0.5, 0.2) with 0.29.
			Accepted.Emplace(X * X + Y * Y, Interactive);
		}
	}
	Accepted.Sort([](const TPair<double, UInteractiveComponent*>& A, const TPair<double, UInteractiveComponent*>& B) { return A.Key < B.Key; });
	for (const TPair<double, UInteractiveComponent*>& Entry : Accepted)
	{
		Result.Add(MakeInteractionCandidate(Entry.Value));
	}
	return Result;
}

void UFPPPawnInteractionComponent::SetFocus(UInteractiveComponent* Interactive)
{
	// Runs while the old focus is still set, so the break event reaches the old object. It also
	// rewrites RemainingHoldTime, so the new object's time has to be set after it.
	SetAttemptingInteraction(false);
	RemainingHoldTime = GetInteractionTime(Interactive);
	CurrentInteractionCandidate = Interactive;
	OnInteractionCandidateChanged.Broadcast();
}

void UFPPPawnInteractionComponent::ClearFocus(bool bBroadcast)
{
	// As in SetFocus, the attempt is broken off before the focus it belongs to is cleared.
	SetAttemptingInteraction(false);
	RemainingHoldTime = -1.f;
	CurrentInteractionCandidate.Reset();
	if (bBroadcast)
	{
		OnInteractionCandidateChanged.Broadcast();
	}
}

// The focus is settled first, then automatic objects fire, then the attempt on the focus advances,
// and the prompts are drawn last from the result. While a key is held, candidates and focus are
// frozen, so looking slightly away does not switch the object mid-hold.
void UFPPPawnInteractionComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// The base tick (fire every automatic candidate, no focus) is replaced whole.
	UActorComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// A held key whose object went away lets go, so move and look come back.
	if (bKeyIsPressed && !CurrentInteractionCandidate.IsValid())
	{
		OnWeaponStartUsing();
	}

	if (!bKeyIsPressed)
	{
		Candidates = CollectInteractionCandidates();
		UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
		if (Candidates.IsEmpty())
		{
			// Silent, since this runs every frame with nothing in view.
			ClearFocus(false);
		}
		else
		{
			// The range flag tested below still holds the previous tick's result; it is refreshed
			// further down for the focus chosen here.
			UInteractiveComponent* First = Candidates[0].InteractiveComponent.Get();
			if (First && First != Focus)
			{
				SetFocus(First);
			}
			else if (Focus && !bInteractionCandidateInActivationRange)
			{
				// Out of range the focus is taken anew every frame: its hold time restarts.
				if (First)
				{
					SetFocus(First);
				}
				else
				{
					ClearFocus(true);
				}
			}
			else if (!First)
			{
				ClearFocus(false);
			}
		}
	}

	ABaseCharacter* Character = Cast<ABaseCharacter>(GetOwner());
	// Iterates over a copy, because an interaction may add or remove nearby objects and change the
	// original array during the loop.
	const TArray<TWeakObjectPtr<UInteractiveComponent>> Nearby = InteractiveCandidates;
	for (const TWeakObjectPtr<UInteractiveComponent>& Weak : Nearby)
	{
		UInteractiveComponent* Interactive = Weak.Get();
		const AActor* Owner = Interactive ? Interactive->GetOwner() : nullptr;
		// Automatic objects need no focus, key or line of sight, and several can fire in one tick.
		// The bIsInteracting test keeps a running one from being started again.
		if (Interactive && Interactive->InteractionMethod == EInteractionMethod::IM_Automatic && Owner && !Owner->IsHidden() && !Interactive->bIsInteracting
			&& Interactive->CanInteract() && IsInActivationRange(Interactive))
		{
			Interactive->TryInteract(Character);
		}
	}

	UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (Focus && Focus->IsActive())
	{
		bInteractionCandidateInActivationRange = IsInActivationRange(Focus);
		AttemptStep(DeltaTime);
	}
	else
	{
		// With the flag off, BeginPress refuses key presses on an inactive focus.
		bInteractionCandidateInActivationRange = false;
	}

	if (!bInteractionTextUpdateBlocked)
	{
		UpdateInteractionWidgets();
	}
}

// Called only with a valid focus, which is dereferenced unchecked. What counts as attempting
// depends on the method: a held key, being in range, or being in range with detective mode on.
// When the condition lapses the attempt is broken and the hold time starts over.
void UFPPPawnInteractionComponent::AttemptStep(float DeltaTime)
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	bool bAttempt = false;
	switch (Focus->InteractionMethod)
	{
	case EInteractionMethod::IM_PressKey:
	case EInteractionMethod::IM_HoldKey:
		bAttempt = bKeyIsPressed;
		break;
	case EInteractionMethod::IM_LookAt:
		bAttempt = bInteractionCandidateInActivationRange;
		break;
	case EInteractionMethod::IM_LookAtInDetectiveMode:
	{
		const UDetectiveModeComponent* Detective = CachedDetectiveMode.Get();
		bAttempt = bInteractionCandidateInActivationRange && Detective && Detective->IsDetectiveModeActive();
		break;
	}
	default:
		// Other methods, such as automatic, have no attempt to advance.
		return;
	}
	if (bAttempt)
	{
		StartAttempt();
		AdvanceHold(DeltaTime);
	}
	else
	{
		SetAttemptingInteraction(false);
	}
}

// Called on every attempting tick, but the start event goes out only on the first one, when the
// flag is still off.
void UFPPPawnInteractionComponent::StartAttempt()
{
	if (!bAttemptingInteraction)
	{
		if (UInteractiveComponent* Focus = CurrentInteractionCandidate.Get())
		{
			Focus->OnStartInteractionAttempt.Broadcast();
		}
		bAttemptingInteraction = true;
	}
}

void UFPPPawnInteractionComponent::SetAttemptingInteraction(bool bAttempting)
{
	if (bAttempting == bAttemptingInteraction)
	{
		// SetFocus and ClearFocus call this even when no attempt is running; returning here keeps
		// them from sending break events.
		return;
	}
	if (UInteractiveComponent* Focus = CurrentInteractionCandidate.Get())
	{
		if (bAttempting)
		{
			Focus->OnStartInteractionAttempt.Broadcast();
		}
		else
		{
			Focus->OnBreakInteractionAttempt.Broadcast();
			// Partial progress is lost: the next attempt needs the full time again.
			RemainingHoldTime = GetInteractionTime(Focus);
		}
	}
	bAttemptingInteraction = bAttempting;
	if (!bAttempting)
	{
		// Sent even when the focus has already gone.
		OnScanningStopped.Broadcast();
	}
}

void UFPPPawnInteractionComponent::AdvanceHold(float DeltaTime)
{
	if (!bHoldCountdownPaused)
	{
		// A hold of 0.5 at 0.2 per tick leaves 0.3, 0.1 and then -0.1, so it fires on the third
		// tick.
		RemainingHoldTime -= DeltaTime;
	}
	if (RemainingHoldTime < 0.f)
	{
		// Ends the hold first, so its block on move and look is lifted before the interaction
		// starts. For look-at methods no key is held and this does nothing.
		OnWeaponStartUsing();
		Interact();
	}
}

// A result of -1 means no wait: the countdown is already below zero, so the first AdvanceHold
// fires. An object's own override wins over the defaults for its method.
float UFPPPawnInteractionComponent::GetInteractionTime(const UInteractiveComponent* Interactive) const
{
	if (!Interactive)
	{
		return -1.0f;
	}
	if (Interactive->bOverrideInteractionTime)
	{
		return Interactive->TimeToStartInteraction;
	}
	switch (Interactive->InteractionMethod)
	{
	case EInteractionMethod::IM_LookAt:
	case EInteractionMethod::IM_LookAtInDetectiveMode:
		return LookAtInteractionTime;
	case EInteractionMethod::IM_PressKey:
	case EInteractionMethod::IM_HoldKey:
	{
		// The enum value indexes the table of predefined times; a value with no entry gives -1.
		const int32 Index = static_cast<int32>(Interactive->PredefinedHoldKeyInteractionTime);
		return Index < int32(EPredefinedHoldKeyInteractionTime::MAX) && PredefinedKeyHoldInteractionTimes.IsValidIndex(Index)
			? PredefinedKeyHoldInteractionTimes[Index]
			: -1.0f;
	}
	default:
		return -1.0f;
	}
}

// Progress runs from 0 to 1 over the hold: with a hold time of 2 and 0.5 remaining it is 1 - 0.5 /
// 2 = 0.75. It is 1 when there is no focus or nothing to wait for, and -1 when the remaining time
// is negative, as after a hold has ended.
float UFPPPawnInteractionComponent::GetStartInteractionProgress() const
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (!Focus || (Focus->InteractionMethod == EInteractionMethod::IM_Automatic && !Focus->bOverrideInteractionTime))
	{
		return 1.f;
	}
	const float HoldTime = GetInteractionTime(Focus);
	if (HoldTime <= 0.f)
	{
		return 1.f;
	}
	return RemainingHoldTime < 0.f ? -1.f : 1.f - RemainingHoldTime / HoldTime;
}

void UFPPPawnInteractionComponent::Interact()
{
	UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (!bIsInteracting && Focus && InteractionBlockCount == 0)
	{
		Focus->TryInteract(Cast<ABaseCharacter>(GetOwner()));
	}
	// Set directly and not through SetAttemptingInteraction, so a completed attempt sends no break
	// event. The focus is dropped even if the interaction was refused, and the next tick chooses
	// again.
	bAttemptingInteraction = false;
	CurrentInteractionCandidate.Reset();
}

// The controller counts ignore requests, so each true needs one matching false on the same
// controller. The one that was blocked is remembered, and it gets the release even if the owner
// has another controller by then.
void UFPPPawnInteractionComponent::SetHoldInputIgnored(bool bIgnored)
{
	AController* Controller = bIgnored ? Cast<APlayerController>(GetOwner() ? GetOwner()->GetInstigatorController() : nullptr) : HoldIgnoringController.Get();
	if (Controller)
	{
		Controller->SetIgnoreLookInput(bIgnored);
		Controller->SetIgnoreMoveInput(bIgnored);
	}
	HoldIgnoringController = bIgnored ? Controller : nullptr;
}

void UFPPPawnInteractionComponent::BeginPress()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (bIsInteracting || !Focus || !bInteractionCandidateInActivationRange)
	{
		return;
	}
	if (Focus->InteractionMethod == EInteractionMethod::IM_PressKey)
	{
		// Press-key objects interact at once and never set bKeyIsPressed.
		Interact();
	}
	else if (Focus->InteractionMethod == EInteractionMethod::IM_HoldKey && !bKeyIsPressed)
	{
		// Starts from the full time on each press. The countdown itself runs in the tick, through
		// AttemptStep.
		RemainingHoldTime = GetInteractionTime(Focus);
		bKeyIsPressed = true;
		SetHoldInputIgnored(true);
	}
}

// The common way to end a hold: bound to the weapon event, but also called on key release, on
// completion and when the focus is lost. Returning early when no key is held keeps the ignore
// requests balanced.
void UFPPPawnInteractionComponent::OnWeaponStartUsing()
{
	if (!bKeyIsPressed)
	{
		return;
	}
	bKeyIsPressed = false;
	RemainingHoldTime = -1.f;
	SetHoldInputIgnored(false);
	if (AFPPCharacter* Character = CachedCharacter.Get())
	{
		Character->OnStoppedScanningInput.Broadcast();
	}
}

void UFPPPawnInteractionComponent::OnInteractionPressed()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	// An object answers either to the interaction key or to the shoot key, so this handler skips
	// those set to shoot.
	if (Focus && !Focus->bUseShootAsInteractionKey)
	{
		BeginPress();
	}
}

void UFPPPawnInteractionComponent::OnInteractionReleased()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	// If the focus vanished during the hold, nothing happens here and the tick lets go of the key.
	if (Focus && !Focus->bUseShootAsInteractionKey)
	{
		OnWeaponStartUsing();
	}
}

void UFPPPawnInteractionComponent::OnShootPressed()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (Focus && Focus->bUseShootAsInteractionKey)
	{
		// The press belongs to the object even if BeginPress refuses it, so it never becomes a
		// takedown or throw.
		BeginPress();
		return;
	}
	AFPPCharacter* Character = CachedCharacter.Get();
	UFPPThrowerComponent* Thrower = Character ? Character->FPPThrowerComponent.Get() : nullptr;
	if (!Thrower || !Thrower->IsInteractionInProgress())
	{
		return;
	}
	// Shooting while holding something takes the held one down, or throws it.
	UAbilitySystemComponent* Abilities = Character->GetAbilitySystemComponent();
	const bool bTakedown = Abilities && Abilities->TryActivateAbilitiesByTag(FGameplayTagContainer(TAG_Ability_Takedown_Ability), true);
	// The throw is the fallback: it needs a takedown that did not activate, no throw block and an
	// object fully in the holding state.
	if (!bTakedown && !Thrower->bThrowBlocked && Thrower->GetThrowingState() == EThrowingState::HOLDING)
	{
		Thrower->SetState(EThrowingState::THROWING);
	}
}

void UFPPPawnInteractionComponent::OnShootReleased()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (Focus && Focus->bUseShootAsInteractionKey)
	{
		OnWeaponStartUsing();
	}
}

void UFPPPawnInteractionComponent::OnGrabPressed()
{
	const UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	// A throwing receiver in focus takes the key; with any other focus, or none, the throwing
	// ability is tried.
	if (Focus && Focus->IsA<UThrowingMechanicReceiverComponent>() && !Focus->bUseShootAsInteractionKey)
	{
		BeginPress();
		return;
	}
	if (AFPPCharacter* Character = CachedCharacter.Get())
	{
		if (UAbilitySystemComponent* Abilities = Character->GetAbilitySystemComponent())
		{
			Abilities->TryActivateAbilitiesByTag(FGameplayTagContainer(TAG_Ability_Throwing_Ability), true);
		}
	}
}

void UFPPPawnInteractionComponent::StartInteraction(bool bDisableInput, bool bHideMe, bool bUnequip, AActor* InteractingActor,
	UInteractiveComponent* InteractingComponent)
{
	Super::StartInteraction(bDisableInput, bHideMe, bUnequip, InteractingActor, InteractingComponent);
	if (UFlashlightComponent* Flashlight = CachedFlashlight.Get())
	{
		// Read before switching off, so that StopInteraction can restore it.
		bFlashlightWasOn = Flashlight->IsFlashlightOn();
		Flashlight->SetFlashlightState(false);
	}
	if (UFPPHudWidget* HUD = CachedHUDWidget.Get())
	{
		HUD->ShowWeaponCircle(false, true);
	}
}

void UFPPPawnInteractionComponent::StopInteraction()
{
	Super::StopInteraction();
	if (UFlashlightComponent* Flashlight = CachedFlashlight.Get())
	{
		Flashlight->SetFlashlightState(bFlashlightWasOn);
	}
}

void UFPPPawnInteractionComponent::DisableOwnerControl()
{
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		Pawn->DisableInput(Cast<APlayerController>(Pawn->GetController()));
	}
}

void UFPPPawnInteractionComponent::EnableOwnerControl()
{
	if (APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		Pawn->EnableInput(Cast<APlayerController>(Pawn->GetController()));
	}
}

void UFPPPawnInteractionComponent::ResetPromptProgress() const
{
	for (UInteractionText* Widget : InteractionWidgets)
	{
		if (UProgressBar* Bar = Widget ? Widget->GetProgressBar() : nullptr)
		{
			Bar->SetPercent(0.f);
		}
	}
}

void UFPPPawnInteractionComponent::CreateInteractionWidgets()
{
	for (UInteractionText* Widget : InteractionWidgets)
	{
		if (Widget)
		{
			// Possession can happen again, and the old prompts would otherwise stay on screen
			// under the new ones.
			Widget->RemoveFromParent();
		}
	}
	InteractionWidgets.Reset();
	AMyPlayerController* Controller = CachedPlayerController.Get();
	for (int32 Index = 0; Index < MaxVisibleInteractions; ++Index)
	{
		// Without a controller, widget class or HUD the list stays empty, which is why
		// UpdateInteractionWidgets also checks its length.
		UInteractionText* Widget = Controller && InteractionWidgetClass ? CreateWidget<UInteractionText>(Controller, InteractionWidgetClass) : nullptr;
		if (CachedHUDWidget.IsValid() && Widget)
		{
			Widget->AddToViewport(0);
			Widget->SetAlignmentInViewport(InteractionCanvasAlignment);
			Widget->SetDesiredSizeInViewport(FVector2D(0.01, 0.01));
			Widget->SetVisibility(ESlateVisibility::Hidden);
			InteractionWidgets.Add(Widget);
		}
	}
}

// Widget number N shows candidate number N, so prompts follow the order from
// CollectInteractionCandidates. During a hold that list is frozen, but positions are still
// projected anew on each call.
void UFPPPawnInteractionComponent::UpdateInteractionWidgets()
{
	UInteractiveComponent* Focus = CurrentInteractionCandidate.Get();
	if (!Focus || !bWidgetsReady)
	{
		for (UInteractionText* Widget : InteractionWidgets)
		{
			if (Widget)
			{
				Widget->SetVisibility(ESlateVisibility::Hidden);
			}
		}
		return;
	}
	const AFPPCharacter* Character = CachedCharacter.Get();
	AMyPlayerController* Controller = CachedPlayerController.Get();
	for (int32 Index = 0; Index < MaxVisibleInteractions && Index < InteractionWidgets.Num(); ++Index)
	{
		UInteractionText* Widget = InteractionWidgets[Index];
		if (!Widget)
		{
			continue;
		}
		UInteractiveComponent* Interactive = Candidates.IsValidIndex(Index) ? Candidates[Index].InteractiveComponent.Get() : nullptr;
		if (!Interactive)
		{
			// More widgets than candidates: the spare ones are hidden.
			Widget->SetVisibility(ESlateVisibility::Hidden);
			continue;
		}
		FVector2D Screen = FVector2D::ZeroVector;
		if (Controller)
		{
			Controller->ProjectWorldLocationToScreen(Interactive->GetInteractionLocation(), Screen, false);
		}
		Widget->GrayOut(InteractionBlockCount != 0 || Interactive->bGreyedOut);
		// Depends on the focus and not on this widget's object, so an interaction running on the
		// focus hides all prompts.
		const bool bHidden = (Character && !Character->bInputEnabled) || bInteractionTextHidden || Focus->bIsInteracting;
		Widget->SetVisibility(bHidden ? ESlateVisibility::Hidden : ESlateVisibility::SelfHitTestInvisible);
		// Projection gives pixels; true makes the widget remove the DPI scale from them.
		Widget->SetPositionInViewport(Screen, true);
		// Only the focus is updated as the current one, and only until its interaction starts; the
		// rest are told that scanning has stopped.
		if (Interactive == Focus && !Interactive->IsInteractionInProgress())
		{
			Widget->Update(Candidates[Index], true);
		}
		else
		{
			Widget->Update(Candidates[Index], false);
			Widget->OnStoppedScanningInput();
		}
	}
}
