/*
 * Shows a user widget either on a player's screen, following the component's projected location,
 * or as a flat quad in the world with its own layout, tick and collision box. UpdateWidget moves
 * the widget into the current space, and RemoveWidgetFromScreen undoes whichever of bAddedToScreen
 * and bBuiltForWorld is set; it must run while Widget still points at the old widget. Each tick
 * either repositions the screen widget or redraws the world one when it is due. CurrentDrawSize is
 * shared by layout, bounds, body and hit testing, so a change to it has to be followed by
 * UpdateBodySetup in world space.
 */
#include "Components/WidgetComponent.h"

#include "Blueprint/UserWidget.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "PhysicsEngine/BodySetup.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetComponent, Log, All);

namespace WidgetComponentPrivate
{
// Half the thickness of the quad's body along X: thin, but thick enough for traces to stop on.
constexpr double QuadHalfThickness = 1.0;

// The centre of the quad in component space: the pivot sits at the component's origin, the
// widget's x runs along -Y and its y along -Z.
FVector QuadCentre(const FVector2D& Size, const FVector2D& Pivot)
{
	// For a 500 by 200 widget, pivot (0.5, 0.5) gives (0, 0, 0) and pivot (0, 0) gives (0, -250,
	// -100): the quad then hangs from its top left corner.
	return FVector(0.0, Size.X * Pivot.X - Size.X * 0.5, Size.Y * Pivot.Y - Size.Y * 0.5);
}

// Ticks the constructed user widgets of a tree as the viewport does: shown ones run their tick
// (with their animations), hidden ones only advance their animations.
void TickWidgetTree(UUserWidget& Root, float DeltaTime)
{
	// Collected first and ticked afterwards, because a tick can change the tree while it is being
	// walked. For the same reason each one is checked again before its turn.
	TArray<UUserWidget*> UserWidgets;
	Root.ForEachScreenWidget([&UserWidgets](UWidget* Widget) {
		if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
		{
			UserWidgets.Add(UserWidget);
		}
	});
	for (UUserWidget* UserWidget : UserWidgets)
	{
		if (!IsValid(UserWidget) || !UserWidget->IsConstructed())
		{
			continue;
		}
		if (UserWidget->IsVisibleThroughAncestors())
		{
			UserWidget->TickWidget(UserWidget->GetCachedGeometry(), DeltaTime);
		}
		else
		{
			UserWidget->TickActionsAndAnimation(DeltaTime);
		}
	}
}

// The deepest hit-test-visible widget under Point below (and including) Widget, as the path from
// Widget down to it; later children lie on top of earlier ones.
bool FindHitPath(UWidget* Widget, const FVector2D& Point, TArray<UWidget*>& OutPath)
{
	// HitTestInvisible ends the search for the whole subtree, whereas SelfHitTestInvisible still
	// lets the children be tried.
	if (!Widget || !UMGVisibility::IsVisible(Widget->GetVisibility()) || Widget->GetVisibility() == ESlateVisibility::HitTestInvisible)
	{
		return false;
	}
	// A child reaching outside its parent's rectangle cannot be hit there, since the parent is
	// tested first.
	if (!Widget->HasValidGeometry() || !Widget->GetCachedGeometry().IsUnderLocation(Point))
	{
		return false;
	}
	TArray<UWidget*> Children;
	Widget->GetScreenChildren(Children);
	// Backwards, so the child lying on top wins where siblings overlap.
	for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
	{
		TArray<UWidget*> ChildPath;
		if (FindHitPath(Children[Index], Point, ChildPath))
		{
			OutPath.Reset();
			OutPath.Add(Widget);
			OutPath.Append(ChildPath);
			return true;
		}
	}
	// No child was hit. Only a Visible widget takes the hit itself; a SelfHitTestInvisible one
	// lets it fall through to whatever lies behind.
	if (Widget->GetVisibility() == ESlateVisibility::Visible)
	{
		OutPath.Reset();
		OutPath.Add(Widget);
		return true;
	}
	return false;
}
} // namespace WidgetComponentPrivate

UWidgetComponent::UWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Screen widgets are placed with this frame's camera, which updates in post-update work.
	PrimaryComponentTick.TickGroup = TG_LastDemotable;
	// Real-time widgets go on while the game is paused.
	PrimaryComponentTick.bTickEvenWhenPaused = true;
	SetCollisionProfileName(FName(TEXT("UI")));
	CastShadow = false;
}

// ---- Component life ----

void UWidgetComponent::OnRegister()
{
	// Set before registration goes on, because bounds and body are worked out from
	// CurrentDrawSize.
	CurrentDrawSize = DrawSize;
	Super::OnRegister();
	UpdateBounds();
}

void UWidgetComponent::OnUnregister()
{
	// The widget goes with the component: off the screen, destructed, forgotten.
	if (Widget)
	{
		RemoveWidgetFromScreen();
		Widget = nullptr;
	}
	Super::OnUnregister();
}

void UWidgetComponent::BeginPlay()
{
	// Disabled never ticks here, Automatic ticks only while the component is visible, and other
	// modes tick regardless. OnVisibilityChanged keeps Automatic up to date afterwards.
	SetComponentTickEnabled(TickMode != ETickMode::Disabled && (TickMode != ETickMode::Automatic || IsVisible()));
	CurrentDrawSize = DrawSize;
	InitWidget();
	Super::BeginPlay();
	UpdateBodySetup(true);
}

void UWidgetComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (Widget)
	{
		RemoveWidgetFromScreen();
		Widget = nullptr;
	}
}

void UWidgetComponent::DestroyComponent(bool bPromoteChildren)
{
	if (Widget)
	{
		RemoveWidgetFromScreen();
		Widget = nullptr;
	}
	Super::DestroyComponent(bPromoteChildren);
}

void UWidgetComponent::InitWidget()
{
	UWorld* World = GetWorld();
	// A widget already given through SetWidget is kept, and nothing is made outside a game world
	// or during its teardown.
	if (Widget || !WidgetClass || !World || World->bIsTearingDown || !World->IsGameWorld())
	{
		return;
	}
	APlayerController* PlayerController = GetOwnerPlayerController();
	// With no player controller yet, the world owns the widget; UpdateWidget hands it to a player
	// once it goes to the screen.
	UUserWidget* NewWidget = PlayerController ? CreateWidget<UUserWidget>(PlayerController, WidgetClass.Get())
											  : CreateWidget<UUserWidget>(World, WidgetClass.Get());
	if (!NewWidget)
	{
		UE_LOG(LogWidgetComponent, Warning, TEXT("%s: could not make a widget of class %s"), *GetReadableName(),
			*WidgetClass->GetName());
		return;
	}
	Widget = NewWidget;
	UpdateWidget();
}

void UWidgetComponent::SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass)
{
	if (WidgetClass.Get() == InWidgetClass.Get())
	{
		return;
	}
	WidgetClass = InWidgetClass;
	UWorld* World = GetWorld();
	// Before play begins, storing the class is enough: BeginPlay makes the widget through
	// InitWidget.
	if (!HasBegunPlay() || !World || World->bIsTearingDown)
	{
		return;
	}
	if (!WidgetClass)
	{
		SetWidget(nullptr);
		return;
	}
	APlayerController* PlayerController = GetOwnerPlayerController();
	SetWidget(PlayerController ? CreateWidget<UUserWidget>(PlayerController, WidgetClass.Get()) : CreateWidget<UUserWidget>(World, WidgetClass.Get()));
}

void UWidgetComponent::SetWidget(UUserWidget* InWidget)
{
	if (InWidget == Widget)
	{
		return;
	}
	// The space flags describe the old widget, so they are undone before the pointer changes.
	if (Widget)
	{
		RemoveWidgetFromScreen();
	}
	Widget = InWidget;
	UpdateWidget();
}

void UWidgetComponent::UpdateWidget()
{
	// Takes the widget to its space; a player missing now is looked for again on the next tick.
	if (!Widget || !IsRegistered())
	{
		return;
	}
	if (Space == EWidgetSpace::Screen)
	{
		// A handle built for the world is dropped before the widget goes to the screen.
		if (bBuiltForWorld)
		{
			Widget->ReleaseSlateResources(true);
			bBuiltForWorld = false;
		}
		// A widget that is already in the viewport by other means is left alone, and
		// bAddedToScreen stays false, so this component neither moves nor removes it.
		if (!bAddedToScreen && !Widget->IsInViewport())
		{
			APlayerController* PlayerController = GetOwnerPlayerController();
			if (PlayerController && Widget->GetOwningPlayer() != PlayerController)
			{
				Widget->SetOwningPlayer(PlayerController);
			}
			// Stays false without a player controller or when adding fails, which makes
			// TickComponent try again.
			bAddedToScreen = PlayerController && Widget->AddToPlayerScreen(LayerZOrder);
			if (bAddedToScreen)
			{
				UpdateScreenSpaceWidget();
			}
		}
		return;
	}

	if (bAddedToScreen)
	{
		// Gives back the widget's own visibility before it leaves the screen; otherwise it would
		// stay collapsed in the world.
		ApplyWidgetHidden(false);
		Widget->RemoveFromParent();
		bAddedToScreen = false;
	}
	// Only a handle made here sets bBuiltForWorld. A widget that already has one is not claimed,
	// so it is not released from here either.
	if (!bBuiltForWorld && !Widget->GetCachedWidget().IsValid())
	{
		Widget->TakeWidget();
		bBuiltForWorld = true;
		bRedrawRequested = true;
	}
}

void UWidgetComponent::RemoveWidgetFromScreen()
{
	if (!Widget)
	{
		return;
	}
	// Comes first, so the widget leaves with its own visibility and not the collapsed state
	// imposed on it.
	ApplyWidgetHidden(false);
	if (bAddedToScreen)
	{
		Widget->RemoveFromParent();
		bAddedToScreen = false;
	}
	if (bBuiltForWorld)
	{
		Widget->ReleaseSlateResources(true);
		bBuiltForWorld = false;
	}
	bOnScreen = false;
}

// ---- Tick ----

void UWidgetComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!Widget)
	{
		return;
	}
	if (Space == EWidgetSpace::Screen)
	{
		if (!bAddedToScreen)
		{
			UpdateWidget();
		}
		UpdateScreenSpaceWidget();
		return;
	}
	if (!bBuiltForWorld)
	{
		UpdateWidget();
	}
	TickWorldSpaceWidget(DeltaTime);
}

void UWidgetComponent::UpdateScreenSpaceWidget()
{
	// Follows the component's projected location; hidden with the component or behind the camera.
	if (!Widget || !bAddedToScreen)
	{
		bOnScreen = false;
		return;
	}
	// The desired size comes from the last prepass, so it can trail a change of content.
	CurrentDrawSize = bDrawAtDesiredSize ? Widget->GetDesiredSize() : DrawSize;
	const AActor* Owner = GetOwner();
	const bool bComponentShown = IsVisible() && !(Owner && Owner->IsHidden());
	APlayerController* PlayerController = GetOwnerPlayerController();
	FVector2D ScreenLocation = FVector2D::ZeroVector;
	// Projection is tried only for a shown component with a player; failing any of these collapses
	// the widget.
	const bool bProjected = bComponentShown && PlayerController && PlayerController->ProjectWorldLocationToScreen(GetComponentLocation(), ScreenLocation, true);
	bOnScreen = bProjected;
	if (!bProjected)
	{
		ApplyWidgetHidden(true);
		return;
	}
	Widget->SetPositionInViewport(ScreenLocation, true);
	// Places the widget's pivot on the projected point: with pivot (0.5, 1) the middle of its
	// bottom edge sits there.
	Widget->SetAlignmentInViewport(Pivot);
	Widget->SetDesiredSizeInViewport(bDrawAtDesiredSize ? FVector2D::ZeroVector : DrawSize);
	ApplyWidgetHidden(false);
}

bool UWidgetComponent::ShouldTickWidget() const
{
	// World space: shown, and in view unless it ticks when off screen.
	if (!Widget || !IsVisible() || !Widget->IsVisible())
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	if (Owner && Owner->IsHidden())
	{
		return false;
	}
	if (bTickWhenOffscreen)
	{
		return true;
	}
	APlayerController* PlayerController = GetOwnerPlayerController();
	int32 SizeX = 0;
	int32 SizeY = 0;
	if (PlayerController)
	{
		PlayerController->GetViewportSize(SizeX, SizeY);
	}
	if (SizeX <= 0 || SizeY <= 0)
	{
		// Nobody looks: nothing tells it is off screen.
		return true;
	}
	// In view when the projected corners of the quad overlap the view.
	const FBox Box = Bounds.GetBox();
	// Starts inside out, so the first projected corner sets both limits.
	FVector2D Min(TNumericLimits<double>::Max(), TNumericLimits<double>::Max());
	FVector2D Max(-TNumericLimits<double>::Max(), -TNumericLimits<double>::Max());
	bool bAnyProjected = false;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// The three bits of Corner choose the maximum or minimum on X, Y and Z: corner 5 is binary
		// 101, giving Max.X, Min.Y, Max.Z.
		const FVector Point((Corner & 1) ? Box.Max.X : Box.Min.X, (Corner & 2) ? Box.Max.Y : Box.Min.Y, (Corner & 4) ? Box.Max.Z : Box.Min.Z);
		FVector2D ScreenPoint;
		// Corners that cannot be projected are left out; if none can, the quad counts as out of
		// view.
		if (PlayerController->ProjectWorldLocationToScreen(Point, ScreenPoint, true))
		{
			bAnyProjected = true;
			Min = FVector2D(FMath::Min(Min.X, ScreenPoint.X), FMath::Min(Min.Y, ScreenPoint.Y));
			Max = FVector2D(FMath::Max(Max.X, ScreenPoint.X), FMath::Max(Max.Y, ScreenPoint.Y));
		}
	}
	// An overlap test on the rectangle around the corners, so a quad larger than the view passes
	// even with every corner outside it.
	return bAnyProjected && Max.X >= 0.0 && Max.Y >= 0.0 && Min.X <= double(SizeX) && Min.Y <= double(SizeY);
}

void UWidgetComponent::TickWorldSpaceWidget(float DeltaTime)
{
	// A redraw lays the widget out in its draw size and ticks it with the time since the last one.
	UWorld* World = GetWorld();
	if (!Widget || !bBuiltForWorld || !World)
	{
		return;
	}
	const double Now = TimingPolicy == EWidgetTimingPolicy::RealTime ? World->GetRealTimeSeconds() : World->GetTimeSeconds();
	// Until the first redraw the start time moves along with the clock, so that redraw ticks the
	// widget by one DeltaTime and not by all the time it waited.
	if (RedrawCount == 0)
	{
		LastRedrawTime = Now - DeltaTime;
	}
	if (!ShouldTickWidget())
	{
		return;
	}
	if (bManuallyRedraw && !bRedrawRequested)
	{
		return;
	}
	// Clamped at 0, because a change of TimingPolicy swaps the clock and Now can then lie before
	// LastRedrawTime.
	const float SinceRedraw = float(FMath::Max(0.0, Now - LastRedrawTime));
	// With RedrawTime 0.1 and ticks of 0.04 s, the ticks at 0.04 and 0.08 are skipped and the one
	// at 0.12 redraws, passing 0.12 to the widgets. Manual redraws ignore this interval.
	if (!bManuallyRedraw && RedrawTime > 0.0f && RedrawCount > 0 && SinceRedraw < RedrawTime)
	{
		return;
	}

	// Must come before the size is chosen, as GetDesiredSize returns what this pass stores.
	Widget->PrepassLayout();
	const FVector2D NewDrawSize = bDrawAtDesiredSize ? Widget->GetDesiredSize() : DrawSize;
	// The tolerance keeps rounding noise in the desired size from recreating the physics state at
	// each redraw.
	if (!NewDrawSize.Equals(CurrentDrawSize, 1.e-4))
	{
		CurrentDrawSize = NewDrawSize;
		UpdateBodySetup();
	}
	// Origin zero and scale 1 make the widgets' geometry use the same units as
	// GetLocalHitLocation, which FindHitPath depends on.
	Widget->ArrangeWidget(FGeometry(CurrentDrawSize, FVector2D::ZeroVector, 1.0f));
	WidgetComponentPrivate::TickWidgetTree(*Widget, SinceRedraw);
	LastRedrawTime = Now;
	bRedrawRequested = false;
	++RedrawCount;
}

// ---- Visibility ----

void UWidgetComponent::ApplyWidgetHidden(bool bHidden)
{
	// The widget's own visibility is kept and given back when the component shows it again,
	// unless the game changed it meanwhile.
	if (!Widget)
	{
		bWidgetHiddenByComponent = false;
		return;
	}
	// Saved only on the first hide; repeated calls would otherwise record the Collapsed set here
	// as the widget's own value.
	if (bHidden && !bWidgetHiddenByComponent)
	{
		VisibilityBeforeHidden = Widget->GetVisibility();
		bWidgetHiddenByComponent = true;
		if (VisibilityBeforeHidden != ESlateVisibility::Collapsed)
		{
			Widget->SetVisibility(ESlateVisibility::Collapsed);
		}
	}
	else if (!bHidden && bWidgetHiddenByComponent)
	{
		bWidgetHiddenByComponent = false;
		// Any value other than Collapsed was set by someone else in the meantime and is left
		// standing.
		if (Widget->GetVisibility() == ESlateVisibility::Collapsed)
		{
			Widget->SetVisibility(VisibilityBeforeHidden);
		}
	}
}

void UWidgetComponent::OnVisibilityChanged()
{
	Super::OnVisibilityChanged();
	if (TickMode == ETickMode::Automatic && HasBegunPlay())
	{
		SetComponentTickEnabled(IsVisible());
	}
	// Done at once, because in Automatic mode the tick has just been switched off for a hidden
	// component and would not collapse the widget.
	if (Space == EWidgetSpace::Screen)
	{
		UpdateScreenSpaceWidget();
	}
}

void UWidgetComponent::OnHiddenInGameChanged()
{
	Super::OnHiddenInGameChanged();
	OnVisibilityChanged();
}

bool UWidgetComponent::IsWidgetVisible() const
{
	if (!Widget || !IsVisible())
	{
		return false;
	}
	if (Space == EWidgetSpace::Screen)
	{
		return bAddedToScreen && bOnScreen && Widget->IsVisible();
	}
	return Widget->IsVisible();
}

// ---- Settings ----

void UWidgetComponent::SetWidgetSpace(EWidgetSpace NewSpace)
{
	if (Space == NewSpace)
	{
		return;
	}
	Space = NewSpace;
	UpdateWidget();
	// Forced, since the size and pivot may be unchanged while the need for a body has changed.
	UpdateBodySetup(true);
}

void UWidgetComponent::SetDrawSize(FVector2D Size)
{
	// Negative sizes become 0, for which GetBodySetup returns no body.
	const FVector2D NewSize(FMath::Max(0.0, Size.X), FMath::Max(0.0, Size.Y));
	if (NewSize == DrawSize)
	{
		return;
	}
	DrawSize = NewSize;
	// When drawing at desired size, the current size is left to the next redraw or screen update.
	if (!bDrawAtDesiredSize)
	{
		CurrentDrawSize = DrawSize;
		UpdateBodySetup();
	}
	bRedrawRequested = true;
}

void UWidgetComponent::SetPivot(const FVector2D& InPivot)
{
	Pivot = InPivot;
	UpdateBodySetup();
}

ULocalPlayer* UWidgetComponent::GetOwnerPlayer() const
{
	// An explicitly set player wins; otherwise the first local player of the game is used.
	if (ULocalPlayer* Player = OwnerPlayer.Get())
	{
		return Player;
	}
	const UWorld* World = GetWorld();
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	return GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr;
}

void UWidgetComponent::SetOwnerPlayer(ULocalPlayer* LocalPlayer)
{
	if (OwnerPlayer.Get() == LocalPlayer)
	{
		return;
	}
	OwnerPlayer = LocalPlayer;
	// A screen widget moves to the new player's screen.
	if (Widget && Space == EWidgetSpace::Screen && bAddedToScreen)
	{
		// UpdateWidget adds the widget only when it is not on a screen, so it is taken off the old
		// player's screen first.
		RemoveWidgetFromScreen();
		UpdateWidget();
	}
	else if (Widget)
	{
		if (APlayerController* PlayerController = GetOwnerPlayerController())
		{
			Widget->SetOwningPlayer(PlayerController);
		}
	}
}

APlayerController* UWidgetComponent::GetOwnerPlayerController() const
{
	ULocalPlayer* Player = GetOwnerPlayer();
	return Player ? Player->PlayerController.Get() : nullptr;
}

// ---- Bounds and body ----

FBoxSphereBounds UWidgetComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (Space == EWidgetSpace::Screen)
	{
		// Screen widgets take no room in the world: the bounds shrink to a point at the component.
		return FBoxSphereBounds(ForceInit).TransformBy(LocalToWorld);
	}
	const FVector Origin = WidgetComponentPrivate::QuadCentre(CurrentDrawSize, Pivot);
	const FVector Extent(WidgetComponentPrivate::QuadHalfThickness, CurrentDrawSize.X * 0.5, CurrentDrawSize.Y * 0.5);
	return FBoxSphereBounds(Origin, Extent, Extent.Size()).TransformBy(LocalToWorld);
}

UBodySetup* UWidgetComponent::GetBodySetup()
{
	if (Space == EWidgetSpace::Screen || CurrentDrawSize.X <= 0.0 || CurrentDrawSize.Y <= 0.0)
	{
		return nullptr;
	}
	// The box is made on demand and remade only when the size or pivot it was built from no longer
	// matches.
	if (!BodySetup || BodyDrawSize != CurrentDrawSize || BodyPivot != Pivot)
	{
		if (!BodySetup)
		{
			BodySetup = NewObject<UBodySetup>(this, NAME_None, RF_Transient);
		}
		// Clears the previous box, so the body holds one box and not one for every size it has
		// had.
		BodySetup->RemoveSimpleCollision();
		FKBoxElem Box(float(WidgetComponentPrivate::QuadHalfThickness * 2.0), float(CurrentDrawSize.X), float(CurrentDrawSize.Y));
		Box.Center = WidgetComponentPrivate::QuadCentre(CurrentDrawSize, Pivot);
		BodySetup->AggGeom.BoxElems.Add(Box);
		BodyDrawSize = CurrentDrawSize;
		BodyPivot = Pivot;
	}
	return BodySetup;
}

FCollisionShape UWidgetComponent::GetCollisionShape(float Inflation) const
{
	if (Space == EWidgetSpace::Screen)
	{
		return Super::GetCollisionShape(Inflation);
	}
	// Half sizes times the absolute scale, so mirroring gives no negative extent: 500 by 200 at
	// scale 2 gives (2, 500, 200).
	const FVector Extent = FVector(WidgetComponentPrivate::QuadHalfThickness, CurrentDrawSize.X * 0.5, CurrentDrawSize.Y * 0.5) *
		GetComponentTransform().GetScale3D().GetAbs();
	return FCollisionShape::MakeBox(Extent).Inflate(Inflation);
}

void UWidgetComponent::UpdateBodySetup(bool bForce)
{
	// The body follows the quad's size and pivot (none in screen space).
	const bool bChanged = bForce || BodyDrawSize != CurrentDrawSize || BodyPivot != Pivot || (Space == EWidgetSpace::Screen) == IsPhysicsStateCreated();
	UpdateBounds();
	if (bChanged && IsRegistered())
	{
		RecreatePhysicsState();
	}
}

// ---- Hit testing ----

void UWidgetComponent::GetLocalHitLocation(FVector WorldHitLocation, FVector2D& OutLocalHitLocation) const
{
	const FVector Local = GetComponentTransform().InverseTransformPosition(WorldHitLocation);
	// Inverse of QuadCentre's layout, measured from the top left corner. For 500 by 200 with pivot
	// (0.5, 0.5), local (0, -100, 50) becomes (350, 50).
	OutLocalHitLocation = FVector2D(-Local.Y + CurrentDrawSize.X * Pivot.X, -Local.Z + CurrentDrawSize.Y * Pivot.Y);
}

void UWidgetComponent::GetHitWidgetPath(const FVector2D& LocalHitLocation, TArray<UWidget*>& OutPath) const
{
	// Emptied first, so a miss or a screen-space widget leaves an empty path and not an old one.
	OutPath.Reset();
	if (!Widget || Space != EWidgetSpace::World || !bBuiltForWorld)
	{
		return;
	}
	WidgetComponentPrivate::FindHitPath(Widget, LocalHitLocation, OutPath);
}
