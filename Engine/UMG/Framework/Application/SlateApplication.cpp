/*
 * Routes keys, stick samples and pointer events to the widget tree, and keeps each user's focus,
 * the hovered paths and the mouse captor. An event that belongs to the widgets gets a root-first
 * path, taken from the focused widget, the captor or a hit test, and is offered along it through
 * weak pointers. A handled reply goes through ProcessReply, which changes capture and focus. Keys
 * the widgets leave go to the game, then to navigation, then to the unhandled-key handler. Focus
 * changes meet in ChangeFocus. Hit tests and directional searches read cached geometry, so layout
 * has to come before them.
 */
#include "Framework/Application/SlateApplication.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Components/Widget.h"
#include "Components/WidgetNavigation.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "Templates/Function.h"
#include "InputKeyEventArgs.h"
#include "Widgets/SWidget.h"

namespace SlateApplicationPrivate
{
using FWeakPath = TArray<TWeakObjectPtr<UWidget>>;

// Root first, up to the widget itself.
void GetPathToRoot(UWidget* Widget, TArray<UWidget*>& OutPath)
{
	OutPath.Reset();
	// A null widget gives an empty path, which ChangeFocus relies on when the focus goes to the
	// viewport or to nobody.
	for (UWidget* Current = Widget; Current; Current = Current->GetScreenParent())
	{
		// Inserting at the front turns the climb into root-first order: Button, Panel, Root ends
		// as [Root, Panel, Button].
		OutPath.Insert(Current, 0);
	}
}

// A handler can remove or destroy widgets further along the path, so the walks hold weak pointers
// and resolve each entry just before its call.
FWeakPath MakeWeakPath(const TArray<UWidget*>& Path)
{
	FWeakPath Weak;
	for (UWidget* Widget : Path)
	{
		Weak.Add(Widget);
	}
	return Weak;
}

// Offers an event to the path from its deepest widget up to its root; the first handled reply
// (Unhandled when nobody took it). Widgets that died meanwhile are skipped.
FReply Bubble(const FWeakPath& Path, const TFunctionRef<FReply(UWidget&)>& Handle)
{
	for (int32 Index = Path.Num() - 1; Index >= 0; --Index)
	{
		if (UWidget* Widget = Path[Index].Get())
		{
			const FReply Reply = Handle(*Widget);
			if (Reply.IsEventHandled())
			{
				return Reply;
			}
		}
	}
	return FReply::Unhandled();
}

// The preview pass: the same from the root down to the deepest widget.
FReply Tunnel(const FWeakPath& Path, const TFunctionRef<FReply(UWidget&)>& Handle)
{
	for (const TWeakObjectPtr<UWidget>& Entry : Path)
	{
		if (UWidget* Widget = Entry.Get())
		{
			const FReply Reply = Handle(*Widget);
			if (Reply.IsEventHandled())
			{
				return Reply;
			}
		}
	}
	return FReply::Unhandled();
}

// A dead entry resolves to null and would match a null Widget, so callers rule out null before
// asking.
bool PathContains(const FWeakPath& Path, const UWidget* Widget)
{
	for (const TWeakObjectPtr<UWidget>& Entry : Path)
	{
		if (Entry.Get() == Widget)
		{
			return true;
		}
	}
	return false;
}

// The climb starts at Widget, so a widget counts as its own ancestor; the focused-descendant
// queries are therefore true for the focused widget itself. A null Widget gives false.
bool IsAncestorOf(const UWidget* Ancestor, const UWidget* Widget)
{
	for (const UWidget* Current = Widget; Current; Current = Current->GetScreenParent())
	{
		if (Current == Ancestor)
		{
			return true;
		}
	}
	return false;
}

// A UWidget object can outlive its screen widget, so a live object pointer is not enough: the
// cached screen widget must exist too.
bool IsBuilt(const UWidget* Widget)
{
	return Widget && IsValid(Widget) && Widget->GetCachedWidget().IsValid();
}

// Shown, and no widget from it up is HitTestInvisible: navigation only reaches such widgets.
bool IsNavigableNow(const UWidget* Widget)
{
	// IsFocusableNow comes first because it also rejects null, before the geometry call
	// dereferences the widget.
	if (!FSlateApplication::IsFocusableNow(Widget) || !Widget->HasValidGeometry())
	{
		return false;
	}
	for (const UWidget* Current = Widget; Current; Current = Current->GetScreenParent())
	{
		// This value rules out everything below the widget that has it, hence the climb.
		// SelfHitTestInvisible is not tested, so the children of such a container can still be
		// reached.
		if (Current->GetVisibility() == ESlateVisibility::HitTestInvisible)
		{
			return false;
		}
	}
	return true;
}

// With no subsystem the list is left empty, and callers then find no candidate and no hit.
void GetViewportRoots(TArray<UWidget*>& OutRoots)
{
	OutRoots.Reset();
	if (UGameViewportSubsystem* Subsystem = UGameViewportSubsystem::Get())
	{
		Subsystem->GetViewportWidgets(OutRoots);
	}
}

// Called before a search or hit test that an input event triggers, so that the cached geometry
// matches the widgets as they are now.
void LayoutViewport()
{
	if (UGameViewportSubsystem* Subsystem = UGameViewportSubsystem::Get())
	{
		Subsystem->LayoutWidgets();
	}
}

// An axis-aligned box in absolute coordinates, so widgets from different viewport roots can be
// compared directly. Y grows downwards: Min is the top left corner.
struct FRect
{
	FVector2D Min = FVector2D::ZeroVector;
	FVector2D Max = FVector2D::ZeroVector;

	FVector2D Center() const { return (Min + Max) * 0.5; }
};

FRect RectOf(const UWidget* Widget)
{
	const FGeometry& Geometry = Widget->GetCachedGeometry();
	FRect Rect;
	Rect.Min = Geometry.GetAbsolutePosition();
	Rect.Max = Rect.Min + Geometry.GetAbsoluteSize();
	return Rect;
}

// Every navigable widget, in tree order (viewport widgets bottom first), inside Boundary when given.
void GatherNavigable(const UWidget* Boundary, TArray<UWidget*>& OutWidgets)
{
	OutWidgets.Reset();
	TArray<UWidget*> Roots;
	if (Boundary)
	{
		// The cast only lets Boundary share the root list; the walk below reads the widget and
		// does not change it.
		Roots.Add(const_cast<UWidget*>(Boundary));
	}
	else
	{
		GetViewportRoots(Roots);
	}
	for (UWidget* Root : Roots)
	{
		Root->ForEachScreenWidget([&OutWidgets](UWidget* Widget)
		{
			if (IsNavigableNow(Widget))
			{
				OutWidgets.Add(Widget);
			}
		});
	}
}

// The nearest candidate in Direction from Source: those overlapping Source across the direction
// first, then the shortest distance along it, then the distance between centres.
UWidget* FindNearestInDirection(const FRect& Source, EUINavigation Direction, const TArray<UWidget*>& Candidates, const UWidget* From)
{
	const bool bVertical = Direction == EUINavigation::Up || Direction == EUINavigation::Down;
	// The sign makes a positive Along mean "in the wanted direction" for all four. Going Up from
	// centre Y 300 to a candidate at Y 100 gives -1 * (100 - 300) = 200. Next and Previous must
	// not get here, since they would be read as Left.
	const double Sign = (Direction == EUINavigation::Down || Direction == EUINavigation::Right) ? 1.0 : -1.0;
	const FVector2D SourceCenter = Source.Center();

	UWidget* Best = nullptr;
	bool bBestOverlaps = false;
	double BestAlong = 0.0;
	double BestDistance = 0.0;
	for (UWidget* Candidate : Candidates)
	{
		// A container's centre can lie on any side of its own child, so relatives of From are
		// skipped; otherwise a move could land on the panel around the widget instead of its
		// neighbour. A null From skips nothing.
		if (Candidate == From || (From && (IsAncestorOf(Candidate, From) || IsAncestorOf(From, Candidate))))
		{
			continue;
		}
		const FRect Rect = RectOf(Candidate);
		const FVector2D Center = Rect.Center();
		const double Along = Sign * (bVertical ? Center.Y - SourceCenter.Y : Center.X - SourceCenter.X);
		// Candidates behind the source or level with it are dropped; the small margin keeps
		// rounding from making a level one look ahead.
		if (Along <= 0.001)
		{
			continue;
		}
		// The comparisons are strict, so touching edges do not overlap: moving Down, a source
		// spanning X 0 to 100 and a candidate spanning 100 to 200 are in different columns.
		const bool bOverlaps = bVertical ? (Rect.Min.X < Source.Max.X && Rect.Max.X > Source.Min.X)
										 : (Rect.Min.Y < Source.Max.Y && Rect.Max.Y > Source.Min.Y);
		const double Distance = FVector2D::Distance(Center, SourceCenter);
		bool bBetter = Best == nullptr;
		if (!bBetter && bOverlaps != bBestOverlaps)
		{
			// Overlap outranks distance: moving Down, a widget 400 below in the same column beats
			// one 50 below but off to the side.
			bBetter = bOverlaps;
		}
		else if (!bBetter)
		{
			// Along values within 0.001 of each other count as a tie, which the centre distance
			// then decides. In a full tie the earlier candidate in tree order stays.
			bBetter = Along < BestAlong - 0.001 || (FMath::Abs(Along - BestAlong) <= 0.001 && Distance < BestDistance - 0.001);
		}
		if (bBetter)
		{
			Best = Candidate;
			bBestOverlaps = bOverlaps;
			BestAlong = Along;
			BestDistance = Distance;
		}
	}
	return Best;
}

// Next or previous in tree order, wrapping at the ends.
UWidget* FindInTreeOrder(const UWidget* From, EUINavigation Direction, const TArray<UWidget*>& Candidates)
{
	// Without this, an empty list would be indexed below.
	if (Candidates.Num() == 0)
	{
		return nullptr;
	}
	const int32 Step = Direction == EUINavigation::Next ? 1 : -1;
	int32 Index = Candidates.IndexOfByKey(From);
	if (Index == INDEX_NONE)
	{
		// From is not navigable itself (a container): start from the widgets around it in tree order.
		return Step > 0 ? Candidates[0] : Candidates.Last();
	}
	// Adding the count before the modulo keeps the index from going negative: with 4 candidates,
	// Previous from index 0 gives (0 - 1 + 4) % 4 = 3.
	Index = (Index + Step + Candidates.Num()) % Candidates.Num();
	return Candidates[Index];
}

// The search inside Boundary (the whole screen when null); with bWrap, a miss starts again
// from the far side of the boundary.
UWidget* SearchFrom(UWidget* From, EUINavigation Direction, const UWidget* Boundary, bool bWrap)
{
	TArray<UWidget*> Candidates;
	GatherNavigable(Boundary, Candidates);
	// Next and Previous wrap within the candidates whatever bWrap says; Boundary only limits which
	// widgets take part.
	if (Direction == EUINavigation::Next || Direction == EUINavigation::Previous)
	{
		UWidget* Target = FindInTreeOrder(From, Direction, Candidates);
		// With a single candidate the wrap comes back to From, which counts as finding nothing.
		return Target != From ? Target : nullptr;
	}
	const FRect Source = RectOf(From);
	if (UWidget* Target = FindNearestInDirection(Source, Direction, Candidates, From))
	{
		return Target;
	}
	// Wrapping needs an edge to start from, so the whole-screen search and a boundary that has not
	// been laid out end here.
	if (!bWrap || Boundary == nullptr || !Boundary->HasValidGeometry())
	{
		return nullptr;
	}
	// Put the source just outside the opposite edge of the boundary and look again.
	const FRect Bounds = RectOf(Boundary);
	FRect Wrapped = Source;
	const FVector2D Size = Source.Max - Source.Min;
	switch (Direction)
	{
	case EUINavigation::Down:
		// With bounds from Y 0 to 600 and a source 40 high, Min.Y is 0 - 40 - 1 = -41 and Max.Y is
		// -1, so widgets centred inside the boundary now lie below the source. X is kept, so the
		// same column is still preferred.
		Wrapped.Min.Y = Bounds.Min.Y - Size.Y - 1.0;
		break;
	case EUINavigation::Up:
		Wrapped.Min.Y = Bounds.Max.Y + 1.0;
		break;
	case EUINavigation::Right:
		Wrapped.Min.X = Bounds.Min.X - Size.X - 1.0;
		break;
	case EUINavigation::Left:
		Wrapped.Min.X = Bounds.Max.X + 1.0;
		break;
	default:
		return nullptr;
	}
	// Only Min was moved above; Max has to follow, because the centre and the overlap test use
	// both.
	Wrapped.Max = Wrapped.Min + Size;
	// Nothing is excluded this time, so From itself can win when it is the best match from that
	// edge; the next line treats that as no move.
	UWidget* Target = FindNearestInDirection(Wrapped, Direction, Candidates, nullptr);
	return Target != From ? Target : nullptr;
}

// The widget itself when it can take focus now, else the first one below it that can.
UWidget* FirstFocusableIn(UWidget* Widget)
{
	if (Widget == nullptr)
	{
		return nullptr;
	}
	UWidget* Found = nullptr;
	Widget->ForEachScreenWidget([&Found](UWidget* Candidate)
	{
		// The callback cannot stop the walk, so the null test is what keeps the first match from
		// being overwritten by later ones.
		if (Found == nullptr && FSlateApplication::IsFocusableNow(Candidate))
		{
			Found = Candidate;
		}
	});
	return Found;
}

// Must name the same keys as UpdateModifierKeys, which is only called for keys that pass this
// test.
bool IsModifierKey(const FKey& Key)
{
	return Key == EKeys::LeftShift || Key == EKeys::RightShift || Key == EKeys::LeftControl || Key == EKeys::RightControl
		|| Key == EKeys::LeftAlt || Key == EKeys::RightAlt;
}
} // namespace SlateApplicationPrivate

// One instance serves the whole process and is built on the first call.
FSlateApplication& FSlateApplication::Get()
{
	static FSlateApplication Application;
	return Application;
}

// GameViewportWidget stands for the game as a focus holder: SetUserFocus recognises it by pointer,
// and GetUserFocusedWidget returns it when the game has the focus.
FSlateApplication::FSlateApplication()
	: NavigationConfig(MakeShared<FNavigationConfig>())
	, GameViewportWidget(MakeShared<SWidget>(FName(TEXT("SViewport"))))
{
}

// Asks for no geometry, unlike IsNavigableNow, so code can focus a widget that has not been laid
// out yet. IsBuilt goes first and stops the chain on null.
bool FSlateApplication::IsFocusableNow(const UWidget* Widget)
{
	return SlateApplicationPrivate::IsBuilt(Widget) && Widget->SupportsKeyboardFocus() && Widget->IsEnabledThroughAncestors()
		&& Widget->IsVisibleThroughAncestors();
}

// ---- Focus ----

FSlateApplication::FUserFocus& FSlateApplication::FindOrAddUser(uint32 UserIndex)
{
	// Adding a user can move the map's entries, so a reference from here must not be used after
	// code that may add one, such as a widget's handler.
	return Users.FindOrAdd(UserIndex);
}

// Does not add a record, so queries leave Users as it is. Null means no focus has been recorded
// for the user since the start or the last reset.
const FSlateApplication::FUserFocus* FSlateApplication::FindUser(uint32 UserIndex) const
{
	return Users.Find(UserIndex);
}

// True does not mean that this very widget got the focus: one of its ancestors or the game
// viewport may have it instead. It fails only for a widget with no screen widget.
bool FSlateApplication::SetUserFocus(uint32 UserIndex, UWidget* WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	if (!SlateApplicationPrivate::IsBuilt(WidgetToFocus))
	{
		return false;
	}
	// Like a focus path: the nearest widget from it up that can take focus; above them all is
	// the game viewport, which always can.
	UWidget* Target = WidgetToFocus;
	// A label that cannot take focus, inside a button that can, gives the button.
	while (Target && !IsFocusableNow(Target))
	{
		Target = Target->GetScreenParent();
	}
	return ChangeFocus(UserIndex, Target, Target == nullptr, ReasonFocusIsChanging);
}

bool FSlateApplication::SetUserFocus(uint32 UserIndex, const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	if (!WidgetToFocus.IsValid())
	{
		return false;
	}
	// The viewport is kept as a flag in the user's record and not as a widget, so it is caught
	// before the owner lookup.
	if (WidgetToFocus == GameViewportWidget)
	{
		SetUserFocusToGameViewport(UserIndex, ReasonFocusIsChanging);
		return true;
	}
	return SetUserFocus(UserIndex, WidgetToFocus->GetOwnerWidget(), ReasonFocusIsChanging);
}

// The keyboard functions are the user functions for user 0.
bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	return SetUserFocus(0, WidgetToFocus, ReasonFocusIsChanging);
}

bool FSlateApplication::SetKeyboardFocus(UWidget* WidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	return SetUserFocus(0, WidgetToFocus, ReasonFocusIsChanging);
}

// Leaves the user with neither a widget nor the viewport, so GetUserFocusedWidget then returns
// null. This is a different state from focus on the game viewport.
void FSlateApplication::ClearUserFocus(uint32 UserIndex, EFocusCause ReasonFocusIsChanging)
{
	ChangeFocus(UserIndex, nullptr, false, ReasonFocusIsChanging);
}

void FSlateApplication::ClearKeyboardFocus(EFocusCause ReasonFocusIsChanging)
{
	ClearUserFocus(0, ReasonFocusIsChanging);
}

void FSlateApplication::ClearAllUserFocus(EFocusCause ReasonFocusIsChanging)
{
	// The keys are copied first because clearing calls widget handlers, which may add users while
	// the map is being walked.
	TArray<uint32> Indices;
	for (const auto& Pair : Users)
	{
		Indices.Add(Pair.Key);
	}
	for (uint32 UserIndex : Indices)
	{
		ClearUserFocus(UserIndex, ReasonFocusIsChanging);
	}
}

void FSlateApplication::SetAllUserFocusToGameViewport(EFocusCause ReasonFocusIsChanging)
{
	// User 0 always exists: the local player.
	FindOrAddUser(0);
	// Copied for the same reason as in ClearAllUserFocus.
	TArray<uint32> Indices;
	for (const auto& Pair : Users)
	{
		Indices.Add(Pair.Key);
	}
	for (uint32 UserIndex : Indices)
	{
		SetUserFocusToGameViewport(UserIndex, ReasonFocusIsChanging);
	}
}

void FSlateApplication::SetUserFocusToGameViewport(uint32 UserIndex, EFocusCause ReasonFocusIsChanging)
{
	ChangeFocus(UserIndex, nullptr, true, ReasonFocusIsChanging);
}

// Stores the new state, then tells the widgets in a fixed order: those leaving the path, those
// entering it, the old focus, the new focus. A null NewFocus means the viewport or nobody, as
// bGameViewport says. Asking for the focus already in place returns true and notifies nobody.
bool FSlateApplication::ChangeFocus(uint32 UserIndex, UWidget* NewFocus, bool bGameViewport, EFocusCause Cause)
{
	FUserFocus& User = FindOrAddUser(UserIndex);
	UWidget* OldFocus = User.Widget.Get();
	// A cleared pointer and one whose widget died both resolve to null; IsExplicitlyNull tells
	// them apart. If the focused widget died and ClearUserFocus is called, the first two tests
	// match, but the change must still run so that the old path is told and the stale pointer
	// replaced.
	if (OldFocus == NewFocus && User.bGameViewport == bGameViewport && (NewFocus != nullptr || User.Widget.IsExplicitlyNull()))
	{
		return true;
	}

	TArray<UWidget*> NewPath;
	SlateApplicationPrivate::GetPathToRoot(NewFocus, NewPath);
	// A copy, because User.Path is overwritten below and nested focus changes can overwrite it
	// again while the old path is being walked.
	const SlateApplicationPrivate::FWeakPath OldPath = User.Path;
	const SlateApplicationPrivate::FWeakPath NewWeakPath = SlateApplicationPrivate::MakeWeakPath(NewPath);

	// The new state is in place before anyone hears about it, so their queries see it.
	User.Widget = NewFocus;
	User.Path = NewWeakPath;
	User.bGameViewport = bGameViewport;

	const FFocusEvent FocusEvent(Cause, UserIndex);
	// Only the part of the path that differs is told: going from [Root, A, B] to [Root, C], first
	// B and then A hear false, C hears true and Root hears nothing.
	for (int32 Index = OldPath.Num() - 1; Index >= 0; --Index)
	{
		UWidget* Widget = OldPath[Index].Get();
		if (Widget && !SlateApplicationPrivate::PathContains(NewWeakPath, Widget))
		{
			Widget->HandleFocusChanging(false);
		}
	}
	for (UWidget* Widget : NewPath)
	{
		if (!SlateApplicationPrivate::PathContains(OldPath, Widget))
		{
			Widget->HandleFocusChanging(true);
		}
	}
	// The calls above can destroy widgets, hence the IsValid test at this point.
	if (OldFocus && OldFocus != NewFocus && IsValid(OldFocus))
	{
		OldFocus->HandleFocusLost(FocusEvent);
	}
	// A handler above may already have moved the focus on, and then NewFocus must not hear that it
	// received it. The record is looked up afresh because a nested change may have added a user
	// and moved the map's entries.
	if (NewFocus && NewFocus != OldFocus && IsValid(NewFocus) && FindOrAddUser(UserIndex).Widget.Get() == NewFocus)
	{
		const FReply Reply = NewFocus->HandleFocusReceived(NewFocus->GetCachedGeometry(), FocusEvent);
		// A widget that hands the focus on at once must not bounce it back and forth for ever.
		static int32 Depth = 0;
		// Calls at depths 0 to 7 act on the reply; the ninth nested one leaves it unused, so two
		// widgets passing the focus to each other stop there. The counter is shared by all users.
		if (Depth < 8)
		{
			++Depth;
			ProcessReply(Reply, UserIndex);
			--Depth;
		}
	}
	return true;
}

TSharedPtr<SWidget> FSlateApplication::GetUserFocusedWidget(uint32 UserIndex) const
{
	const FUserFocus* User = FindUser(UserIndex);
	if (User == nullptr)
	{
		// Nobody asked for focus yet: the game viewport has it, as at start-up.
		return GameViewportWidget;
	}
	if (UWidget* Widget = User->Widget.Get())
	{
		return Widget->GetCachedWidget();
	}
	// Also reached when the focused widget has died: the result is then null until
	// DropWidgetsOffScreen hands the focus to the viewport.
	return User->bGameViewport ? GameViewportWidget : TSharedPtr<SWidget>();
}

UWidget* FSlateApplication::GetUserFocusedUWidget(uint32 UserIndex) const
{
	const FUserFocus* User = FindUser(UserIndex);
	UWidget* Widget = User ? User->Widget.Get() : nullptr;
	// Null covers the viewport, a cleared focus and a widget whose screen widget is gone, so input
	// is not offered to a widget that is no longer shown.
	return SlateApplicationPrivate::IsBuilt(Widget) ? Widget : nullptr;
}

bool FSlateApplication::IsGameViewportFocused(uint32 UserIndex) const
{
	const FUserFocus* User = FindUser(UserIndex);
	// A user without a record counts as focused on the viewport, in step with
	// GetUserFocusedWidget.
	return User == nullptr || (User->Widget.Get() == nullptr && User->bGameViewport);
}

bool FSlateApplication::HasUserFocus(const UWidget* Widget, uint32 UserIndex) const
{
	return Widget && GetUserFocusedUWidget(UserIndex) == Widget;
}

bool FSlateApplication::HasAnyUserFocus(const UWidget* Widget) const
{
	for (const auto& Pair : Users)
	{
		if (HasUserFocus(Widget, Pair.Key))
		{
			return true;
		}
	}
	return false;
}

bool FSlateApplication::HasUserFocusedDescendants(const UWidget* Widget, uint32 UserIndex) const
{
	const UWidget* Focused = GetUserFocusedUWidget(UserIndex);
	return Widget && Focused && SlateApplicationPrivate::IsAncestorOf(Widget, Focused);
}

bool FSlateApplication::HasFocusedDescendants(const UWidget* Widget) const
{
	for (const auto& Pair : Users)
	{
		if (HasUserFocusedDescendants(Widget, Pair.Key))
		{
			return true;
		}
	}
	return false;
}

// ---- Navigation ----

EUINavigation FSlateApplication::GetNavigationDirectionFromKey(const FKeyEvent& InKeyEvent) const
{
	return NavigationConfig->GetNavigationDirectionFromKey(InKeyEvent);
}

// Not const, because the config remembers which sticks are past their thresholds. Each sample
// should be asked about once: a second call would find the direction already given out.
EUINavigation FSlateApplication::GetNavigationDirectionFromAnalog(const FAnalogInputEvent& InAnalogEvent)
{
	return NavigationConfig->GetNavigationDirectionFromAnalog(InAnalogEvent);
}

EUINavigationAction FSlateApplication::GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const
{
	return NavigationConfig->GetNavigationActionFromKey(InKeyEvent);
}

// Only looks for the target; moving the focus is left to NavigateFocus.
UWidget* FSlateApplication::FindNavigationTarget(UWidget* From, EUINavigation Direction) const
{
	if (From == nullptr || Direction == EUINavigation::Invalid || Direction == EUINavigation::Num)
	{
		return nullptr;
	}
	// The rules of the widget, then of each widget above it, until one does not escape.
	for (UWidget* Current = From; Current; Current = Current->GetScreenParent())
	{
		const UWidgetNavigation* Navigation = Current->GetNavigation();
		// A widget with no navigation object escapes in every direction, so the climb goes on to
		// its parent.
		const EUINavigationRule Rule = Navigation ? Navigation->GetNavigationRule(Direction) : EUINavigationRule::Escape;
		switch (Rule)
		{
		case EUINavigationRule::Explicit:
			// An explicit rule is final: when nothing in its widget can take focus the result is
			// null, and neither the ancestors' rules nor the geometric search are tried.
			return SlateApplicationPrivate::FirstFocusableIn(Navigation->ResolveExplicitWidget(Direction, Current));
		case EUINavigationRule::Stop:
			return nullptr;
		case EUINavigationRule::Wrap:
		{
			// The wrap area is the widget itself when it is a user widget, else the user widget
			// that owns it, else the topmost widget above it.
			UWidget* Boundary = Cast<UUserWidget>(Current);
			if (Boundary == nullptr)
			{
				Boundary = Current->GetOwningUserWidget();
			}
			if (Boundary == nullptr)
			{
				Boundary = Current;
				while (Boundary->GetScreenParent())
				{
					Boundary = Boundary->GetScreenParent();
				}
			}
			// The search still starts at From, the focused widget, even when the rule was found on
			// one of its ancestors.
			return SlateApplicationPrivate::SearchFrom(From, Direction, Boundary, true);
		}
		default:
			break;
		}
	}
	// Reached when every widget up to the root escapes: the whole screen is searched, and Up,
	// Down, Left and Right do not wrap.
	return SlateApplicationPrivate::SearchFrom(From, Direction, nullptr, false);
}

// True means the move was used up, which includes a widget handling it without any focus change.
// With the viewport focused it returns false, so the key stays available to the next step in
// RouteKeyInternal.
bool FSlateApplication::NavigateFocus(uint32 UserIndex, EUINavigation Direction, EFocusCause Cause)
{
	UWidget* Focused = GetUserFocusedUWidget(UserIndex);
	if (Focused == nullptr || Direction == EUINavigation::Invalid || Direction == EUINavigation::Num)
	{
		return false;
	}
	// The search skips widgets without valid geometry and compares the positions of the rest, so
	// layout must be current before it runs.
	SlateApplicationPrivate::LayoutViewport();

	// The focus path may take the navigation over (a list moving its own selection).
	const FNavigationEvent NavigationEvent(ModifierKeys, UserIndex, Direction);
	TArray<UWidget*> Path;
	SlateApplicationPrivate::GetPathToRoot(Focused, Path);
	const FReply NavigationReply = SlateApplicationPrivate::Bubble(SlateApplicationPrivate::MakeWeakPath(Path),
		[&NavigationEvent](UWidget& Widget) { return Widget.HandleNavigation(Widget.GetCachedGeometry(), NavigationEvent); });
	if (NavigationReply.IsEventHandled())
	{
		ProcessReply(NavigationReply, UserIndex);
		return true;
	}

	UWidget* Target = FindNavigationTarget(Focused, Direction);
	if (Target == nullptr || Target == Focused)
	{
		return false;
	}
	// Goes straight to ChangeFocus: each target has already passed IsFocusableNow, so the climb in
	// SetUserFocus is not needed.
	return ChangeFocus(UserIndex, Target, false, Cause);
}

// ---- Cursor, hover, capture ----

UGameViewportClient* FSlateApplication::ResolveViewport() const
{
	// The engine's viewport wins; the one last seen with an event is the fallback, held weakly so
	// that it becomes null once destroyed.
	if (GEngine && GEngine->GameViewport)
	{
		return GEngine->GameViewport;
	}
	return LastViewport.Get();
}

FVector2D FSlateApplication::GetCursorPos() const
{
	// The recorded position is the answer when there is no viewport to ask.
	FVector2D Position = LastCursorPos;
	if (UGameViewportClient* Viewport = ResolveViewport())
	{
		Viewport->GetMousePosition(Position);
	}
	return Position;
}

void FSlateApplication::SetCursorPos(const FVector2D& MouseCoordinate)
{
	if (UGameViewportClient* Viewport = ResolveViewport())
	{
		Viewport->SetMousePosition(MouseCoordinate);
	}
	else
	{
		LastCursorPos = MouseCoordinate;
	}
}

void FSlateApplication::ReleaseAllPointerCapture()
{
	MouseCaptor.Reset();
}

// A path holds the ancestors of the widget that was hit, so they count as hovered too, for any
// pointer of any user.
bool FSlateApplication::IsHovered(const UWidget* Widget) const
{
	if (Widget == nullptr)
	{
		return false;
	}
	for (const FPointerHover& Hover : Hovers)
	{
		if (SlateApplicationPrivate::PathContains(Hover.Path, Widget))
		{
			return true;
		}
	}
	return false;
}

void FSlateApplication::LocateWidgetPath(const FVector2D& AbsolutePosition, TArray<UWidget*>& OutPath) const
{
	OutPath.Reset();
	TArray<UWidget*> Roots;
	SlateApplicationPrivate::GetViewportRoots(Roots);
	// Roots come bottom first, so this starts with the topmost. The first root with a hit ends the
	// search, and roots below it get nothing. A complete miss leaves OutPath empty.
	for (int32 RootIndex = Roots.Num() - 1; RootIndex >= 0; --RootIndex)
	{
		// Depth first is paint order: the last widget under the point is the one on top.
		UWidget* Hit = nullptr;
		Roots[RootIndex]->ForEachScreenWidget([&Hit, &AbsolutePosition](UWidget* Widget)
		{
			if (Widget->HasValidGeometry() && Widget->GetCachedWidget().IsValid() && Widget->IsHitTestVisible()
				&& Widget->GetCachedGeometry().IsUnderLocation(AbsolutePosition))
			{
				Hit = Widget;
			}
		});
		if (Hit)
		{
			SlateApplicationPrivate::GetPathToRoot(Hit, OutPath);
			return;
		}
	}
}

// Keeps one record for each pair of user and pointer. The reference points into Hovers and lasts
// only until the array grows, so it is meant for immediate use.
FSlateApplication::FPointerHover& FSlateApplication::FindOrAddHover(uint32 UserIndex, uint32 PointerIndex)
{
	for (FPointerHover& Hover : Hovers)
	{
		if (Hover.UserIndex == UserIndex && Hover.PointerIndex == PointerIndex)
		{
			return Hover;
		}
	}
	FPointerHover NewHover;
	NewHover.UserIndex = UserIndex;
	NewHover.PointerIndex = PointerIndex;
	Hovers.Add(NewHover);
	return Hovers.Last();
}

void FSlateApplication::UpdateHover(FPointerHover& Hover, const TArray<UWidget*>& NewPath, const FPointerEvent& PointerEvent)
{
	const SlateApplicationPrivate::FWeakPath OldPath = Hover.Path;
	const SlateApplicationPrivate::FWeakPath NewWeakPath = SlateApplicationPrivate::MakeWeakPath(NewPath);
	// Stored before any handler runs, so IsHovered already gives the new answer inside an enter or
	// leave call.
	Hover.Path = NewWeakPath;
	// Leaves deepest first, enters root first.
	for (int32 Index = OldPath.Num() - 1; Index >= 0; --Index)
	{
		UWidget* Widget = OldPath[Index].Get();
		if (Widget && !SlateApplicationPrivate::PathContains(NewWeakPath, Widget))
		{
			Widget->HandleMouseLeave(PointerEvent);
		}
	}
	for (const TWeakObjectPtr<UWidget>& Entry : NewWeakPath)
	{
		UWidget* Widget = Entry.Get();
		if (Widget && !SlateApplicationPrivate::PathContains(OldPath, Widget))
		{
			Widget->HandleMouseEnter(Widget->GetCachedGeometry(), PointerEvent);
		}
	}
}

// Cursor events belong to user 0 and pointer 0, so a mouse click changes the focus of user 0.
FPointerEvent FSlateApplication::MakeCursorEvent(const FVector2D& Position, const FVector2D& LastPosition, const FKey& EffectingButton,
	float WheelDelta) const
{
	return FPointerEvent(0, 0, Position, LastPosition, PressedMouseButtons, EffectingButton, WheelDelta, ModifierKeys);
}

// One set of flags serves all users and is stamped on key, analog and cursor events alike. Keys
// that are not modifiers change nothing.
void FSlateApplication::UpdateModifierKeys(const FKey& Key, bool bDown)
{
	if (Key == EKeys::LeftShift || Key == EKeys::RightShift)
	{
		ModifierKeys.bIsShiftDown = bDown;
	}
	else if (Key == EKeys::LeftControl || Key == EKeys::RightControl)
	{
		ModifierKeys.bIsControlDown = bDown;
	}
	else if (Key == EKeys::LeftAlt || Key == EKeys::RightAlt)
	{
		ModifierKeys.bIsAltDown = bDown;
	}
}

// ---- Replies ----

void FSlateApplication::ProcessReply(const FReply& Reply, uint32 UserIndex)
{
	// Release comes before capture, so a reply that carries both ends with its new captor holding
	// the mouse.
	if (Reply.ShouldReleaseMouse())
	{
		MouseCaptor.Reset();
	}
	if (UWidget* Captor = Reply.GetMouseCaptor())
	{
		MouseCaptor = Captor;
	}
	// A request to set the focus wins over one to release it when a reply carries both.
	if (Reply.ShouldSetUserFocus())
	{
		SetUserFocus(UserIndex, Reply.GetUserFocusRecepient(), Reply.GetFocusCause());
	}
	else if (Reply.ShouldReleaseUserFocus())
	{
		ClearUserFocus(UserIndex, Reply.GetFocusCause());
	}
}

// ---- Keys ----

bool FSlateApplication::SendKeyToGame(UGameViewportClient* Viewport, const FInputKeyEventArgs* RawArgs, const FKeyEvent& KeyEvent,
	EInputEvent Event) const
{
	if (Viewport == nullptr)
	{
		return false;
	}
	// Input that came from a viewport is passed on with its original arguments. An event made by
	// code has none, so they are built from it, with amount 0 for a release and 1 otherwise.
	if (RawArgs)
	{
		return Viewport->SendKeyToGame(*RawArgs);
	}
	const FInputKeyEventArgs Args(int32(KeyEvent.GetUserIndex()), KeyEvent.GetKey(), Event, Event == IE_Released ? 0.f : 1.f);
	return Viewport->SendKeyToGame(Args);
}

bool FSlateApplication::RouteKey(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs)
{
	// Remembered for later events that arrive without a viewport; see ResolveViewport.
	LastViewport = &Viewport;
	const FKey& Key = EventArgs.Key;
	// Buttons and the wheel go to what lies under the cursor, while other keys go to the focused
	// widget.
	if (Key.IsMouseButton() || Key == EKeys::MouseScrollUp || Key == EKeys::MouseScrollDown)
	{
		return RoutePointerButton(&Viewport, EventArgs);
	}
	const bool bRepeat = EventArgs.Event == IE_Repeat;
	// A negative controller id is treated as user 0: Max(0, -1) is 0.
	const FKeyEvent KeyEvent(Key, ModifierKeys, uint32(FMath::Max(0, EventArgs.ControllerId)), bRepeat);
	return RouteKeyInternal(&Viewport, &EventArgs, KeyEvent, EventArgs.Event);
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	// The null arguments mark an event that did not come from a viewport, so SendKeyToGame builds
	// its own.
	return RouteKeyInternal(ResolveViewport(), nullptr, InKeyEvent, InKeyEvent.IsRepeat() ? IE_Repeat : IE_Pressed);
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	return RouteKeyInternal(ResolveViewport(), nullptr, InKeyEvent, IE_Released);
}

// A press is offered in turn to the preview pass, the bubble pass, the game, navigation and the
// unhandled-key handler, and stops at the first taker. The game comes before navigation, so a key
// it takes does not move the focus. A release goes only to the bubble pass and the game.
bool FSlateApplication::RouteKeyInternal(UGameViewportClient* Viewport, const FInputKeyEventArgs* RawArgs, const FKeyEvent& InKeyEvent, EInputEvent Event)
{
	const bool bDown = Event == IE_Pressed || Event == IE_Repeat || Event == IE_DoubleClick;
	// Other event kinds skip the widgets and the modifier state and go straight to the game.
	if (Event != IE_Pressed && Event != IE_Repeat && Event != IE_Released && Event != IE_DoubleClick)
	{
		return SendKeyToGame(Viewport, RawArgs, InKeyEvent, Event);
	}
	if (SlateApplicationPrivate::IsModifierKey(InKeyEvent.GetKey()))
	{
		UpdateModifierKeys(InKeyEvent.GetKey(), bDown);
	}
	// The event carries the modifiers held now (a shift that went down just before a Tab).
	const FKeyEvent KeyEvent(InKeyEvent.GetKey(), ModifierKeys, InKeyEvent.GetUserIndex(), InKeyEvent.IsRepeat(), InKeyEvent.GetCharacter(),
		InKeyEvent.GetKeyCode());
	const uint32 UserIndex = KeyEvent.GetUserIndex();
	// Runs before the focus is read, so a focus held by a removed widget has gone to the viewport
	// and the key can reach the game.
	DropWidgetsOffScreen();

	bool bHandled = false;
	UWidget* Focused = GetUserFocusedUWidget(UserIndex);
	if (Focused)
	{
		TArray<UWidget*> Path;
		SlateApplicationPrivate::GetPathToRoot(Focused, Path);
		const SlateApplicationPrivate::FWeakPath WeakPath = SlateApplicationPrivate::MakeWeakPath(Path);
		FReply Reply = FReply::Unhandled();
		if (bDown)
		{
			Reply = SlateApplicationPrivate::Tunnel(WeakPath,
				[&KeyEvent](UWidget& Widget) { return Widget.HandlePreviewKeyDown(Widget.GetCachedGeometry(), KeyEvent); });
		}
		if (!Reply.IsEventHandled())
		{
			Reply = SlateApplicationPrivate::Bubble(WeakPath, [&KeyEvent, bDown](UWidget& Widget)
				{ return bDown ? Widget.HandleKeyDown(Widget.GetCachedGeometry(), KeyEvent) : Widget.HandleKeyUp(Widget.GetCachedGeometry(), KeyEvent); });
		}
		if (Reply.IsEventHandled())
		{
			ProcessReply(Reply, UserIndex);
			bHandled = true;
		}
	}
	if (!bHandled)
	{
		bHandled = SendKeyToGame(Viewport, RawArgs, KeyEvent, Event);
	}
	if (!bHandled && bDown)
	{
		const EUINavigation Direction = GetNavigationDirectionFromKey(KeyEvent);
		if (Direction != EUINavigation::Invalid)
		{
			bHandled = NavigateFocus(UserIndex, Direction, EFocusCause::Navigation);
		}
	}
	// The last chance for a press, reached also when a navigation key had nowhere to go or no
	// widget had the focus.
	if (!bHandled && bDown && UnhandledKeyDownEventHandler.IsBound())
	{
		bHandled = UnhandledKeyDownEventHandler.Execute(KeyEvent);
	}
	return bHandled;
}

// ---- Analog ----

bool FSlateApplication::RouteAnalog(UGameViewportClient& Viewport, const FInputKeyEventArgs& EventArgs)
{
	LastViewport = &Viewport;
	// Mouse movement is the game's; the cursor moves through SetMousePosition.
	if (!EventArgs.Key.IsGamepadKey())
	{
		return Viewport.SendAxisToGame(EventArgs, false);
	}
	const FAnalogInputEvent AnalogEvent(EventArgs.Key, ModifierKeys, uint32(FMath::Max(0, EventArgs.ControllerId)), false, EventArgs.AmountDepressed);
	// Asked before the widgets see the sample, so the config also notices the stick coming back
	// inside its threshold when a widget handles that sample. Otherwise the stick would still
	// count as pushed, and the next push would give no direction.
	const EUINavigation Direction = GetNavigationDirectionFromAnalog(AnalogEvent);
	const uint32 UserIndex = AnalogEvent.GetUserIndex();
	DropWidgetsOffScreen();

	if (UWidget* Focused = GetUserFocusedUWidget(UserIndex))
	{
		TArray<UWidget*> Path;
		SlateApplicationPrivate::GetPathToRoot(Focused, Path);
		const FReply Reply = SlateApplicationPrivate::Bubble(SlateApplicationPrivate::MakeWeakPath(Path),
			[&AnalogEvent](UWidget& Widget) { return Widget.HandleAnalogValueChanged(Widget.GetCachedGeometry(), AnalogEvent); });
		// A sample handled by a widget reaches neither the game nor navigation.
		if (Reply.IsEventHandled())
		{
			ProcessReply(Reply, UserIndex);
			return true;
		}
	}
	const bool bGame = Viewport.SendAxisToGame(EventArgs, true);
	// The game takes every stick sample it sees; the stick still steers the focus when a widget has it.
	const bool bMoved = Direction != EUINavigation::Invalid && NavigateFocus(UserIndex, Direction, EFocusCause::Navigation);
	return bGame || bMoved;
}

bool FSlateApplication::ProcessAnalogInputEvent(const FAnalogInputEvent& InAnalogEvent)
{
	UGameViewportClient* Viewport = ResolveViewport();
	if (Viewport == nullptr)
	{
		return false;
	}
	// The event is wrapped as raw arguments and takes the same route as a real sample, so it also
	// changes the config's stick state.
	const FInputKeyEventArgs Args(FInputDeviceId::CreateFromInternalId(int32(InAnalogEvent.GetUserIndex())), InAnalogEvent.GetKey(),
		InAnalogEvent.GetAnalogValue(), 1.f / 60.f, 1);
	return RouteAnalog(*Viewport, Args);
}

// ---- Pointer ----

bool FSlateApplication::RouteMouseMove(UGameViewportClient& Viewport, const FVector2D& OldPosition, const FVector2D& NewPosition)
{
	LastViewport = &Viewport;
	// Holds the old position while the event is routed, so leave events sent by
	// DropWidgetsOffScreen carry the place the cursor came from. The new position is recorded once
	// routing is done.
	LastCursorPos = OldPosition;
	DropWidgetsOffScreen();
	SlateApplicationPrivate::LayoutViewport();
	TArray<UWidget*> Path;
	LocateWidgetPath(NewPosition, Path);
	const FPointerEvent PointerEvent = MakeCursorEvent(NewPosition, OldPosition, FKey(), 0.f);
	const bool bHandled = RoutePointerMoveEvent(Path, PointerEvent);
	LastCursorPos = NewPosition;
	return bHandled;
}

bool FSlateApplication::RoutePointerMoveEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	// Hover follows what really lies under the pointer even during a capture; only the move event
	// itself is redirected to the captor's path.
	UpdateHover(FindOrAddHover(PointerEvent.GetUserIndex(), PointerEvent.GetPointerIndex()), WidgetsUnderPointer, PointerEvent);

	TArray<UWidget*> Path = WidgetsUnderPointer;
	if (UWidget* Captor = MouseCaptor.Get())
	{
		SlateApplicationPrivate::GetPathToRoot(Captor, Path);
	}
	const FReply Reply = SlateApplicationPrivate::Bubble(SlateApplicationPrivate::MakeWeakPath(Path),
		[&PointerEvent](UWidget& Widget) { return Widget.HandleMouseMove(Widget.GetCachedGeometry(), PointerEvent); });
	if (Reply.IsEventHandled())
	{
		ProcessReply(Reply, PointerEvent.GetUserIndex());
		return true;
	}
	return false;
}

FReply FSlateApplication::RoutePointerDownEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	TArray<UWidget*> Path = WidgetsUnderPointer;
	// While the mouse is captured, the press goes to the captor and its ancestors, wherever the
	// cursor is.
	if (UWidget* Captor = MouseCaptor.Get())
	{
		SlateApplicationPrivate::GetPathToRoot(Captor, Path);
	}
	const uint32 UserIndex = PointerEvent.GetUserIndex();
	const SlateApplicationPrivate::FWeakPath WeakPath = SlateApplicationPrivate::MakeWeakPath(Path);

	FReply Reply = SlateApplicationPrivate::Tunnel(WeakPath,
		[&PointerEvent](UWidget& Widget) { return Widget.HandlePreviewMouseButtonDown(Widget.GetCachedGeometry(), PointerEvent); });
	if (!Reply.IsEventHandled())
	{
		Reply = SlateApplicationPrivate::Bubble(WeakPath,
			[&PointerEvent](UWidget& Widget) { return Widget.HandleMouseButtonDown(Widget.GetCachedGeometry(), PointerEvent); });
	}
	// Applied before the default click focus, so a capture asked for by this press is in place
	// when the focus handlers run.
	ProcessReply(Reply, UserIndex);

	// Unless the event moved the focus itself, a click focuses the deepest focusable widget
	// under it; with none there, the game viewport (the click lands on the game).
	if (!Reply.ShouldSetUserFocus() && !Reply.ShouldReleaseUserFocus())
	{
		UWidget* Target = nullptr;
		// During a capture this is the captor's path. Widgets destroyed by the handlers resolve to
		// null, which IsFocusableNow rejects.
		for (int32 Index = WeakPath.Num() - 1; Index >= 0 && Target == nullptr; --Index)
		{
			UWidget* Widget = WeakPath[Index].Get();
			if (IsFocusableNow(Widget))
			{
				Target = Widget;
			}
		}
		if (Target)
		{
			ChangeFocus(UserIndex, Target, false, EFocusCause::Mouse);
		}
		else
		{
			SetUserFocusToGameViewport(UserIndex, EFocusCause::Mouse);
		}
	}
	return Reply;
}

FReply FSlateApplication::RoutePointerUpEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	TArray<UWidget*> Path = WidgetsUnderPointer;
	if (UWidget* Captor = MouseCaptor.Get())
	{
		SlateApplicationPrivate::GetPathToRoot(Captor, Path);
	}
	const FReply Reply = SlateApplicationPrivate::Bubble(SlateApplicationPrivate::MakeWeakPath(Path),
		[&PointerEvent](UWidget& Widget) { return Widget.HandleMouseButtonUp(Widget.GetCachedGeometry(), PointerEvent); });
	// Applied before the button test, so a capture asked for in reply to the last button's release
	// does not outlast this call.
	ProcessReply(Reply, PointerEvent.GetUserIndex());
	// No button left down: nothing can hold the pointer any more.
	if (PointerEvent.GetPressedButtons().Num() == 0)
	{
		MouseCaptor.Reset();
	}
	return Reply;
}

// Ignores the captor: the wheel goes to the widgets under the cursor even while another one holds
// the mouse.
FReply FSlateApplication::RoutePointerWheelEvent(const TArray<UWidget*>& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	const FReply Reply = SlateApplicationPrivate::Bubble(SlateApplicationPrivate::MakeWeakPath(WidgetsUnderPointer),
		[&PointerEvent](UWidget& Widget) { return Widget.HandleMouseWheel(Widget.GetCachedGeometry(), PointerEvent); });
	ProcessReply(Reply, PointerEvent.GetUserIndex());
	return Reply;
}

bool FSlateApplication::RoutePointerButton(UGameViewportClient* Viewport, const FInputKeyEventArgs& EventArgs)
{
	const FKey& Key = EventArgs.Key;
	const bool bWheel = Key == EKeys::MouseScrollUp || Key == EKeys::MouseScrollDown;
	const bool bDown = EventArgs.Event == IE_Pressed || EventArgs.Event == IE_DoubleClick;
	const bool bUp = EventArgs.Event == IE_Released;
	// A wheel step is acted on once, at its press; its release goes to the game alone, as do
	// repeats of any button.
	if ((!bDown && !bUp) || (bWheel && !bDown))
	{
		return Viewport && Viewport->SendKeyToGame(EventArgs);
	}
	DropWidgetsOffScreen();
	SlateApplicationPrivate::LayoutViewport();
	const FVector2D Position = GetCursorPos();
	TArray<UWidget*> Path;
	LocateWidgetPath(Position, Path);

	FReply Reply = FReply::Unhandled();
	if (bWheel)
	{
		// Both positions are the same, so the event carries no movement; one step up is 1 and one
		// step down is -1.
		Reply = RoutePointerWheelEvent(Path, MakeCursorEvent(Position, Position, FKey(), Key == EKeys::MouseScrollUp ? 1.f : -1.f));
	}
	else if (bDown)
	{
		// Added before the event is built, so the pressed set it carries includes this button.
		PressedMouseButtons.Add(Key);
		Reply = RoutePointerDownEvent(Path, MakeCursorEvent(Position, Position, Key, 0.f));
	}
	else
	{
		// Removed before the event is built, so the release of the last button carries an empty
		// set, which is what makes RoutePointerUpEvent end the capture.
		PressedMouseButtons.Remove(Key);
		Reply = RoutePointerUpEvent(Path, MakeCursorEvent(Position, Position, Key, 0.f));
	}
	if (Reply.IsEventHandled())
	{
		return true;
	}
	// The game gets an unhandled button even though a press may already have moved the focus.
	return Viewport && Viewport->SendKeyToGame(EventArgs);
}

// ---- Frame and clean-up ----

void FSlateApplication::DropWidgetsOffScreen()
{
	// A focused widget whose screen widget is gone (removed, destroyed) hands the focus back to the game.
	TArray<uint32> LostUsers;
	for (const auto& Pair : Users)
	{
		const FUserFocus& User = Pair.Value;
		// A pointer to a dead widget is not explicitly null, so it still counts as having had one.
		// Users on the viewport or with a cleared focus are left alone.
		const bool bHadWidget = !User.Widget.IsExplicitlyNull();
		if (bHadWidget && !SlateApplicationPrivate::IsBuilt(User.Widget.Get()))
		{
			LostUsers.Add(Pair.Key);
		}
	}
	// Done after the walk over Users, because the focus change runs handlers that may add to the
	// map.
	for (uint32 UserIndex : LostUsers)
	{
		SetUserFocusToGameViewport(UserIndex, EFocusCause::Cleared);
	}
	if (!MouseCaptor.IsExplicitlyNull() && !SlateApplicationPrivate::IsBuilt(MouseCaptor.Get()))
	{
		MouseCaptor.Reset();
	}
	for (FPointerHover& Hover : Hovers)
	{
		bool bStale = false;
		for (const TWeakObjectPtr<UWidget>& Entry : Hover.Path)
		{
			if (!SlateApplicationPrivate::IsBuilt(Entry.Get()))
			{
				bStale = true;
				break;
			}
		}
		if (bStale)
		{
			// The widgets still there leave in order; the gone ones cannot hear it.
			TArray<UWidget*> Remaining;
			// The path is cut at the first widget that is gone: [Root, Panel, Button] without
			// Panel keeps [Root]. UpdateHover then sends Button a leave if its object is still
			// alive.
			for (const TWeakObjectPtr<UWidget>& Entry : Hover.Path)
			{
				if (!SlateApplicationPrivate::IsBuilt(Entry.Get()))
				{
					break;
				}
				Remaining.Add(Entry.Get());
			}
			UpdateHover(Hover, Remaining, MakeCursorEvent(LastCursorPos, LastCursorPos, FKey(), 0.f));
		}
	}
}

void FSlateApplication::TickPostLayout(UGameViewportClient* Viewport)
{
	// A null viewport keeps the remembered one.
	if (Viewport)
	{
		LastViewport = Viewport;
	}
	DropWidgetsOffScreen();

	// With a cursor on screen, what lies under it follows the layout, as if it had moved.
	UGameViewportClient* Client = ResolveViewport();
	if (Client == nullptr)
	{
		return;
	}
	bool bCursorShown = false;
	// One local player showing the cursor is enough.
	for (ULocalPlayer* Player : Client->GetOuterLocalPlayers())
	{
		APlayerController* Controller = Player ? Player->PlayerController.Get() : nullptr;
		if (IsValid(Controller) && Controller->bShowMouseCursor)
		{
			bCursorShown = true;
		}
	}
	// With the cursor hidden, the hover path stays as it was, apart from the widgets dropped
	// above.
	if (!bCursorShown)
	{
		return;
	}
	FVector2D Position;
	Client->GetMousePosition(Position);
	TArray<UWidget*> Path;
	LocateWidgetPath(Position, Path);
	// Uses the same record as real mouse moves, so enters and leaves are not sent twice. An
	// unchanged path notifies nobody, and no move event is sent.
	UpdateHover(FindOrAddHover(0, 0), Path, MakeCursorEvent(Position, Position, FKey(), 0.f));
}

// Forgets the state without telling any widget: no focus-lost or mouse-leave calls are made. With
// no user records left, focus queries report the game viewport. The last viewport, the cursor
// position, the navigation config and the unhandled-key handler stay.
void FSlateApplication::ResetState()
{
	Users.Reset();
	Hovers.Reset();
	MouseCaptor.Reset();
	ModifierKeys = FModifierKeysState();
	PressedMouseButtons.Reset();
	// Without this, a stick held during the reset would still count as past its threshold, and its
	// next push could be ignored.
	NavigationConfig->ResetAnalogState();
}
