/*
 * Keeps an ordered list of the widgets shown over the game and drives their layout, ticking and
 * removal. AddEntry stores an entry, sorts the list and only then builds the screen widget, so
 * construction code already finds its widget on the viewport. Tick lays out the entries, then
 * ticks a snapshot of the user widgets beneath them. Widget code called from here may add or
 * remove entries, so the loops around such calls re-check indices or hold weak pointers.
 */
#include "Blueprint/GameViewportSubsystem.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameViewportSubsystem, Log, All);

namespace GameViewportSubsystemPrivate
{
TWeakObjectPtr<UGameViewportSubsystem>& Instance()
{
	// The pointer is weak and does not keep the object alive; Get roots the object for that, and
	// makes a new one if this goes stale.
	static TWeakObjectPtr<UGameViewportSubsystem> Subsystem;
	return Subsystem;
}

// A user widget keeps its own viewport layout (SetPositionInViewport and friends).
FGameViewportWidgetSlot SlotFor(const FGameViewportWidgetEntry& Entry, bool& bOutUseDesiredSize)
{
	// Works on a copy, so the stored slot keeps what the caller passed. For a user widget only the
	// z-order and the auto-remove flag of that slot still count.
	FGameViewportWidgetSlot Slot = Entry.Slot;
	bOutUseDesiredSize = false;
	if (const UUserWidget* UserWidget = Cast<UUserWidget>(Entry.Widget))
	{
		const UUserWidget::FViewportLayout& Layout = UserWidget->GetViewportLayout();
		Slot.Anchors = Layout.Anchors;
		Slot.Offsets = Layout.Offsets;
		Slot.Alignment = Layout.Alignment;
		bOutUseDesiredSize = !Layout.bExplicitSize;
	}
	return Slot;
}
} // namespace GameViewportSubsystemPrivate

UGameViewportSubsystem* UGameViewportSubsystem::Get()
{
	TWeakObjectPtr<UGameViewportSubsystem>& Instance = GameViewportSubsystemPrivate::Instance();
	if (!Instance.IsValid())
	{
		UGameViewportSubsystem* Subsystem = NewObject<UGameViewportSubsystem>(GetTransientPackageAsObject(), UGameViewportSubsystem::StaticClass());
		// The root set keeps the subsystem, and through it the widgets in Entries, from being
		// garbage collected.
		Subsystem->AddToRoot();
		Instance = Subsystem;
	}
	UGameViewportSubsystem* Subsystem = Instance.Get();
	// The flag lives on the object, so a replacement subsystem binds again while repeated calls do
	// not add a second handler.
	if (!Subsystem->bCleanupBound)
	{
		Subsystem->bCleanupBound = true;
		FWorldDelegates::OnWorldCleanup.AddUObject(Subsystem, &UGameViewportSubsystem::HandleWorldCleanup);
	}
	return Subsystem;
}

int32 UGameViewportSubsystem::FindEntry(const UWidget* Widget) const
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Widget == Widget)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UGameViewportSubsystem::AddWidget(UWidget* Widget, FGameViewportWidgetSlot Slot)
{
	return AddEntry(Widget, nullptr, Slot);
}

bool UGameViewportSubsystem::AddWidgetForPlayer(UWidget* Widget, ULocalPlayer* Player, FGameViewportWidgetSlot Slot)
{
	if (Player == nullptr)
	{
		UE_LOG(LogGameViewportSubsystem, Warning, TEXT("AddWidgetForPlayer: no local player for %s"), Widget ? *Widget->GetName() : TEXT("null"));
		return false;
	}
	return AddEntry(Widget, Player, Slot);
}

bool UGameViewportSubsystem::AddEntry(UWidget* Widget, ULocalPlayer* Player, const FGameViewportWidgetSlot& Slot)
{
	if (Widget == nullptr || !IsValid(Widget))
	{
		return false;
	}
	if (FindEntry(Widget) != INDEX_NONE)
	{
		UE_LOG(LogGameViewportSubsystem, Warning, TEXT("%s is already on the viewport"), *Widget->GetName());
		return false;
	}
	if (Widget->GetParent() != nullptr)
	{
		UE_LOG(LogGameViewportSubsystem, Warning, TEXT("%s is in a panel (%s) and cannot go on the viewport as well"), *Widget->GetName(),
			*Widget->GetParent()->GetName());
		return false;
	}
	FGameViewportWidgetEntry Entry;
	Entry.Widget = Widget;
	Entry.Slot = Slot;
	Entry.LocalPlayer = Player;
	UWorld* World = Widget->GetWorld();
	// A widget with no world of its own is filed under the game viewport's world, so that cleaning
	// up that world finds it. With no viewport either, the entry's world stays null and the next
	// cleanup of any world takes it off, if its auto-remove flag is set.
	if (World == nullptr && GEngine && GEngine->GameViewport)
	{
		World = GEngine->GameViewport->GetWorld();
	}
	Entry.World = World;
	// The counter only grows, so ties in z-order resolve to insertion order even after other
	// entries have left.
	Entry.AddOrder = NextAddOrder++;
	Entries.Add(Entry);
	SortEntries();

	UUserWidget* UserWidget = Cast<UUserWidget>(Widget);
	if (UserWidget)
	{
		UserWidget->SetInViewport(true, Slot.ZOrder);
	}
	// Construction runs here and may already take the widget off again.
	Widget->TakeWidget();
	return FindEntry(Widget) != INDEX_NONE;
}

void UGameViewportSubsystem::RemoveWidget(UWidget* Widget)
{
	const int32 Index = FindEntry(Widget);
	if (Index != INDEX_NONE)
	{
		RemoveEntryAt(Index);
	}
}

void UGameViewportSubsystem::RemoveEntryAt(int32 Index)
{
	UWidget* Widget = Entries[Index].Widget;
	// The entry goes before any widget code runs. Releasing a constructed user widget calls
	// NativeDestruct, which may call back into this class and must find the widget already gone.
	Entries.RemoveAt(Index);
	if (Widget == nullptr)
	{
		return;
	}
	if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
	{
		UserWidget->SetInViewport(false, UserWidget->GetViewportZOrder());
	}
	Widget->ReleaseSlateResources(true);
	Widget->InvalidateLayout();
	FSlateApplication::Get().TickPostLayout(nullptr);
}

bool UGameViewportSubsystem::IsWidgetAdded(const UWidget* Widget) const
{
	return Widget && FindEntry(Widget) != INDEX_NONE;
}

FGameViewportWidgetSlot UGameViewportSubsystem::GetWidgetSlot(const UWidget* Widget) const
{
	const int32 Index = FindEntry(Widget);
	return Index != INDEX_NONE ? Entries[Index].Slot : FGameViewportWidgetSlot();
}

void UGameViewportSubsystem::SetWidgetSlot(UWidget* Widget, FGameViewportWidgetSlot Slot)
{
	const int32 Index = FindEntry(Widget);
	if (Index == INDEX_NONE)
	{
		return;
	}
	// Compared before the slot is overwritten; only the z-order and the add order take part in
	// sorting.
	const bool bReorder = Entries[Index].Slot.ZOrder != Slot.ZOrder;
	Entries[Index].Slot = Slot;
	if (bReorder)
	{
		SortEntries();
	}
}

void UGameViewportSubsystem::SortEntries()
{
	Entries.Sort([](const FGameViewportWidgetEntry& A, const FGameViewportWidgetEntry& B)
	{
		// Ascending, so the last entry is the topmost. Three widgets added with z-orders 5, 0 and
		// 5 end up as second, first, third. Add orders are unique, so the result does not depend
		// on the sort being stable.
		return A.Slot.ZOrder != B.Slot.ZOrder ? A.Slot.ZOrder < B.Slot.ZOrder : A.AddOrder < B.AddOrder;
	});
}

void UGameViewportSubsystem::GetViewportWidgets(TArray<UWidget*>& OutWidgets, const UWorld* World) const
{
	OutWidgets.Reset();
	for (const FGameViewportWidgetEntry& Entry : Entries)
	{
		if (Entry.Widget && IsValid(Entry.Widget) && (World == nullptr || Entry.World.Get() == World))
		{
			OutWidgets.Add(Entry.Widget);
		}
	}
}

void UGameViewportSubsystem::RemoveAllWidgets(const UWorld* World)
{
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		// Walking backwards keeps a removal from shifting entries still to be visited. Destruct
		// code may take off further widgets, hence the range check on each pass.
		if (Index < Entries.Num() && (World == nullptr || Entries[Index].World.Get() == World))
		{
			RemoveEntryAt(Index);
		}
	}
}

void UGameViewportSubsystem::HandleWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		if (Index >= Entries.Num())
		{
			continue;
		}
		const FGameViewportWidgetEntry& Entry = Entries[Index];
		const UWorld* EntryWorld = Entry.World.Get();
		// A world that no longer resolves counts as a match, so entries of a destroyed world do
		// not linger. Widgets with the flag off stay through the cleanup.
		if (Entry.Slot.bAutoRemoveOnWorldRemoved && (EntryWorld == World || EntryWorld == nullptr))
		{
			RemoveEntryAt(Index);
		}
	}
	if (Entries.Num() == 0)
	{
		FSlateApplication::Get().ResetState();
	}
}

// ---- Layout ----

float UGameViewportSubsystem::GetViewportScale(const FVector2D& ViewportSize)
{
	const double Shortest = FMath::Min(ViewportSize.X, ViewportSize.Y);
	// 1280 x 720 gives 0.667 and 2560 x 1440 gives 1.333. An empty size gives 1, which keeps
	// MakeViewportGeometry from dividing by zero.
	return Shortest > 0.0 ? float(Shortest / 1080.0) : 1.0f;
}

FGeometry UGameViewportSubsystem::MakeViewportGeometry(const FVector2D& ViewportSize)
{
	// A 3440 x 1440 viewport has a scale of 1.333 and a local size of 2580 x 1080; slots are
	// measured in these local units, not in pixels.
	const float Scale = GetViewportScale(ViewportSize);
	return FGeometry(ViewportSize / double(Scale), FVector2D::ZeroVector, Scale);
}

FVector2D UGameViewportSubsystem::GetGameViewportSize()
{
	FVector2D Size(1920.0, 1080.0);
	if (GEngine && GEngine->GameViewport)
	{
		GEngine->GameViewport->GetViewportSize(Size);
	}
	return Size;
}

FGeometry UGameViewportSubsystem::ComputeSlotGeometry(const FGeometry& ViewportGeometry, const FGameViewportWidgetSlot& Slot,
	const FVector2D& DesiredSize, bool bUseDesiredSize)
{
	// As a canvas slot: stretched anchors take margins, a pinned axis takes position and size.
	const FVector2D Room = ViewportGeometry.GetLocalSize();
	FVector2D Position;
	FVector2D Size;
	const double AnchorPositions[2][2] = {{Slot.Anchors.Minimum.X * Room.X, Slot.Anchors.Maximum.X * Room.X},
		{Slot.Anchors.Minimum.Y * Room.Y, Slot.Anchors.Maximum.Y * Room.Y}};
	const double Starts[2] = {Slot.Offsets.Left, Slot.Offsets.Top};
	const double Ends[2] = {Slot.Offsets.Right, Slot.Offsets.Bottom};
	const double Desired[2] = {DesiredSize.X, DesiredSize.Y};
	const double Alignment[2] = {Slot.Alignment.X, Slot.Alignment.Y};
	const bool bStretched[2] = {Slot.Anchors.IsStretchedHorizontal(), Slot.Anchors.IsStretchedVertical()};
	double OutPosition[2];
	double OutSize[2];
	for (int32 Axis = 0; Axis < 2; ++Axis)
	{
		if (bStretched[Axis])
		{
			// With 1920 units of room, anchors 0 and 1, Left 100 and Right 50, the widget runs
			// from 100 to 1870 and is 1770 wide. Margins that cross give a size of 0, not a
			// negative one.
			const double Start = AnchorPositions[Axis][0] + Starts[Axis];
			const double End = AnchorPositions[Axis][1] - Ends[Axis];
			OutSize[Axis] = FMath::Max(0.0, End - Start);
			OutPosition[Axis] = Start;
		}
		else
		{
			// A pinned widget without a size of its own takes the size it asks for.
			OutSize[Axis] = (bUseDesiredSize || (Ends[Axis] == 0.0 && Ends[1 - Axis] == 0.0)) ? Desired[Axis] : Ends[Axis];
			// Alignment shifts by a share of the final size, so the size must be settled first.
			// Anchor 0.5 in 1920 units, no offset, size 400 and alignment 0.5 give 960 - 200 =
			// 760, which centres the widget.
			OutPosition[Axis] = AnchorPositions[Axis][0] + Starts[Axis] - Alignment[Axis] * OutSize[Axis];
		}
	}
	Position = FVector2D(OutPosition[0], OutPosition[1]);
	Size = FVector2D(OutSize[0], OutSize[1]);
	return ViewportGeometry.MakeChild(Position, Size);
}

void UGameViewportSubsystem::LayoutWidgets()
{
	const FGeometry ViewportGeometry = MakeViewportGeometry(GetGameViewportSize());
	TArray<UWidget*> Widgets;
	GetViewportWidgets(Widgets);
	for (UWidget* Widget : Widgets)
	{
		const int32 Index = FindEntry(Widget);
		if (Index == INDEX_NONE || !Widget->GetCachedWidget().IsValid())
		{
			continue;
		}
		bool bUseDesiredSize = true;
		const FGameViewportWidgetSlot Slot = GameViewportSubsystemPrivate::SlotFor(Entries[Index], bUseDesiredSize);
		// The prepass must come first, because the slot geometry may depend on the desired size it
		// refreshes.
		Widget->PrepassLayout();
		Widget->ArrangeWidget(ComputeSlotGeometry(ViewportGeometry, Slot, Widget->GetDesiredSize(), bUseDesiredSize));
	}
}

void UGameViewportSubsystem::Tick(UGameViewportClient& Viewport, float DeltaSeconds)
{
	LayoutWidgets();
	FSlateApplication::Get().TickPostLayout(&Viewport);

	// Ticks may add or remove widgets: walk a snapshot and check each is still shown.
	TArray<UWidget*> Roots;
	GetViewportWidgets(Roots);
	// Weak pointers, since one widget's tick can lead to another being destroyed. The split is
	// made before any widget ticks, so one that a tick hides or reveals changes group in the next
	// frame.
	TArray<TWeakObjectPtr<UUserWidget>> Shown;
	TArray<TWeakObjectPtr<UUserWidget>> Hidden;
	for (UWidget* Root : Roots)
	{
		Root->ForEachScreenWidget([&Shown, &Hidden](UWidget* Widget)
		{
			if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
			{
				if (UserWidget->IsConstructed())
				{
					(UserWidget->IsVisibleThroughAncestors() ? Shown : Hidden).Add(UserWidget);
				}
			}
		});
	}
	for (const TWeakObjectPtr<UUserWidget>& Entry : Shown)
	{
		UUserWidget* UserWidget = Entry.Get();
		if (UserWidget && UserWidget->IsConstructed())
		{
			UserWidget->TickWidget(UserWidget->GetCachedGeometry(), DeltaSeconds);
		}
	}
	// Hidden widgets do not tick, but their animations run (a hidden widget can fade in).
	for (const TWeakObjectPtr<UUserWidget>& Entry : Hidden)
	{
		UUserWidget* UserWidget = Entry.Get();
		if (UserWidget && UserWidget->IsConstructed())
		{
			UserWidget->TickActionsAndAnimation(DeltaSeconds);
		}
	}
}
