/*
 * Runs a user widget's life from creation to destruction and lays out its single root widget.
 * CreateWidgetInstance makes the object, sets its owning player and then calls Initialize, which
 * prepares the tree; RebuildWidget calls Initialize too, for widgets made another way.
 * NotifyConstructed and NotifyDestructed turn the building and releasing of the screen widget into
 * paired callbacks. The native life cycle methods raise the matching Blueprint events, so an
 * override that leaves out the base call also silences its event.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/NamedSlot.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Layout/ArrangeUtils.h"
#include "Widgets/SWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogUserWidget, Log, All);

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UUserWidget::Initialize()
{
	if (bInitialized)
	{
		return true;
	}
	// Default objects and the templates inside blueprint classes are never shown.
	if (HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		return false;
	}
	// Set before the setup below, so a nested Initialize call made during it returns at once
	// instead of starting over.
	bInitialized = true;
	// A native class may have built its own tree earlier, and that one is kept. Otherwise an empty
	// tree is made, so the steps below have one to work on.
	if (!WidgetTree)
	{
		WidgetTree = NewObject<UWidgetTree>(this, FName(TEXT("WidgetTree")), RF_Transient);
	}
	FWidgetBlueprintGeneratedClass::InitializeWidget(this);
	// Comes after the tree setup, so overrides can look up widgets in it.
	NativeOnInitialized();
	return true;
}

// ---- Owner ----

APlayerController* UUserWidget::GetOwningPlayer() const
{
	return OwningPlayer.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
	OwningPlayer = LocalPlayerController;
	// The user widgets of its tree belong to the same player.
	if (WidgetTree)
	{
		WidgetTree->ForEachWidget([LocalPlayerController](UWidget* Widget)
		{
			if (UUserWidget* Nested = Cast<UUserWidget>(Widget))
			{
				Nested->SetOwningPlayer(LocalPlayerController);
			}
		});
	}
}

APawn* UUserWidget::GetOwningPlayerPawn() const
{
	APlayerController* Player = GetOwningPlayer();
	return Player ? Player->GetPawn() : nullptr;
}

ULocalPlayer* UUserWidget::GetOwningLocalPlayer() const
{
	APlayerController* Player = GetOwningPlayer();
	return Player ? Player->GetLocalPlayer() : nullptr;
}

// The owning player's world wins over the one the base class finds. The class default object
// belongs to no world and answers null before looking further.
UWorld* UUserWidget::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	if (APlayerController* Player = GetOwningPlayer())
	{
		if (UWorld* World = Player->GetWorld())
		{
			return World;
		}
	}
	return Super::GetWorld();
}

UGameInstance* UUserWidget::GetGameInstance() const
{
	if (UWorld* World = GetWorld())
	{
		if (UGameInstance* GameInstance = World->GetGameInstance())
		{
			return GameInstance;
		}
	}
	// Covers a widget without a usable world whose outer chain leads to a game instance, as it
	// does when one was passed to CreateWidget.
	return GetTypedOuter<UGameInstance>();
}

// ---- Tree ----

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
	return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

// Appends to the array without emptying it first.
void UUserWidget::GetSlotNames(TArray<FName>& SlotNames) const
{
	if (!WidgetTree)
	{
		return;
	}
	WidgetTree->ForEachWidget([&SlotNames](UWidget* Widget)
	{
		if (Cast<UNamedSlot>(Widget))
		{
			SlotNames.Add(Widget->GetFName());
		}
	});
}

UWidget* UUserWidget::GetContentForSlot(FName SlotName) const
{
	const UNamedSlot* NamedSlot = WidgetTree ? WidgetTree->FindWidget<UNamedSlot>(SlotName) : nullptr;
	return NamedSlot ? NamedSlot->GetContent() : nullptr;
}

void UUserWidget::SetContentForSlot(FName SlotName, UWidget* Content)
{
	UNamedSlot* NamedSlot = WidgetTree ? WidgetTree->FindWidget<UNamedSlot>(SlotName) : nullptr;
	if (!NamedSlot)
	{
		UE_LOG(LogUserWidget, Warning, TEXT("%s has no named slot %s"), *GetName(), *SlotName.ToString());
		return;
	}
	NamedSlot->SetContent(Content);
}

// ---- Focus ----

void UUserWidget::HandleFocusChanging(bool bFocusInside)
{
	// The caller passes no cause, so overrides see SetDirectly whatever moved the focus.
	const FFocusEvent FocusEvent(EFocusCause::SetDirectly);
	if (bFocusInside)
	{
		NativeOnAddedToFocusPath(FocusEvent);
	}
	else
	{
		NativeOnRemovedFromFocusPath(FocusEvent);
	}
}

// ---- Screen tree and life cycle ----

void UUserWidget::GetScreenChildren(TArray<UWidget*>& OutChildren) const
{
	if (UWidget* Root = GetRootWidget())
	{
		OutChildren.Add(Root);
	}
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	// Destructs before what it holds, as it constructed after.
	NotifyDestructed();
	if (UWidget* Root = GetRootWidget())
	{
		Root->ReleaseSlateResources(bReleaseChildren);
	}
	Super::ReleaseSlateResources(bReleaseChildren);
}

void UUserWidget::NotifyConstructed()
{
	if (bConstructed)
	{
		return;
	}
	// Set before the callbacks. If NativeConstruct takes the widget off the viewport, the release
	// that follows finds the flag set and still runs NativeDestruct.
	bConstructed = true;
	NativePreConstruct();
	NativeConstruct();
}

void UUserWidget::NotifyDestructed()
{
	if (!bConstructed)
	{
		return;
	}
	// Cleared first, so a release triggered from inside NativeDestruct does not run it a second
	// time.
	bConstructed = false;
	NativeDestruct();
}

void UUserWidget::TickWidget(const FGeometry& MyGeometry, float InDeltaTime)
{
	NativeTick(MyGeometry, InDeltaTime);
	// Animations advance here and not inside NativeTick, so they run even when an override leaves
	// out the base call.
	TickActionsAndAnimation(InDeltaTime);
}

void UUserWidget::NativeOnInitialized()
{
	OnInitialized();
}

void UUserWidget::NativePreConstruct()
{
	// The argument is IsDesignTime, which is false for a widget being constructed on screen.
	PreConstruct(false);
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Tick(MyGeometry, InDeltaTime);
}

// ---- Input: nothing is handled unless a subclass says so ----

FReply UUserWidget::NativeOnPreviewKeyDown(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnKeyDown(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnKeyUp(const FGeometry&, const FKeyEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnAnalogValueChanged(const FGeometry&, const FAnalogInputEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnPreviewMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnMouseMove(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply UUserWidget::NativeOnMouseWheel(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

void UUserWidget::NativeOnMouseEnter(const FGeometry&, const FPointerEvent&)
{
}

void UUserWidget::NativeOnMouseLeave(const FPointerEvent&)
{
}

FReply UUserWidget::NativeOnFocusReceived(const FGeometry&, const FFocusEvent&)
{
	return FReply::Unhandled();
}

void UUserWidget::NativeOnFocusLost(const FFocusEvent&)
{
}

void UUserWidget::NativeOnAddedToFocusPath(const FFocusEvent&)
{
}

void UUserWidget::NativeOnRemovedFromFocusPath(const FFocusEvent&)
{
}

// ---- Layout ----

TSharedRef<SWidget> UUserWidget::RebuildWidget()
{
	// A widget made without CreateWidget gets its tree when it is first shown.
	Initialize();
	return MakeShared<SWidget>(this);
}

FName UUserWidget::GetScreenWidgetType() const
{
	static const FName ObjectWidgetType(TEXT("SObjectWidget"));
	return ObjectWidgetType;
}

FVector2D UUserWidget::ComputeDesiredSize() const
{
	const UWidget* Root = GetRootWidget();
	// A root that takes no space drops the padding too, so the whole widget measures zero.
	// Otherwise a 200 x 50 root with a padding of 10 on each side asks for 220 x 70.
	if (!Root || !UMGVisibility::TakesSpace(Root->GetVisibility()))
	{
		return FVector2D::ZeroVector;
	}
	return Root->GetDesiredSize() + Padding.GetDesiredSize();
}

void UUserWidget::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	UWidget* Root = GetRootWidget();
	// The same test as in ComputeDesiredSize, so that measuring and arranging agree on whether the
	// root counts.
	if (!Root || !UMGVisibility::TakesSpace(Root->GetVisibility()))
	{
		return;
	}
	FVector2D Offset;
	FVector2D Size;
	// Given 400 x 300 and a padding of 10 on each side, the root is placed at 10, 10 with a size
	// of 380 x 280.
	FArrangeUtils::AlignChild(AllottedGeometry.GetLocalSize(), Root->GetDesiredSize(), Padding, HAlign_Fill, VAlign_Fill, Offset, Size);
	Root->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
}

// ---- Creating widgets ----

namespace UserWidgetPrivate
{
UUserWidget* CreateWidgetInstance(UObject* Outer, UClass* Class, FName WidgetName, APlayerController* OwningPlayer)
{
	if (!Outer)
	{
		UE_LOG(LogUserWidget, Error, TEXT("CreateWidget(%s): no owner to create the widget in"), Class ? *Class->GetName() : TEXT("null"));
		return nullptr;
	}
	if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()))
	{
		UE_LOG(LogUserWidget, Error, TEXT("CreateWidget: %s is not a user widget class"), Class ? *Class->GetName() : TEXT("null"));
		return nullptr;
	}
	// UUserWidget itself is abstract, so CreateWidget called with its default type and no class
	// ends here.
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUserWidget, Error, TEXT("CreateWidget: %s is abstract"), *Class->GetName());
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class, WidgetName, RF_Transactional);
	if (!Widget)
	{
		return nullptr;
	}
	// The owner goes in before Initialize so that NativeOnInitialized can already ask for the
	// player and the world.
	Widget->SetOwningPlayer(OwningPlayer);
	Widget->Initialize();
	return Widget;
}

UObject* OuterFor(APlayerController* OwningPlayer)
{
	return OwningPlayer;
}

// Prefers the game instance, which outlives a single world and can then be found through the outer
// chain by GetGameInstance. A null world gives null, which CreateWidgetInstance reports as a
// missing owner.
UObject* OuterFor(UWorld* World)
{
	if (World && World->GetGameInstance())
	{
		return World->GetGameInstance();
	}
	return World;
}

UObject* OuterFor(UGameInstance* GameInstance)
{
	return GameInstance;
}

UObject* OuterFor(UWidget* OwningWidget)
{
	if (!OwningWidget)
	{
		return nullptr;
	}
	// The owner's tree is preferred as the outer, with the owning widget itself as the fallback.
	if (UWidgetTree* Tree = OwningWidget->GetWidgetTreeOwner())
	{
		return Tree;
	}
	return OwningWidget;
}

APlayerController* PlayerFor(APlayerController* OwningPlayer)
{
	return OwningPlayer;
}

APlayerController* PlayerFor(UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	// The world's own first controller is asked only when there is no game instance. Null is an
	// accepted answer here, and the widget is then made without an owning player.
	if (UGameInstance* GameInstance = World->GetGameInstance())
	{
		return GameInstance->GetFirstLocalPlayerController(World);
	}
	return World->GetFirstPlayerController();
}

APlayerController* PlayerFor(UGameInstance* GameInstance)
{
	return GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
}

// The new widget takes over its owner's player, so a screen opened from another widget stays with
// the same player.
APlayerController* PlayerFor(UWidget* OwningWidget)
{
	return OwningWidget ? OwningWidget->GetOwningPlayer() : nullptr;
}
} // namespace UserWidgetPrivate
