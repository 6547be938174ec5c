/*
 * Drives world-space widgets with a virtual pointer. Each tick traces for a widget component,
 * turns the hit into a widget point and a root-to-deepest path, and passes both to SetHoveredPath,
 * which routes the move and stores the new hover. Key presses, releases and scrolling do not
 * trace: they go to the path stored by the last update. Paths are held weakly and made strong just
 * before use, since widgets can die between ticks. Replies to presses and releases decide the
 * captor, which keeps moves flowing even when nothing is hovered.
 */
#include "Components/WidgetInteractionComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/WidgetComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Components/Widget.h"
#include "Widgets/SWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetInteraction, Log, All);

namespace WidgetInteractionComponentPrivate
{
// Virtual pointers are users of their own, after the local players, so what they click never
// takes the player's keyboard focus.
constexpr uint32 VirtualUserIndexBase = 8;

// Screen widget kinds that react to the pointer by themselves.
bool IsInteractableType(const FName& Type)
{
	// Matched by exact type name, so a screen widget reporting any other type does not count, even
	// if it derives from one of these.
	static const FName Types[] = {FName(TEXT("SButton")), FName(TEXT("SCheckBox")), FName(TEXT("SEditableText")),
		FName(TEXT("SEditableTextBox")), FName(TEXT("SMultiLineEditableText")), FName(TEXT("SSlider")), FName(TEXT("SSpinBox")),
		FName(TEXT("SComboBox")), FName(TEXT("SComboButton"))};
	for (const FName& Interactable : Types)
	{
		if (Type == Interactable)
		{
			return true;
		}
	}
	return false;
}

// Dead widgets are skipped and the order is kept: root, dead panel, button becomes root, button.
void ToStrongPath(const TArray<TWeakObjectPtr<UWidget>>& WeakPath, TArray<UWidget*>& OutPath)
{
	OutPath.Reset();
	for (const TWeakObjectPtr<UWidget>& Widget : WeakPath)
	{
		if (UWidget* Strong = Widget.Get())
		{
			OutPath.Add(Strong);
		}
	}
}
} // namespace WidgetInteractionComponentPrivate

UWidgetInteractionComponent::UWidgetInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Aim at what the world-space widgets drew this frame.
	PrimaryComponentTick.TickGroup = TG_PostUpdateWork;
	// Keeps hover following the pointer while the game is paused.
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void UWidgetInteractionComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateHover();
}

void UWidgetInteractionComponent::OnUnregister()
{
	// Widgets still hovered hear that the pointer left.
	const TArray<UWidget*> Empty;
	// Runs before the keys and captor are cleared, so a captor still gets this last move;
	// listeners hear of the change to a null component.
	SetHoveredPath(nullptr, Empty);
	PressedKeys.Reset();
	MouseCaptor = nullptr;
	Super::OnUnregister();
}

// ---- Tracing ----

bool UWidgetInteractionComponent::GetTraceSegment(FVector& OutStart, FVector& OutEnd) const
{
	if (InteractionSource == EWidgetInteractionSource::World)
	{
		OutStart = GetComponentLocation();
		// With a distance of 500 the ray ends 500 units ahead along the component's forward axis.
		OutEnd = OutStart + GetForwardVector() * double(InteractionDistance);
		return true;
	}

	// Mouse and centre of the screen trace from the owning player's view.
	APlayerController* PlayerController = nullptr;
	// Tried in order: the controller of the owning pawn, the owner itself as a controller, then
	// the world's first player controller. A pawn run by a non-player controller fails the cast
	// and falls through to the later choices.
	if (const APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		PlayerController = Cast<APlayerController>(Pawn->GetController());
	}
	if (!PlayerController)
	{
		PlayerController = Cast<APlayerController>(GetOwner());
	}
	if (!PlayerController && GetWorld())
	{
		PlayerController = GetWorld()->GetFirstPlayerController();
	}
	ULocalPlayer* LocalPlayer = PlayerController ? PlayerController->GetLocalPlayer() : nullptr;
	if (!LocalPlayer || !LocalPlayer->ViewportClient)
	{
		return false;
	}
	FVector2D ScreenPosition = FVector2D::ZeroVector;
	if (InteractionSource == EWidgetInteractionSource::Mouse)
	{
		if (!LocalPlayer->ViewportClient->GetMousePosition(ScreenPosition))
		{
			return false;
		}
	}
	else
	{
		int32 SizeX = 0;
		int32 SizeY = 0;
		PlayerController->GetViewportSize(SizeX, SizeY);
		// A 1920 by 1080 viewport gives (960, 540).
		ScreenPosition = FVector2D(SizeX * 0.5, SizeY * 0.5);
	}
	FVector WorldOrigin;
	FVector WorldDirection;
	if (!PlayerController->DeprojectScreenPositionToWorld(float(ScreenPosition.X), float(ScreenPosition.Y), WorldOrigin, WorldDirection))
	{
		return false;
	}
	OutStart = WorldOrigin;
	OutEnd = WorldOrigin + WorldDirection * double(InteractionDistance);
	return true;
}

bool UWidgetInteractionComponent::PerformTrace(FHitResult& OutHit) const
{
	// The first visible widget component along the ray, unless something blocking comes first.
	OutHit = FHitResult();
	// No ray is cast for a custom source; the supplied result counts only if it is marked as
	// blocking.
	if (InteractionSource == EWidgetInteractionSource::Custom)
	{
		OutHit = CustomHitResult;
		return OutHit.bBlockingHit;
	}
	const UWorld* World = GetWorld();
	FVector Start;
	FVector End;
	if (!World || !GetTraceSegment(Start, End))
	{
		return false;
	}
	FCollisionQueryParams Params(FName(TEXT("WidgetInteractionComponentTrace")), false);
	// What this pointer is attached to (a hand, a gun) does not stop it.
	TArray<USceneComponent*> Children;
	// The search goes down the attachment tree to every depth, so components attached below this
	// one are ignored, but its own parents are not.
	GetChildrenComponents(true, Children);
	for (USceneComponent* Child : Children)
	{
		if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Child))
		{
			Params.AddIgnoredComponent(Primitive);
		}
	}
	TArray<FHitResult> Hits;
	World->LineTraceMultiByChannel(Hits, Start, End, TraceChannel.GetValue(), Params);
	for (const FHitResult& Hit : Hits)
	{
		// Hidden widget components are passed over, and so are non-blocking hits on anything else;
		// the loop then looks at the next hit.
		if (UWidgetComponent* WidgetComponent = Cast<UWidgetComponent>(Hit.GetComponent()))
		{
			if (WidgetComponent->IsVisible())
			{
				OutHit = Hit;
				// A widget that merely overlaps the trace channel is reported as blocking too, so
				// readers of LastHitResult see a real hit.
				OutHit.bBlockingHit = true;
				return true;
			}
		}
		else if (Hit.bBlockingHit)
		{
			OutHit = Hit;
			return true;
		}
	}
	return false;
}

void UWidgetInteractionComponent::UpdateHover()
{
	// Finds what the pointer is over now and moves the hover there.
	TArray<UWidget*> NewPath;
	UWidgetComponent* NewComponent = nullptr;
	if (bEnableHitTesting)
	{
		FHitResult Hit;
		const bool bHit = PerformTrace(Hit);
		LastHitResult = Hit;
		UWidgetComponent* HitComponent = bHit ? Cast<UWidgetComponent>(Hit.GetComponent()) : nullptr;
		// A wall or a screen-space widget component still lands in LastHitResult, but leaves the
		// new component null and the path empty, which clears the hover.
		if (HitComponent && HitComponent->GetWidgetSpace() == EWidgetSpace::World)
		{
			NewComponent = HitComponent;
			FVector2D HitLocation;
			HitComponent->GetLocalHitLocation(Hit.ImpactPoint, HitLocation);
			// The old point must be saved before it is overwritten: moving from (100, 50) to (110,
			// 50) is detected by comparing the two, and the pointer event carries both. On a miss
			// both keep their values.
			LastLocalHitLocation = LocalHitLocation;
			LocalHitLocation = HitLocation;
			HitComponent->GetHitWidgetPath(HitLocation, NewPath);
		}
	}
	else
	{
		LastHitResult = FHitResult();
	}
	SetHoveredPath(NewComponent, NewPath);
}

// The stored path is replaced only after the move is routed, and the local copy of the old one
// serves the comparisons.
void UWidgetInteractionComponent::SetHoveredPath(UWidgetComponent* NewComponent, const TArray<UWidget*>& NewPath)
{
	UWidgetComponent* PreviousComponent = HoveredWidgetComponent.Get();
	TArray<UWidget*> OldPath;
	WidgetInteractionComponentPrivate::ToStrongPath(HoveredWidgetPath, OldPath);

	// The routing sends leave and enter to the widgets that changed, and the move to the path
	// (or the captor).
	const bool bMoved = !(LocalHitLocation == LastLocalHitLocation);
	// A still pointer over unchanged widgets routes nothing, unless there is a captor, which gets
	// a move on every update.
	if (OldPath != NewPath || (bMoved && NewPath.Num() > 0) || MouseCaptor.IsValid())
	{
		FSlateApplication::Get().RoutePointerMoveEvent(NewPath, MakePointerEvent(FKey(), 0.0f));
	}
	// Once the move is sent the two points are made equal, so a press or scroll before the next
	// tick reports no movement.
	LastLocalHitLocation = LocalHitLocation;

	HoveredWidgetPath.Reset();
	for (UWidget* Widget : NewPath)
	{
		HoveredWidgetPath.Add(Widget);
	}
	HoveredWidgetComponent = NewComponent;

	bIsHoveredWidgetInteractable = false;
	bIsHoveredWidgetFocusable = false;
	bIsHoveredWidgetHitTestVisible = NewPath.Num() > 0;
	// One matching widget anywhere on the path is enough: text inside an enabled button still
	// counts as interactable. A disabled ancestor rules a widget out.
	for (UWidget* Widget : NewPath)
	{
		if (Widget->SupportsKeyboardFocus() && Widget->IsEnabledThroughAncestors())
		{
			bIsHoveredWidgetFocusable = true;
		}
		const TSharedPtr<SWidget> ScreenWidget = Widget->GetCachedWidget();
		if (ScreenWidget.IsValid() && WidgetInteractionComponentPrivate::IsInteractableType(ScreenWidget->GetType()) && Widget->IsEnabledThroughAncestors())
		{
			bIsHoveredWidgetInteractable = true;
		}
	}

	if (bShowDebug && OldPath != NewPath)
	{
		UE_LOG(LogWidgetInteraction, Log, TEXT("%s: over %s"), *GetReadableName(),
			NewPath.Num() > 0 ? *NewPath.Last()->GetName() : TEXT("nothing"));
	}
	// Sent last, so listeners already read the new hover state. It fires per component: moving
	// between two buttons of the same one does not trigger it.
	if (PreviousComponent != NewComponent)
	{
		OnHoveredWidgetChanged.Broadcast(NewComponent, PreviousComponent);
	}
}

UWidget* UWidgetInteractionComponent::GetHoveredWidget() const
{
	// Searches from the deepest widget upwards, so if that one has died its nearest living
	// ancestor is returned.
	for (int32 Index = HoveredWidgetPath.Num() - 1; Index >= 0; --Index)
	{
		if (UWidget* Widget = HoveredWidgetPath[Index].Get())
		{
			return Widget;
		}
	}
	return nullptr;
}

// ---- Pointer events ----

FVector2D UWidgetInteractionComponent::GetPointerScreenPosition() const
{
	// World-space widgets are laid out from (0, 0) at scale 1: widget coordinates are their
	// layout's absolute coordinates.
	return LocalHitLocation;
}

FPointerEvent UWidgetInteractionComponent::MakePointerEvent(const FKey& EffectingButton, float WheelDelta) const
{
	// Negative indices are clamped to 0: VirtualUserIndex 2 becomes user 10, and -1 becomes user
	// 8.
	return FPointerEvent(WidgetInteractionComponentPrivate::VirtualUserIndexBase + uint32(FMath::Max(0, VirtualUserIndex)),
		uint32(FMath::Max(0.0f, PointerIndex)), GetPointerScreenPosition(), LastLocalHitLocation, PressedKeys, EffectingButton, WheelDelta,
		FModifierKeysState());
}

void UWidgetInteractionComponent::PressPointerKey(FKey Key)
{
	// A repeated press without a release is ignored, so widgets get one down event per press.
	if (PressedKeys.Contains(Key))
	{
		return;
	}
	// Added before the event is built, so the down event lists this key among the pressed ones.
	PressedKeys.Add(Key);
	TArray<UWidget*> Path;
	WidgetInteractionComponentPrivate::ToStrongPath(HoveredWidgetPath, Path);
	const FReply Reply = FSlateApplication::Get().RoutePointerDownEvent(Path, MakePointerEvent(Key, 0.0f));
	ApplyReply(Reply);
}

void UWidgetInteractionComponent::ReleasePointerKey(FKey Key)
{
	if (!PressedKeys.Contains(Key))
	{
		return;
	}
	// Removed before the event is built, so the up event lists only the keys still held.
	PressedKeys.Remove(Key);
	TArray<UWidget*> Path;
	WidgetInteractionComponentPrivate::ToStrongPath(HoveredWidgetPath, Path);
	const FReply Reply = FSlateApplication::Get().RoutePointerUpEvent(Path, MakePointerEvent(Key, 0.0f));
	ApplyReply(Reply);
	// With two keys down, releasing one keeps the captor unless the reply lets go of it; releasing
	// the last always clears it.
	if (PressedKeys.Num() == 0)
	{
		MouseCaptor = nullptr;
	}
}

void UWidgetInteractionComponent::ScrollWheel(float ScrollDelta)
{
	TArray<UWidget*> Path;
	WidgetInteractionComponentPrivate::ToStrongPath(HoveredWidgetPath, Path);
	// The reply is not applied here, so scrolling never changes the remembered captor.
	FSlateApplication::Get().RoutePointerWheelEvent(Path, MakePointerEvent(FKey(), ScrollDelta));
}

void UWidgetInteractionComponent::ApplyReply(const FReply& Reply)
{
	// The routing applies the reply itself; the captor is remembered so moves keep reaching it.
	if (Reply.ShouldReleaseMouse())
	{
		MouseCaptor = nullptr;
	}
	// Tested after the release, so a reply that does both ends with the new captor; a reply with
	// neither leaves the current one.
	if (UWidget* Captor = Reply.GetMouseCaptor())
	{
		MouseCaptor = Captor;
	}
}
