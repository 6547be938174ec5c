#pragma once

// UGameViewportSubsystem: the widgets shown on the game viewport, above the game, ordered by
// z-order (equal orders keep the order they were added in). It keeps them alive while shown,
// drops those of a world that is cleaned up, and every viewport frame lays them out and ticks
// them (real time, also while the game is paused).

#include "CoreMinimal.h"
#include "Layout/Anchors.h"
#include "Layout/Geometry.h"
#include "Layout/Margin.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameViewportSubsystem.generated.h"

class UGameViewportClient;
class ULocalPlayer;
class UWidget;
class UWorld;

// Where a widget sits on the viewport, as a canvas slot: anchors, offsets (margins when
// stretched, position and size when pinned; a zero size takes the desired size), alignment.
USTRUCT(BlueprintType)
struct FGameViewportWidgetSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Viewport")
	FAnchors Anchors = FAnchors(0.f, 0.f, 1.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Viewport")
	FMargin Offsets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Viewport")
	FVector2D Alignment = FVector2D::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Viewport")
	int32 ZOrder = 0;

	// Leaves the viewport when the world it belongs to is cleaned up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Viewport")
	bool bAutoRemoveOnWorldRemoved = true;
};

// One widget on the viewport.
USTRUCT()
struct FGameViewportWidgetEntry
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UWidget> Widget = nullptr;

	UPROPERTY()
	FGameViewportWidgetSlot Slot;

	// Set for a widget on a player's part of the screen.
	TWeakObjectPtr<ULocalPlayer> LocalPlayer;
	TWeakObjectPtr<UWorld> World;
	int64 AddOrder = 0;
};

UCLASS()
class UGameViewportSubsystem : public UObject
{
	GENERATED_BODY()

public:
	// The one subsystem (made on first use).
	static UGameViewportSubsystem* Get();
	static UGameViewportSubsystem* Get(UWorld* /*World*/) { return Get(); }

	// Shows the widget (builds its screen widget); false when it is null, already shown or in a panel.
	bool AddWidget(UWidget* Widget, FGameViewportWidgetSlot Slot);
	// The same on the player's part of the screen (the whole viewport with one local player).
	bool AddWidgetForPlayer(UWidget* Widget, ULocalPlayer* Player, FGameViewportWidgetSlot Slot);
	// Takes it off the viewport and releases its screen widget.
	void RemoveWidget(UWidget* Widget);
	bool IsWidgetAdded(const UWidget* Widget) const;
	FGameViewportWidgetSlot GetWidgetSlot(const UWidget* Widget) const;
	void SetWidgetSlot(UWidget* Widget, FGameViewportWidgetSlot Slot);
	// Every widget on the viewport (of World, when given), bottom first.
	void GetViewportWidgets(TArray<UWidget*>& OutWidgets, const UWorld* World = nullptr) const;
	int32 GetNumWidgets() const { return Entries.Num(); }
	// Takes every widget off (of World, when given).
	void RemoveAllWidgets(const UWorld* World = nullptr);

	// The DPI scale of a viewport size: shortest side / 1080.
	static float GetViewportScale(const FVector2D& ViewportSize);
	// The geometry viewport widgets are laid out in: viewport size / scale at that scale.
	static FGeometry MakeViewportGeometry(const FVector2D& ViewportSize);
	// The size of the engine's game viewport (1920 x 1080 without one).
	static FVector2D GetGameViewportSize();
	// Where the slot puts a widget of DesiredSize inside the viewport geometry.
	static FGeometry ComputeSlotGeometry(const FGeometry& ViewportGeometry, const FGameViewportWidgetSlot& Slot, const FVector2D& DesiredSize,
		bool bUseDesiredSize);

	// Lays every viewport widget out now (prepass, then arrange).
	void LayoutWidgets();
	// One viewport frame: layout, ticks of the shown user widgets, animations of all of them.
	void Tick(UGameViewportClient& Viewport, float DeltaSeconds);

private:
	void HandleWorldCleanup(UWorld* World, bool bSessionEnded, bool bCleanupResources);
	int32 FindEntry(const UWidget* Widget) const;
	bool AddEntry(UWidget* Widget, ULocalPlayer* Player, const FGameViewportWidgetSlot& Slot);
	void RemoveEntryAt(int32 Index);
	void SortEntries();

	UPROPERTY()
	TArray<FGameViewportWidgetEntry> Entries;

	int64 NextAddOrder = 0;
	bool bCleanupBound = false;
};
